// A page asked for one of the screens `glimbo --screenshot --screen` draws (the "screen" of
// its config.json), in real headless Chromium against a real glimbo-service: it plays a fresh
// game of its own up to the screen, the service's answers included, draws it in the language
// and theme asked for and stands still there, without touching the player's storage; a name
// that is no screen stops the page with the failure card.
import assert from 'node:assert/strict';
import {setTimeout as sleep} from 'node:timers/promises';
import {test} from 'node:test';

import {openChosenScreen} from './support/chosenScreen.mjs';
import {chromiumProgram, serviceProgram, skipWithout, webSite} from './support/paths.mjs';
import {kCanvasScreen} from './support/screens.mjs';
import {sharedServiceAndBrowser} from './support/shared.mjs';

skipWithout(chromiumProgram, serviceProgram, `${webSite}/index.html`);

const kDayBackground = '#F7F5F0';
const kNightBackground = '#16171B';

const session = sharedServiceAndBrowser();

const openScreen = (screen) => openChosenScreen(session.browser, session.service.url, screen, kCanvasScreen);

function storedKeys(page) {
  return page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('glimbo/')));
}

// The colour of the canvas's top left corner: the theme's background.
function cornerColour(page) {
  return page.$eval('#glimbo-canvas', (canvas) => {
    const [r, g, b] = canvas.getContext('2d').getImageData(1, 1, 1, 1).data;
    return `#${[r, g, b].map((part) => part.toString(16).padStart(2, '0')).join('')}`.toUpperCase();
  });
}

// Screens that wait for the service (the day's word; a player whose avatar the service keeps)
// are reached only when its answers come while the screen is played: else the page fails.
test('a chosen screen is played up to with the service\'s answers and drawn standing still', async () => {
  const cases = [
    {screen: 'menu', background: kDayBackground},
    {screen: 'daily@German:night', background: kNightBackground},
    {screen: 'lobby@Turkish', background: kDayBackground},
    // A panel over the menu, which hides pictures drawn before it opened.
    {screen: 'notification'},
  ];
  for (const {screen, background} of cases) {
    const page = await openScreen(screen);
    try {
      assert.equal(await page.$eval('#failure', (card) => card.hidden), true, `${screen}: ${page.glimboLog.join('\n')}`);
      if (background) assert.equal(await cornerColour(page), background, screen);
      assert.deepEqual(await storedKeys(page), [], `${screen}: the player's storage is left alone`);
      const framesRun = await page.evaluate(() => window.glimboFrames.run);
      await sleep(1000);
      assert.equal(await page.evaluate(() => window.glimboFrames.run), framesRun, `${screen}: no frame runs`);
    } finally {
      await page.close();
    }
  }
});

test('a name that is no screen stops the page with the failure card', async () => {
  const page = await openScreen('no-such-screen');
  try {
    const detail = await page.$eval('#failure .detail', (element) => element.textContent);
    assert.match(detail, /no-such-screen/);
  } finally {
    await page.close();
  }
});
