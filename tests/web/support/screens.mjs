// The game's main screens drawn twice, by the desktop game's headless screenshot and by the
// web game in Chromium, at one layout unit per pixel (420 x 860), reached the same way: the
// web game is played to each screen as the desktop's screenshots play to it (the same taps
// and the same words), so the two drawings of a pair can be laid side by side and compared.
// The first start's language choice comes before any language is chosen and no player sees it
// by night: the page draws it as a chosen screen, by the desktop's own script.
import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import {openPage} from './browser.mjs';
import {openChosenScreen} from './chosenScreen.mjs';
import {expectStarted} from './pageState.mjs';
import {ladder, Player} from './player.mjs';
import {root} from './paths.mjs';

export const kMainScreens = ['menu', 'levels', 'game', 'won', 'settings'];
// Shown in no language of its own: one drawing per theme.
export const kLanguageChoice = 'language';
export const kLanguages = ['English', 'Turkish', 'German', 'Spanish'];
// The desktop's screenshot size at --scale 1: the canvas, one pixel per layout unit.
export const kCanvasScreen = {width: 420, height: 860, deviceScaleFactor: 1, isMobile: false, hasTouch: false};
// The share of clearly differing pixels two drawings of one screen may have: the confetti of a
// win flies on its own, and the two text engines smooth letters each their own way.
export const kLayoutTolerance = 0.03;
// Game time both drawings let pass before they are taken, so what moves has come to rest.
const kSettleSeconds = 2;

export const desktopGame = process.env.GLIMBO_DESKTOP_GAME ||
    [join(root, 'build/release/client/glimbo'), join(root, 'build/test/client/glimbo')].find(existsSync);

function run(program, args) {
  try {
    execFileSync(program, args, {stdio: ['ignore', 'ignore', 'pipe']});
  } catch (error) {
    throw new Error(`${program} ${args.join(' ')}: ${error.stderr}`);
  }
}

// The desktop's drawing of a screen ("game", "menu", ...) as PNG bytes.
export function desktopScreen(screen, language, night, serviceUrl) {
  const folder = mkdtempSync(join(tmpdir(), 'glimbo-desktop-screen-'));
  try {
    const file = join(folder, 'screen.png');
    run(desktopGame, ['--data-dir', join(folder, 'data'), '--service-url', `${serviceUrl}pemble-app-v2/`,
                               '--scale', '1', '--settle', String(kSettleSeconds), '--screenshot', file, '--screen',
                               `${screen}@${language}${night ? ':night' : ''}`]);
    return readFileSync(file);
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

// The words the desktop's screenshots guess: a wrong word is a later level's answer.
const wrong = (language, count) => ladder(language, 5).slice(1, 1 + count);

// How each screen is reached from the menu, as the desktop's screenshots reach it.
export const kPlays = {
  menu: async () => {},
  levels: async (player) => player.tap('MainMenu/SingleplayerButton'),
  settings: async (player) => player.tap('MainMenu/SettingsButton'),
  game: async (player, language) => {
    await player.openLadder(language);
    for (const [row, word] of wrong(language, 3).entries()) await player.guess(language, word, row);
    await sleep(1500);
    await player.type([...ladder(language, 5)[7].toLocaleUpperCase()].slice(0, 2).join(''));
  },
  won: async (player, language) => {
    await player.openLadder(language);
    for (const [row, word] of wrong(language, 2).entries()) await player.guess(language, word, row);
    await player.guess(language, ladder(language, 5)[0], 2);
  },
};

// The web game's drawing of a screen in a fresh page of `browser`, with the layout check's
// findings on it.
export async function webScreen(browser, serviceUrl, screen, language, night) {
  if (screen === kLanguageChoice) return chosenWebScreen(browser, serviceUrl, `${screen}${night ? ':night' : ''}`);
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, kCanvasScreen);
    await page.goto(serviceUrl);
    await expectStarted(page);
    const player = new Player(page, kCanvasScreen);
    await player.chooseLanguage(language);
    if (night) {
      await player.tap('MainMenu/SettingsButton');
      await player.tap('SettingsPanel/Card/NightTheme/Switch');
      await player.tap('SettingsPanel/Card/CloseButton');
      await player.waitFor('SettingsPanel/Card/CloseButton', {shown: false});
    }
    await kPlays[screen](player, language);
    await sleep(kSettleSeconds * 1000);
    const png = await page.screenshot({type: 'png'});
    return {png, layout: await player.layoutFaults()};
  } finally {
    await context.close();
  }
}

async function chosenWebScreen(browser, serviceUrl, screen) {
  const page = await openChosenScreen(browser, serviceUrl, screen, kCanvasScreen);
  try {
    if (await page.$eval('#failure', (card) => !card.hidden)) {
      throw new Error(`the page did not draw ${screen}:\n${page.glimboLog.join('\n')}`);
    }
    const png = await page.screenshot({type: 'png'});
    return {png, layout: await page.evaluate(() => window.glimboProbe.layout())};
  } finally {
    await page.close();
  }
}

// The share of pixels that differ clearly (by more than `threshold` in a colour channel)
// between two drawings of one size, measured by the browser's own PNG decoding.
export async function differingShare(browser, first, second, threshold = 64) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (a, b, limit) => {
      const pixels = async (base64) => {
        const image = new Image();
        image.src = `data:image/png;base64,${base64}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      };
      const [one, two] = await Promise.all([pixels(a), pixels(b)]);
      if (one.width !== two.width || one.height !== two.height) return 1;
      let differing = 0;
      for (let i = 0; i < one.data.length; i += 4) {
        const apart = Math.max(Math.abs(one.data[i] - two.data[i]), Math.abs(one.data[i + 1] - two.data[i + 1]),
                               Math.abs(one.data[i + 2] - two.data[i + 2]));
        if (apart > limit) ++differing;
      }
      return differing / (one.width * one.height);
    }, first.toString('base64'), second.toString('base64'), threshold);
  } finally {
    await page.close();
  }
}
