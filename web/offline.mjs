// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the site's service worker: the worker in this folder with the
// build's name (a digest of every file of the site) and the list of them.
//
//   node web/offline.mjs SITE
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const site = process.argv[2];
const Worker = 'sw.js';

function files(folder) {
  return readdirSync(folder).sort().flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

const digest = createHash('sha256');
const names = [];
for (const path of files(site)) {
  const name = relative(site, path).split(sep).join('/');
  if (name === Worker) continue;
  names.push(name);
  digest.update(`${name}\0`).update(readFileSync(path));
}
// The page is asked for by its folder's address too.
const list = ['./', ...names];
const template = readFileSync(fileURLToPath(new URL(Worker, import.meta.url)), 'utf8');
const worker = template.replace('@BUILD@', digest.digest('hex').slice(0, 16)).replace('@FILES@', JSON.stringify(list));
const out = join(site, Worker);
if (!existsSync(out) || readFileSync(out, 'utf8') !== worker) writeFileSync(out, worker);
