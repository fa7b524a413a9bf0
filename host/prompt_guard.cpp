// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/prompt_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

PromptGuard::PromptGuard(QDialog& dialog, std::chrono::milliseconds guard)
    : dialog(dialog), guard(0, double(guard.count())) {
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

// Space answers on a button and types in the field: what it does depends on
// where the focus is when it comes.
DialogGuard::Key PromptGuard::Key(const QKeyEvent& event) const {
    const int key = event.key();
    const bool answers = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
                         (key == Qt::Key_Space && qobject_cast<QAbstractButton*>(dialog.focusWidget()));
    return {key, answers ? DialogGuard::Role::Answers : DialogGuard::Role::Types, event.isAutoRepeat(),
            event.timestamp()};
}

bool PromptGuard::Dropped(QEvent* event) {
    const double now = double(shown.elapsed());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return !guard.TakesPress(now);
    case QEvent::MouseButtonRelease: return !guard.TakesRelease();
    case QEvent::KeyPress: return !guard.TakesKeyDown(Key(*static_cast<QKeyEvent*>(event)), now);
    case QEvent::KeyRelease: guard.KeyUp(Key(*static_cast<QKeyEvent*>(event))); return false;
    default: return false;
    }
}
