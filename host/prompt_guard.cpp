// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/prompt_guard.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <utility>

PromptGuard::PromptGuard(QDialog& dialog, std::chrono::milliseconds guard) : dialog(dialog), guard(guard) {
    shown.start();
    // On the application: a key goes to the dialog's field or button first.
    qApp->installEventFilter(this);
}

PromptGuard::~PromptGuard() { qApp->removeEventFilter(this); }

bool PromptGuard::eventFilter(QObject* receiver, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || (widget != &dialog && !dialog.isAncestorOf(widget))) return false;
    return Dropped(event);
}

bool PromptGuard::Dropped(QEvent* event) {
    const bool early = std::chrono::milliseconds(shown.elapsed()) < guard;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: pressed = !early; return early;
    case QEvent::MouseButtonRelease:
        // A button clicks on the release of a press it had: none, none.
        return !std::exchange(pressed, false);
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat() && !keysDown.contains(key->key())) return true;
        // X repeats a held key as a release and a press at the same time,
        // which Qt does not always mark as a repeat.
        if (auto held = heldFromBefore.find(key->key());
            held != heldFromBefore.end() && held->second == key->timestamp())
            return true;
        const bool answers = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                             key->key() == Qt::Key_Escape || key->key() == Qt::Key_Space;
        // Typing the name may start at once; only answering waits.
        if (early && answers) return true;
        keysDown.insert(key->key());
        heldFromBefore.erase(key->key());
        return false;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && !keysDown.erase(key->key())) heldFromBefore[key->key()] = key->timestamp();
        return false;
    }
    default: return false;
    }
}
