// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char Usage[] =
    "Användning: landskap [--help | --version]\n"
    "Para ihop Sveriges 25 landskapsvapen med sina namn på kortaste tid.\n"
    "\n"
    "  -h, --help   visa den här hjälpen och avsluta\n"
    "  --version    visa programmets version och avsluta\n"
    "\n"
    "Mer om spelet, tangenterna och topplistan i manualsidan landskap(6).\n";

bool IsHelp(const char* argument) { return !std::strcmp(argument, "--help") || !std::strcmp(argument, "-h"); }
bool IsVersion(const char* argument) { return !std::strcmp(argument, "--version"); }

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Qt would abort with advice to reinstall the program. A platform chosen
// through QT_QPA_PLATFORM (offscreen, vnc, eglfs) is the user's business.
bool NoScreen() { return !Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"); }

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!IsHelp(argv[i]) && !IsVersion(argv[i])) {
            std::fprintf(stderr, "landskap: okänt argument \"%s\"; se landskap --help\n", argv[i]);
            return 2;
        }
    }
    // The first of several known ones wins, as with most programs.
    if (argc > 1 && IsHelp(argv[1])) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc > 1) {
        std::printf("landskap %s\n", LANDSKAP_VERSION);
        return 0;
    }
    if (NoScreen()) {
        std::fputs("landskap: hittar ingen skärm att öppna fönstret på (varken DISPLAY eller WAYLAND_DISPLAY är satt)\n",
                   stderr);
        return 1;
    }
    return std::nullopt;
}
