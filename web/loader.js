// Starts the web game (client/web/README.md says how the module is started). While the fonts,
// the content and the module arrive, one bar shows how much of them has come; then the module
// starts on the page's canvas. A part that does not arrive (an error answer, a broken connection, or no byte for STALL_MS) shows which part it
// was and a button that tries again, never an empty page. Where the browser refuses storage,
// or the game finds it full, a note says that progress will not be kept.
//
// The game plays against the service of the page's own address; a file config.json beside
// the page, {"service": "https://example.org/glimbo/"}, names another base address, under
// which the game service (pemble-app-v2/) and the analytics service (pemble-app/analytics/)
// answer on the page's origin (through a proxy: the service answers no other origin).
// {"screen": "game@German:night"} there makes the page draw that screen of a fresh game
// standing still, as `glimbo --screenshot --screen` does (for pictures of the browser's
// drawing); the page marks "glimbo-screen-ready" once it is drawn.
'use strict';
(() => {
  const STALL_MS = 20000;
  const build = JSON.parse(document.getElementById('glimbo-build').textContent);
  const languages = {en: 'English', tr: 'Turkish', de: 'German', es: 'Spanish'};
  const htmlLanguages = {English: 'en', Turkish: 'tr', German: 'de', Spanish: 'es'};

  // The browser's first language the game speaks, else English.
  function pageLanguage() {
    for (const tag of navigator.languages || [navigator.language || '']) {
      const language = languages[tag.slice(0, 2).toLowerCase()];
      if (language) return language;
    }
    return 'English';
  }
  const language = pageLanguage();
  const texts = window.GlimboPageTexts[language];
  document.documentElement.lang = htmlLanguages[language];

  const loading = document.getElementById('loading');
  const bar = loading.querySelector('.bar');
  const fill = loading.querySelector('.fill');
  loading.querySelector('.status').textContent = texts.loading;

  let started = false;
  let failed = false;
  function fail(title, detail, canRetry = true) {
    if (failed) return;
    failed = true;
    loading.hidden = true;
    document.getElementById('glimbo-canvas').hidden = true;
    const panel = document.getElementById('failure');
    panel.querySelector('.title').textContent = title;
    panel.querySelector('.detail').textContent = detail;
    const retry = document.getElementById('retry');
    retry.textContent = texts.retry;
    retry.hidden = !canRetry;
    retry.onclick = () => location.reload();
    panel.hidden = false;
  }

  function noteStorageRefused() {
    const note = document.getElementById('storage-note');
    note.textContent = texts.storage;
    note.onclick = () => {
      note.hidden = true;
    };
    note.hidden = false;
  }
  function storageWorks() {
    try {
      const key = 'glimbo-storage-check';
      localStorage.setItem(key, '1');
      localStorage.removeItem(key);
      return true;
    } catch {
      return false;
    }
  }

  const total = Object.values(build.sizes).reduce((sum, size) => sum + size, 0);
  let received = 0;
  function advance(bytes) {
    received += bytes;
    const percent = Math.min(100, Math.floor((100 * received) / Math.max(total, 1)));
    fill.style.width = `${percent}%`;
    bar.setAttribute('aria-valuenow', String(percent));
  }

  // A part of the game that did not arrive: 'module' or 'content'.
  class LoadFailure extends Error {
    constructor(part, detail) {
      super(detail);
      this.part = part;
    }
  }

  // The whole body of `url`, counted into the bar as it arrives.
  async function download(url, part) {
    const controller = new AbortController();
    let timer = setTimeout(() => controller.abort(), STALL_MS);
    try {
      const response = await fetch(url, {signal: controller.signal});
      if (!response.ok) throw new LoadFailure(part, `${url}: HTTP ${response.status}`);
      const reader = response.body.getReader();
      const chunks = [];
      let length = 0;
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        clearTimeout(timer);
        timer = setTimeout(() => controller.abort(), STALL_MS);
        chunks.push(value);
        length += value.length;
        advance(value.length);
      }
      const bytes = new Uint8Array(length);
      let at = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
      }
      return bytes;
    } catch (error) {
      if (error instanceof LoadFailure) throw error;
      throw new LoadFailure(part, `${url}: ${controller.signal.aborted ? 'no data for too long' : error.message}`);
    } finally {
      clearTimeout(timer);
    }
  }

  // The service's base address and the screen to draw, if any.
  async function pageConfig() {
    const chosen = {base: `${location.origin}/`, screen: undefined};
    try {
      const response = await fetch('config.json', {cache: 'no-cache'});
      if (response.ok) {
        const config = await response.json();
        if (typeof config.service === 'string' && config.service) {
          chosen.base = new URL(config.service.endsWith('/') ? config.service : `${config.service}/`, location.href).href;
        }
        if (typeof config.screen === 'string' && config.screen) chosen.screen = config.screen;
      }
    } catch {
      // No config file, or none that reads: the page's own service.
    }
    return chosen;
  }

  async function loadFonts() {
    await Promise.all(
        build.fonts.map(async (font) => {
          const face = new FontFace(font.family, await download(font.file, 'content'), {weight: font.weight});
          document.fonts.add(await face.load());
        }));
  }

  function firstFrame() {
    if (started) return;
    started = true;
    performance.mark('glimbo-first-frame');
    loading.hidden = true;
  }

  async function start() {
    if (typeof WebAssembly !== 'object') {
      fail(texts.failedTitle, texts.unsupported, false);
      return;
    }
    if (!storageWorks()) noteStorageRefused();
    const files = build.files;
    // The code compiles while the rest is still arriving.
    const compiled = download(files['glimbo.wasm'], 'module').then((bytes) => WebAssembly.compile(bytes));
    const [{base, screen}, script, , data] = await Promise.all([
      pageConfig(),
      download(files['glimbo.js'], 'module'),
      compiled,
      download(files['glimbo.data'], 'content'),
      loadFonts(),
    ]);
    const element = document.createElement('script');
    element.textContent = `${new TextDecoder().decode(script)}\n//# sourceURL=${files['glimbo.js']}`;
    document.body.appendChild(element);
    await window.createGlimbo({
      canvas: document.getElementById('glimbo-canvas'),
      serviceUrl: `${base}pemble-app-v2/`,
      analyticsUrl: `${base}pemble-app/analytics/`,
      locateFile: (name) => files[name] || name,
      instantiateWasm(imports, receive) {
        compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
            .catch((error) => fail(texts.failedTitle, `${texts.failedModule} (${error.message})`));
        return {};
      },
      getPreloadedPackage: () => data.buffer,
      onStorageUnavailable: noteStorageRefused,
      onFirstFrame: firstFrame,
      screen,
      onScreenReady: () => performance.mark('glimbo-screen-ready'),
      onAbort: (reason) => fail(texts.failedTitle, `${texts.stopped} (${reason})`),
    });
  }

  start().catch((error) => {
    const detail = error instanceof LoadFailure && error.part === 'content' ? texts.failedContent : texts.failedModule;
    fail(texts.failedTitle, `${detail} (${error.message})`);
  });

  // Once the page has loaded, the service worker keeps the build and the content for the next
  // visits, with or without a network.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('service-worker.js').catch(() => {
        // Without it the game plays as well; it only loads from the network next time.
      });
    });
  }
})();
