// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small static web server for the site: 127.0.0.1 only, gzip when the
// browser takes it, the right type for .wasm.
//
//   node web/serve.mjs build-web/site [PORT]
//
// The tests and the benchmark start it in-process with serve().
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.json': 'application/json',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// The path a request asks for, or null when its address cannot be decoded
// ("/%E0%A4%A"): such a request is answered, never thrown at the server.
function requestedPath(address) {
  try {
    return normalize(decodeURIComponent(new URL(address, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
  } catch {
    return null;
  }
}

// roots: folders searched in turn for a path.
export function serve(roots, port = 0) {
  const folders = [].concat(roots).map((r) => resolve(r));
  // file -> { source, body }: a copy is used only for the very bytes it was
  // made from, so a file rebuilt at the same length is zipped again.
  const zipped = new Map();
  const server = createServer(async (request, response) => {
    const path = requestedPath(request.url);
    if (path === null) {
      response.writeHead(400, { 'Content-Type': 'text/plain' });
      response.end('bad address');
      return;
    }
    const name = path.endsWith('/') ? path + 'index.html' : path;
    for (const folder of folders) {
      let body;
      try {
        body = await readFile(join(folder, name));
      } catch {
        continue;
      }
      // Caches must not hand a gzip copy to a browser that did not ask for one.
      const headers = {
        'Content-Type': Types[extname(name)] || 'application/octet-stream', 'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
      };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        const key = join(folder, name);
        if (!zipped.get(key)?.source.equals(body)) zipped.set(key, { source: body, body: gzipSync(body, { level: 9 }) });
        body = zipped.get(key).body;
        headers['Content-Encoding'] = 'gzip';
      }
      response.writeHead(200, headers);
      response.end(body);
      return;
    }
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found');
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [root = 'build-web/site', port = '8080'] = process.argv.slice(2);
  const { url } = await serve(root, Number(port));
  console.log(`Landskap is served at ${url} (Ctrl+C stops it)`);
}
