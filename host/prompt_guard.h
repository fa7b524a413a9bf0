// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/dialog_guard.h"

#include <QElapsedTimer>
#include <QObject>
#include <chrono>

class QDialog;
class QKeyEvent;

// While it lives, a dialog takes only the input the board's DialogGuard
// lets through: every press, release and key the dialog would get is handed
// to it with its time, and dropped when the guard does not take it.
class PromptGuard : public QObject {
public:
    PromptGuard(QDialog& dialog, std::chrono::milliseconds guard);
    ~PromptGuard() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool Dropped(QEvent* event);
    DialogGuard::Key Key(const QKeyEvent& event) const;

    QDialog& dialog;
    QElapsedTimer shown;
    DialogGuard guard;
};
