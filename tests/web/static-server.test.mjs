// The web game's folder served by nginx with the example of packaging/, the services passed
// to a glimbo-service that serves only the API: the page loads and plays against it through
// the same origin, with the folder's types, compressed copies and caching.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launchBrowser, openPage, desktop} from './support/browser.mjs';
import {Nginx} from './support/nginx.mjs';
import {chromiumProgram, serviceProgram, skipWithout, webSite} from './support/paths.mjs';
import {expectStarted} from './support/pageState.mjs';
import {Player} from './support/player.mjs';
import {Service} from './support/service.mjs';

skipWithout(chromiumProgram, serviceProgram, `${webSite}/index.html`, '/usr/sbin/nginx');

let service;
let nginx;
let browser;
before(async () => {
  service = await Service.start({webRoot: '', extra: ['--trusted-proxies', '127.0.0.1']});
  nginx = await Nginx.start({site: webSite, servicePort: service.port});
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await nginx?.stop();
  await service?.stop();
});

test('nginx serves the page and passes the services through on its own origin', async () => {
  assert.equal((await fetch(service.url)).status, 404, 'the service itself serves no page here');
  const page = await openPage(browser, desktop);
  const answers = new Map();
  page.on('response', (response) => answers.set(new URL(response.url()).pathname, response.headers()));
  await page.goto(nginx.url);
  await expectStarted(page);

  assert.equal(answers.get('/')['cache-control'], 'no-cache');
  const [, module] = [...answers].find(([path]) => /\/glimbo\.[0-9a-f]+\.wasm$/.test(path));
  assert.equal(module['content-type'], 'application/wasm');
  assert.equal(module['content-encoding'], 'gzip');
  assert.equal(module['cache-control'], 'public, max-age=31536000, immutable');
  const manifest = await fetch(`${nginx.url}manifest.webmanifest`);
  assert.equal(manifest.headers.get('content-type'), 'application/manifest+json');

  // The menu asks the service for the day's word, through nginx.
  const daily = page.waitForResponse((response) => response.url().includes('/pemble-app-v2/get_daily_challenge.php'));
  await new Player(page, desktop).chooseLanguage('English');
  assert.equal((await daily).status(), 200);
  assert.equal(new URL((await daily).url()).origin, new URL(nginx.url).origin);
  assert.notEqual((await fetch(`${nginx.url}fonts/`)).status, 200, 'no folder is listed');
  await page.close();
});
