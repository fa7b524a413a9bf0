// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as it arrives over lines and servers of every kind: a line that
// stalls inside the page, a game that cannot load, and a server that lets
// the browser keep its files as long as it likes.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { execFileSync } from 'node:child_process';
import { extname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { cacheReplaced, click, dealInCatalogueOrder, dialogReady, siteAndBrowser } from './browser.mjs';

const site = process.env.SITE || fileURLToPath(new URL('../../build-web/site', import.meta.url));
const shared = siteAndBrowser(site);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

const Types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// A plain static server as many are: the file's type and date, "not
// modified" to a request that has it already, and no Cache-Control, so the
// browser keeps what it got as long as its own rules allow. `hold(path,
// response, body)` may answer a request itself.
async function plainServer(folder, hold = () => false) {
  const asked = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/\/$/, '/index.html');
    asked.push(path);
    let body, modified;
    try {
      body = readFileSync(join(folder, path));
      modified = statSync(join(folder, path)).mtime;
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      return response.end('not found');
    }
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (since >= Math.floor(modified.getTime() / 1000) * 1000) {
      response.writeHead(304);
      return response.end();
    }
    response.writeHead(200, { 'Content-Type': Types[extname(path)] || 'application/octet-stream',
      'Last-Modified': modified.toUTCString(), 'Content-Length': body.length });
    if (!hold(path, response, body)) response.end(body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const stop = () => {
    server.close();
    server.closeAllConnections();
  };
  return { url: `http://127.0.0.1:${server.address().port}/`, asked, stop };
}

// Pairs every tile but the last with its name at once, then the last by
// clicks, answers the prompt and returns the report's first line.
async function playToReport(page, name) {
  await page.evaluate(() => {
    for (let tile = 0; tile < 24; ++tile) {
      Module.Press(Module.TileKind, tile);
      Module.Press(Module.NameKind, tile);
    }
  });
  await click(page, 'Shower(24)');
  await click(page, 'Etikett(24)');
  await dialogReady(page, 'prompt');
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
  await page.waitForSelector('dialog#message[open]', { timeout: 10000 });
  return page.$eval('#messageText', (e) => e.textContent.split('\n')[0]);
}

// The page stalls at each of these places as it arrives, and the browser
// has painted what came and asked for the game meanwhile: the page must
// still put every element the game needs in place, and a Start pressed
// while it waits must start the game.
test('a page that stalls as it arrives, anywhere, still plays whole games, and keeps a Start pressed early', async () => {
  const page = readFileSync(join(site, 'index.html'), 'utf8');
  const at = (marker, after = 0) => {
    const found = page.indexOf(marker);
    assert.ok(found >= 0, marker);
    return Buffer.byteLength(page.slice(0, found + after));
  };
  const stalls = [
    ['in the style', at('<style>', 200)],
    ['in the board\'s first script', at('var LandskapScreen', 100)],
    ['in the template of the tiles and names', at('<template class="later">', 400)],
    ['after the buttons', at('id="ExitMe"', 100)],
    ['in the dialogs', at('<dialog id="message"')],
    ['1.3 kB before its end', Buffer.byteLength(page) - 1300],
  ];
  for (const [where, cut] of stalls) {
    let release;
    const released = new Promise((done) => { release = done; });
    const served = await plainServer(site, (path, response, body) => {
      if (path !== '/index.html') return false;
      response.write(body.subarray(0, cut));
      released.then(() => response.end(body.subarray(cut)));
      return true;
    });
    const context = await shared.browser.createBrowserContext();
    try {
      const tab = await context.newPage();
      await tab.setViewport({ width: 800, height: 440 });
      await tab.evaluateOnNewDocument(dealInCatalogueOrder);
      const errors = [];
      tab.on('pageerror', (error) => errors.push(error.message));
      const loaded = tab.goto(served.url);
      // Until the page has painted what came and asked for the game, or,
      // stalled before it can, for a while.
      const asked = async () => { while (!served.asked.includes('/landskap.wasm')) await sleep(20); };
      await Promise.race([asked(), sleep(1500)]);
      const early = await tab.evaluate(() => !!(window.LandskapScreen && document.getElementById('Start')));
      if (early) await click(tab, 'Start');
      release();
      await loaded;
      await tab.waitForSelector('#Links.ready', { timeout: 15000 })
        .catch(() => assert.fail(`${where}: the game never came up (${errors.join('; ')})`));
      if (early) {
        await tab.waitForFunction(() => document.querySelectorAll('#Landskap .tile.arms').length === 25, { timeout: 5000 })
          .catch(() => assert.fail(`${where}: the Start pressed early was lost`));
      } else {
        await click(tab, 'Start');
      }
      assert.equal(await tab.$$eval('template', (t) => t.length), 0, `${where}: a template was left in the page`);
      const report = await playToReport(tab, 'Långsam').catch((e) => assert.fail(`${where}: ${e.message} (${errors.join('; ')})`));
      assert.match(report, /^25 \d\d:\d\d \d{4}-\d\d-\d\d Långsam$/, where);
      assert.deepEqual(errors, [], where);
    } finally {
      await context.close();
      served.stop();
    }
  }
});

// The page says what went wrong and what to do, below the board, where the
// game would otherwise look ready and do nothing.
test('a game that cannot load says so in Swedish, and what to do', async () => {
  const note = (page) => page.waitForSelector('#Notes [data-note="failed"]', { timeout: 15000 })
    .then((line) => line.evaluate((e) => e.textContent));
  // Opened from the file system: a teacher double-clicked the unpacked site.
  const fromFile = await shared.browser.newPage();
  await fromFile.goto(pathToFileURL(join(site, 'index.html')).href);
  assert.match(await note(fromFile), /^Spelet kan inte starta när sidan öppnas som en fil: .* Låt en webbserver visa mappen/);
  assert.equal(await fromFile.$eval('#Notes', (e) => e.getBoundingClientRect().bottom <= innerHeight), true);
  await fromFile.close();
  // The game's files do not arrive.
  for (const file of ['landskap.wasm', 'landskap.js']) {
    const page = await shared.browser.newPage();
    await page.setRequestInterception(true);
    page.on('request', (r) => (new URL(r.url()).pathname === `/${file}` ? r.respond({ status: 404, body: '' }) : r.continue()));
    await page.goto(shared.url);
    assert.equal(await note(page), `Spelet kunde inte laddas: ${file} kom inte fram. Kontrollera anslutningen och ladda om sidan.`);
    await page.close();
  }
});

// Files dated in the past, as an unpacked copy of the site has them: such a
// server lets the browser keep each for a tenth of its age, years here. A
// rebuilt site must reach the player whole, through the service worker and
// without one (over plain http to another machine there is none).
test('a rebuilt site is served whole by a server that sends no Cache-Control', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'landskap-plain-'));
  cpSync(site, folder, { recursive: true });
  const dated = (when) => {
    const all = (dir) => readdirSync(dir).flatMap((n) => (statSync(join(dir, n)).isDirectory() ? all(join(dir, n)) : [join(dir, n)]));
    for (const file of all(folder)) utimesSync(file, when, when);
  };
  dated(new Date('2020-01-01T12:00:00Z'));
  const served = await plainServer(folder);
  const worker = await shared.browser.createBrowserContext();
  const plain = await shared.browser.createBrowserContext();
  const rebuilt = () => !!window.LandskapRebuilt;
  try {
    const withWorker = await worker.newPage();
    await withWorker.goto(served.url);
    await withWorker.waitForSelector('#Links.ready');
    const first = await withWorker.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return (await caches.keys()).filter((n) => n.startsWith('landskap-'))[0];
    });
    const without = await plain.newPage();
    await without.setBypassServiceWorker(true);
    await without.goto(served.url);
    await without.waitForSelector('#Links.ready');

    // Rebuilt: a new game, the page and the worker written again, dated a
    // day later, still long ago.
    const script = join(folder, 'landskap.js');
    writeFileSync(script, `${readFileSync(script, 'utf8')}\nwindow.LandskapRebuilt = true;\n`);
    execFileSync('node', [fileURLToPath(new URL('../../web/offline.mjs', import.meta.url)), folder]);
    dated(new Date('2020-01-02T12:00:00Z'));

    await without.reload();
    await without.waitForSelector('#Links.ready');
    assert.equal(await without.evaluate(rebuilt), true, 'without the worker: the new page ran the old game');
    await withWorker.goto(served.url);
    await withWorker.waitForSelector('#Links.ready');
    assert.equal(await withWorker.evaluate(rebuilt), true, 'with the worker: the old game came back');
    // The new worker's cache holds the new build: offline, it is what loads.
    await cacheReplaced(withWorker, first);
    served.stop();
    await withWorker.reload();
    await withWorker.waitForSelector('#Links.ready');
    assert.equal(await withWorker.evaluate(rebuilt), true, 'offline: the new build\'s cache holds the old game');
  } finally {
    await worker.close();
    await plain.close();
    served.stop();
    rmSync(folder, { recursive: true, force: true });
  }
});
