// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web host in Debian's chromium: whole games by mouse and by keys, the
// board's pixels against the desktop's probe table, the top-ten table in the
// browser's storage.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';
import { click, launch, openGame, provinceOnTile, requested, storedTable } from './browser.mjs';
import { decodePng } from './png.mjs';

const site = process.env.SITE || fileURLToPath(new URL('../../build-web/site', import.meta.url));
const probesFile = fileURLToPath(new URL('../board_probes.txt', import.meta.url));
let server, url, browser;

before(async () => {
  ({ server, url } = await serve(site, Number(process.env.WEB_TEST_PORT || 0)));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

const Today = new Date().toISOString().slice(0, 10);
// The clock may tick while the test plays: any time will do.
const line = (score, name) => new RegExp(`^${score} \\d\\d:\\d\\d ${Today} ${name}$`);
const lines = (text) => text.split('\r\n');

// Pairs every tile with a name: answer(tile) is the label clicked.
async function playByClicks(page, answer = (tile) => tile, pairs = 25) {
  for (let tile = 0; tile < pairs; ++tile) {
    await click(page, `Shower(${tile})`);
    await click(page, `Etikett(${answer(tile)})`);
  }
}

const dialogOpen = (page, id) => page.waitForSelector(`dialog#${id}[open]`);
async function answerPrompt(page, name) {
  await dialogOpen(page, 'prompt');
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
}
async function closeMessage(page) {
  await dialogOpen(page, 'message');
  const text = await page.$eval('#messageText', (e) => e.textContent);
  await page.keyboard.press('Enter');
  // Closed, or open again with the next message.
  await page.waitForFunction((shown) => !document.getElementById('message').open ||
    document.getElementById('messageText').textContent !== shown, {}, text);
  return text;
}

test('a whole game by mouse clicks ends in the prompt and a ranked table that survives a reload', async () => {
  const page = await openGame(browser, url);
  assert.equal(await page.title(), 'Finn 25 landskap på kortaste tid');
  assert.equal(await page.$eval('html', (e) => e.lang), 'sv');
  await page.evaluate(() => localStorage.setItem('Landskap/Record.dat',
    '24 00:30 2001-01-01 Tidig\r\n03 09:00 2001-01-01 Sen\r\n'));
  await click(page, 'Start');
  // The deal is in catalogue order: the tiles show provinces 0 to 24.
  assert.deepEqual(await Promise.all([0, 12, 24].map((t) => provinceOnTile(page, t))), [0, 12, 24]);
  await playByClicks(page);
  await dialogOpen(page, 'prompt');
  assert.equal(await page.$eval('#promptTitle', (e) => e.textContent), 'Bald One');
  assert.equal(await page.$eval('#promptText', (e) => e.textContent), 'Vad heter Du, bald one');
  assert.deepEqual(await page.$$eval('#prompt button', (b) => b.map((e) => e.textContent)), ['OK', 'Avbryt']);
  await answerPrompt(page, 'Klickare');
  const report = await closeMessage(page);
  assert.equal(await page.$eval('#messageText', (e) => getComputedStyle(e).fontFamily), 'monospace');
  const mine = report.split('\n')[0];
  assert.match(mine, line(25, 'Klickare'));
  assert.deepEqual(report.split('\n').slice(1, 3), ['24 00:30 2001-01-01 Tidig', '03 09:00 2001-01-01 Sen']);
  assert.equal(await page.$eval('#Rätt', (e) => e.textContent), 'Antal rätt: 25');

  await page.reload();
  await page.waitForSelector('#Links.ready');
  const table = lines(await storedTable(page));
  assert.equal(table.length, 11);  // ten lines, each ending in CR LF
  assert.deepEqual(table.slice(0, 4), [mine, '24 00:30 2001-01-01 Tidig', '03 09:00 2001-01-01 Sen', '']);
  // The download is the desktop's Record.dat: Windows-1252, CR LF.
  const file = await page.evaluate(() => Array.from(Module.TableFile()));
  assert.equal(Buffer.from(file).toString('latin1'), table.join('\r\n'));
  await page.close();
});

test('a whole game by keys alone reaches the prompt', async () => {
  const page = await openGame(browser, url);
  const key = (k) => page.keyboard.press(k);
  const frame = () => page.$eval('#FocusFrame', (e) => e.hidden ? null : [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]);
  const around = (id) => page.$eval(`[id="${id}"]`, (e) => [e.offsetLeft - 3, e.offsetTop - 3, e.offsetWidth + 6, e.offsetHeight + 6]);
  assert.equal(await frame(), null);  // a mouse player never sees it
  await page.keyboard.down('Shift');
  await key('Tab');  // from nowhere back to the buttons, on Start
  await page.keyboard.up('Shift');
  await key('Enter');
  for (let i = 0; i < 25; ++i) {
    await key('Tab');  // buttons -> tiles, or names -> buttons -> tiles below
    if (i > 0 && i % 5 === 0) {
      await key('ArrowDown');
      for (let c = 0; c < 4; ++c) await key('ArrowLeft');
    } else if (i > 0) {
      await key('ArrowRight');
    }
    assert.deepEqual(await frame(), await around(`Shower(${i})`));
    await key(' ');
    await key('Tab');
    if (i === 13) {
      await key('ArrowRight');  // across to the other column, then up to its top
      for (let r = 0; r < 11; ++r) await key('ArrowUp');
    } else if (i > 0) {
      await key('ArrowDown');
    }
    await key('Enter');
    if (i < 24) await key('Tab');
  }
  await answerPrompt(page, 'Tangent');
  const report = await closeMessage(page);
  assert.match(report.split('\n')[0], line(25, 'Tangent'));
  await page.close();
});

test('the board shows the desktop probe table at device pixel ratio 1 and 2', async () => {
  const probes = readFileSync(probesFile, 'utf8').split('\n').filter((l) => l.trim() && !l.startsWith('#'))
    .map((l) => { const [x, y, colour, ...what] = l.trim().split(/\s+/); return { x: +x, y: +y, colour, what: what.join(' ') }; });
  assert.ok(probes.length >= 20);
  for (const dpr of [1, 2]) {
    const page = await openGame(browser, url, { dpr });
    await click(page, 'Start');
    await click(page, 'Shower(0)');
    await click(page, 'Etikett(0)');
    await page.evaluate(() => Promise.all(Array.from(document.images, (i) => i.decode().catch(() => {}))));
    const board = await page.$('#Landskap');
    const shot = decodePng(Buffer.from(await board.screenshot({ type: 'png' })));
    assert.deepEqual([shot.width, shot.height], [568 * dpr, 400 * dpr]);
    const wrong = [];
    for (const p of probes)
      for (let dy = 0; dy < dpr; ++dy)
        for (let dx = 0; dx < dpr; ++dx) {
          const seen = shot.colour(p.x * dpr + dx, p.y * dpr + dy);
          if (seen !== p.colour) wrong.push(`ratio ${dpr}, ${p.what} at (${p.x}, ${p.y}) +(${dx}, ${dy}): ${seen}, not ${p.colour}`);
        }
    assert.deepEqual(wrong, []);
    await page.close();
  }
});

// Once the board is on screen the page draws each province's SVG at the
// screen's ratio; a tile then shows that picture. Before it is ready the
// tile shows the SVG itself.
test('the tiles show the arms drawn at the screen\'s ratio, each its own province, and the SVG until then', async () => {
  const armsDrawn = (page, times = 1) => page.waitForFunction((n) => performance.getEntriesByName('landskap-arms').length >= n, {}, times);
  // Each tile shows the piece of its style's background image that lies
  // under it: of the strip, the square at its background position.
  const tiles = (page) => page.evaluate(async () => Promise.all(Array.from({ length: 25 }, async (_, t) => {
    const tile = document.getElementById(`Shower(${t})`);
    const style = getComputedStyle(tile);
    const img = new Image();
    img.src = /^url\("(.*)"\)$/.exec(style.backgroundImage)[1];
    await img.decode();
    const own = new Image();
    own.src = `arms/${/\barms-(\d+)\b/.exec(tile.className)[1].padStart(2, '0')}.svg`;
    await own.decode();
    const size = img.naturalHeight;
    const ratio = size / 32;
    const pixels = (draw) => {
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = size;
      const context = canvas.getContext('2d');
      draw(context);
      return Array.from(context.getImageData(0, 0, size, size).data).join();
    };
    const left = -parseFloat(style.backgroundPositionX) * ratio;
    return { kind: img.src.startsWith('blob:') ? 'drawn' : img.src, size, strip: img.naturalWidth === 25 * size,
      same: pixels((c) => c.drawImage(img, left, 0, size, size, 0, 0, size, size)) === pixels((c) => c.drawImage(own, 0, 0, size, size)) };
  })));
  for (const dpr of [1, 2]) {
    const page = await openGame(browser, url, { dpr, inOrder: false });
    await armsDrawn(page);
    await click(page, 'Start');
    const shown = await tiles(page);
    assert.deepEqual(new Set(shown.map((t) => `${t.kind} ${t.size} ${t.strip} ${t.same}`)), new Set([`drawn ${32 * dpr} true true`]));
    if (dpr === 1) {
      // The window moved to a sharper screen, and resized there: the tiles
      // dealt are drawn again.
      await page.setViewport({ width: 810, height: 440, deviceScaleFactor: 2 });
      await armsDrawn(page, 2);
      const again = await tiles(page);
      assert.deepEqual(new Set(again.map((t) => `${t.kind} ${t.size} ${t.strip} ${t.same}`)), new Set(['drawn 64 true true']));
    }
    await page.close();
  }
  // The SVGs held back: Start shows them, and their pictures once drawn.
  const page = await browser.newPage();
  await page.setRequestInterception(true);
  const held = [];
  page.on('request', (r) => (/\/arms\/\d\d\.svg$/.test(r.url()) && held.length < 25 ? held.push(r) : r.continue()));
  await page.goto(url);
  await page.waitForSelector('#Links.ready');
  await click(page, 'Start');
  const sources = () => page.$$eval('.tile', (all) => all.map((tile) => {
    const shown = /^url\("(.*)"\)$/.exec(getComputedStyle(tile).backgroundImage)[1];
    const own = `arms/${/\barms-(\d+)\b/.exec(tile.className)[1].padStart(2, '0')}.svg`;
    return shown.endsWith(`/${own}`) ? 'own svg' : shown.startsWith('blob:') ? 'drawn' : shown;
  }));
  assert.deepEqual(new Set(await sources()), new Set(['own svg']));
  for (const r of held) r.continue();
  await armsDrawn(page);
  assert.deepEqual(new Set(await sources()), new Set(['drawn']));
  await page.close();
});

// The page carries the board's first frame, drawn at build time, so the
// board shows before the WebAssembly has run: without it the page must look
// exactly as the board does once main has drawn it.
test('the first frame in the page is the board as it first shows, at device pixel ratio 1 and 2', async () => {
  for (const dpr of [1, 2]) {
    const still = await browser.newPage();
    await still.setRequestInterception(true);
    still.on('request', (request) => (request.url().endsWith('/landskap.js') ? request.abort() : request.continue()));
    await still.setViewport({ width: 800, height: 440, deviceScaleFactor: dpr });
    await still.goto(url, { waitUntil: 'load' });
    // One page at a time: a page in the background paints no frames to shoot.
    const shoot = async (p) => decodePng(Buffer.from(await (await p.$('#Landskap')).screenshot({ type: 'png' })));
    const first = await shoot(still);
    await still.close();
    const page = await openGame(browser, url, { dpr });
    const drawn = await shoot(page);
    await page.close();
    assert.deepEqual([first.width, first.height], [drawn.width, drawn.height]);
    // The buttons are the same CSS in both, but chromium dithers their
    // gradient and blends their round corners by where they land in its tiles:
    // a few steps either way there.
    const inButton = (x, y) => y >= 244 * dpr && y < 269 * dpr && [390, 501].some((b) => x >= b * dpr && x < (b + 49) * dpr);
    const apart = (a, b) => Math.max(...[0, 8, 16].map((s) => Math.abs((parseInt(a, 16) >> s & 255) - (parseInt(b, 16) >> s & 255))));
    const wrong = [];
    for (let y = 0; y < drawn.height && wrong.length < 10; ++y)
      for (let x = 0; x < drawn.width && wrong.length < 10; ++x)
        if (apart(first.colour(x, y), drawn.colour(x, y)) > (inButton(x, y) ? 4 : 0))
          wrong.push(`ratio ${dpr} (${x}, ${y}): ${first.colour(x, y)}, not ${drawn.colour(x, y)}`);
    assert.deepEqual(wrong, []);
  }
});

test('two pages that end a game at once both land in the table', async () => {
  const pages = [await openGame(browser, url), await openGame(browser, url)];
  await pages[0].evaluate(() => localStorage.removeItem('Landskap/Record.dat'));
  for (const page of pages) {
    await click(page, 'Start');
    await playByClicks(page, (tile) => tile, 24);
    await click(page, 'Shower(24)');
  }
  await Promise.all(pages.map((page) => click(page, 'Etikett(24)')));
  await Promise.all(pages.map((page) => dialogOpen(page, 'prompt')));
  await Promise.all(pages.map((page, i) => page.$eval('#promptName', (e, name) => { e.value = name; }, `Flik ${i + 1}`)));
  await Promise.all(pages.map((page) => page.$eval('#prompt', (d) => d.querySelector('button[value=ok]').click())));
  await Promise.all(pages.map(closeMessage));
  const table = lines(await storedTable(pages[0]));
  assert.deepEqual(table.slice(0, 2).map((l) => l.slice(20)).sort(), ['Flik 1', 'Flik 2']);
  for (const page of pages) await page.close();
});

test('a damaged or foreign stored table is read as the desktop reads a damaged file, and ranked against', async () => {
  const page = await openGame(browser, url);
  // No line break at the end, a lone CR, a character Windows-1252 lacks, and
  // more than ten lines: the first ten count, the rest is dropped.
  const damaged = ['{"json": true}', '30 00:01 2001-01-01 Bäst', 'Ωmega\r', 'rad 0', 'rad 1'].join('\n');
  await page.evaluate((v) => localStorage.setItem('Landskap/Record.dat', v), damaged);
  await click(page, 'Start');
  await playByClicks(page);
  await answerPrompt(page, 'Ny');
  await closeMessage(page);
  const table = lines(await storedTable(page));
  assert.equal(table.length, 11);
  assert.equal(table[10], '');
  // Every line read is kept (the character Windows-1252 lacks as "?"), ranked
  // with the new one; the missing lines are empty.
  assert.deepEqual(table.slice(0, 6).map((l) => (line(25, 'Ny').test(l) ? 'new' : l)).sort(),
    ['30 00:01 2001-01-01 Bäst', '?mega', 'new', 'rad 0', 'rad 1', '{"json": true}']);
  assert.deepEqual(table.slice(6, 10), ['', '', '', '']);
  await page.close();
});

test('storage that refuses the table gives a Swedish message and still the report', async () => {
  const page = await browser.newPage();
  page.on('request', (request) => requested.push(request.url()));
  await page.evaluateOnNewDocument(() => {
    let k = 0;
    Math.random = () => (k++ % 25) / 25;
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  });
  await page.goto(url);
  await page.waitForSelector('#Links.ready');
  await page.evaluate(() => localStorage.clear());
  await click(page, 'Start');
  await playByClicks(page);
  await answerPrompt(page, 'Full');
  const warning = await closeMessage(page);
  assert.match(warning, /^Topplistan kunde inte sparas i filen\nLandskap\/Record\.dat\n\(webbläsarens lagring är full\)/);
  const report = await closeMessage(page);
  assert.match(report.split('\n')[0], line(25, 'Full'));
  await page.close();
});

// The pointer comes to rest on name k, long enough for its tooltip.
async function hover(page, k) {
  await page.mouse.move(0, 0);
  await page.evaluate(() => Module.EndStudy());
  const box = await page.$eval(`[id="Etikett(${k})"]`, (e) => e.getBoundingClientRect().toJSON());
  await page.mouse.move(box.x + 60, box.y + 9);
  await new Promise((done) => setTimeout(done, 900));
}

// What the study tooltip shows, null when hidden: the player's answer (null
// when absent) and the name's own arms, each as [picture, caption], a
// picture as its arms file ("06" for arms/06.svg, "data" for a drawn one)
// and its size; and where the tip stands.
const readTip = (page) => page.$eval('#ArmsTip', async (tip) => {
  if (tip.hidden) return null;
  const picture = async (img) => {
    await img.decode();
    const file = img.src.startsWith('data:') ? 'data' : /arms\/(\d\d)\.svg$/.exec(img.src)[1];
    return `${file} ${img.offsetWidth}x${img.offsetHeight}`;
  };
  const side = async (id) => [await picture(document.getElementById(`${id}Arms`)),
    document.getElementById(`${id}Caption`).textContent];
  return { given: document.getElementById('Given').hidden ? null : await side('Given'), own: await side(''),
    at: [tip.offsetLeft, tip.offsetTop] };
});

test('the arms tooltip shows between games only, at 128 pixels with the name', async () => {
  const page = await openGame(browser, url);
  await hover(page, 3);
  assert.deepEqual((await readTip(page)).own, ['03 128x128', 'Dalsland']);
  assert.equal((await readTip(page)).given, null);
  await click(page, 'Start');
  await hover(page, 3);
  assert.equal(await readTip(page), null);
  await page.close();
});

test('after a game the tooltip and the description give the answer beside the right one', async () => {
  const page = await openGame(browser, url);
  await click(page, 'Start');
  // Dealt in order, tile k holds province k. Halland (6) and Småland (15) are
  // swapped; Bohuslän (1) gets tile 0 again, empty by then; Dalarna (2) is
  // right, then wrong; Dalsland (3) is never chosen. The rest are right.
  const pairs = [[6, 15], [15, 6], [0, 0], [0, 1], [2, 2], [3, 2]];
  for (let k = 4; k < 25; ++k) if (k !== 6 && k !== 15) pairs.push([k, k]);
  for (const [tile, name] of pairs) {
    await click(page, `Shower(${tile})`);
    await click(page, `Etikett(${name})`);
  }
  await answerPrompt(page, 'Granskare');
  await closeMessage(page);

  await hover(page, 15);
  const wrong = await readTip(page);
  assert.deepEqual([wrong.given, wrong.own], [['06 128x128', 'Ditt svar: Halland'], ['15 128x128', 'Rätt: Småland']]);
  await hover(page, 2);  // right once, then given Dalsland: stays right
  const right = await readTip(page);
  assert.deepEqual([right.given, right.own], [null, ['02 128x128', 'Rätt!']]);
  const description = (k) => page.$eval(`[id="Etikett(${k})"]`, (e) => e.getAttribute('aria-description'));
  const told = { 15: 'Ditt svar: Halland', 6: 'Ditt svar: Småland', 1: 'Ditt svar: tom ruta', 3: 'Ditt svar: inget', 2: 'Rätt!' };
  for (const [k, text] of Object.entries(told)) assert.equal(await description(k), text, `Etikett(${k})`);

  // The keyboard: the tip stands right of the name the frame is on, and
  // follows it; Escape hides it, a second Escape lets the keyboard go.
  await page.mouse.move(0, 0);
  const key = (k) => page.keyboard.press(k);
  const besideName = (k) => page.$eval(`[id="Etikett(${k})"]`, (e) => {
    const box = e.getBoundingClientRect();
    return [box.right + scrollX + 8, box.top + scrollY];
  });
  await key('Tab');  // to the tiles
  assert.equal(await readTip(page), null);
  await key('Tab');  // to the names, at Blekinge
  assert.deepEqual((await readTip(page)).own, ['00 128x128', 'Rätt!']);
  await key('ArrowDown');
  const emptyTile = await readTip(page);
  assert.deepEqual([emptyTile.given, emptyTile.own], [['data 128x128', 'Ditt svar: tom ruta'], ['01 128x128', 'Rätt: Bohuslän']]);
  assert.deepEqual(emptyTile.at, await besideName(1));
  const square = decodePng(Buffer.from(await (await page.$('#GivenArms')).screenshot({ type: 'png' })));
  assert.equal(square.colour(64, 64), '00aaaa');  // the colour of a picked tile
  await key('Escape');
  assert.equal(await readTip(page), null);
  assert.equal(await page.$eval('#FocusFrame', (e) => e.hidden), false);
  await key('Escape');
  assert.equal(await page.$eval('#FocusFrame', (e) => e.hidden), true);

  // A long press on a touch screen.
  const box = await page.$eval('[id="Etikett(15)"]', (e) => e.getBoundingClientRect().toJSON());
  await page.touchscreen.touchStart(box.x + 60, box.y + 9);
  await new Promise((done) => setTimeout(done, 700));
  assert.deepEqual((await readTip(page)).given, ['06 128x128', 'Ditt svar: Halland']);
  await page.touchscreen.touchEnd();
  assert.equal(await readTip(page), null);

  await click(page, 'Start');
  await hover(page, 15);
  assert.equal(await readTip(page), null);
  assert.equal(await description(15), null);
  await page.close();
});

test('no request leaves 127.0.0.1', () => {
  assert.ok(requested.length > 0);
  const origin = new URL(url).origin;
  assert.deepEqual(requested.filter((u) => !u.startsWith(origin) && !/^(data|blob):/.test(u)), []);
});
