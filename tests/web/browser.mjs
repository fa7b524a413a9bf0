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

// A browser of its own: a fresh profile, and nothing that reaches out to
// other hosts by itself.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'landskap-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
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

// Math.random handing out k / 25 for k = 0..24 and again: the deal puts
// province k on tile k, as the desktop tests' queued draws do.
export function dealInCatalogueOrder() {
  let k = 0;
  Math.random = () => (k++ % 25) / 25;
}

// Every address any page of the tests asked for.
export const requested = [];

// Opens the game and waits for its board. The window is a little taller
// than the board, which then shows at its design size, one CSS pixel a board
// pixel: a larger window grows it.
export async function openGame(browser, url, { dpr = 1, width = 800, height = 440, inOrder = true, clear = true } = {}) {
  const page = await browser.newPage();
  page.on('request', (request) => requested.push(request.url()));
  page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
  await page.setViewport({ width, height, deviceScaleFactor: dpr });
  if (inOrder) await page.evaluateOnNewDocument(dealInCatalogueOrder);
  await page.goto(url);
  await page.waitForSelector('#Links.ready');
  if (clear) await page.evaluate(() => localStorage.clear());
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

export const storedTable = (page) => page.evaluate(() => localStorage.getItem('Landskap/Record.dat'));
