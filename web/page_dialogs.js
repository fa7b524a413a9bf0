// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page script's dialogs: opened for the game, answered only by the
// player's own answer to them.
'use strict';

var LandskapDialogs = (function () {
  // The dialogs opened, the last on top: the one the input goes to, once
  // those closed since are left out.
  const shown = [];
  const top = () => {
    while (shown.length && !shown[shown.length - 1].open) shown.pop();
    return shown[shown.length - 1];
  };
  const focusFirst = (dialog) => dialog.querySelector('input, [autofocus]').focus();
  // A dialog takes only the player's answer to it, as the board's rule for
  // every host says (board/dialog_guard.h, asked through Module): the tap
  // that made the last pairing must not land on the prompt's OK where the
  // name lay, a double click or a double Enter must not answer a prompt
  // nobody has seen, and a key held down since then must neither type into
  // it nor answer it. Each press, release and key reaches the game with its
  // time; what it does not take goes no further.
  function guardDialogs() {
    const stop = (event) => {
      event.preventDefault();
      event.stopImmediatePropagation();
    };
    const options = { capture: true, passive: false };
    // Enter and Escape answer a dialog, Space on a button; any other key,
    // and Space in the field, types.
    const answers = (event) => event.key === 'Enter' || event.key === 'Escape' ||
      (event.key === ' ' && event.target.tagName === 'BUTTON');
    const key = (event) => event.code || event.key;
    let pressTaken = true;     // the press the mouse and touch events of the moment belong to
    let releaseTaken = true;   // the release a click would end
    addEventListener('pointerdown', (event) => {
      if (!top()) return;
      pressTaken = Module.DialogTakesPress(top().id, event.timeStamp);
      if (!pressTaken) stop(event);
    }, options);
    for (const type of ['mousedown', 'touchstart']) {
      addEventListener(type, (event) => {
        if (top() && !pressTaken) stop(event);
      }, options);
    }
    addEventListener('pointerup', (event) => {
      if (!top()) return;
      releaseTaken = Module.DialogTakesRelease(top().id);
      if (!releaseTaken) stop(event);
    }, options);
    // A click the keyboard makes (detail 0) was judged by its key.
    addEventListener('click', (event) => {
      if (top() && event.detail > 0 && !releaseTaken) stop(event);
    }, options);
    addEventListener('keydown', (event) => {
      if (top() && !Module.DialogTakesKey(top().id, key(event), answers(event), event.repeat, event.timeStamp)) stop(event);
    }, options);
    addEventListener('keyup', (event) => {
      if (top()) Module.DialogKeyUp(top().id, key(event), event.repeat, event.timeStamp);
    }, options);
  }

  function close(dialog, value) {
    const at = shown.indexOf(dialog);
    if (at >= 0) shown.splice(at, 1);
    if (dialog.open) dialog.close(value);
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
        close(dialog, value);
        Module.DialogClosed(dialog.id, value);
        // A dialog the closed one lay over (the prompt under a message
        // about a chosen file) takes the typing again. Chromium gives the
        // focus back to its field but no typing reaches it until the field
        // is focused anew.
        if (top()) {
          document.activeElement.blur();
          focusFirst(top());
        }
      };
      dialog.addEventListener('submit', (event) => answer(event, event.submitter ? event.submitter.value : 'ok'));
      dialog.addEventListener('cancel', (event) => answer(event, 'cancel'));
    }
  }

  // The dialog's first field, or its OK, has the focus from the start,
  // wherever the pointer is.
  function open(id) {
    const dialog = document.getElementById(id);
    close(dialog, '');
    dialog.returnValue = '';
    dialog.dataset.shown = performance.now();
    Module.DialogShown(id, Number(dialog.dataset.shown));
    shown.push(dialog);
    dialog.showModal();
    focusFirst(dialog);
  }

  function closeAll() {
    while (top()) close(top(), '');
  }

  return { wire: wireDialogs, open, closeAll };
})();
