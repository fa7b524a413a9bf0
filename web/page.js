// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's part of the web host: what the browser offers only through
// events, timers and promises. The game, the board and the host's decisions
// are C++ (landskap.wasm); this script hands it the events and the answers.
// The build puts it after its parts, page_board.js, page_dialogs.js,
// page_arms.js and page_storage.js, and LandskapPage is what the C++ calls
// (page_calls.h).
'use strict';

var LandskapPage = (function () {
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

  return {
    ready() {
      LandskapArms.adopt();
      LandskapBoard.wire();
      LandskapDialogs.wire();
      LandskapStorage.wireLinks();
      LandskapScreen.ready({ scale: Module.BoardScale, smoothed: Module.BoardSmoothed });
      addEventListener('resize', LandskapArms.follow);
      LandskapArms.watch();
      // Start pressed before the game was here: answered now.
      if (LandskapScreen.takeStart()) setTimeout(() => Module.Press(Module.ButtonKind, 0), 0);
      // Once the tiles have their arms, the first Start is rehearsed
      // unseen in idle time, so the player's runs warm.
      const idle = window.requestIdleCallback || ((work) => setTimeout(work, 50));
      requestAnimationFrame(() => setTimeout(() => {
        performance.mark('landskap-board');
        LandskapArms.draw().then(() => idle(() => {
          Module.Rehearse();
          performance.mark('landskap-rehearsed');
        }));
        keepOffline();
        LandskapStorage.check();
      }, 0));
    },
    // The record table's storage.
    read: LandskapStorage.read,
    write: LandskapStorage.write,
    lock: LandskapStorage.lock,
    replace: LandskapStorage.replace,
    open: LandskapDialogs.open,
    note: LandskapScreen.note,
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
      LandskapStorage.end();
      this.clock(false);
      LandskapDialogs.closeAll();
      window.close();
      const note = document.createElement('p');
      note.textContent = 'Landskap är avslutat. Ladda om sidan för att spela igen.';
      document.querySelector('main').replaceChildren(note);
    },
  };
})();
