// The web game played in real headless Chromium against a real glimbo-service, as players
// play it: a level won on a desktop's physical keyboard, another lost with taps on a phone's
// on-screen keyboard, the day's word fetched and played, settings that outlive a reload, and
// a room match between two pages that ends with a result on both.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {join} from 'node:path';
import {test} from 'node:test';

import {desktop, openPage, phone} from './support/browser.mjs';
import {chromiumProgram, serviceProgram, skipWithout, webSite} from './support/paths.mjs';
import {expectStarted} from './support/pageState.mjs';
import {ladder, Player} from './support/player.mjs';
import {sharedServiceAndBrowser} from './support/shared.mjs';

skipWithout(chromiumProgram, serviceProgram, `${webSite}/index.html`);

const kResult = 'ResultPanel/Card/Buttons/HomeButton';

const shared = sharedServiceAndBrowser();

// A new player's page (storage, cache and service worker of its own) with the game started.
async function newPlayer(viewport) {
  const context = await shared.browser.createBrowserContext();
  const page = await openPage(context, viewport);
  await page.goto(shared.service.url);
  await expectStarted(page);
  const player = new Player(page, viewport);
  player.close = () => context.close();
  return player;
}

test('a level is won with the physical keyboard of a desktop', async () => {
  const player = await newPlayer(desktop);
  try {
    await player.chooseLanguage('English');
    await player.openLadder('English');
    await player.guess('English', ladder('English', 5)[0], 0);
    await player.waitFor(kResult);
    assert.ok(await player.isShown('ResultPanel/Card/Buttons/ContinueButton'), 'a won level leads on');
    assert.equal(await player.layoutFaults(), '');
  } finally {
    await player.close();
  }
});

test('a level is lost with taps on the on-screen keyboard of a phone', async () => {
  const player = await newPlayer(phone);
  try {
    await player.chooseLanguage('English');
    await player.openLadder('English');
    // Six words of the ladder that are not the first level's answer.
    const words = ladder('English', 5).slice(1, 7);
    for (const [row, word] of words.entries()) await player.guess('English', word, row, {taps: true});
    await player.waitFor(kResult);
    assert.ok(await player.isShown('ResultPanel/Card/Buttons/TryAgainButton'), 'a lost level is tried again');
  } finally {
    await player.close();
  }
});

test('the day\'s word is fetched from the service and played', async () => {
  const player = await newPlayer(phone);
  try {
    const daily = await shared.service.call('get_daily_challenge.php',
                                     {lang: 'German', device_ts: String(Math.floor(Date.now() / 1000))});
    await player.chooseLanguage('German');
    await player.tap('MainMenu/DailyCard/Ready/PlayButton');
    await player.closeRules('German');
    await player.guess('German', daily.data.word, 0);
    // One guess to the result: the word was the day's.
    await player.waitFor(kResult);
  } finally {
    await player.close();
  }
});

// The colour the page's canvas shows at its top left corner, where a wide screen shows the
// theme's background beside the game.
async function cornerColour(page) {
  return page.$eval('#glimbo-canvas', (canvas) => {
    const [r, g, b] = canvas.getContext('2d').getImageData(1, 1, 1, 1).data;
    return `#${[r, g, b].map((part) => part.toString(16).padStart(2, '0')).join('')}`.toUpperCase();
  });
}

test('settings outlive a reload', async () => {
  const player = await newPlayer(desktop);
  try {
    await player.chooseLanguage('Spanish');
    assert.equal(await cornerColour(player.page), '#F7F5F0', 'the day theme');
    await player.tap('MainMenu/SettingsButton');
    await player.tap('SettingsPanel/Card/NightTheme/Switch');
    await player.tap('SettingsPanel/Card/CloseButton');
    await player.page.reload();
    await expectStarted(player.page);
    // No language choice again: the menu of the language chosen, in the night theme.
    await player.waitFor('MainMenu/SingleplayerButton');
    assert.equal(await player.isShown('LanguageSelection/Buttons/Spanish'), false);
    assert.equal(await cornerColour(player.page), '#16171B', 'the night theme');
  } finally {
    await player.close();
  }
});

// The answer of the service's newest match, read from its store as the service's tests read it.
function newestMatchAnswer() {
  const store = join(shared.service.folder, 'glimbo-service.db');
  return execFileSync('sqlite3', [store, 'SELECT answer FROM matches ORDER BY created_ms DESC LIMIT 1'],
                      {encoding: 'utf8'}).trim();
}

test('a room match between two pages ends with a result on both', async () => {
  const host = await newPlayer(desktop);
  const guest = await newPlayer(phone);
  try {
    for (const [player, nickname] of [[host, 'WebHost'], [guest, 'WebGuest']]) {
      await player.chooseLanguage('English');
      await player.tap('MainMenu/MultiplayerButton');
      await player.tap('Lobby/NicknameBox/Card/NicknameInput');
      await player.type(nickname);
      await player.tap('Lobby/NicknameBox/Card/OkButton');
      await player.waitFor('Lobby/CreateRoomButton');
    }
    await host.tap('Lobby/CreateRoomButton');
    const code = await host.page.waitForFunction(() => {
      const text = window.glimboProbe.text('Lobby/CreateRoomPanel/Card/RoomCode');
      return text && /^[A-Za-z0-9]{6}$/.test(text) ? text : false;
    }, {timeout: 20000, polling: 100}).then((handle) => handle.jsonValue());
    await guest.tap('Lobby/JoinRoomButton');
    await guest.tap('Lobby/JoinRoomPanel/Card/RoomCodeInput');
    await guest.type(code);
    await guest.tap('Lobby/JoinRoomPanel/Card/SearchStopButton');
    await host.waitFor('Game/KeyboardArea/Keyboard/English');
    await guest.waitFor('Game/KeyboardArea/Keyboard/English');

    await host.guess('English', newestMatchAnswer(), 0);
    await host.waitFor(kResult);
    await guest.waitFor(kResult);
  } finally {
    await host.close();
    await guest.close();
  }
});
