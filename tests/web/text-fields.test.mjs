// The game's text fields on a phone, in real headless Chromium against a real glimbo-service:
// a tap on the nickname field focuses a text input of the page, which is what brings up a
// phone's keyboard, and which lies over the field (where a long press offers the browser's
// paste); a word the keyboard composes and commits, and the browser's paste (its
// first line), reach the field; Enter on the keyboard submits the nickname and lets the
// keyboard go.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {openPage, phone} from './support/browser.mjs';
import {chromiumProgram, serviceProgram, skipWithout, webSite} from './support/paths.mjs';
import {expectStarted} from './support/pageState.mjs';
import {Player} from './support/player.mjs';
import {sharedServiceAndBrowser} from './support/shared.mjs';

skipWithout(chromiumProgram, serviceProgram, `${webSite}/index.html`);

const kField = 'Lobby/NicknameBox/Card/NicknameInput';

const session = sharedServiceAndBrowser();

// What the field shows, its caret included while it is being edited, once it shows that.
async function fieldShows(player, text) {
  await player.page.waitForFunction((path, wanted) => window.glimboProbe.text(path) === wanted, {timeout: 10000},
                                    `${kField}/Text`, text);
}

// The element that has the page's focus: the one a phone's keyboard types into.
function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    return {tag: element.tagName, type: element.type, autocomplete: element.getAttribute('autocomplete')};
  });
}

test('a phone\'s keyboard and the browser\'s paste reach a text field, and Enter submits it', async () => {
  const context = await session.browser.createBrowserContext();
  try {
    const page = await openPage(context, phone);
    await page.goto(session.service.url);
    await expectStarted(page);
    const player = new Player(page, phone);
    await player.chooseLanguage('English');
    await player.tap('MainMenu/MultiplayerButton');
    await player.tap(kField);
    assert.deepEqual(await focused(page), {tag: 'INPUT', type: 'text', autocomplete: 'off'});
    await page.waitForFunction((path) => {
      const field = window.glimboProbe.find(path);
      const input = document.activeElement.getBoundingClientRect();
      const canvas = document.getElementById('glimbo-canvas').getBoundingClientRect();
      return Math.abs(input.left - canvas.left - field.x) < 1 && Math.abs(input.top - canvas.top - field.y) < 1 &&
             Math.abs(input.width - field.width) < 1 && Math.abs(input.height - field.height) < 1;
    }, {timeout: 5000}, kField);

    // A keyboard that composes a word shows it as it grows, then commits it.
    const keyboard = await page.createCDPSession();
    await keyboard.send('Input.imeSetComposition', {text: 'Nig', selectionStart: 3, selectionEnd: 3});
    await fieldShows(player, 'Nig|');
    await keyboard.send('Input.insertText', {text: 'Night'});
    await fieldShows(player, 'Night|');

    await page.evaluate(() => {
      const clipboard = new DataTransfer();
      clipboard.setData('text/plain', 'owl\nand a second line');
      document.activeElement.dispatchEvent(new ClipboardEvent('paste', {clipboardData: clipboard, bubbles: true}));
    });
    await fieldShows(player, 'Nightowl|');

    await keyboard.send('Input.dispatchKeyEvent', {type: 'keyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13});
    await player.waitFor('Lobby/NicknameBox', {shown: false});
    assert.equal((await focused(page)).tag, 'BODY', 'the keyboard goes with the field\'s focus');
    await player.waitFor('Lobby/CreateRoomButton');
  } finally {
    await context.close();
  }
});
