// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page script's storage: the record table in IndexedDB, the game end's
// transaction on it, and the links that download it or read one in.
'use strict';

var LandskapStorage = (function () {
  const byId = (id) => document.getElementById(id);
  let ended = false;           // Avsluta: nothing more happens on the page

  // The record table lives in IndexedDB as the bytes of the desktop's
  // Record.dat. The browser runs the readwrite transactions on it one at a
  // time across all tabs, and each sees what the one before it wrote (a
  // tab's localStorage is a copy that may not have seen another tab's
  // write yet). A table an earlier page kept in localStorage, as text, is
  // taken over by the first write.
  const Files = 'files';
  const errorName = (e) => (e && e.name) || 'Error';
  let opened = null;
  let table = null;            // the game end's transaction, while it runs
  let wroteOverDamaged = false;  // its write puts a whole table where a damaged one was
  const openDatabase = () => new Promise((done, fail) => {
    const request = indexedDB.open('Landskap', 1);
    request.onupgradeneeded = () => request.result.createObjectStore(Files);
    request.onsuccess = () => done(request.result);
    request.onerror = () => fail(request.error);
  });
  // The connection the game end, the download and the import share, opened
  // when one of them first needs it.
  function database() {
    opened = opened || openDatabase().then((db) => {
      db.onclose = () => { opened = null; };
      return db;
    });
    opened.catch(() => { opened = null; });
    return opened;
  }
  function earlierTable(key) {
    try {
      return localStorage.getItem(key);
    } catch {
      return null;
    }
  }
  function forgetEarlierTable(key) {
    try {
      localStorage.removeItem(key);
    } catch {}
  }
  // The table as stored: bytes, or the text of an earlier page, or neither.
  // Any other value under the key (a number, a text, an object another
  // script put there) is a damaged table, which the game must not take for
  // bytes.
  function stored(key, value) {
    const found = { error: '', bytes: null, text: null, damaged: false };
    if (value === undefined) found.text = earlierTable(key);
    else if (value instanceof ArrayBuffer) found.bytes = new Uint8Array(value);
    else if (ArrayBuffer.isView(value)) found.bytes = new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
    else found.damaged = true;
    return found;
  }
  // For the download.
  async function load(key, connection = database()) {
    try {
      const files = (await connection).transaction(Files, 'readonly').objectStore(Files);
      return await new Promise((done, fail) => {
        const request = files.get(key);
        request.onsuccess = () => done(stored(key, request.result));
        request.onerror = () => fail(request.error);
      });
    } catch (e) {
      return { error: errorName(e), bytes: null, text: null, damaged: false };
    }
  }
  // Whether the page can keep results, and whether what it keeps is a
  // table: said below the board before a game is played, and again after
  // each write. On a connection of its own, closed again: the page keeps no
  // connection open while nobody plays.
  async function check() {
    const connection = openDatabase();
    const found = await load(Module.RecordKey(), connection);
    connection.then((db) => db.close(), () => {});
    if (!ended) Module.StorageChecked(found);
  }
  // Runs work(files) in a readwrite transaction, under the Web Lock where
  // the browser has one: it bounds the wait for another tab, which the
  // transaction alone would not. Answers with the error name, or '' once
  // the transaction has committed.
  function transact(key, patience, work, answered) {
    const run = () => new Promise((done) => {
      if (ended) return done();
      database().then((db) => {
        const transaction = db.transaction(Files, 'readwrite');
        let refused = null;    // what the work threw: the transaction is given up
        const finish = (error) => {
          done();
          if (!ended) answered(error);
        };
        transaction.oncomplete = () => finish('');
        transaction.onabort = () => finish(refused || errorName(transaction.error || { name: 'AbortError' }));
        try {
          work(transaction.objectStore(Files), transaction);
        } catch (e) {
          refused = errorName(e);
          transaction.abort();
        }
      }).catch((e) => {
        done();
        if (!ended) answered(errorName(e));
      });
    });
    if (!navigator.locks) return run();
    navigator.locks.request(key, { signal: AbortSignal.timeout(patience) }, run)
      .catch((e) => ended || answered(e && e.name === 'TimeoutError' ? 'LockTimeout' : errorName(e)));
  }
  // The game reads, ranks and writes inside the callback of the read, while
  // the transaction is active, so no other tab's write can come between.
  function endGame(key, patience) {
    let answeredLock = false;
    transact(key, patience, (files, transaction) => {
      const request = files.get(key);
      request.onsuccess = () => {
        if (ended) return transaction.abort();
        table = Object.assign({ key, files, wrote: false }, stored(key, request.result));
        const taken = table;
        answeredLock = true;
        try {
          Module.LockAnswered('');
        } finally {
          table = null;
        }
        // The earlier page's table is in the one written now.
        if (taken.wrote && taken.text !== null) transaction.addEventListener('complete', () => forgetEarlierTable(key));
        wroteOverDamaged = taken.wrote && taken.damaged;
      };
    }, (error) => {
      if (!answeredLock) return Module.LockAnswered(error);
      Module.Saved(error);
      // Over the report: the table it shows is a new one.
      if (!error && wroteOverDamaged) Module.DamagedTableReplaced();
      wroteOverDamaged = false;
      check();
    });
  }
  function replaceTable(key, bytes, patience) {
    transact(key, patience, (files) => files.put(bytes, key), (error) => {
      if (!error) forgetEarlierTable(key);
      Module.Replaced(error);
      check();
    });
  }
  // Inside the game end's transaction: the table it read, and its writes.
  function read(key) {
    if (!table || table.key !== key) return { error: 'InvalidStateError', bytes: null, text: null, damaged: false };
    return { error: '', bytes: table.bytes, text: table.text, damaged: table.damaged };
  }
  function write(key, bytes) {
    if (!table || table.key !== key) return 'InvalidStateError';
    try {
      table.files.put(bytes, key);
      table.wrote = true;
      return '';
    } catch (e) {
      return errorName(e);
    }
  }
  // Avsluta: no answer reaches the game any more.
  function end() {
    ended = true;
  }

  function wireLinks() {
    byId('Download').addEventListener('click', async (event) => {
      event.preventDefault();
      const table = Module.TableFile(await load(Module.RecordKey()));
      if (!table) return;  // the player has been told why
      const url = URL.createObjectURL(new Blob([table], { type: 'application/octet-stream' }));
      const link = document.createElement('a');
      link.href = url;
      link.download = 'Record.dat';
      link.click();
      setTimeout(() => URL.revokeObjectURL(url), 0);
    });
    const file = byId('UploadFile');
    byId('Upload').addEventListener('click', (event) => {
      event.preventDefault();
      file.click();
    });
    // Only as much as the desktop reads of any file: a film chosen by
    // mistake would otherwise hold up the page, or end the WebAssembly.
    file.addEventListener('change', async () => {
      const chosen = file.files[0];
      file.value = '';
      if (!chosen) return;
      try {
        Module.LoadTable(new Uint8Array(await chosen.slice(0, Module.ReadLimit).arrayBuffer()), '');
      } catch (e) {
        Module.LoadTable(new Uint8Array(), errorName(e));
      }
    });
    byId('Links').classList.add('ready');
  }

  return { wireLinks, check, read, write, lock: endGame, replace: replaceTable, end };
})();
