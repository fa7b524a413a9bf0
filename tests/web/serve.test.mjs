// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The site's own web server, by plain HTTP requests: what it answers to a
// bad address, and that a gzip copy never outlives the file it was made of.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync } from 'node:zlib';
import { serve } from '../../web/serve.mjs';

let folder, server, port;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'landskap-serve-'));
  mkdirSync(join(folder, 'site'));
  writeFileSync(join(folder, 'secret.txt'), 'outside the site');
  writeFileSync(join(folder, 'site', 'index.html'), '<!doctype html>');
  let url;
  ({ server, url } = await serve(join(folder, 'site')));
  port = new URL(url).port;
});
after(() => {
  server?.close();
  rmSync(folder, { recursive: true, force: true });
});

// One request with the address exactly as given; the body unzipped if it came zipped.
function get(path, gzip = false) {
  return new Promise((done, fail) => {
    const headers = gzip ? { 'Accept-Encoding': 'gzip, deflate' } : {};
    const asked = request({ host: '127.0.0.1', port, path, headers }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => {
        const raw = Buffer.concat(chunks);
        const zipped = response.headers['content-encoding'] === 'gzip';
        done({ status: response.statusCode, headers: response.headers, body: String(zipped ? gunzipSync(raw) : raw), zipped });
      });
    });
    asked.setTimeout(5000, () => asked.destroy(new Error(`no answer to ${path}`)));
    asked.on('error', fail).end();
  });
}

test('an address that cannot be decoded is refused and the server goes on serving', async () => {
  for (const path of ['/%E0%A4%A', '/%', '/%C0%AF', 'http://[', '/a%ZZ.html']) {
    const answer = await get(path);
    assert.equal(answer.status, 400, path);
  }
  assert.equal((await get('/')).body, '<!doctype html>');
});

test('an address never reaches a file outside the site', async () => {
  for (const path of ['/../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt', '/..%5csecret.txt', '//../secret.txt']) {
    const answer = await get(path);
    assert.equal(answer.status, 404, path);
    assert.doesNotMatch(answer.body, /outside/, path);
  }
});

test('a file changed at the same length is served anew, zipped or not, and every answer varies by encoding', async () => {
  const file = join(folder, 'site', 'page.js');
  for (const text of ['first();', 'other();', 'first();']) {
    writeFileSync(file, text);
    for (const gzip of [true, false]) {
      const answer = await get('/page.js', gzip);
      assert.equal(answer.status, 200);
      assert.equal(answer.zipped, gzip);
      assert.equal(answer.body, text);
      assert.equal(answer.headers.vary, 'Accept-Encoding');
      assert.equal(answer.headers['content-type'], 'text/javascript; charset=utf-8');
    }
  }
});
