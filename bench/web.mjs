// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web host in headless chromium, side by side with pages that set the
// floor, served by the same server and taken in turn: the board's first
// paint against a page of one 568 x 400 PNG, the site's size with gzip, and
// each click's time from the input event to the next paint against a page of
// plain boxes that change their colour.
//
//   node bench/web.mjs build-web/site [RUNS]
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { serve } from '../web/serve.mjs';
import { click, dealInCatalogueOrder, launch } from '../tests/web/browser.mjs';

const site = process.argv[2] || 'build-web/site';
const runs = Number(process.argv[3] || 30);
const starts = 10;
const pages = fileURLToPath(new URL('web', import.meta.url));

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length % 2 ? s[s.length >> 1] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };
const percentile = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.ceil(p / 100 * s.length) - 1)]; };
const ms = (x) => `${x.toFixed(1)} ms`;

function siteFiles(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? siteFiles(path) : [path];
  });
}

// The one picture: the board's first frame as the page carries it.
const pictureFolder = mkdtempSync(join(tmpdir(), 'landskap-bench-'));
const firstFrame = /<div id="FirstFrame"[^>]*><img [^>]*src="data:image\/png;base64,([^"]+)"/.exec(readFileSync(join(site, 'index.html'), 'utf8'));
writeFileSync(join(pictureFolder, 'picture.png'), Buffer.from(firstFrame[1], 'base64'));
// A window where the board shows at its design size, as the picture does.
const Viewport = { width: 800, height: 440 };
const { server, url } = await serve([site, pages, pictureFolder], 0);
const browser = await launch();

// The size: every file of the site as the server sends it.
let raw = 0, zipped = 0;
for (const file of siteFiles(site)) {
  const bytes = readFileSync(file);
  raw += bytes.length;
  zipped += gzipSync(bytes, { level: 9 }).length;
}
console.log(`Site: ${siteFiles(site).length} files, ${(raw / 1024).toFixed(1)} kB, ${(zipped / 1024).toFixed(1)} kB with gzip (limit 300 kB)`);

// First paint: each page in a fresh context, so nothing comes from a cache.
async function paintTime(path, entry) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(Viewport);
  let transferred = 0;
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', (e) => { transferred += e.encodedDataLength; });
  await page.goto(url + path, { waitUntil: 'load' });
  const time = await page.waitForFunction((name) => {
    const paint = performance.getEntriesByName(name)[0];
    return paint && paint.startTime;
  }, {}, entry).then((h) => h.jsonValue());
  await context.close();
  return { time, transferred };
}
const picture = [], board = [];
let loaded = 0;
for (let i = 0; i < runs; ++i) {
  picture.push((await paintTime('picture.html', 'first-contentful-paint')).time);
  const game = await paintTime('', 'first-contentful-paint');
  board.push(game.time);
  loaded = game.transferred;
}
console.log(`Opening the game transfers ${(loaded / 1024).toFixed(1)} kB (the WebAssembly, the script and the arms follow once it is on screen)`);
console.log(`First paint over ${runs} runs each, taken in turn, median: one 568 x 400 PNG ${ms(median(picture))}, ` +
  `board ${ms(median(board))}, ratio ${(median(board) / median(picture)).toFixed(2)} (limit 1.25)`);
console.log(`  picture: ${picture.map((t) => t.toFixed(0)).join(' ')}\n  board:   ${board.map((t) => t.toFixed(0)).join(' ')}`);

// From the input event to the next paint: the time at which a task queued in
// the next frame's animation callback runs, after that frame's paint. The
// Event Timing API lists every event whose answer took 16 ms or more.
function watchAnswers() {
  window.answers = [];
  window.slowEvents = [];
  for (const type of ['pointerdown', 'click']) {
    addEventListener(type, (event) => {
      const target = event.target.closest('[role=button]');
      if (!target) return;
      const kind = target.id.replace(/\(.*/, '');
      if ((type === 'click') !== (kind === 'Start')) return;  // the buttons answer the click
      requestAnimationFrame(() => setTimeout(() => answers.push({ kind, ms: performance.now() - event.timeStamp })));
    }, true);
  }
  new PerformanceObserver((list) => {
    for (const e of list.getEntries())
      if (['pointerdown', 'click'].includes(e.name))
        slowEvents.push({ duration: e.duration, handlers: e.processingEnd - e.processingStart });
  }).observe({ type: 'event', durationThreshold: 16, buffered: true });
}
// A player's pace: the next click comes after the board has answered the
// last one, a fifth of a second or so later. (Clicks sent back to back pile
// up in the browser: there even the reference page misses frames.)
const pause = () => new Promise((done) => setTimeout(done, 150 + Math.random() * 100));
async function playGame(page) {
  await click(page, 'Start');
  await pause();
  for (let tile = 0; tile < 25; ++tile) {
    await click(page, `Shower(${tile})`);
    await pause();
    await click(page, `Etikett(${tile})`);
    await pause();
  }
}
const answers = [], slow = [], armsReady = [];
async function oneGame(path, dpr) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ ...Viewport, deviceScaleFactor: dpr });
  await page.evaluateOnNewDocument(dealInCatalogueOrder);
  await page.evaluateOnNewDocument(watchAnswers);
  await page.goto(url + path);
  if (path === '') {
    // The first Start comes once the arms are drawn for the tiles.
    armsReady.push(await page.waitForFunction(() => {
      const arms = performance.getEntriesByName('landskap-arms')[0];
      return arms && arms.startTime - performance.getEntriesByName('first-contentful-paint')[0].startTime;
    }).then((h) => h.jsonValue()));
  }
  await new Promise((done) => setTimeout(done, 200));
  await playGame(page);
  if (path === '') await page.waitForSelector('dialog#prompt[open]');
  await new Promise((done) => setTimeout(done, 100));
  for (const a of await page.evaluate(() => answers)) answers.push({ ...a, dpr, page: path || 'game' });
  if (path === '') slow.push(...await page.evaluate(() => slowEvents));
  await context.close();
}
// The game and the reference page in turn, so both meet the same load.
for (const dpr of [1, 2])
  for (let game = 0; game < 4; ++game)
    for (const path of ['', 'reference.html']) await oneGame(path, dpr);
console.log(`The tiles' arms drawn at the screen's ratio, after the first paint: median ${ms(median(armsReady))}, max ${ms(Math.max(...armsReady))}`);
for (const page of ['game', 'reference.html']) {
  if (page !== 'game') console.log('The reference page, one colour change a click, the same clicks:');
  for (const dpr of [1, 2]) {
    for (const kind of ['Start', 'Shower', 'Etikett']) {
      const times = answers.filter((a) => a.page === page && a.dpr === dpr && a.kind === kind).map((a) => a.ms);
      console.log(`Ratio ${dpr}, ${kind.padEnd(7)} (${String(times.length).padStart(3)} clicks): median ${ms(median(times))}, ` +
        `95th percentile ${ms(percentile(times, 95))}, max ${ms(Math.max(...times))}`);
    }
  }
}
// The target: tile and name clicks together, at the 95th percentile.
for (const dpr of [1, 2]) {
  const p95 = (page) => percentile(answers.filter((a) => a.page === page && a.dpr === dpr && a.kind !== 'Start').map((a) => a.ms), 95);
  const game = p95('game'), reference = p95('reference.html');
  console.log(`Ratio ${dpr}, tile and name clicks, 95th percentile: game ${ms(game)}, reference ${ms(reference)}, ` +
    `ratio ${(game / reference).toFixed(2)}, limit 1.25 x reference + 2 ms = ${ms(1.25 * reference + 2)}: ${game <= 1.25 * reference + 2 ? 'met' : 'NOT met'}`);
}
// The first click after a pause is the slowest, on the reference page too:
// Start on fresh pages, a second after the tiles' pictures are ready.
const firstStarts = [];
async function firstStart(path, dpr) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ ...Viewport, deviceScaleFactor: dpr });
  await page.evaluateOnNewDocument(watchAnswers);
  await page.goto(url + path);
  if (path === '') await page.waitForFunction(() => performance.getEntriesByName('landskap-arms').length > 0);
  await new Promise((done) => setTimeout(done, 1000));
  await click(page, 'Start');
  const answer = await page.waitForFunction(() => answers.length && answers[0].ms).then((h) => h.jsonValue());
  firstStarts.push({ page: path || 'game', dpr, ms: answer });
  await context.close();
}
for (const dpr of [1, 2])
  for (let i = 0; i < starts; ++i)
    for (const path of ['', 'reference.html']) await firstStart(path, dpr);
for (const dpr of [1, 2]) {
  const times = (page) => firstStarts.filter((s) => s.page === page && s.dpr === dpr).map((s) => s.ms);
  const game = times('game'), reference = times('reference.html');
  console.log(`First Start on ${game.length} fresh pages, ratio ${dpr}: the game median ${ms(median(game))}, max ${ms(Math.max(...game))}; ` +
    `the reference's first click median ${ms(median(reference))}, max ${ms(Math.max(...reference))}; ` +
    `difference of medians ${ms(median(game) - median(reference))} (limit 4 ms): ${median(game) <= median(reference) + 4 ? 'met' : 'NOT met'}`);
}
// How much of a slow answer was the page's own work, and how much the
// browser's wait for its next frame.
console.log(`Presses and clicks the Event Timing API saw answered in 16 ms or more: ${slow.length}` +
  (slow.length ? `; their handlers ran for median ${ms(median(slow.map((s) => s.handlers)))}, ` +
    `max ${ms(Math.max(...slow.map((s) => s.handlers)))} of median ${ms(median(slow.map((s) => s.duration)))}` : ''));
await browser.close();
server.close();
rmSync(pictureFolder, { recursive: true, force: true });
