'use strict';
// The page's service worker: it keeps every file of one build of the site in
// a cache of that build's own, so the game starts and plays with no network
// after the first visit.
//
// A build never mixes with another. platform/web/write_worker.py writes the
// build's id and its files, each with its SHA-256, into this worker when the
// site is built, so a new build is a new worker. It installs every file of
// its build into a new cache (a file whose content is not the build's fails
// the install, and the cache is dropped) while the old worker goes on serving
// the pages that run; it takes over only once none of them is left (the next
// launch), and then removes the caches of older builds. Each worker answers
// from its own build's cache alone.
// Written in at build time: the build's id, and every file of the build as
// [name, its SHA-256 as a subresource-integrity hash].
const BUILD = 'unbuilt';
const FILES = [];
const PREFIX = 'fivestack-';
const CACHE = PREFIX + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    try {
      // Past the browser's HTTP cache (a file kept there may be of an older
      // build), and each file checked against its hash.
      await cache.addAll(FILES.map(([name, integrity]) =>
        new Request(name, { cache: 'no-cache', integrity })));
    } catch (e) {
      await caches.delete(CACHE);
      throw e;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
  })());
});

// The page itself for any address of the site (the test's ?seed=7, the
// installed app's start address), the build's files by name; anything else,
// or a cache the browser has cleared, from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = request.mode === 'navigate'
      ? await cache.match('index.html')
      : await cache.match(request, { ignoreSearch: true });
    return kept || fetch(request);
  })());
});

// The page asks which build serves it (the browser test).
self.addEventListener('message', (event) => {
  if (event.data === 'build' && event.ports[0]) event.ports[0].postMessage(BUILD);
});
