// The game's service worker: it keeps one published version's files in a cache of their own and
// answers the page from it, so the game starts without a network and always with the files of
// one version. The publishing step writes in the version and its files.
'use strict';
const VERSION = '@VERSION@';
const FILES = ['@FILES@'];
const CACHE = 'tower-' + VERSION;
const PAGE = new URL('./', self.location).href;
const PAGE_NAMES = [PAGE, PAGE + 'index.html', PAGE + 'tower.html'];

// A new version's files all arrive before it takes over (addAll stores all or none); then it
// takes over at once, so the next start of the page is the new version.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

// The version before this one stays until the next one arrives: a page of it that is still
// starting finds its files there.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const older = (await caches.keys()).filter((name) => name.startsWith('tower-') && name !== CACHE);
    await Promise.all(older.slice(0, -1).map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  const own = caches.open(CACHE);
  if (request.mode === 'navigate') {
    // The game's page, whatever options its address carries: the page of this version.
    const url = new URL(request.url);
    if (!PAGE_NAMES.includes(url.origin + url.pathname)) return;
    event.respondWith(own.then((cache) => cache.match(PAGE)).then((page) => page || fetch(request)));
    return;
  }
  // This version's copy first; a hashed name found in the version before is the same file (a
  // page of that version may still be starting).
  event.respondWith(own.then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || caches.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
