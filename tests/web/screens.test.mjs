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
import { click, openGame, provinceOnTile, siteAndBrowser } from './browser.mjs';
import { decodePng } from './png.mjs';

const site = process.env.SITE || fileURLToPath(new URL('../../build-web/site', import.meta.url));
const shared = siteAndBrowser(site);

const armsDrawn = (page) => page.waitForFunction(() => performance.getEntriesByName('landskap-arms').length > 0);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Where the board, what lies below it and the page's scroll range are.
const measure = (page) => page.evaluate(() => {
  const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
  const root = document.documentElement;
  const hint = document.getElementById('TurnHint');
  return { board: box('Landskap'), links: box('Links'), hint: hint ? getComputedStyle(hint).display : 'none',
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

test('the board and what lies below it fit the window, by whole device pixels where that keeps four fifths', async () => {
  // [width, height, ratio, device pixels a board pixel when whole, else null]
  const cases = [[640, 360, 1, null], [640, 400, 1, null], [360, 640, 1, null], [1920, 1080, 1, null],
    [1000, 520, 1, 1], [1920, 1080, 2, 5], [640, 360, 3, 2]];
  for (const [width, height, dpr, whole] of cases) {
    const at = `${width} x ${height} at ratio ${dpr}`;
    const page = await openGame(shared.browser, shared.url, { width, height, dpr });
    const m = await measure(page);
    const scale = m.board.width / 568;
    assert.ok(m.scrollWidth <= m.width && m.scrollHeight <= m.height, `${at}: the page scrolls`);
    assert.ok(m.board.left >= 0 && m.board.top >= 0 && m.board.right <= m.width, `${at}: the board is cut`);
    assert.ok(m.links.bottom <= m.height, `${at}: the links lie below the window`);
    assert.ok(Math.abs(m.board.height - 400 * scale) < 0.01, `${at}: the board is reshaped`);
    assert.equal(m.hint, width === 360 ? 'block' : 'none', `${at}: the hint to turn the phone`);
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
    `a name over ${size([170, 20])}, a button over ${size([59, 28])}`);
  await page.close();
});

test('in portrait on a phone the board still plays, by taps, under its hint', async () => {
  const { page, tap } = await touchPage(360, 640);
  assert.equal(await page.$eval('#TurnHint', (e) => e.textContent), 'Vänd telefonen på tvären, så blir spelplanen större.');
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
    await page.waitForFunction((old) => caches.keys().then((names) => {
      const ours = names.filter((n) => n.startsWith('landskap-'));
      return ours.length === 1 && ours[0] !== old;
    }), { timeout: 10000 }, first);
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
    if (!r.url().endsWith('/landskap.js') || held) return r.continue();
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
  await page.evaluate(() => {
    Module.Press(Module.ButtonKind, 0);
    for (let tile = 0; tile < 25; ++tile) {
      Module.Press(Module.TileKind, tile);
      Module.Press(Module.NameKind, tile);
    }
  });
  await page.waitForSelector('dialog#prompt[open]');
  await page.waitForFunction((d) => performance.now() >= Number(d.dataset.shown) + 500, { polling: 50 },
    await page.$('dialog#prompt'));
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
