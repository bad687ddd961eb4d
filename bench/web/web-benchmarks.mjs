// The web game's figures in headless Chromium, each beside its reference in the same run:
//   - first frame: navigation start to the game's first drawn frame, on a phone's screen, from
//     a local glimbo-service with nothing cached (median of RUNS), against the minimal Canvas 2D
//     page of the same size served the same way (goal: at most twice as long);
//   - first load: the bytes a first visit transfers, compressed and with their headers, the
//     service worker's included (goal: at most 3 MB);
//   - a frame: one drawing of the board screen (as glimbo --screenshot --screen game shows it)
//     on a page of 420 x 860 CSS pixels at a device pixel ratio of 2, the browser's painting
//     included (median of FRAME_BATCHES batches), against the desktop renderer's frame of the
//     same screen and pixels (BM_DrawBoardScreen of bench/engine, when GLIMBO_FRAME_BENCH names
//     its program);
//   - idle: on a level's board before the first letter (nothing moves there), the frames the
//     game asks for, the drawing calls it makes and the main thread's share of a core over
//     IDLE_SECONDS (goal: no frame at all), against the same figures of the minimal page, which
//     draws once and stops.
// Usage: node bench/web/web-benchmarks.mjs [RUNS]   (tools/bench/run-web-benchmarks builds first)
import {copyFileSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {setTimeout as sleep} from 'node:timers/promises';

import {launchBrowser, openPage, phone} from '../../tests/web/support/browser.mjs';
import {execFileSync} from 'node:child_process';

import {expectStarted} from '../../tests/web/support/pageState.mjs';
import {Player} from '../../tests/web/support/player.mjs';
import {kPlays} from '../../tests/web/support/screens.mjs';
import {Service} from '../../tests/web/support/service.mjs';

const kRuns = Number(process.argv[2] || 7);
const kSettleSeconds = 3;
const kIdleSeconds = 5;
const kFirstLoadGoalBytes = 3 * 1024 * 1024;
const kFrameBatches = 5;
const kFramesPerBatch = 30;
const kBoardScreen = {width: 420, height: 860, deviceScaleFactor: 2, isMobile: false, hasTouch: false};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Counts, from the page's first script on, the animation frames run and the calls that draw
// on a 2D canvas.
function countFramesAndDrawing() {
  window.glimboCounts = {frames: 0, drawCalls: 0};
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    window.glimboCounts.frames += 1;
    callback(time);
  });
  const prototype = CanvasRenderingContext2D.prototype;
  for (const name of ['fillRect', 'strokeRect', 'clearRect', 'fill', 'stroke', 'fillText', 'strokeText', 'drawImage',
                      'putImageData']) {
    const draw = prototype[name];
    prototype[name] = function(...args) {
      window.glimboCounts.drawCalls += 1;
      return draw.apply(this, args);
    };
  }
}

async function firstFrameMs(page, url) {
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  await page.waitForFunction(() => performance.getEntriesByName('glimbo-first-frame').length > 0,
                             {timeout: 60000, polling: 'raf'});
  return page.evaluate(() => performance.getEntriesByName('glimbo-first-frame')[0].startTime);
}

// Every byte a CDP session's targets receive, by address.
function countTransfers(session, transfers) {
  const urls = new Map();
  session.on('Network.requestWillBeSent', (event) => urls.set(event.requestId, event.request.url));
  session.on('Network.loadingFinished', (event) => {
    const url = urls.get(event.requestId) || 'unnamed';
    transfers.set(url, (transfers.get(url) || 0) + event.encodedDataLength);
  });
  return session.send('Network.enable');
}

// `idleScreen(page)` plays to the screen whose idle figures are taken.
async function coldLoad(browser, url, {measureTransfers = false, measureIdle = false, idleScreen} = {}) {
  const context = await browser.createBrowserContext();
  const transfers = new Map();
  const workers = [];
  if (measureTransfers) {
    context.on('targetcreated', async (target) => {
      if (target.type() !== 'service_worker') return;
      workers.push(countTransfers(await target.createCDPSession(), transfers));
    });
  }
  const page = await openPage(context, phone);
  if (measureIdle) await page.evaluateOnNewDocument(countFramesAndDrawing);
  const session = await page.createCDPSession();
  if (measureTransfers) await countTransfers(session, transfers);
  const result = {firstFrameMs: await firstFrameMs(page, url)};
  if (measureTransfers) {
    // The service worker keeps the build once the page has loaded: its fetches count too.
    await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
    await Promise.all(workers);
    await sleep(1000);
    result.transfers = transfers;
  }
  if (measureIdle) {
    if (idleScreen) await idleScreen(page);
    await session.send('Performance.enable');
    await sleep(kSettleSeconds * 1000);
    const metric = async (name) =>
      (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
    const before = {busy: await metric('TaskDuration'), counts: await page.evaluate(() => ({...window.glimboCounts}))};
    await sleep(kIdleSeconds * 1000);
    const after = {busy: await metric('TaskDuration'), counts: await page.evaluate(() => ({...window.glimboCounts}))};
    result.idle = {
      frames: after.counts.frames - before.counts.frames,
      drawCalls: after.counts.drawCalls - before.counts.drawCalls,
      coreShare: (after.busy - before.busy) / kIdleSeconds,
    };
  }
  await context.close();
  return result;
}

// Milliseconds of one drawing of the board screen in the browser (median of the batches).
async function boardFrameMs(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, kBoardScreen);
  await page.goto(url);
  await expectStarted(page);
  const player = new Player(page, kBoardScreen);
  await player.chooseLanguage('English');
  await kPlays.game(player, 'English');
  await sleep(kSettleSeconds * 1000);
  const batches = [];
  for (let batch = 0; batch < kFrameBatches; ++batch) {
    batches.push(await page.evaluate((frames) => window.glimboProbe.drawMs(frames), kFramesPerBatch));
  }
  await context.close();
  return median(batches);
}

// Milliseconds of the desktop renderer's frame of the same screen, or nothing without its benchmark.
function desktopBoardFrameMs() {
  const program = process.env.GLIMBO_FRAME_BENCH;
  if (!program) return null;
  const report = JSON.parse(execFileSync(program, ['--benchmark_filter=BM_DrawBoardScreen', '--benchmark_format=json',
                                                   '--benchmark_repetitions=5', '--benchmark_report_aggregates_only=true'],
                                         {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']}));
  const found = report.benchmarks.find((b) => b.aggregate_name === 'median');
  return found.real_time * {ns: 1e-6, us: 1e-3, ms: 1, s: 1e3}[found.time_unit];
}

function line(figure, game, reference, ratio, goal) {
  console.log(`| ${figure} | ${game} | ${reference} | ${ratio} | ${goal} |`);
}

const here = dirname(fileURLToPath(import.meta.url));
const minimalFolder = mkdtempSync(join(tmpdir(), 'glimbo-minimal-page-'));
copyFileSync(join(here, 'minimal-page.html'), join(minimalFolder, 'index.html'));
const game = await Service.start();
const minimal = await Service.start({webRoot: minimalFolder});
const browser = await launchBrowser();
try {
  const gameTimes = [];
  const minimalTimes = [];
  for (let run = 0; run < kRuns; ++run) {
    gameTimes.push((await coldLoad(browser, game.url)).firstFrameMs);
    minimalTimes.push((await coldLoad(browser, minimal.url)).firstFrameMs);
  }
  const visit = await coldLoad(browser, game.url, {measureTransfers: true});
  const toBoard = async (page) => {
    const player = new Player(page, phone);
    await player.chooseLanguage('English');
    await player.openLadder('English');
  };
  const idle = (await coldLoad(browser, game.url, {measureIdle: true, idleScreen: toBoard})).idle;
  const idleMinimal = (await coldLoad(browser, minimal.url, {measureIdle: true})).idle;

  const webFrameMs = await boardFrameMs(browser, game.url);
  const desktopFrameMs = desktopBoardFrameMs();

  const bytes = [...visit.transfers.values()].reduce((sum, size) => sum + size, 0);
  const gameMs = median(gameTimes);
  const minimalMs = median(minimalTimes);
  console.log(`web game figures (${kRuns} cold loads each, phone screen ${phone.width}x${phone.height} at ${phone.deviceScaleFactor}x)\n`);
  console.log('| figure | game | reference | ratio | goal |\n|---|---|---|---|---|');
  line('first frame after navigation (median)', `${gameMs.toFixed(0)} ms`, `${minimalMs.toFixed(0)} ms minimal page`,
       (gameMs / minimalMs).toFixed(2), '<= 2');
  line('first visit, bytes transferred', `${(bytes / 1024).toFixed(0)} KB`, `${kFirstLoadGoalBytes / 1024} KB goal`,
       (bytes / kFirstLoadGoalBytes).toFixed(2), '<= 1');
  line('a frame of the board screen, 840 x 1720 pixels', `${webFrameMs.toFixed(2)} ms`,
       desktopFrameMs === null ? 'desktop renderer not run' : `${desktopFrameMs.toFixed(2)} ms desktop renderer`,
       desktopFrameMs === null ? '' : (webFrameMs / desktopFrameMs).toFixed(2), '');
  line(`idle ${kIdleSeconds} s on a level's board: animation frames run / drawing calls`, `${idle.frames} / ${idle.drawCalls}`,
       `${idleMinimal.frames} / ${idleMinimal.drawCalls} minimal page`, '', '0 frames');
  line(`idle ${kIdleSeconds} s: main thread's share of a core`, `${(100 * idle.coreShare).toFixed(2)} %`,
       `${(100 * idleMinimal.coreShare).toFixed(2)} % minimal page`,
       (idle.coreShare / Math.max(idleMinimal.coreShare, 1e-6)).toFixed(1), '~0');
  console.log('\nfirst visit by file:');
  for (const [url, size] of [...visit.transfers].sort((a, b) => b[1] - a[1])) {
    console.log(`  ${(size / 1024).toFixed(1).padStart(8)} KB  ${url.startsWith('http') ? new URL(url).pathname : url}`);
  }
} finally {
  await browser.close();
  await game.stop();
  await minimal.stop();
  rmSync(minimalFolder, {recursive: true, force: true});
}
