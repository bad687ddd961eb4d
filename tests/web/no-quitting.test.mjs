// A page cannot close its browser tab, so the game in a page offers no way to quit, in real
// headless Chromium against a real glimbo-service: the main menu has no close sign, and the back
// key there asks nothing (on the desktop it asks whether to quit).
import assert from 'node:assert/strict';
import {setTimeout as sleep} from 'node:timers/promises';
import {test} from 'node:test';

import {desktop, openPage} from './support/browser.mjs';
import {chromiumProgram, serviceProgram, skipWithout, webSite} from './support/paths.mjs';
import {expectStarted} from './support/pageState.mjs';
import {Player} from './support/player.mjs';
import {sharedServiceAndBrowser} from './support/shared.mjs';

skipWithout(chromiumProgram, serviceProgram, `${webSite}/index.html`);

const session = sharedServiceAndBrowser();

test('the main menu offers no way to quit, and the back key there asks nothing', async () => {
  const context = await session.browser.createBrowserContext();
  try {
    const page = await openPage(context, desktop);
    await page.goto(session.service.url);
    await expectStarted(page);
    const player = new Player(page, desktop);
    await player.chooseLanguage('English');
    assert.equal(await page.evaluate(() => window.glimboProbe.find('MainMenu/ExitButton')), null);
    await player.press('Escape');
    await sleep(500);
    assert.equal(await player.isShown('FullscreenPopUp'), false, 'no question to quit');
    assert.ok(await player.isShown('MainMenu/SingleplayerButton'));
  } finally {
    await context.close();
  }
});
