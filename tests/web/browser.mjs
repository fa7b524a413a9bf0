// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's chromium, headless, driven by puppeteer-core, against the site
// served on 127.0.0.1.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { serve } from '../../web/serve.mjs';

// Puppeteer keeps the timers of a tab out of sight running at full speed;
// a browser as players have it slows them down.
const Unthrottled = ['--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows',
  '--disable-renderer-backgrounding'];

// A browser of its own: a fresh profile, and nothing that reaches out to
// other hosts by itself. `throttled` times a tab out of sight as chromium
// does for players: after a minute out of sight, a timer a minute.
export async function launch({ throttled = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'landskap-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    ignoreDefaultArgs: throttled ? Unthrottled : [],
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage', `--user-data-dir=${profile}`],
  });
  // Pages of the default context bypass the site's service worker: a test
  // that holds or refuses a request must see the page's own. The worker's
  // tests open contexts of their own.
  const newPage = browser.newPage.bind(browser);
  browser.newPage = async (...options) => {
    const page = await newPage(...options);
    await page.setBypassServiceWorker(true);
    return page;
  };
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    // The browser's last writes may still be landing: a few tries.
    try {
      rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    } catch {}
  };
  return browser;
}

// For one test file: the site served on 127.0.0.1 (WEB_TEST_PORT, 0 for any
// free port) and a browser, from its first test to its last.
export function siteAndBrowser(site) {
  const shared = {};
  before(async () => {
    ({ server: shared.server, url: shared.url } = await serve(site, Number(process.env.WEB_TEST_PORT || 0)));
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

// The game's draws handed out as k / 25 for k = 0..24 and again: the deal
// puts province k on tile k, as the desktop tests' queued draws do.
export function dealInCatalogueOrder() {
  let k = 0;
  window.LandskapTestDraws = () => (k++ % 25) / 25;
}

// Every address any page of the tests asked for.
export const requested = [];

// Opens the game and waits for its board. The window is a little taller
// than the board, which then shows at its design size, one CSS pixel a board
// pixel: a larger window grows it. `before` runs in the page before its own
// scripts.
export async function openGame(browser, url,
  { dpr = 1, width = 800, height = 440, touch = false, mobile = false, inOrder = true, clear = true, before = null } = {}) {
  const page = await browser.newPage();
  page.on('request', (request) => requested.push(request.url()));
  page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
  await page.setViewport({ width, height, deviceScaleFactor: dpr, hasTouch: touch, isMobile: mobile });
  if (inOrder) await page.evaluateOnNewDocument(dealInCatalogueOrder);
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(url);
  await page.waitForSelector('#Links.ready');
  if (clear) await setStoredTable(page, null);
  return page;
}

// Clicks the middle of a control of the board, by its control name.
export async function click(page, id) {
  const box = await page.evaluate((name) => {
    const r = document.getElementById(name).getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  }, id);
  await page.mouse.click(box.x, box.y);
}

// The province whose arms a tile shows: 17 is Uppland.
export function provinceOnTile(page, tile) {
  return page.evaluate((t) => {
    const arms = /\barms-(\d+)\b/.exec(document.getElementById(`Shower(${t})`).className);
    return arms ? Number(arms[1]) : -1;
  }, tile);
}

// Opens the page's table in IndexedDB and runs work(files, done, fail) in a
// readwrite transaction of its own.
const withTable = (page, work, value) => page.evaluate((source, v) => new Promise((done, fail) => {
  const open = indexedDB.open('Landskap', 1);
  open.onupgradeneeded = () => open.result.createObjectStore('files');
  open.onerror = () => fail(open.error);
  open.onsuccess = () => {
    const db = open.result;
    const transaction = db.transaction('files', 'readwrite');
    transaction.oncomplete = () => db.close();
    new Function('files', 'done', 'fail', 'v', source)(transaction.objectStore('files'), done, fail, v);
  };
}), work, value);

// The table the page keeps, the bytes of a Record.dat read as
// Windows-1252; null when there is none.
export const storedTable = (page) => withTable(page, `
  const read = files.get('Landskap/Record.dat');
  read.onsuccess = () => done(read.result === undefined ? null : new TextDecoder('windows-1252').decode(read.result));
  read.onerror = () => fail(read.error);`);

// Stores text as the table, each character as its byte (Latin-1), or
// removes the table with null; and the table of earlier pages in
// localStorage either way.
export const setStoredTable = (page, text) => withTable(page, `
  localStorage.clear();
  const key = 'Landskap/Record.dat';
  const request = v === null ? files.delete(key) : files.put(Uint8Array.from(v, (c) => c.charCodeAt(0)), key);
  request.onsuccess = () => done();
  request.onerror = () => fail(request.error);`, text);

// What "Ladda ner topplistan" hands the browser to save, as bytes; null
// when it saves nothing.
export const download = (page) => page.evaluate(async () => {
  const create = URL.createObjectURL;
  const click = HTMLAnchorElement.prototype.click;
  let file = null;
  URL.createObjectURL = (blob) => {
    if (blob.type === 'application/octet-stream') file = blob;
    return create(blob);
  };
  HTMLAnchorElement.prototype.click = function () {
    if (!this.download) click.call(this);
  };
  try {
    document.getElementById('Download').click();
    for (let i = 0; i < 100 && !file && !document.getElementById('notice').open; ++i)
      await new Promise((done) => setTimeout(done, 20));
  } finally {
    URL.createObjectURL = create;
    HTMLAnchorElement.prototype.click = click;
  }
  return file && Array.from(new Uint8Array(await file.arrayBuffer()));
});

// Plays a whole game through the board's own procedures, as fast as the
// page takes them: Start, then each tile and its name, or the name
// `swaps[tile]` gives.
export const playAtOnce = (page, swaps = {}) => page.evaluate((names) => {
  Module.Press(Module.ButtonKind, 0);
  for (let tile = 0; tile < 25; ++tile) {
    Module.Press(Module.TileKind, tile);
    Module.Press(Module.NameKind, tile in names ? names[tile] : tile);
  }
}, swaps);

// A dialog open, and past the time in which it takes no answer.
export async function dialogReady(page, id) {
  await page.waitForSelector(`dialog#${id}[open]`);
  await page.waitForFunction((d) => d.open && performance.now() >= Number(d.dataset.shown) + 500, { polling: 50 },
    await page.$(`dialog#${id}`));
}

// The site's service worker has replaced the cache `old` with its own.
export const cacheReplaced = (page, old) => page.waitForFunction((was) => caches.keys().then((names) => {
  const ours = names.filter((n) => n.startsWith('landskap-'));
  return ours.length === 1 && ours[0] !== was;
}), { timeout: 10000 }, old);
