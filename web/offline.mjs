// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stamps the build into the site's page and writes its service worker.
//
//   node web/offline.mjs SITE
//
// The page asks for the game's files under the build's name, a digest of
// them: a browser's HTTP cache, which a server that sends no Cache-Control
// lets keep a file for days, never hands a new page the old game. The
// worker is the one in this folder with the build's name (a digest of every
// file of the site) and the list of them.
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const site = process.argv[2];
const Worker = 'sw.js';
const Page = 'index.html';
// What the page asks for under the build's name: the rest of the site it
// finds through the worker, or it is the same in every build.
const Game = ['landskap.js', 'landskap.wasm'];

function files(folder) {
  return readdirSync(folder).sort().flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

// Writes only a file that changes, so a build that changed nothing leaves
// the site as it was.
function update(path, text) {
  if (!existsSync(path) || readFileSync(path, 'utf8') !== text) writeFileSync(path, text);
}

const digest = (parts) => parts.reduce((hash, [name, bytes]) => hash.update(`${name}\0`).update(bytes),
  createHash('sha256')).digest('hex').slice(0, 16);

const build = digest(Game.map((name) => [name, readFileSync(join(site, name))]));
const page = readFileSync(join(site, Page), 'utf8');
const stamp = /(<meta name="landskap-build" content=")[^"]*(">)/;
if (!stamp.test(page)) throw new Error(`${Page} has no landskap-build to stamp`);
update(join(site, Page), page.replace(stamp, `$1${build}$2`));

const names = files(site).map((path) => relative(site, path).split(sep).join('/')).filter((name) => name !== Worker);
// The page is asked for by its folder's address too.
const list = ['./', ...names];
const template = readFileSync(fileURLToPath(new URL(Worker, import.meta.url)), 'utf8');
const worker = template.replace('@BUILD@', digest(names.map((name) => [name, readFileSync(join(site, name))])))
  .replace('@FILES@', JSON.stringify(list));
update(join(site, Worker), worker);
