// Plays the web game in a page as a player would: taps what the game draws where it is drawn
// (the page's glimboProbe says where a scene object is), with touches on a touch screen and
// the mouse elsewhere, types on the physical keyboard, and reads what labels say.
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import {content} from './paths.mjs';

const kWaitMs = 30000;

export class Player {
  constructor(page, viewport) {
    this.page = page;
    this.touch = viewport.hasTouch;
  }

  // Where the object at `path` is once it is shown (or hidden, with {shown: false}).
  async waitFor(path, {shown = true, timeout = kWaitMs} = {}) {
    const handle = await this.page.waitForFunction(
        (objectPath, wanted) => {
          const found = window.glimboProbe && window.glimboProbe.find(objectPath);
          return (wanted ? found && found.shown : !found || !found.shown) ? found || true : false;
        },
        {timeout, polling: 50}, path, shown);
    return handle.jsonValue();
  }

  async isShown(path) {
    return this.page.evaluate((objectPath) => {
      const found = window.glimboProbe.find(objectPath);
      return Boolean(found && found.shown);
    }, path);
  }

  // Taps the middle of the object at `path` once it is shown, then lets the game answer.
  async tap(path) {
    const where = await this.waitFor(path);
    const canvas = await this.page.$eval('#glimbo-canvas', (element) => {
      const box = element.getBoundingClientRect();
      return {x: box.x, y: box.y};
    });
    const x = canvas.x + where.x + where.width / 2;
    const y = canvas.y + where.y + where.height / 2;
    if (this.touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
    await sleep(100);
  }

  // Types letters on the physical keyboard, one key press each, as a keyboard of the letter's
  // language sends it (Turkish, German and Spanish letters included).
  async type(letters) {
    this.keys ??= await this.page.createCDPSession();
    for (const letter of letters) {
      await this.keys.send('Input.dispatchKeyEvent', {type: 'keyDown', key: letter, text: letter});
      await this.keys.send('Input.dispatchKeyEvent', {type: 'keyUp', key: letter});
      await sleep(30);
    }
  }

  async press(key) {
    await this.page.keyboard.press(key);
    await sleep(50);
  }

  // Enters a word into a row of the board and sends it, typed on the physical keyboard or
  // tapped on the on-screen keys (`taps`). Letters that come while the board is still being
  // set up are not taken: then the row is cleared and the word entered again, as a player who
  // sees no letters appear would.
  async guess(language, word, row, {taps = false} = {}) {
    const locale = {English: 'en', Turkish: 'tr', German: 'de', Spanish: 'es'}[language];
    const enter = async (letters) => {
      if (!taps) return this.type(letters);
      for (const letter of letters) await this.tap(keyPath(language, letter.toLocaleUpperCase(locale)));
    };
    const press = (key) => (taps ? this.tap(keyPath(language, key.toUpperCase())) : this.press(key));
    const cells = [...word].map((_, column) => `Game/BoardArea/Inset/Board/Grid/Cell_${row}_${column}/Front/Letter`);
    for (let attempt = 0; attempt < 5; ++attempt) {
      await enter(word);
      const shown = (await Promise.all(cells.map((cell) => this.text(cell)))).join('');
      if (shown.toLocaleLowerCase(locale) === word.toLocaleLowerCase(locale)) return press('Enter');
      for (let letter = 0; letter < [...word].length; ++letter) await press('Backspace');
      await sleep(300);
    }
    throw new Error(`row ${row} of the board never showed ${word}`);
  }

  async text(path) {
    return this.page.evaluate((objectPath) => window.glimboProbe.text(objectPath), path);
  }

  // The layout check's findings on the drawn screen; "" when there are none.
  async layoutFaults() {
    return this.page.evaluate(() => window.glimboProbe.layout());
  }

  // From the first start's language choice to the main menu.
  async chooseLanguage(language) {
    await this.tap(`LanguageSelection/Buttons/${language}`);
    await this.waitFor('MainMenu/SingleplayerButton');
  }

  // From the main menu to the first game of the five-letter ladder.
  async openLadder(language) {
    await this.tap('MainMenu/SingleplayerButton');
    await this.tap('LevelMenu/Button_5');
    await this.closeRules(language);
  }

  // Closes the rules that a new player's first game shows.
  async closeRules(language) {
    const close = `HelpPanel/${language} Card Container/Card/CloseButton`;
    await this.tap(close);
    await this.waitFor(close, {shown: false});
  }
}

// The answers of a language's ladder of a length, level 1 first, as the content ships them.
export function ladder(language, length) {
  return readFileSync(join(content, 'levels', language, `${length}.txt`), 'utf8').split('\n').filter(Boolean);
}

// The on-screen key of a letter: its row on the language's keyboard and its caption.
export function keyPath(language, letter) {
  const rows = readFileSync(join(content, 'keyboards', `${language}.txt`), 'utf8').split('\n').filter(Boolean);
  const row = rows.findIndex((keys) => keys.split(' ').includes(letter));
  if (row < 0) throw new Error(`no key ${letter} on the ${language} keyboard`);
  return `Game/KeyboardArea/Keyboard/${language}/Row${row}/${letter}`;
}
