// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page script's board input: presses, taps, hovers and keys on the
// board, handed to the game as a control's kind and index or a key.
'use strict';

var LandskapBoard = (function () {
  const byId = (id) => document.getElementById(id);
  const HoverDelay = 700;      // as long as a desktop tooltip waits
  const LongPress = 500;
  let studyTimer = 0;

  // The control an element is, as the board marked it: [kind, index].
  function control(target) {
    const element = target.closest && target.closest('#Landskap [data-kind]');
    return element ? [Number(element.dataset.kind), Number(element.dataset.index)] : null;
  }

  function study(index, event, delay) {
    clearTimeout(studyTimer);
    const x = event.pageX, y = event.pageY, finger = event.pointerType === 'touch';
    studyTimer = setTimeout(() => Module.Study(index, x, y, finger), delay);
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
      if (!hit || event.button !== 0 || hit[0] === Module.ButtonKind) return;
      // The browser's own answer to the press, the focus moved to the
      // control, would style the board once more before the frame that shows
      // the game's answer. The board keeps the keyboard, or takes it.
      event.preventDefault();
      if (!board.contains(document.activeElement)) board.focus({ preventScroll: true });
      Module.Press(hit[0], hit[1]);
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
    board.removeAttribute('aria-busy');
    board.focus({ preventScroll: true });
  }

  return { wire: wireBoard };
})();
