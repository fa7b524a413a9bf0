// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page_calls.h"

#include <emscripten/emscripten.h>

using emscripten::val;

namespace {

using Handle = emscripten::EM_VAL;

// Bytes go over as a copy: the page keeps them after the call, and the
// WebAssembly memory they lie in may grow and move meanwhile.
EM_JS(void, PageReady, (), { LandskapPage.ready(); });
// The page's answer crosses as an emval handle; Read takes ownership of it so the handle is
// released when its val goes.
EM_JS(Handle, PageRead, (const char* key), { return Emval.toHandle(LandskapPage.read(UTF8ToString(key))); });
// `bytes` is an address in the WebAssembly heap, so the slice covers exactly `size` bytes from
// there, and an empty string gives an empty array.
EM_JS(Handle, PageWrite, (const char* key, const char* bytes, int size),
      { return Emval.toHandle(LandskapPage.write(UTF8ToString(key), HEAPU8.slice(bytes, bytes + size))); });
EM_JS(void, PageLock, (const char* key, double patience), { LandskapPage.lock(UTF8ToString(key), patience); });
EM_JS(void, PageReplace, (const char* key, const char* bytes, int size, double patience),
      { LandskapPage.replace(UTF8ToString(key), HEAPU8.slice(bytes, bytes + size), patience); });
EM_JS(void, PageOpen, (const char* dialog), { LandskapPage.open(UTF8ToString(dialog)); });
EM_JS(void, PageDefer, (), { LandskapPage.defer(); });
// A C++ bool reaches the script as a number; `!!` hands the page a true boolean.
EM_JS(void, PageClock, (bool on), { LandskapPage.clock(!!on); });
EM_JS(void, PageEnd, (), { LandskapPage.end(); });
EM_JS(void, PageNote, (const char* what, const char* text),
      { LandskapPage.note(UTF8ToString(what), UTF8ToString(text)); });

}  // namespace

namespace Page {

// main calls this once, after the board and host exist and the first picture has been presented.
void Ready() { PageReady(); }
val Read(const std::string& key) { return val::take_ownership(PageRead(key.c_str())); }
std::string Write(const std::string& key, const std::string& bytes) {
    // The handle is adopted once; as<std::string> needs the page to answer with a string, the
    // error's name or an empty one.
    return val::take_ownership(PageWrite(key.c_str(), bytes.data(), int(bytes.size()))).as<std::string>();
}
void Lock(const std::string& key, double patience) { PageLock(key.c_str(), patience); }
void Replace(const std::string& key, const std::string& bytes, double patience) {
    // Unlike Write, nothing comes back here: the outcome arrives later through Replaced.
    PageReplace(key.c_str(), bytes.data(), int(bytes.size()), patience);
}
void Open(const std::string& dialog) { PageOpen(dialog.c_str()); }
void Defer() { PageDefer(); }
void Clock(bool on) { PageClock(on); }
void End() { PageEnd(); }
void Note(const std::string& what, const std::string& text) { PageNote(what.c_str(), text.c_str()); }

}  // namespace Page
