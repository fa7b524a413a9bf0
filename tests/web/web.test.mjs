// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web host in Debian's chromium: whole games by mouse and by keys, the
// board's pixels against the desktop's probe table, the top-ten table in the
// browser's storage.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';
import { click, dialogReady, download, launch, openGame, provinceOnTile, requested, setStoredTable, storedTable } from './browser.mjs';
import { decodePng } from './png.mjs';

const site = process.env.SITE || fileURLToPath(new URL('../../build-web/site', import.meta.url));
const probesFile = fileURLToPath(new URL('../board_probes.txt', import.meta.url));
const dealSevenFile = fileURLToPath(new URL('../deal_seven.txt', import.meta.url));
let server, url, browser;

before(async () => {
  ({ server, url } = await serve(site, Number(process.env.WEB_TEST_PORT || 0)));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Today when the line is checked, right after the game that wrote it: a
// run may pass midnight.
const today = () => new Date().toISOString().slice(0, 10);
// The clock may tick while the test plays: any time will do.
const line = (score, name) => new RegExp(`^${score} \\d\\d:\\d\\d ${today()} ${name}$`);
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
  await dialogReady(page, 'prompt');
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
}
async function closeMessage(page) {
  await dialogReady(page, 'message');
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
  // A table an earlier page kept in localStorage is the player's table, and
  // the first game end moves it over.
  await page.evaluate(() => localStorage.setItem('Landskap/Record.dat',
    '24 00:30 2001-01-01 Tidig\r\n03 09:00 2001-01-01 Sen\r\n'));
  assert.equal(Buffer.from(await download(page)).toString('latin1'),
    `24 00:30 2001-01-01 Tidig\r\n03 09:00 2001-01-01 Sen\r\n${'\r\n'.repeat(8)}`);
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
  assert.equal(await page.evaluate(() => localStorage.getItem('Landskap/Record.dat')), null);
  // The download is the desktop's Record.dat: Windows-1252, CR LF.
  assert.equal(Buffer.from(await download(page)).toString('latin1'), table.join('\r\n'));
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
// exactly as the board does once main has drawn it, at its first paint and
// once the elements that frame shows have come out of their templates, and
// then hold every element of the board, the game adding none but its
// captions' glyphs.
test('the first frame in the page is the board as it first shows, at device pixel ratio 1 and 2', async () => {
  const elements = (p) => p.$$eval('#Landskap *:not(.caption > span)', (all) => all.map((e) => e.id || e.tagName));
  for (const dpr of [1, 2]) {
    // The game's script is held back, never answered: a script that failed
    // would have the page say so below the board.
    const still = await browser.newPage();
    await still.setRequestInterception(true);
    still.on('request', (request) => (new URL(request.url()).pathname === '/landskap.js' ? null : request.continue()));
    await still.setViewport({ width: 800, height: 440, deviceScaleFactor: dpr });
    await still.goto(url, { waitUntil: 'domcontentloaded' });
    // One page at a time: a page in the background paints no frames to shoot.
    const shoot = async (p) => decodePng(Buffer.from(await (await p.$('#Landskap')).screenshot({ type: 'png' })));
    const first = await shoot(still);
    await still.waitForFunction(() => !document.querySelector('template'));
    const stamped = await shoot(still);
    const written = await elements(still);
    await still.close();
    const page = await openGame(browser, url, { dpr });
    const drawn = await shoot(page);
    assert.deepEqual(await elements(page), written);
    await page.close();
    for (const id of ['Shower(24)', 'Lamp(24)', 'Etikett(24)', 'ExitMe', 'RättGlyphs', 'Instructions'])
      assert.ok(written.includes(id), id);
    for (const shot of [first, stamped]) assert.deepEqual([shot.width, shot.height], [drawn.width, drawn.height]);
    // The buttons are the same CSS in both, but chromium dithers their
    // gradient and blends their round corners by where they land in its tiles:
    // a few steps either way there.
    const inButton = (x, y) => y >= 244 * dpr && y < 269 * dpr && [390, 501].some((b) => x >= b * dpr && x < (b + 49) * dpr);
    const apart = (a, b) => Math.max(...[0, 8, 16].map((s) => Math.abs((parseInt(a, 16) >> s & 255) - (parseInt(b, 16) >> s & 255))));
    const wrong = [];
    for (const [when, shot] of [['first paint', first], ['templates out', stamped]])
      for (let y = 0; y < drawn.height && wrong.length < 10; ++y)
        for (let x = 0; x < drawn.width && wrong.length < 10; ++x)
          if (apart(shot.colour(x, y), drawn.colour(x, y)) > (inButton(x, y) ? 4 : 0))
            wrong.push(`ratio ${dpr}, ${when} (${x}, ${y}): ${shot.colour(x, y)}, not ${drawn.colour(x, y)}`);
    assert.deepEqual(wrong, []);
  }
});

// Chromium as players have it: a tab out of sight gets its timers late,
// a frozen page none. The time shown once the page runs again is the time
// since Start all the same. The page's own one-second timer shows whether
// the throttling took place: chromium throttles a hidden tab as its timers'
// budget runs out, which depends on the machine's load, so where it did not
// the test says so, and the frozen page still shows the ticks caught up.
test('the clock shows the time since Start after a tab out of sight and a frozen page', async (t) => {
  const throttled = await launch({ throttled: true });
  try {
    const page = await openGame(throttled, url);
    const started = Date.now();
    await click(page, 'Start');
    await page.evaluate(() => {
      window.fired = 0;
      setInterval(() => ++window.fired, 1000);
    });
    const shown = async () => {
      await new Promise((done) => setTimeout(done, 300));
      const [time, fired] = await page.evaluate(() => [document.getElementById('TimeShow').textContent, window.fired]);
      const [, minutes, seconds] = /(\d+):(\d\d)$/.exec(time);
      return { late: (Date.now() - started) / 1000 - (60 * minutes + Number(seconds)), fired };
    };
    const other = await throttled.newPage();
    await other.bringToFront();
    assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
    await new Promise((done) => setTimeout(done, 80000));
    await page.bringToFront();
    const hidden = await shown();
    if (hidden.fired >= 70) t.diagnostic(`${hidden.fired} timers in 80 seconds out of sight: chromium did not throttle`);
    assert.ok(hidden.late >= 0 && hidden.late < 1.5, `the clock is ${hidden.late} s behind after a tab out of sight`);

    const cdp = await page.createCDPSession();
    await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
    await new Promise((done) => setTimeout(done, 10000));
    await cdp.send('Page.setWebLifecycleState', { state: 'active' });
    const frozen = await shown();
    assert.ok(frozen.late >= 0 && frozen.late < 1.5, `the clock is ${frozen.late} s behind after a frozen page`);
  } finally {
    await throttled.close();
  }
});

// Pairs every tile but `last` with its name and picks `last`, as fast as
// the page takes it: the test then makes the last pairing as a player would.
const toLastPairing = (page, last = 24) => page.evaluate((n) => {
  for (let tile = 0; tile < 25; ++tile) {
    if (tile === n) continue;
    Module.Press(Module.TileKind, tile);
    Module.Press(Module.NameKind, tile);
  }
  Module.Press(Module.TileKind, n);
}, last);

// The name whose label lies under the prompt's OK or Avbryt, and the point
// of it that does, found by opening the prompt, with its texts, once before
// the game.
const nameUnderPromptButton = (page) => page.evaluate(() => {
  const prompt = document.getElementById('prompt');
  document.getElementById('promptTitle').textContent = 'Bald One';
  document.getElementById('promptText').textContent = 'Vad heter Du, bald one';
  LandskapPage.open('prompt');
  const buttons = Array.from(prompt.querySelectorAll('button'), (b) => b.getBoundingClientRect());
  prompt.close();
  for (let k = 0; k < 25; ++k) {
    const name = document.getElementById(`Etikett(${k})`).getBoundingClientRect();
    for (const b of buttons) {
      const x = Math.max(b.left, name.left) + 2, y = Math.max(b.top, name.top) + 2;
      if (x < Math.min(b.right, name.right) - 2 && y < Math.min(b.bottom, name.bottom) - 2) return { k, x, y };
    }
  }
  return null;
});

// The last pairing is made by the input that, before, also answered the
// prompt it opened: the prompt must stay, with the focus in its field, and
// take the name typed afterwards.
test('the prompt takes no answer begun before it showed, or within half a second, and has the focus', async () => {
  // A finger answers as it lifts; the click the browser makes of the tap,
  // and a second tap at once, land on OK or Avbryt.
  const touchTap = async (page, at) => {
    await page.touchscreen.tap(at.x, at.y);
    await dialogOpen(page, 'prompt');
    await page.touchscreen.tap(at.x, at.y);
  };
  const doubleClick = async (page, at) => {
    await page.mouse.click(at.x, at.y);
    await dialogOpen(page, 'prompt');
    await page.mouse.click(at.x, at.y, { clickCount: 2 });
  };
  // The keyboard's frame onto the last name: tiles, names at Blekinge, down
  // to the foot of the first column, across to Östergötland.
  const toLastName = async (page) => {
    for (const key of ['Tab', 'Tab', ...Array(12).fill('ArrowDown'), 'ArrowRight']) await page.keyboard.press(key);
  };
  const doubleEnter = async (page) => {
    await toLastName(page);
    await page.keyboard.press('Enter');
    await dialogOpen(page, 'prompt');
    await page.keyboard.press('Enter');
  };
  const heldEnter = async (page) => {
    await toLastName(page);
    await page.keyboard.down('Enter');
    await dialogOpen(page, 'prompt');
    for (let i = 0; i < 10; ++i) {  // the key repeating for a second
      await new Promise((done) => setTimeout(done, 100));
      await page.keyboard.down('Enter');
    }
    await page.keyboard.up('Enter');
  };
  // Space made the last pairing and is held: it repeats into the prompt,
  // where a Space typed now would be typing.
  const heldSpace = async (page) => {
    await toLastName(page);
    await page.keyboard.down(' ');
    await dialogOpen(page, 'prompt');
    for (let i = 0; i < 10; ++i) {
      await new Promise((done) => setTimeout(done, 100));
      await page.keyboard.down(' ');
    }
    await page.keyboard.up(' ');
  };
  const cases = [
    { how: 'a tap at 640 × 360', screen: { width: 640, height: 360, touch: true, mobile: true }, input: touchTap },
    { how: 'a tap at 768 × 1024', screen: { width: 768, height: 1024, touch: true, mobile: true }, input: touchTap },
    { how: 'a tap on a 1280 × 800 touch screen', screen: { width: 1280, height: 800, touch: true }, input: touchTap },
    { how: 'a double click', screen: {}, input: doubleClick },
    { how: 'a double Enter', screen: {}, input: doubleEnter, keys: true },
    { how: 'a held Enter', screen: {}, input: heldEnter, keys: true },
    { how: 'a held Space', screen: {}, input: heldSpace, keys: true },
  ];
  for (const { how, screen, input, keys } of cases) {
    const page = await openGame(browser, url, screen);
    const at = keys ? { k: 24 } : await nameUnderPromptButton(page);
    assert.ok(at, `${how}: a name lies under OK or Avbryt`);
    await click(page, 'Start');
    await toLastPairing(page, at.k);
    await input(page, at);
    await new Promise((done) => setTimeout(done, 100));
    assert.deepEqual(await page.evaluate(() => [document.getElementById('prompt').open, document.activeElement.id]),
      [true, 'promptName'], how);
    await answerPrompt(page, 'Vaken');
    assert.match((await closeMessage(page)).split('\n')[0], line(25, 'Vaken'), how);
    await page.close();
  }
});

// In the name field typing is typing from the first moment: a space as
// much as a letter. Only an answer waits for the guard.
test('a name typed at once into the prompt keeps its spaces, and Enter then waits for the guard', async () => {
  const page = await openGame(browser, url);
  await click(page, 'Start');
  await toLastPairing(page);
  await click(page, 'Etikett(24)');
  await dialogOpen(page, 'prompt');
  await page.keyboard.type('Åsa Öberg, dag ett');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#prompt', (d) => d.open), true);
  await answerPrompt(page, '');
  assert.match((await closeMessage(page)).split('\n')[0], line(25, 'Åsa Öberg, dag ett'));
  await page.close();
});

// Both pages stand at their last pairing; their last clicks land together,
// and their names are typed and sent together.
async function endTogether(pages, names) {
  for (const page of pages) {
    await click(page, 'Start');
    await page.evaluate(() => {
      for (let tile = 0; tile < 24; ++tile) {
        Module.Press(Module.TileKind, tile);
        Module.Press(Module.NameKind, tile);
      }
      Module.Press(Module.TileKind, 24);
    });
  }
  await Promise.all(pages.map((page) => click(page, 'Etikett(24)')));
  await Promise.all(pages.map((page, i) => answerPrompt(page, names[i])));
  await Promise.all(pages.map(closeMessage));
}

// Each round starts from an empty table, so both results of a round belong
// in it; half the rounds in pages without Web Locks, as over plain http.
test('two windows that end thirty games at once keep all sixty names', async () => {
  const kept = [];
  for (const locks of [true, false]) {
    const before = locks ? null : () => { delete Navigator.prototype.locks; };
    const pages = [await openGame(browser, url, { before }), await openGame(browser, url, { before })];
    assert.equal(await pages[0].evaluate(() => 'locks' in navigator), locks);
    for (let round = 0; round < 15; ++round) {
      await setStoredTable(pages[0], null);
      const names = pages.map((_, i) => `${locks ? 'Lås' : 'Utan'} ${round} ${i + 1}`);
      await endTogether(pages, names);
      const table = lines(await storedTable(pages[1]));
      kept.push(...names.filter((name) => table.some((l) => line(25, name).test(l))));
    }
    for (const page of pages) await page.close();
  }
  assert.equal(kept.length, 60);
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

// Something else than bytes under the table's key (another script, an
// older tool): a damaged table. The page says so from the start, the game
// end keeps the result in a new table and says so, and the download and the
// next load find that table.
test('a value under the table\'s key that is not bytes is a damaged table: said so, and the result kept', async () => {
  for (const value of [42, 'text', { lines: [] }, null]) {
    const page = await openGame(browser, url, { clear: false });
    await page.evaluate((v) => new Promise((done, fail) => {
      const open = indexedDB.open('Landskap', 1);
      open.onupgradeneeded = () => open.result.createObjectStore('files');
      open.onsuccess = () => {
        const put = open.result.transaction('files', 'readwrite').objectStore('files').put(v, 'Landskap/Record.dat');
        put.onsuccess = () => done();
        put.onerror = () => fail(put.error);
      };
    }), value);
    await page.reload();
    await page.waitForSelector('#Notes [data-note="storage"]', { timeout: 10000 });
    assert.equal(await page.$eval('#Notes', (e) => e.textContent), 'Topplistan som den här webbläsaren har sparat är ' +
      'skadad och kan inte läsas. Nästa resultat sparas i en ny topplista.', JSON.stringify(value));
    assert.equal(await download(page), null);
    await dialogReady(page, 'notice');
    assert.match(await page.$eval('#noticeText', (e) => e.textContent), /^Topplistan kunde inte laddas ner: den som webbläsaren har sparat är skadad/);
    await page.keyboard.press('Enter');
    await click(page, 'Start');
    await playByClicks(page);
    await answerPrompt(page, 'Skadad');
    await dialogReady(page, 'notice');
    assert.equal(await page.$eval('#noticeText', (e) => e.textContent),
      'Topplistan som webbläsaren hade sparat var skadad och kunde inte läsas.\n\nDitt resultat är sparat i en ny topplista.');
    await page.keyboard.press('Enter');
    assert.match((await closeMessage(page)).split('\n')[0], line(25, 'Skadad'));
    const table = lines(await storedTable(page));
    assert.match(table[0], line(25, 'Skadad'));
    assert.deepEqual(table.slice(1), Array(10).fill(''));
    await page.waitForFunction(() => document.getElementById('Notes').textContent === '');
    await page.close();
  }
});

// Storage the browser keeps from the page (turned off in its settings, a
// private window, no IndexedDB at all): said below the board before a game
// is played, in words about the browser's storage; and a download before
// any game end says there is no table yet, not a file of empty lines.
test('storage refused is told at load in words about the browser, and a download with no table says so', async () => {
  const refusals = [
    [() => { IDBFactory.prototype.open = () => { throw new DOMException('denied', 'UnknownError'); }; },
      'webbläsarens lagring gick inte att använda'],
    [() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); },
      'webbläsaren låter inte sidan använda sin lagring'],
  ];
  for (const [refuse, reason] of refusals) {
    const page = await openGame(browser, url, { clear: false, before: refuse });
    await page.waitForSelector('#Notes [data-note="storage"]', { timeout: 10000 });
    assert.equal(await page.$eval('#Notes', (e) => e.textContent), `Resultaten kan inte sparas i den här webbläsaren: ${reason}.`);
    const board = await page.$eval('#Landskap', (e) => e.getBoundingClientRect().bottom);
    assert.ok(await page.$eval('#Notes', (e, b) => e.getBoundingClientRect().top >= b && e.getBoundingClientRect().bottom <= innerHeight, board));
    await click(page, 'Start');
    await playByClicks(page);
    await answerPrompt(page, 'Ingen');
    const warning = await closeMessage(page);
    assert.ok(warning.includes(`(${reason})`), warning);
    assert.doesNotMatch(warning, /\((UnknownError|TypeError)\)/);
    assert.match((await closeMessage(page)).split('\n')[0], line(25, 'Ingen'));
    await page.close();
  }
  const fresh = await openGame(browser, url);
  assert.equal(await fresh.$eval('#Notes', (e) => e.textContent), '');
  assert.equal(await download(fresh), null);
  await dialogReady(fresh, 'notice');
  assert.equal(await fresh.$eval('#noticeText', (e) => e.textContent),
    'Det finns ingen topplista att ladda ner än: den sparas här i webbläsaren när ett spel har spelats klart.');
  await fresh.close();
});

// The player ends the game while another tab holds the lock: when it comes
// free, the ended page saves nothing and shows nothing, as the desktop does.
test('Avsluta during a game end saves nothing afterwards and opens no dialog', async () => {
  const page = await openGame(browser, url);
  const other = await openGame(browser, url, { clear: false });
  await other.evaluate(() => new Promise((held) => {
    navigator.locks.request('Landskap/Record.dat', () => new Promise((done) => {
      window.unlock = done;
      held();
    }));
  }));
  await page.bringToFront();
  await click(page, 'Start');
  await toLastPairing(page);
  await click(page, 'Etikett(24)');
  await answerPrompt(page, 'Avslutad');
  await click(page, 'ExitMe');
  await other.evaluate(() => window.unlock());
  await new Promise((done) => setTimeout(done, 1000));
  assert.deepEqual(await page.$$eval('dialog[open]', (open) => open.map((d) => d.id)), []);
  assert.equal(await page.$eval('main', (e) => e.textContent), 'Landskap är avslutat. Ladda om sidan för att spela igen.');
  assert.equal(await storedTable(other), null);
  await page.close();
  await other.close();
});

// A file the player chooses is read as far as the desktop reads any file,
// shown, and taken only when the player says so; a file that is no table,
// or one chosen while a game ends, replaces nothing.
test('a chosen table replaces the stored one only when it is one and the player says so', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'landskap-upload-'));
  const page = await openGame(browser, url);
  const stored = '25 00:40 2020-02-02 Min\r\n';
  await setStoredTable(page, stored);
  const choose = async (bytes) => {
    const file = join(folder, `Record-${Math.random()}.dat`);
    writeFileSync(file, typeof bytes === 'string' ? Buffer.from(bytes, 'latin1') : bytes);
    await (await page.$('#UploadFile')).uploadFile(file);
    await dialogReady(page, 'notice');
    return page.$eval('#notice', (d) => [d.querySelector('pre').textContent, d.querySelector('#noticeQuestion').hidden ? null
      : d.querySelector('#noticeQuestion').textContent]);
  };
  // Closed, or open again with the next message.
  const answer = async (button) => {
    const shown = await page.$eval('#notice', (d) => d.dataset.shown);
    await page.click(`#notice button[value=${button}]`);
    await page.waitForFunction((s) => !document.getElementById('notice').open ||
      document.getElementById('notice').dataset.shown !== s, { polling: 50 }, shown);
  };
  // The page writes once the player has answered: the table read until it
  // has changed, for a while.
  const storedBecomes = async (p, changed) => {
    for (let i = 0; i < 40; ++i) {
      const table = await storedTable(p);
      if (changed(table)) return table;
      await new Promise((done) => setTimeout(done, 50));
    }
    return storedTable(p);
  };
  const theirs = '24 01:00 2021-03-03 Deras\r\nrad två\r\n';
  try {
    // A teacher's file of a class's tables, one after the other: its best
    // ten of all, ranked as the game ranks, shown and kept.
    const pupils = ['18 28:45 2024-05-02 Ada', '12 03:00 2024-05-02 Bo', '', 'Klass 4B', '25 28:00 2024-05-03 Cy',
      '20 01:00 2024-05-03 Di', '20 00:59 2024-05-03 Ek', '09 00:10 2024-05-04 Fia', '17 05:00 2024-05-04 Gun',
      '22 09:00 2024-05-05 Hå', '11 00:05 2024-05-05 Id', '25 27:59 2024-05-06 Jo', '05 00:01 2024-05-06 Kim'];
    const best = ['25 27:59 2024-05-06 Jo', '25 28:00 2024-05-03 Cy', '22 09:00 2024-05-05 Hå', '20 00:59 2024-05-03 Ek',
      '20 01:00 2024-05-03 Di', '18 28:45 2024-05-02 Ada', '17 05:00 2024-05-04 Gun', '12 03:00 2024-05-02 Bo',
      '11 00:05 2024-05-05 Id', '09 00:10 2024-05-04 Fia'];
    const [classShown] = await choose(pupils.join('\r\n'));
    assert.deepEqual(classShown.split('\n').slice(0, 10), best);
    await answer('ok');
    assert.equal(await storedBecomes(page, (t) => t.startsWith('25 27')), `${best.join('\r\n')}\r\n`);

    // A table a text editor saved as UTF-8, with its mark, is kept so.
    const [marked] = await choose(Buffer.from('\uFEFF10 00:30 2003-01-01 Łukasz 李\r\n', 'utf8'));
    assert.equal(marked.split('\n')[0], '10 00:30 2003-01-01 Łukasz 李');
    await answer('ok');
    assert.ok((await storedBecomes(page, (t) => t.startsWith('\u00EF\u00BB\u00BF10'))).startsWith('\u00EF\u00BB\u00BF10 00:30'));

    // A line that is no record line is no result: it is left out.
    await setStoredTable(page, stored);
    const [shown, question] = await choose(theirs);
    assert.deepEqual([shown.split('\n').slice(0, 2), question],
      [['24 01:00 2021-03-03 Deras', ''], 'Ersätt din topplista med den här?']);
    await answer('cancel');
    assert.equal(await storedTable(page), stored);
    await choose(theirs);
    await answer('ok');
    assert.equal(await storedBecomes(page, (t) => t !== stored), `24 01:00 2021-03-03 Deras${'\r\n'.repeat(10)}`);

    // Five megabytes: a record line, one long line, and a record line after
    // the first 4 MiB, which is not read.
    const big = Buffer.concat([Buffer.from('23 02:00 2022-04-04 Stor\r\n'), Buffer.alloc(5 << 20, 'x'),
      Buffer.from('\r\n25 00:01 2022-04-04 Bortom\r\n')]);
    const [bigShown] = await choose(big);
    assert.deepEqual(bigShown.split('\n').slice(0, 2), ['23 02:00 2022-04-04 Stor', '']);
    await answer('ok');
    assert.equal(await storedBecomes(page, (t) => t.startsWith('23')), `23 02:00 2022-04-04 Stor${'\r\n'.repeat(10)}`);

    for (const foreign of ['Hej!\r\nDet här är ett brev.\r\n', Buffer.from([0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10, 0, 0])]) {
      await setStoredTable(page, stored);
      const [refused, none] = await choose(foreign);
      assert.equal(none, null);
      assert.match(refused, /^Filen ser inte ut som en topplista/);
      await answer('ok');
      assert.equal(await storedTable(page), stored);
    }

    // The browser refuses the write: a message that says why, and nothing
    // lost, the table an earlier page kept in localStorage neither.
    await setStoredTable(page, null);
    await page.evaluate((table) => {
      localStorage.setItem('Landskap/Record.dat', table);
      window.put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = () => { throw new DOMException('full', 'QuotaExceededError'); };
    }, stored);
    await choose(theirs);
    await answer('ok');
    await dialogReady(page, 'notice');
    assert.match(await page.$eval('#noticeText', (e) => e.textContent),
      /^Topplistan kunde inte läsas in \(webbläsarens lagring är full\)/);
    await answer('ok');
    await page.evaluate(() => { IDBObjectStore.prototype.put = window.put; });
    assert.deepEqual([await storedTable(page), await page.evaluate(() => localStorage.getItem('Landskap/Record.dat'))],
      [null, stored]);

    // While a game ends: over the prompt, a message; then the game goes on.
    await click(page, 'Start');
    await toLastPairing(page);
    await click(page, 'Etikett(24)');
    await dialogOpen(page, 'prompt');
    const [during] = await choose(theirs);
    assert.match(during, /^Ett spel avslutas just nu, så topplistan läses inte in/);
    await answer('ok');
    await answerPrompt(page, 'Slut');
    await closeMessage(page);
    assert.deepEqual(lines(await storedTable(page)).slice(0, 2).map((l) => l.slice(20)), ['Slut', 'Min']);
  } finally {
    await page.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

// Refused when the game writes, when the browser commits, or the storage
// not open to the page at all: the player is told why, sees the report, and
// the stored table stays as it was.
test('storage that refuses the table gives a Swedish message naming why, and still the report', async () => {
  const cases = [
    { refuse: () => { IDBObjectStore.prototype.put = () => { throw new DOMException('full', 'QuotaExceededError'); }; },
      warning: /^Topplistan kunde inte sparas i webbläsarens lagring \(webbläsarens lagring är full\)/ },
    { refuse: () => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        const request = put.apply(this, args);
        if (this.name === 'files' && args[1] === 'Landskap/Record.dat' && !window.refusedOnce) {
          window.refusedOnce = true;
          this.transaction.abort();
        }
        return request;
      };
    }, warning: /^Topplistan kunde inte sparas i webbläsarens lagring \(webbläsarens lagring svarade med ett fel \(AbortError\)\)/ },
    { refuse: () => { indexedDB.open = () => { throw new DOMException('blocked', 'SecurityError'); }; },
      warning: /^Topplistan i webbläsarens lagring kunde inte läsas \(webbläsaren låter inte sidan använda sin lagring\)/,
      blocked: true },
  ];
  for (const { refuse, warning, blocked } of cases) {
    const page = await openGame(browser, url, { clear: false });
    await setStoredTable(page, '24 00:30 2001-01-01 Tidig\r\n');
    await page.evaluate(() => { window.put = IDBObjectStore.prototype.put; });
    await page.evaluate(refuse);
    await click(page, 'Start');
    await playByClicks(page);
    await answerPrompt(page, 'Full');
    assert.match(await closeMessage(page), warning);
    const report = await closeMessage(page);
    assert.match(report.split('\n')[0], line(25, 'Full'));
    // The report does not pass the result off as saved.
    assert.match(report, /\nDitt resultat på rad 1 är inte sparat\.\n/);
    if (blocked) {
      // Nor can the table be downloaded: a message, not a file of ten empty lines.
      assert.equal(await download(page), null);
      await dialogReady(page, 'notice');
      assert.match(await page.$eval('#noticeText', (e) => e.textContent),
        /^Topplistan kunde inte laddas ner: den kunde inte läsas \(webbläsaren låter inte sidan använda sin lagring\)/);
    }
    await page.evaluate(() => {
      IDBObjectStore.prototype.put = window.put;
      delete indexedDB.open;
    });
    assert.equal(await storedTable(page), '24 00:30 2001-01-01 Tidig\r\n');
    await page.close();
  }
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

// A teacher's deal: the page at ?giv=7 deals the board that `landskap --giv 7`
// deals, after the unseen rehearsal, and each Start the next of the series.
test('the page at ?giv=7 deals game 7 as the desktop does, each Start the next, and says so in its title', async () => {
  const seven = readFileSync(dealSevenFile, 'utf8').replace(/#.*$/gm, '').trim().split(/\s+/).map(Number);
  const board = (page) => Promise.all(seven.map((_, tile) => provinceOnTile(page, tile)));
  const open = async (giv) => {
    const page = await openGame(browser, new URL(`index.html?giv=${giv}`, url).href, { inOrder: false });
    await page.waitForFunction(() => performance.getEntriesByName('landskap-rehearsed').length > 0);
    return page;
  };
  // Beside the board too, where a tab's title is cut short or not shown at
  // all: large enough to read, and on the screen.
  const dealShown = (page) => page.$eval('#Deal', (e) => {
    const box = e.getBoundingClientRect();
    return e.hidden || box.bottom > innerHeight ? null : [e.textContent, parseFloat(getComputedStyle(e).fontSize) >= 12];
  });
  const page = await open(7);
  assert.equal(await page.title(), 'Finn 25 landskap på kortaste tid — giv 7');
  assert.deepEqual(await dealShown(page), ['giv 7', true]);
  await click(page, 'Start');
  assert.deepEqual(await board(page), seven);
  assert.equal(await page.title(), 'Finn 25 landskap på kortaste tid — giv 7');
  await click(page, 'Start');
  assert.equal(await page.title(), 'Finn 25 landskap på kortaste tid — giv 8');
  assert.deepEqual(await dealShown(page), ['giv 8', true]);
  const eight = await board(page);
  await page.close();
  const other = await open(8);
  await click(other, 'Start');
  assert.deepEqual(await board(other), eight);
  assert.notDeepEqual(eight, seven);
  await other.close();
  // An address with a number the page cannot read deals as one without,
  // and says so; one without any says nothing.
  for (const giv of ['sju', '-1', '4294967296', '']) {
    const bad = await openGame(browser, new URL(`index.html?giv=${giv}`, url).href, { inOrder: false });
    assert.equal(await bad.title(), 'Finn 25 landskap på kortaste tid', giv);
    assert.equal(await bad.$eval('#Deal', (e) => e.hidden), true, giv);
    assert.equal(await bad.$eval('#Notes', (e) => e.textContent),
      `Adressens giv=${giv} är inget nummer på en giv (ett heltal från 0 till 4294967295), så spelet ger som vanligt.`);
    await bad.close();
  }
  const none = await openGame(browser, url, { inOrder: false });
  assert.deepEqual([await none.$eval('#Deal', (e) => e.hidden), await none.$eval('#Notes', (e) => e.textContent)], [true, '']);
  await none.close();
});

test('no request leaves 127.0.0.1', () => {
  assert.ok(requested.length > 0);
  const origin = new URL(url).origin;
  assert.deepEqual(requested.filter((u) => !u.startsWith(origin) && !/^(data|blob):/.test(u)), []);
});
