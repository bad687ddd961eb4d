// Debian's Chromium, headless, driven by puppeteer-core: a fresh profile for each launch, and
// the two kinds of screen the game is played on.
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import puppeteer from 'puppeteer-core';

import {chromiumProgram} from './paths.mjs';

export const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
export const desktop = {width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false};

// `preferences` are written into the fresh profile before Chromium starts, as a player's own
// settings would be (site data blocked, say).
export async function launchBrowser({preferences} = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'glimbo-chromium-'));
  if (preferences) {
    mkdirSync(join(profile, 'Default'));
    writeFileSync(join(profile, 'Default', 'Preferences'), JSON.stringify(preferences));
  }
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox needs user namespaces that root is not given here.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromiumProgram, args, headless: true});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// A page of `browser` with the screen `viewport` (phone or desktop); what the page logs and
// every error it meets is kept in `page.glimboLog` for a failing test to show.
export async function openPage(browser, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.glimboLog = [];
  page.on('console', (message) => page.glimboLog.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => page.glimboLog.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => page.glimboLog.push(`failed: ${request.url()} ${request.failure()?.errorText}`));
  return page;
}
