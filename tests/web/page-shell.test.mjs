// The page around the web game, in real headless Chromium against a real glimbo-service: it
// loads and starts the game on a phone, shows how far the load has come, says clearly what
// did not arrive and loads it again on Retry, keeps the game playable where storage is
// refused, starts with no network once loaded, and can be added to a phone's home screen.
import assert from 'node:assert/strict';
import {cpSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {launchBrowser, openPage, phone} from './support/browser.mjs';
import {chromiumProgram, serviceProgram, skipWithout, webSite} from './support/paths.mjs';
import {expectStarted, waitForStart} from './support/pageState.mjs';
import {Player} from './support/player.mjs';
import {Service} from './support/service.mjs';
import {sharedServiceAndBrowser} from './support/shared.mjs';

skipWithout(chromiumProgram, serviceProgram, `${webSite}/index.html`);

const kModuleFile = /\/glimbo\.[0-9a-f]+\.wasm$/;
const kContentFile = /\/glimbo\.[0-9a-f]+\.data$/;

const shared = sharedServiceAndBrowser();

// A page in a browser context of its own (its own storage, cache and service worker).
async function freshPage(viewport = phone) {
  const context = await shared.browser.createBrowserContext();
  const page = await openPage(context, viewport);
  page.context = context;
  return page;
}

test('the page loads the game from the service with each file typed, compressed and cached', async () => {
  const page = await freshPage();
  const answers = new Map();
  page.on('response', (response) => answers.set(new URL(response.url()).pathname, response.headers()));
  // A slow line, so the bar has steps to show between empty and full.
  const session = await page.createCDPSession();
  await session.send('Network.emulateNetworkConditions',
                     {offline: false, latency: 20, downloadThroughput: 400 * 1024, uploadThroughput: 400 * 1024});
  await page.evaluateOnNewDocument(() => {
    window.glimboBarSteps = [];
    document.addEventListener('DOMContentLoaded', () => {
      const bar = document.querySelector('#loading .bar');
      new MutationObserver(() => window.glimboBarSteps.push(Number(bar.getAttribute('aria-valuenow'))))
          .observe(bar, {attributes: true, attributeFilter: ['aria-valuenow']});
    });
  });
  await page.goto(shared.service.url, {waitUntil: 'domcontentloaded'});
  const state = await expectStarted(page);
  assert.equal(state.loadingShown, false, 'the loading card gives way to the game');
  assert.equal(state.storageNote, null);

  const steps = await page.evaluate(() => window.glimboBarSteps);
  assert.ok(steps.some((percent) => percent > 0 && percent < 100), `the bar moved: ${steps}`);
  assert.equal(steps.at(-1), 100);
  assert.deepEqual(steps, [...steps].sort((a, b) => a - b), 'the bar never goes back');

  const page_ = answers.get('/');
  assert.equal(page_['content-type'], 'text/html; charset=utf-8');
  assert.equal(page_['cache-control'], 'no-cache');
  const [modulePath, module] = [...answers].find(([path]) => kModuleFile.test(path));
  assert.equal(module['content-type'], 'application/wasm', modulePath);
  assert.equal(module['content-encoding'], 'gzip', modulePath);
  assert.equal(module['cache-control'], 'public, max-age=31536000, immutable', modulePath);
  await page.context.close();
});

test('a module that does not arrive is named, with a retry that loads it', async () => {
  const page = await freshPage();
  let refuse = true;
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (refuse && kModuleFile.test(new URL(request.url()).pathname)) request.abort('connectionreset');
    else request.continue();
  });
  await page.goto(shared.service.url);
  const state = await waitForStart(page);
  assert.equal(state.started, false);
  assert.equal(state.title, 'Glimbo could not be loaded');
  assert.match(state.detail, /^The game itself did not arrive\. Check the connection and try again\./);
  assert.equal(state.retry, 'Try again');
  assert.equal(await page.$eval('#glimbo-canvas', (canvas) => canvas.hidden), true, 'no half-drawn game behind it');

  refuse = false;
  await Promise.all([page.waitForNavigation(), page.click('#retry')]);
  await expectStarted(page);
  await page.context.close();
});

test('content that does not arrive is named in the player\'s language', async () => {
  const page = await freshPage();
  await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', {get: () => ['de-AT', 'en']}));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (kContentFile.test(new URL(request.url()).pathname)) {
      request.respond({status: 503, contentType: 'text/plain', body: 'unavailable'});
    } else {
      request.continue();
    }
  });
  await page.goto(shared.service.url);
  const state = await waitForStart(page);
  assert.equal(state.title, 'Glimbo konnte nicht geladen werden');
  assert.match(state.detail, /^Die Wörter und Bilder des Spiels sind nicht angekommen\./);
  assert.match(state.detail, /HTTP 503/);
  assert.equal(state.retry, 'Erneut versuchen');
  await page.context.close();
});

test('where the browser refuses storage the game starts and says progress will not be kept', async () => {
  // A profile that blocks every site's data, as a browser in a strict private mode does.
  const refusing = await launchBrowser({
    preferences: {profile: {default_content_setting_values: {cookies: 2}}},
  });
  try {
    const page = await openPage(refusing, phone);
    await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', {get: () => ['es-ES']}));
    await page.goto(shared.service.url);
    const state = await expectStarted(page);
    assert.equal(state.storageNote, 'El progreso no se guardará: este navegador no deja que Glimbo guarde nada.');
  } finally {
    await refusing.close();
  }
});

test('once loaded, the game starts again with the service gone', async () => {
  const own = await Service.start();
  const page = await freshPage();
  try {
    await page.goto(own.url);
    await expectStarted(page);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      }
    });
    await own.stop();
    await page.reload();
    await expectStarted(page);
  } finally {
    await page.context.close();
    await own.stop();
  }
});

test('a phone can add the game to its home screen', async () => {
  // The browser's own profile: a context of its own counts as private, where nothing installs.
  const page = await openPage(shared.browser, phone);
  await page.goto(shared.service.url);
  await expectStarted(page);
  const session = await page.createCDPSession();
  const manifest = await session.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const parsed = JSON.parse(manifest.data);
  for (const icon of parsed.icons) {
    const response = await fetch(new URL(icon.src, shared.service.url));
    assert.equal(response.status, 200, icon.src);
    assert.equal(response.headers.get('content-type'), icon.type, icon.src);
  }
  await page.close();
});

test('a config file beside the page points the game at another base address', async () => {
  // A copy of the folder, as an operator deploys it on a static server with the services
  // proxied under /glimbo/ of the same origin.
  const copy = mkdtempSync(join(tmpdir(), 'glimbo-web-copy-'));
  cpSync(webSite, copy, {recursive: true});
  writeFileSync(join(copy, 'config.json'), JSON.stringify({service: '/glimbo'}));
  const own = await Service.start({webRoot: copy});
  const page = await freshPage();
  try {
    const serviceRequest = page.waitForRequest((request) => request.url().includes('/pemble-app-v2/'));
    await page.goto(own.url);
    await expectStarted(page);
    // The menu asks the service for the day's word.
    await new Player(page, phone).chooseLanguage('English');
    const first = new URL((await serviceRequest).url());
    assert.equal(first.origin, new URL(own.url).origin);
    assert.match(first.pathname, /^\/glimbo\/pemble-app-v2\/[a-z_]+\.php$/);
  } finally {
    await page.context.close();
    await own.stop();
    rmSync(copy, {recursive: true, force: true});
  }
});
