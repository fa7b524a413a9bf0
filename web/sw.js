// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The site's service worker: it keeps every file of one build, so that the
// game loads, plays and shows its study pictures without a network, a
// reload included. The build writes it into the site with the build's own
// name and files (web/offline.mjs): a new build is a new worker, whose
// cache replaces the old one.
//
// Every request it makes passes the browser's HTTP cache by: a server that
// sends no Cache-Control (Python's http.server, many a school's) lets the
// browser keep a file as long as a tenth of its age, and the worker would
// fill the new build's cache with the old build's files, or answer a new
// page with an old game.
'use strict';

const Build = '@BUILD@';
const Files = @FILES@;
const Cache = `landskap-${Build}`;

self.addEventListener('install', (event) => {
  const fresh = Files.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('landskap-') && n !== Cache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The network first, asked again each time (it answers "unchanged" cheaply):
// a page served while it answers is always the newest build. Only when it
// fails does the cache answer.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(fetch(request, { cache: 'no-cache' }).catch(async (failure) => {
    const kept = await caches.match(request, { cacheName: Cache, ignoreSearch: true });
    if (kept) return kept;
    throw failure;
  }));
});
