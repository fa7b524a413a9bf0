// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web game on screens of every size, by touch, by keyboard, without a
// network, installed, and as a screen reader reads it.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';
import { cacheReplaced, click, dialogReady, openGame, playAtOnce, provinceOnTile, siteAndBrowser } from './browser.mjs';
import { decodePng } from './png.mjs';

const site = process.env.SITE || fileURLToPath(new URL('../../build-web/site', import.meta.url));
const fitCasesFile = fileURLToPath(new URL('../board_fit_cases.txt', import.meta.url));
const shared = siteAndBrowser(site);

const armsDrawn = (page) => page.waitForFunction(() => performance.getEntriesByName('landskap-arms').length > 0);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Where the board, what lies below it and the page's scroll range are.
const measure = (page) => page.evaluate(() => {
  const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
  const root = document.documentElement;
  const hint = document.getElementById('TurnHint');
  // What lies below the board, with its margins.
  let below = 0;
  for (let e = document.getElementById('Frame').nextElementSibling; e; e = e.nextElementSibling) {
    const style = getComputedStyle(e);
    if (style.display !== 'none') below += e.offsetHeight + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
  }
  return { board: box('Landskap'), links: box('Links'), hint: hint ? getComputedStyle(hint).display : 'none', below,
    width: root.clientWidth, height: root.clientHeight, scrollWidth: root.scrollWidth, scrollHeight: root.scrollHeight };
});

// The device pixels of board pixel (x, y) are all one colour: each board
// pixel is whole device pixels.
function wholePixels(shot, k, cells) {
  const mixed = [];
  for (const [x, y] of cells) {
    const colours = new Set();
    for (let dy = 0; dy < k; ++dy) for (let dx = 0; dx < k; ++dx) colours.add(shot.colour(x * k + dx, y * k + dy));
    if (colours.size !== 1) mixed.push(`(${x}, ${y}): ${[...colours].join(' ')}`);
  }
  return mixed;
}

// The page's first script sizes the board before landskap.wasm has come,
// with its own copy of the board's rule: the copy, and the rule the game
// gives once it is there, answer every row of the board's table.
test('the page\'s rule for the board\'s size is the board\'s, row for row of its table', async () => {
  const rows = readFileSync(fitCasesFile, 'utf8').split('\n').filter((l) => l.trim() && !l.startsWith('#'))
    .map((l) => l.trim().split(/\s+/).slice(0, 4).map(Number));
  assert.ok(rows.length >= 10);
  const page = await openGame(shared.browser, shared.url);
  const wrong = await page.evaluate((all) => all.flatMap(([width, height, ratio, scale]) => [
    ['page', LandskapScreen.rule.scale(width, height, ratio)], ['game', Module.BoardScale(width, height, ratio)],
  ].filter(([, got]) => Math.abs(got - scale) >= 0.0005).map(([whose, got]) => `${whose}: ${width} x ${height} at ${ratio}: ${got}, not ${scale}`)), rows);
  assert.deepEqual(wrong, []);
  await page.close();
});

test('the board and what lies below it fit the window, by whole device pixels where that keeps four fifths', async () => {
  // [width, height, ratio, device pixels a board pixel when whole, else
  // null; a hint to turn the screen]. A board that must shrink takes all
  // the room; held upright, a screen shows the hint where turning gives the
  // board more room.
  const cases = [[640, 360, 1, null], [640, 400, 1, null], [360, 640, 1, null, true], [1920, 1080, 1, null],
    [1000, 520, 1, 1], [1920, 1080, 2, 5], [640, 360, 3, null], [412, 915, 2.625, null, true],
    [430, 932, 3, null, true], [768, 1024, 2, null, true], [1024, 768, 2, 3], [340, 640, 2, null, true]];
  for (const [width, height, dpr, whole, hint = false] of cases) {
    const at = `${width} x ${height} at ratio ${dpr}`;
    const page = await openGame(shared.browser, shared.url, { width, height, dpr });
    const m = await measure(page);
    const scale = m.board.width / 568;
    assert.ok(m.scrollWidth <= m.width && m.scrollHeight <= m.height, `${at}: the page scrolls`);
    assert.ok(m.board.left >= 0 && m.board.top >= 0 && m.board.right <= m.width, `${at}: the board is cut`);
    assert.ok(m.links.bottom <= m.height, `${at}: the links lie below the window`);
    assert.ok(Math.abs(m.board.height - 400 * scale) < 0.01, `${at}: the board is reshaped`);
    assert.equal(m.hint, hint ? 'block' : 'none', `${at}: the hint to turn the screen`);
    if (scale < 1) {
      const room = Math.min((m.width - 8) / 568, (m.height - m.below - 8) / 400);
      assert.ok(Math.abs(scale - room) < 0.001, `${at}: a board of ${scale}, in room for ${room}`);
    }
    if (whole) {
      assert.ok(Math.abs(scale * dpr - whole) < 1e-4, `${at}: ${scale * dpr} device pixels a board pixel`);
      const shot = decodePng(Buffer.from(await (await page.$('#Landskap')).screenshot({ type: 'png' })));
      // A row of the panel's text, and the corner of the first tile outline.
      const cells = [...Array.from({ length: 330 }, (_, i) => [220 + i, 285]), [2, 2], [3, 3], [4, 4]];
      assert.deepEqual(wholePixels(shot, whole, cells), [], at);
    } else {
      // Fractional: it fills the window in one dimension.
      const fillsWidth = m.board.width >= m.width - 9;
      const fillsHeight = m.links.bottom >= m.height - 9 || (width === 360 && m.board.width >= m.width - 9);
      assert.ok(fillsWidth || fillsHeight, `${at}: the board is ${m.board.width} x ${m.board.height}`);
    }
    // The arms are drawn at the tiles' final size in device pixels.
    await armsDrawn(page);
    await click(page, 'Start');
    const strip = await page.$eval('[id="Shower(0)"]', async (tile) => {
      const img = new Image();
      img.src = /^url\("(.*)"\)$/.exec(getComputedStyle(tile).backgroundImage)[1];
      await img.decode();
      return img.naturalHeight;
    });
    assert.equal(strip, Math.round(32 * scale * dpr), `${at}: the arms' size`);
    await page.close();
  }
});

// Taps through the DevTools protocol, in board pixels.
async function touchPage(width, height) {
  const page = await openGame(shared.browser, shared.url, { width, height, touch: true });
  const cdp = await page.createCDPSession();
  const box = await page.$eval('#Landskap', (e) => e.getBoundingClientRect().toJSON());
  const scale = box.width / 568;
  const point = (x, y) => ({ x: box.left + x * scale, y: box.top + y * scale });
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const tap = async (x, y) => {
    await send('touchStart', [point(x, y)]);
    await send('touchEnd', []);
  };
  const swipe = async (x, y, dx, dy) => {
    await send('touchStart', [point(x, y)]);
    for (let step = 1; step <= 4; ++step) await send('touchMove', [point(x + dx * step / 4, y + dy * step / 4)]);
    await send('touchEnd', []);
  };
  // What the board was asked to press, in order.
  await page.evaluate(() => {
    window.pressed = [];
    const press = Module.Press;
    // Named as the controls' ids name them: "Shower 7", "Start 0".
    Module.Press = (kind, index) => {
      const button = ['Start', 'ExitMe'][index];
      const name = { [Module.TileKind]: 'Shower', [Module.NameKind]: 'Etikett', [Module.ButtonKind]: button }[kind];
      pressed.push(`${name} ${kind === Module.ButtonKind ? 0 : index}`);
      if (kind !== Module.ButtonKind || index === 0) press(kind, index);
    };
  });
  const pressed = () => page.evaluate(() => pressed.splice(0));
  return { page, tap, swipe, pressed, scale };
}

test('a touch answers only as a tap: a swipe that starts on a tile or a name answers nothing', async () => {
  const { page, tap, swipe } = await touchPage(640, 360);
  const attempts = () => page.$eval('#Info', (e) => e.textContent);
  const lamp = () => page.evaluate(() => document.querySelectorAll('#Landskap .lamp')[0].className);
  await tap(414, 256);  // Start
  await page.waitForFunction(() => /arms-0\b/.test(document.getElementById('Shower(0)').className));
  await swipe(20, 20, 0, 60);  // down from tile 0
  assert.equal(await provinceOnTile(page, 0), 0, 'a swipe picked the tile');
  await tap(20, 20);
  assert.equal(await provinceOnTile(page, 0), -1);
  await swipe(300, 12, -60, 0);  // along Blekinge
  assert.deepEqual([await attempts(), await lamp()], ['Antal försök: 0', 'lamp'], 'a swipe answered');
  await tap(300, 12);
  assert.deepEqual([await attempts(), await lamp()], ['Antal försök: 1', 'lamp green']);
  await page.close();
});

test('a tap in a gap or just outside a control goes to the nearest within half the gap', async (t) => {
  const { page, tap, pressed, scale } = await touchPage(640, 360);
  // Tiles are 32 square, 40 apart and 60 down from (4, 4); names 160 x 18,
  // 20 down from (220, 3) and (390, 3); Start 49 x 25 at (390, 244).
  const taps = [
    [[20, 20], 'Shower 0'], [[39.5, 20], 'Shower 0'], [[40.5, 20], 'Shower 1'],
    [[20, 49.5], 'Shower 0'], [[20, 50.5], 'Shower 5'], [[20, 57], 'Shower 5'], [[20, 99], 'Shower 5'],
    [[216, 12], 'Etikett 0'], [[383, 12], 'Etikett 0'], [[386, 12], 'Etikett 13'], [[300, 21.8], 'Etikett 0'], [[300, 22.2], 'Etikett 1'],
    // Start and Avsluta only where they are: a near miss of the last name
    // must not deal anew, nor end the page.
    [[414, 244.5], 'Start 0'], [[414, 268.5], 'Start 0'], [[525, 256], 'ExitMe 0'],
    [[414, 242.8], null], [[414, 243.9], null], [[414, 270], null], [[525, 243.5], null], [[498, 256], null],
    // Too far from anything: the panel, beside the names, below Start, between the buttons.
    [[300, 300], null], [[205, 12], null], [[414, 273], null], [[470, 256], null],
  ];
  const wrong = [];
  for (const [[x, y], expected] of taps) {
    await tap(x, y);
    const got = (await pressed()).join(', ') || null;
    // Start deals anew; a tile picked waits for its name: either way the
    // press reached the board, which is all this asks.
    if (got !== expected) wrong.push(`(${x}, ${y}): ${got}, not ${expected}`);
  }
  assert.deepEqual(wrong, []);
  const size = ([w, h]) => `${(w * scale).toFixed(1)} x ${(h * scale).toFixed(1)}`;
  t.diagnostic(`At 640 x 360 (scale ${scale.toFixed(3)}) a finger reaches a tile over ${size([40, 60])} CSS pixels, ` +
    `a name over ${size([170, 20])}, a button over ${size([49, 25])}`);
  await page.close();
});

test('in portrait on a phone the board still plays, by taps, under its hint', async () => {
  const { page, tap } = await touchPage(360, 640);
  assert.equal(await page.$eval('#TurnHint', (e) => e.textContent), 'Vänd skärmen på tvären, så blir spelplanen större.');
  await tap(414, 256);
  await page.waitForFunction(() => /arms-24\b/.test(document.getElementById('Shower(24)').className));
  await tap(180, 260);  // tile 24
  await tap(470, 230);  // Värmland, name 24
  assert.equal(await page.$eval('#Rätt', (e) => e.textContent), 'Antal rätt: 0');  // counted at the end
  assert.equal(await page.$eval('#Info', (e) => e.textContent), 'Antal försök: 1');
  await page.close();
});

test('Escape, then Tab, leaves the board for the links; Shift+Tab comes back; Tab cycles inside while playing', async () => {
  const page = await openGame(shared.browser, shared.url, { width: 640, height: 400 });
  const focused = () => page.evaluate(() => document.activeElement.id);
  await click(page, 'Start');
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press('Tab');
    assert.match(await focused(), /^(Shower\(\d+\)|Etikett\(\d+\)|Start|ExitMe)$/);
  }
  await page.keyboard.press('Escape');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Download');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Upload');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focused(), 'Landskap');
  // Back on the board, the keys play again and Tab stays.
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Shower(0)');
  await page.keyboard.press('Enter');
  assert.equal(await provinceOnTile(page, 0), -1);
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Etikett(0)');
  // A click on the board takes the keyboard back from the links.
  await page.keyboard.press('Escape');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Download');
  await click(page, 'Etikett(5)');
  await page.keyboard.press('Tab');
  assert.match(await focused(), /^(Shower\(\d+\)|Etikett\(\d+\)|Start|ExitMe)$/);
  await page.close();
});

// A site of its own in a folder of its own, served on a port of its own, so
// that it can be rebuilt and its server stopped.
async function ownSite() {
  const folder = mkdtempSync(join(tmpdir(), 'landskap-site-'));
  cpSync(site, folder, { recursive: true });
  const served = await serve(folder, 0);
  const stop = () => {
    served.server.close();
    served.server.closeAllConnections();
  };
  return { folder, url: served.url, stop, remove: () => rmSync(folder, { recursive: true, force: true }) };
}
const workerReady = (page) => page.evaluate(async () => {
  await Promise.race([navigator.serviceWorker.ready,
    new Promise((_, fail) => setTimeout(() => fail(new Error('no service worker')), 10000))]);
  return (await caches.keys()).filter((n) => n.startsWith('landskap-'));
});

test('after one visit the game loads, plays and shows its study pictures with the server gone, reload included', async () => {
  const own = await ownSite();
  const context = await shared.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 800, height: 600 });
    await page.goto(own.url);
    await page.waitForSelector('#Links.ready');
    assert.equal((await workerReady(page)).length, 1);
    own.stop();
    await page.reload();
    await page.waitForSelector('#Links.ready');
    await armsDrawn(page);
    // The study tooltip's picture, before a game.
    const box = await page.$eval('[id="Etikett(3)"]', (e) => e.getBoundingClientRect().toJSON());
    await page.mouse.move(box.x + 80, box.y + 9);
    await page.waitForSelector('#ArmsTip:not([hidden])', { timeout: 3000 });
    assert.deepEqual(await page.$eval('#Arms', async (img) => {
      await img.decode();
      return [img.naturalWidth > 0, img.src.endsWith('arms/03.svg') || img.src.startsWith('data:')];
    }), [true, true]);
    await click(page, 'Start');
    assert.ok(await provinceOnTile(page, 0) >= 0);
    // Every tile shows its arms drawn from the cached SVGs.
    assert.equal(await page.$$eval('.tile', (all) => all.filter((t) => getComputedStyle(t).backgroundImage.startsWith('url("blob:')).length), 25);
    await click(page, 'Shower(0)');
    assert.equal(await provinceOnTile(page, 0), -1);
  } finally {
    await context.close();
    own.stop();
    own.remove();
  }
});

test('a new build replaces the cache of the last, and the page never shows an old file while the server answers', async () => {
  const own = await ownSite();
  const context = await shared.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(own.url);
    await page.waitForSelector('#Links.ready');
    const [first] = await workerReady(page);
    // Rebuilt: one file changes, and the worker is written again.
    const index = join(own.folder, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('</body>', '<p id="Rebuilt"></p></body>'));
    execFileSync('node', [fileURLToPath(new URL('../../web/offline.mjs', import.meta.url)), own.folder]);
    await page.reload();
    await page.waitForSelector('#Links.ready');
    assert.ok(await page.$('#Rebuilt'), 'the page came from the old cache');
    await cacheReplaced(page, first);
    own.stop();
    await page.reload();
    await page.waitForSelector('#Links.ready');
    assert.ok(await page.$('#Rebuilt'), 'offline, the old build came back');
  } finally {
    await context.close();
    own.stop();
    own.remove();
  }
});

test('the site is installable: its manifest, its icons, and chromium\'s own check', async () => {
  const page = await shared.browser.newPage();  // not a private window, where nothing installs
  await page.goto(shared.url);
  await page.waitForSelector('#Links.ready');
  const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
  assert.deepEqual([manifest.name, manifest.short_name, manifest.lang, manifest.display, manifest.orientation],
    ['Landskap – Finn 25 landskap på kortaste tid', 'Landskap', 'sv', 'standalone', 'landscape']);
  const sizes = manifest.icons.map((i) => i.sizes);
  for (const usual of ['48x48', '96x96', '192x192', '512x512']) assert.ok(sizes.includes(usual), usual);
  for (const icon of manifest.icons) {
    const png = decodePng(readFileSync(join(site, icon.src)));
    assert.equal(`${png.width}x${png.height}`, icon.sizes);
    // The shield's blue at the middle of its upper left quarter.
    assert.equal(png.colour(Math.round(png.width * 0.3), Math.round(png.height * 0.3)), '005bae', icon.src);
  }
  // One a launcher may cut to its own shape: the page's colour to every
  // edge, and the whole shield inside the circle every such shape keeps,
  // four fifths of the icon across.
  const maskable = manifest.icons.filter((i) => i.purpose === 'maskable');
  assert.deepEqual(maskable.map((i) => i.sizes), ['512x512']);
  const png = decodePng(readFileSync(join(site, maskable[0].src)));
  const outside = [];
  for (let y = 0; y < png.height; ++y)
    for (let x = 0; x < png.width; ++x)
      if (png.colour(x, y) !== '00aaaa' && Math.hypot(x + 0.5 - png.width / 2, y + 0.5 - png.height / 2) > 0.4 * png.width)
        outside.push(`(${x}, ${y})`);
  assert.deepEqual(outside.slice(0, 5), []);
  assert.equal(png.colour(Math.round(png.width * 0.4), Math.round(png.height * 0.4)), '005bae');
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  await page.close();
});

test('a Start pressed before the WebAssembly is there is answered once it is', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 800, height: 600 });
  await page.setRequestInterception(true);
  // The page asks for its script once the first frame is on screen: the
  // request is held whenever it comes.
  let held = null;
  const asked = new Promise((got) => page.on('request', (r) => {
    if (new URL(r.url()).pathname !== '/landskap.js' || held) return r.continue();
    held = r;
    got();
  }));
  await page.goto(shared.url, { waitUntil: 'domcontentloaded' });
  const start = await page.$eval('#Start', (e) => e.getBoundingClientRect().toJSON());
  await page.mouse.click(start.x + start.width / 2, start.y + start.height / 2);
  await sleep(100);
  await asked;
  held.continue();
  await page.waitForSelector('#Links.ready');
  await page.waitForFunction(() => document.querySelectorAll('#Landskap .tile.arms').length === 25);
  assert.equal(await page.$eval('#Info', (e) => e.textContent), 'Antal försök: 0');
  await context.close();
});

test('a screen reader reads the instructions, the board in the order it is seen, and the report by its table', async () => {
  const page = await openGame(shared.browser, shared.url);
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    for (const child of node.children || []) walk(child);
  };
  walk(tree);
  const board = nodes.find((n) => n.role === 'application');
  assert.match(board.description, /^Uppgiften är att placera bild och text\s+på rätt plats\. Du klickar på den bild/);
  assert.match(board.description, /poäng visas\.\s+Lycka till !\.$/);
  const names = await page.$$eval('[id^="Etikett("]', (all) => all.map((e) => e.getAttribute('aria-label')));
  const where = (name) => nodes.findIndex((n) => n.name === name);
  const order = [...Array.from({ length: 25 }, (_, t) => where(`Ruta ${t + 1}`)), ...names.map(where),
    where('Start'), where('Avsluta'), nodes.findIndex((n) => /^Tid: /.test(n.name || ''))];
  assert.ok(order.every((i) => i >= 0), `not read: ${order}`);
  assert.deepEqual(order, [...order].sort((a, b) => a - b));

  // The report, after a game played to its end.
  await playAtOnce(page);
  await dialogReady(page, 'prompt');
  await page.keyboard.type('Tidig');
  await page.keyboard.press('Enter');
  await page.waitForSelector('dialog#message[open]');
  const dialog = await page.$('dialog#message');
  const read = await page.accessibility.snapshot({ root: dialog, interestingOnly: false });
  const table = await page.$eval('#messageText', (e) => e.textContent);
  assert.match(table, /Tidig/);
  assert.equal(read.description.replace(/\s+/g, ' ').trim(), table.replace(/\s+/g, ' ').trim());
  await page.close();
});

test('the Start rehearsed unseen after load leaves the board, the clock and the deal as they were', async () => {
  const page = await openGame(shared.browser, shared.url);
  await page.waitForFunction(() => performance.getEntriesByName('landskap-rehearsed').length > 0);
  await sleep(1200);  // a clock started by the rehearsal would have ticked
  const state = () => page.evaluate(() => ({
    tiles: [...new Set(Array.from(document.querySelectorAll('#Landskap .tile'), (e) => e.className))],
    lamps: [...new Set(Array.from(document.querySelectorAll('#Landskap .lamp'), (e) => e.className))],
    told: document.querySelectorAll('#Landskap [aria-description]:not(.button)').length,
    captions: Array.from(document.querySelectorAll('#Landskap .caption'),
      (e) => document.getElementById(e.getAttribute('aria-labelledby')).textContent),
    unseen: getComputedStyle(document.getElementById('ArmsUnseen')).backgroundImage.startsWith('url("blob:'),
  }));
  assert.deepEqual(await state(), { tiles: ['tile'], lamps: ['lamp'], told: 0, unseen: true,
    captions: ['Tid: 00:00:00', 'Sluttid: 00:00:00', 'Antal försök: 0', 'Poäng: 0', 'Antal rätt: 0'] });
  // Studying is still allowed, and the player's deal is the first.
  const box = await page.$eval('[id="Etikett(3)"]', (e) => e.getBoundingClientRect().toJSON());
  await page.mouse.move(box.x + 80, box.y + 9);
  await page.waitForSelector('#ArmsTip:not([hidden])', { timeout: 3000 });
  await click(page, 'Start');
  assert.deepEqual(await Promise.all([0, 12, 24].map((t) => provinceOnTile(page, t))), [0, 12, 24]);
  await page.close();
});

// Plays a game through the board's own procedures in which Södermanland
// (16) and Västergötland (20) are swapped, and answers its prompt: the
// review then shows two pictures on either name, with long captions.
async function playWithASwap(page) {
  await playAtOnce(page, { 16: 20, 20: 16 });
  await dialogReady(page, 'prompt');
  await page.keyboard.type('Granskare');
  await page.keyboard.press('Enter');
  await dialogReady(page, 'message');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.getElementById('message').open);
}
const tipBox = (page) => page.$eval('#ArmsTip', (e) => (e.hidden ? null : e.getBoundingClientRect().toJSON()));

test('a finger\'s tooltip stands clear of the finger, and a review tooltip stays whole on a narrow phone', async () => {
  // A long press on names across the board, at 640 x 360: the tip neither
  // under the finger (a fingertip around it, and all below) nor off screen.
  const { page } = await touchPage(640, 360);
  await playWithASwap(page);
  const cdp = await page.createCDPSession();
  for (const k of [0, 6, 12, 13, 16, 20, 24]) {
    const at = await page.$eval(`[id="Etikett(${k})"]`, (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
    await page.waitForSelector('#ArmsTip:not([hidden])', { timeout: 3000 });
    const tip = await tipBox(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const covered = tip.left < at.x + 32 && tip.right > at.x - 32 && tip.bottom > at.y - 32;
    assert.equal(covered, false, `Etikett(${k}): the tip ${JSON.stringify(tip)} lies under the finger at ${at.x}, ${at.y}`);
    assert.ok(tip.left >= 0 && tip.top >= 0 && tip.right <= 640 && tip.bottom <= 360, `Etikett(${k}): ${JSON.stringify(tip)}`);
  }
  await page.close();
  // Under 350 pixels wide, the review of a swapped name, with the longest
  // caption: whole on the screen.
  const narrow = await openGame(shared.browser, shared.url, { width: 320, height: 568, touch: true, mobile: true });
  await playWithASwap(narrow);
  await narrow.evaluate(() => {
    const r = document.getElementById('Etikett(20)').getBoundingClientRect();
    Module.Study(20, r.x + r.width / 2 + scrollX, r.y + r.height / 2 + scrollY, true);
  });
  const tip = await tipBox(narrow);
  assert.ok(tip && tip.left >= 0 && tip.right <= 320, `the review tooltip at 320 wide: ${JSON.stringify(tip)}`);
  assert.deepEqual(await narrow.$$eval('#ArmsTip figure:not([hidden])', (all) => all.map((f) => {
    const r = f.getBoundingClientRect();
    return r.left >= 0 && r.right <= 320;
  })), [true, true]);
  await narrow.close();
});

// On a projector the board is drawn 2.6 times its size, on a tablet 1.3
// times: the prompt, the report, the study tooltip's captions and the links
// grow with it. A phone's board is smaller than its own size: the text stays
// at its own, and the name field at 16 pixels, under which a phone zooms in.
test('the dialogs, the tooltip and the links grow with the board; the name field is never under 16 pixels', async () => {
  const cases = [[1920, 1080, 1], [768, 1024, 2], [640, 360, 3]];
  for (const [width, height, dpr] of cases) {
    const at = `${width} x ${height} at ratio ${dpr}`;
    const page = await openGame(shared.browser, shared.url, { width, height, dpr });
    const scale = await page.$eval('#Landskap', (e) => e.getBoundingClientRect().width / 568);
    const grown = Math.max(1, scale);
    const size = (selector) => page.$eval(selector, (e) => parseFloat(getComputedStyle(e).fontSize));
    const near = (got, want, what) => assert.ok(Math.abs(got - want) < 0.1, `${at}: ${what} is ${got} pixels, not ${want}`);
    near(await size('#Links'), 12 * grown, 'the links');
    const box = await page.$eval('[id="Etikett(3)"]', (e) => e.getBoundingClientRect().toJSON());
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForSelector('#ArmsTip:not([hidden])', { timeout: 3000 });
    near(await size('#Caption'), 13 * grown, 'the tooltip\'s caption');
    near(await page.$eval('#Arms', (e) => e.getBoundingClientRect().width), 128 * grown, 'the tooltip\'s arms');
    await page.mouse.move(0, 0);
    await playAtOnce(page);
    await page.waitForSelector('dialog#prompt[open]');
    near(await size('#promptText'), 13 * grown, 'the prompt');
    near(await size('#promptName'), Math.max(16, 13 * grown), 'the name field');
    const prompt = await page.$eval('#prompt', (e) => e.getBoundingClientRect().toJSON());
    assert.ok(prompt.left >= 0 && prompt.right <= width && prompt.bottom <= height, `${at}: the prompt is cut`);
    await dialogReady(page, 'prompt');
    await page.keyboard.type('Projektor');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog#message[open]');
    near(await size('#messageText'), 13 * grown, 'the report');
    const report = await page.$eval('#message', (e) => e.getBoundingClientRect().toJSON());
    assert.ok(report.left >= 0 && report.right <= width && report.bottom <= height, `${at}: the report is cut`);
    await page.close();
  }
});

test('a swipe down on the board does not reload the page', async () => {
  const page = await openGame(shared.browser, shared.url, { width: 640, height: 360, touch: true, mobile: true });
  assert.deepEqual(await page.evaluate(() => [document.documentElement, document.body].map((e) => getComputedStyle(e).overscrollBehaviorY)),
    ['none', 'none']);
  await page.close();
});

// In a high-contrast mode the browser gives text and fields its own
// colours: the text a screen reader reads over the blue panel must stay
// unseen, and the board, a picture, look as it does.
test('in forced colours the board shows as it draws itself, the panel\'s text unseen', async () => {
  const page = await openGame(shared.browser, shared.url);
  const panel = async () => decodePng(Buffer.from(await (await page.$('#Landskap')).screenshot({ type: 'png' })));
  const plain = await panel();
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
  assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
  const forced = await panel();
  const wrong = [];
  for (let y = 0; y < plain.height && wrong.length < 5; ++y)
    for (let x = 0; x < plain.width && wrong.length < 5; ++x)
      if (forced.colour(x, y) !== plain.colour(x, y)) wrong.push(`(${x}, ${y}): ${forced.colour(x, y)}, not ${plain.colour(x, y)}`);
  assert.deepEqual(wrong, []);
  await page.close();
});
