// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page script's dialogs: opened for the game, answered only by the
// player's own answer to them.
'use strict';

var LandskapDialogs = (function () {
  // A dialog takes only the player's answer to it: no press, click or key
  // that began before it showed or within the board's prompt guard after
  // it, and no key held down, answers it. Otherwise the tap that made the
  // last pairing lands on the prompt's OK where the name lay, and the second
  // click of a double click, a double Enter or a held Enter answers a prompt
  // nobody has seen.
  let pressed = -Infinity;     // when the last press or key began
  const guarded = (at) => [...document.querySelectorAll('dialog[open]')].some((d) => at < Number(d.dataset.shown) + Module.PromptGuard);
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

  // The dialog's first field, or its OK, has the focus from the start,
  // wherever the pointer is.
  function open(id) {
    const dialog = document.getElementById(id);
    dialog.returnValue = '';
    dialog.dataset.shown = performance.now();
    dialog.showModal();
    focusFirst(dialog);
  }

  return { wire: wireDialogs, open };
})();
