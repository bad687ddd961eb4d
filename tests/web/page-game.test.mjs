// The game as a page runs it, in real headless Chromium against a real glimbo-service: while
// nothing moves the loop sleeps (no frame runs, none is drawn), and
// since a page cannot close its browser tab the game offers no way to quit: the main menu has
// no close sign, and the back key there asks nothing (on the desktop it asks whether to quit).
import assert from 'node:assert/strict';
import {setTimeout as sleep} from 'node:timers/promises';
import {test} from 'node:test';

import {desktop, openPage, phone} from './support/browser.mjs';
import {chromiumProgram, serviceProgram, skipWithout, webSite} from './support/paths.mjs';
import {expectStarted} from './support/pageState.mjs';
import {Player} from './support/player.mjs';
import {sharedServiceAndBrowser} from './support/shared.mjs';

skipWithout(chromiumProgram, serviceProgram, `${webSite}/index.html`);

const session = sharedServiceAndBrowser();
const kIdleMs = 3000;

// A fresh player's page with the game started, on the main menu of English.
async function newPlayer(viewport) {
  const context = await session.browser.createBrowserContext();
  const page = await openPage(context, viewport);
  await page.goto(session.service.url);
  await expectStarted(page);
  const player = new Player(page, viewport);
  player.close = () => context.close();
  await player.chooseLanguage('English');
  return player;
}

function frames(page) {
  return page.evaluate(() => ({run: window.glimboFrames.run, drawn: window.glimboFrames.drawn}));
}

test('on a board where nothing moves the loop sleeps: no frame runs and none is drawn', async () => {
  const player = await newPlayer(phone);
  try {
    await player.openLadder('English');
    await player.page.waitForFunction(() => window.glimboProbe.boardReady(), {timeout: 10000});
    // The board's own appear animation comes to rest first.
    await sleep(1000);
    const before = await frames(player.page);
    await sleep(kIdleMs);
    const after = await frames(player.page);
    assert.equal(after.drawn, before.drawn, 'frames drawn while nothing moved');
    assert.equal(after.run, before.run, 'frames run while nothing moved');
    // A key wakes it at once.
    await player.type('a');
    await player.page.waitForFunction((run) => window.glimboFrames.run > run, {timeout: 1000}, after.run);
  } finally {
    await player.close();
  }
});

test('the main menu offers no way to quit, and the back key there asks nothing', async () => {
  const player = await newPlayer(desktop);
  try {
    assert.equal(await player.page.evaluate(() => window.glimboProbe.find('MainMenu/ExitButton')), null);
    await player.press('Escape');
    await sleep(500);
    assert.equal(await player.isShown('FullscreenPopUp'), false, 'no question to quit');
    assert.ok(await player.isShown('MainMenu/SingleplayerButton'));
  } finally {
    await player.close();
  }
});
