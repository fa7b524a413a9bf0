// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <map>
#include <set>

class QDialog;

// While it lives, a dialog is answered only by input meant for it. A press,
// click or answering key that comes within `guard` of the dialog showing is
// dropped, and so is the repeat of a key held down from before: the double
// click or the held Enter that made a game's last pairing would otherwise
// close the name prompt that opened under it, with an empty name.
class PromptGuard : public QObject {
public:
    PromptGuard(QDialog& dialog, std::chrono::milliseconds guard);
    ~PromptGuard() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool Dropped(QEvent* event);

    QDialog& dialog;
    std::chrono::milliseconds guard;
    QElapsedTimer shown;
    std::set<int> keysDown;                 // pressed after the guard, not yet released
    std::map<int, quint64> heldFromBefore;  // released unseen pressed: the release's time
    bool pressed = false;                   // a mouse press was let through
};
