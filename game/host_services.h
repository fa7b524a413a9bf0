// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/record_store.h"
#include "records/date.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Everything the game takes from the platform. Text is UTF-8.
//
// The dialogs and the record lock answer through a callback, because a host
// may have to return to its event loop before it has the answer (a page in
// a browser cannot block for a dialog or a lock). A host may also call the
// callback before it returns. Either way the game does nothing else of its
// own until the callback comes.
class HostServices {
public:
    virtual ~HostServices() = default;

    // The deal the player asked for (a teacher's "--giv 7" or "?giv=7"):
    // the first Start deals it, each Start after the next number.
    virtual std::optional<std::uint32_t> AskedDeal() = 0;
    // The milliseconds since midnight: where no deal was asked for, the
    // first Start deals this number.
    virtual std::uint32_t TimeOfDay() = 0;
    virtual Date Today() = 0;

    // The top-ten table, the same store for every game end of the run.
    virtual RecordStore& Store() = 0;

    // The name prompt: answers with the typed text, "" on cancel.
    virtual void InputBox(const std::string& prompt, const std::string& title,
                          std::function<void(std::string)> answered) = 0;
    // The report (OK only, the program's title) and a message about something
    // that went wrong; each answers when the player has closed it.
    virtual void MsgBox(const std::string& text, std::function<void()> closed) = 0;
    virtual void Warning(const std::string& text, std::function<void()> closed) = 0;

    // Runs `work` once the event being handled has returned to the event
    // loop, so the click that caused it is answered on screen first.
    virtual void Defer(std::function<void()> work) = 0;

    virtual void EnableTimer(bool on) = 0;  // Tidtagare: one tick a second
    virtual void End() = 0;                 // close the window and quit at once
};
