// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's part of the web host: what the browser offers only through
// events, timers and promises. The game, the board and the host's decisions
// are C++ (landskap.wasm); this script hands it the events and the answers.
'use strict';

var LandskapPage = (function () {
  const byId = (id) => document.getElementById(id);
  const HoverDelay = 700;      // as long as a desktop tooltip waits
  const LongPress = 500;
  let studyTimer = 0;
  let ended = false;           // Avsluta: nothing more happens on the page

  // The control an element is, as the board marked it: [kind, index].
  function control(target) {
    const element = target.closest && target.closest('#Landskap [data-kind]');
    return element ? [Number(element.dataset.kind), Number(element.dataset.index)] : null;
  }

  function study(index, event, delay) {
    clearTimeout(studyTimer);
    const x = event.pageX, y = event.pageY;
    studyTimer = setTimeout(() => Module.Study(index, x, y), delay);
  }
  function endStudy() {
    clearTimeout(studyTimer);
    Module.EndStudy();
  }

  // A finger is broader than a pointer: the board knows which control a
  // touch in a gap, or just outside one, is meant for.
  function nearest(board, event) {
    const box = board.getBoundingClientRect();
    const scale = box.width / Module.BoardWidth;
    return Module.Nearest((event.clientX - box.left) / scale, (event.clientY - box.top) / scale);
  }

  // A touch that moves further than this is a swipe, not a tap.
  const TapSlop = 10;
  function wireBoard() {
    const board = byId('Landskap');
    let touch = null;  // { id, x, y, hit } of a finger that may yet tap
    // Tiles and names answer the press, as the desktop's do. A finger
    // answers when it lifts without having moved: a swipe that scrolls
    // the page answers nothing.
    board.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'touch') {
        const hit = nearest(board, event);
        touch = { id: event.pointerId, x: event.clientX, y: event.clientY, hit };
        if (hit && hit[0] === Module.NameKind) study(hit[1], event, LongPress);
        return;
      }
      const hit = control(event.target);
      if (!hit || event.button !== 0) return;
      if (hit[0] !== Module.ButtonKind) Module.Press(hit[0], hit[1]);
    });
    board.addEventListener('pointermove', (event) => {
      if (!touch || touch.id !== event.pointerId) return;
      if (Math.hypot(event.clientX - touch.x, event.clientY - touch.y) > TapSlop) {
        touch.hit = null;
        endStudy();
      }
    });
    board.addEventListener('pointerup', (event) => {
      if (event.pointerType !== 'touch') return;
      const tap = touch && touch.id === event.pointerId ? touch.hit : null;
      touch = null;
      endStudy();
      if (tap) Module.Press(tap[0], tap[1]);
    });
    // The buttons answer the click, when the press is let go over them; a
    // finger's click was answered when it lifted.
    board.addEventListener('click', (event) => {
      if (event.pointerType === 'touch') return;
      const hit = control(event.target);
      if (hit && hit[0] === Module.ButtonKind) Module.Press(hit[0], hit[1]);
    });
    board.addEventListener('pointerover', (event) => {
      const hit = control(event.target);
      if (hit && hit[0] === Module.NameKind && event.pointerType === 'mouse') study(hit[1], event, HoverDelay);
    });
    board.addEventListener('pointerout', (event) => { if (event.pointerType !== 'touch') endStudy(); });
    board.addEventListener('pointercancel', () => {
      touch = null;
      endStudy();
    });
    // The keyboard's tip goes when the focus leaves the board, or the window.
    board.addEventListener('focusout', (event) => {
      if (!board.contains(event.relatedTarget)) endStudy();
    });
    board.addEventListener('contextmenu', (event) => event.preventDefault());
    // Tab cycles inside the board; after an Escape the board has let go, and
    // the next Tab leaves it for the links below as the browser's Tab does.
    let letGo = false;
    board.addEventListener('keydown', (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      if (letGo && event.key === 'Tab') {
        letGo = false;
        return;
      }
      letGo = false;
      if (Module.Key(event.key, event.shiftKey)) event.preventDefault();
      else if (event.key === 'Escape') letGo = true;
    });
    board.focus({ preventScroll: true });
  }

  // A dialog takes only the player's answer to it: no press, click or key
  // that began before it showed or within Guard after it (as long as
  // browsers guard their own prompts), and no key held down, answers it.
  // Otherwise the tap that made the last pairing lands on the prompt's OK
  // where the name lay, and the second click of a double click, a double
  // Enter or a held Enter answers a prompt nobody has seen.
  const Guard = 500;
  let pressed = -Infinity;     // when the last press or key began
  const guarded = (at) => [...document.querySelectorAll('dialog[open]')].some((d) => at < Number(d.dataset.shown) + Guard);
  // The keys that answer a dialog: Space only on a button, so a name may
  // hold spaces.
  const answers = (event) => event.key === 'Enter' || event.key === 'Escape' ||
    (event.key === ' ' && event.target.tagName === 'BUTTON');
  const focusFirst = (dialog) => dialog.querySelector('input, [autofocus]').focus();
  function guardDialogs() {
    const stop = (event) => {
      event.preventDefault();
      event.stopImmediatePropagation();
    };
    for (const type of ['pointerdown', 'mousedown', 'touchstart']) {
      addEventListener(type, (event) => {
        if (type === 'pointerdown') pressed = event.timeStamp;
        if (guarded(event.timeStamp) && event.target.closest && event.target.closest('dialog')) stop(event);
      }, { capture: true, passive: false });
    }
    // A click is judged by the press that began it.
    addEventListener('click', (event) => {
      if (guarded(pressed) && event.target.closest && event.target.closest('dialog')) stop(event);
    }, true);
    addEventListener('keydown', (event) => {
      if (!event.repeat) pressed = event.timeStamp;
      if (answers(event) && document.querySelector('dialog[open]') && (event.repeat || guarded(event.timeStamp))) stop(event);
    }, true);
  }

  // Answered as the player answers: a button or Enter submits, Escape
  // cancels. (The dialog's own close event waits for a frame, and a tab out
  // of sight paints none.)
  // The dialog is closed first: the answer may open the next one at once.
  function wireDialogs() {
    guardDialogs();
    for (const dialog of document.querySelectorAll('dialog')) {
      const answer = (event, value) => {
        event.preventDefault();
        if (guarded(pressed)) return;
        dialog.close(value);
        Module.DialogClosed(dialog.id, value);
        // A dialog the closed one lay over (the prompt under a message
        // about a chosen file) takes the typing again. Chromium gives the
        // focus back to its field but no typing reaches it until the field
        // is focused anew.
        const under = document.querySelector('dialog[open]');
        if (under) {
          document.activeElement.blur();
          focusFirst(under);
        }
      };
      dialog.addEventListener('submit', (event) => answer(event, event.submitter ? event.submitter.value : 'ok'));
      dialog.addEventListener('cancel', (event) => answer(event, 'cancel'));
    }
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

  // The arms are drawn at the tiles' size on the screen, in device pixels,
  // and again when it changes: with the screen's ratio (a zoom, a window
  // moved to another screen), which the media query tells of, or with the
  // board's scale, which a resize changes; the tiles dealt take their new
  // pictures as soon as they are drawn. The pixel art needs nothing: the
  // browser enlarges it.
  const armsSize = () => Math.round(Module.TileSize * LandskapScreen.scale() * devicePixelRatio);
  let drawnSize = 0;
  function followRatio() {
    LandskapScreen.fit();
    if (armsSize() === drawnSize) return;
    drawArms();
  }
  function watchRatio() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
      followRatio();
      watchRatio();
    }, { once: true });
  }

  // A tile dealt province k has the classes arms and arms-k (the board
  // sets them), and this style sheet gives them their picture. Nobody sees
  // the arms before the first Start: once the board is on screen the SVGs
  // are drawn at the screen's ratio into one strip of 25 pictures, which
  // then shows in every tile, those dealt already too. The strip is one
  // picture for the browser to keep decoded, at a blob: address its cache
  // keeps; from a data: address the first Start would read and decode it
  // again, and 25 SVG documents painted at once would hold up the frame
  // that answers Start as well. Until the strip is ready the tiles show the
  // SVGs.
  // The pictures' addresses and the tiles' classes are the game's
  // (Module.ArmsUrl, Module.ArmsClass); the sheet is there from ready(),
  // before any tile is dealt.
  const armsSheet = new CSSStyleSheet();
  const tileSize = () => Module.TileSize;
  const svgRule = (k) =>
    `#Landskap .tile.${Module.ArmsClass(k)} { background-image: url("${Module.ArmsUrl(k)}"); background-size: ${tileSize()}px ${tileSize()}px; }`;
  function adoptArms() {
    armsSheet.replaceSync(Array.from({ length: 25 }, (_, k) => svgRule(k)).join('\n'));
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, armsSheet];
  }
  let drawing = 0;
  let stripPicture = null;  // held, so the cache keeps it
  async function drawArms() {
    const size = armsSize();
    drawnSize = size;
    const round = ++drawing;
    const strip = document.createElement('canvas');
    strip.width = 25 * size;
    strip.height = size;
    const drawn = await Promise.all(Array.from({ length: 25 }, async (_, k) => {
      try {
        const svg = new Image();
        svg.src = Module.ArmsUrl(k);
        await svg.decode();
        // Drawn where it is drawn alone, then copied: an SVG drawn further
        // along blends a few edges differently.
        const one = document.createElement('canvas');
        one.width = one.height = size;
        one.getContext('2d').drawImage(svg, 0, 0, size, size);
        strip.getContext('2d').drawImage(one, k * size, 0);
        return true;
      } catch {
        return false;  // that province keeps showing its SVG
      }
    }));
    const picture = new Image();
    try {
      picture.src = URL.createObjectURL(await new Promise((done) => strip.toBlob(done)));
      await picture.decode();
      if (round !== drawing) throw new Error('the ratio has changed meanwhile');
    } catch {
      if (picture.src) URL.revokeObjectURL(picture.src);
      return;  // the tiles keep what they show
    }
    if (stripPicture) URL.revokeObjectURL(stripPicture.src);
    stripPicture = picture;
    armsSheet.replaceSync([`#Landskap .tile.arms, #ArmsUnseen { background-image: url("${picture.src}"); background-size: ${25 * tileSize()}px ${tileSize()}px; }`,
      ...drawn.map((ok, k) => (ok ? `#Landskap .${Module.ArmsClass(k)} { background-position: ${-tileSize() * k}px 0; }` : svgRule(k)))].join('\n'));
    showUnseen();
    performance.mark('landskap-arms');
  }
  // The strip is painted at once, under the board's picture where nobody
  // sees it, so that the frame answering the first Start finds it ready to
  // draw from.
  function showUnseen() {
    if (byId('ArmsUnseen')) return;
    const unseen = document.createElement('div');
    unseen.id = 'ArmsUnseen';
    unseen.className = Module.ArmsClass(0);
    unseen.setAttribute('aria-hidden', 'true');
    unseen.style.cssText = `position: absolute; left: 4px; top: 4px; width: ${tileSize()}px; height: ${tileSize()}px; pointer-events: none`;
    const board = byId('Landskap');
    board.insertBefore(unseen, board.firstChild);
  }

  // The site's service worker keeps every file of this build for the next
  // visit without a network; it starts once the board is on screen.
  function keepOffline() {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  // The clock gives one tick for each whole second since it was started, by
  // the monotonic clock, not one for each time its timer fires: a tab out
  // of sight gets its timers late (after a few minutes, once a minute) and
  // a frozen page none, and the ticks they missed come as soon as the page
  // runs again. So the time shown is the time played, wherever the player
  // looked meanwhile.
  const clock = { on: false, start: 0, ticks: 0, timer: 0 };
  function catchUp() {
    if (!clock.on) return;
    const due = Math.floor((performance.now() - clock.start) / 1000);
    while (clock.on && clock.ticks < due) {
      ++clock.ticks;
      Module.Tick();
    }
    clearTimeout(clock.timer);
    if (clock.on) clock.timer = setTimeout(catchUp, clock.start + (clock.ticks + 1) * 1000 - performance.now());
  }
  for (const type of ['visibilitychange', 'resume']) document.addEventListener(type, catchUp);
  addEventListener('pageshow', catchUp);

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
  function database() {
    opened = opened || new Promise((done, fail) => {
      const request = indexedDB.open('Landskap', 1);
      request.onupgradeneeded = () => request.result.createObjectStore(Files);
      request.onsuccess = () => {
        request.result.onclose = () => { opened = null; };
        done(request.result);
      };
      request.onerror = () => fail(request.error);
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
  function stored(key, value) {
    if (value === undefined) return { error: '', bytes: null, text: earlierTable(key) };
    return { error: '', bytes: value, text: null };
  }
  // For the download.
  async function load(key) {
    try {
      const files = (await database()).transaction(Files, 'readonly').objectStore(Files);
      return await new Promise((done, fail) => {
        const request = files.get(key);
        request.onsuccess = () => done(stored(key, request.result));
        request.onerror = () => fail(request.error);
      });
    } catch (e) {
      return { error: errorName(e), bytes: null, text: null };
    }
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
      };
    }, (error) => (answeredLock ? Module.Saved(error) : Module.LockAnswered(error)));
  }
  function replaceTable(key, bytes, patience) {
    transact(key, patience, (files) => files.put(bytes, key), (error) => {
      if (!error) forgetEarlierTable(key);
      Module.Replaced(error);
    });
  }

  return {
    ready() {
      adoptArms();
      wireBoard();
      wireDialogs();
      wireLinks();
      LandskapScreen.fit();
      addEventListener('resize', followRatio);
      watchRatio();
      // Start pressed before the game was here: answered now.
      if (LandskapScreen.takeStart()) setTimeout(() => Module.Press(Module.ButtonKind, 0), 0);
      // Once the tiles have their arms, the first Start is rehearsed
      // unseen in idle time, so the player's runs warm.
      const idle = window.requestIdleCallback || ((work) => setTimeout(work, 50));
      requestAnimationFrame(() => setTimeout(() => {
        performance.mark('landskap-board');
        drawArms().then(() => idle(() => {
          Module.Rehearse();
          performance.mark('landskap-rehearsed');
        }));
        keepOffline();
      }, 0));
    },
    // Inside the game end's transaction: the table it read, and its writes.
    read(key) {
      if (!table || table.key !== key) return { error: 'InvalidStateError', bytes: null, text: null };
      return { error: '', bytes: table.bytes, text: table.text };
    },
    write(key, bytes) {
      if (!table || table.key !== key) return 'InvalidStateError';
      try {
        table.files.put(bytes, key);
        table.wrote = true;
        return '';
      } catch (e) {
        return errorName(e);
      }
    },
    lock(key, patience) {
      endGame(key, patience);
    },
    replace(key, bytes, patience) {
      replaceTable(key, bytes, patience);
    },
    // The dialog's first field, or its OK, has the focus from the start,
    // wherever the pointer is.
    open(id) {
      const dialog = byId(id);
      dialog.returnValue = '';
      dialog.dataset.shown = performance.now();
      dialog.showModal();
      focusFirst(dialog);
    },
    // After the next frame, so the event that asked for it is on screen
    // first. A tab out of sight paints no frames: there a moment will do.
    defer() {
      let ran = false;
      const run = () => {
        if (!ran) Module.RunDeferred();
        ran = true;
      };
      requestAnimationFrame(() => setTimeout(run, 0));
      setTimeout(run, 100);
    },
    clock(on) {
      if (on && !clock.on) {
        Object.assign(clock, { on: true, start: performance.now(), ticks: 0 });
        catchUp();
      }
      if (!on && clock.on) {
        clock.on = false;
        clearTimeout(clock.timer);
      }
    },
    // A page cannot always close its own tab: what stays shows that the
    // game has ended.
    end() {
      ended = true;
      this.clock(false);
      for (const dialog of document.querySelectorAll('dialog[open]')) dialog.close();
      window.close();
      const note = document.createElement('p');
      note.textContent = 'Landskap är avslutat. Ladda om sidan för att spela igen.';
      document.querySelector('main').replaceChildren(note);
    },
  };
})();
