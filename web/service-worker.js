// Keeps this build of the web game (the page, its scripts, the module, the fonts, the content)
// in the browser's cache, so the singleplayer ladders play with no network once the game has
// loaded one time. Files whose names carry their content's hash never change: they come from
// the cache. The page and its settings come from the network while it answers within
// PAGE_WAIT_MS (so a new build arrives at once), else from the cache. The services' requests
// (under any base address) are never cached. A new build brings a new worker, which drops the cache of the old one.
'use strict';
const BUILD = '@BUILD_ID@';
const FILES = @FILES@;
const CACHE = `glimbo-${BUILD}`;
const PAGE_WAIT_MS = 3000;
const SERVICE_PATHS = ['/healthz', '/livez', '/metrics'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
      caches.keys()
          .then((names) => Promise.all(
                    names.filter((name) => name.startsWith('glimbo-') && name !== CACHE)
                        .map((name) => caches.delete(name))))
          .then(() => self.clients.claim()));
});

function carriesHash(url) {
  return /\.[0-9a-f]{8,64}([./]|$)/.test(new URL(url).pathname);
}

async function fromCacheFirst(request) {
  const cached = await caches.match(request);
  if (cached) return cached;
  const response = await fetch(request);
  if (response.ok) {
    const cache = await caches.open(CACHE);
    await cache.put(request, response.clone());
  }
  return response;
}

async function fromNetworkFirst(request) {
  const network = fetch(request).then(async (response) => {
    if (response.ok) {
      const cache = await caches.open(CACHE);
      await cache.put(request, response.clone());
    }
    return response;
  });
  const late = new Promise((resolve) => setTimeout(resolve, PAGE_WAIT_MS));
  const first = await Promise.race([network.catch(() => null), late]);
  if (first) return first;
  const cached = await caches.match(request, {ignoreSearch: true});
  return cached || network;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (url.pathname.includes('/pemble-app') || SERVICE_PATHS.includes(url.pathname)) return;
  event.respondWith(carriesHash(request.url) ? fromCacheFirst(request) : fromNetworkFirst(request));
});
