// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/command_line.h"

#include "game/deal.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char Usage[] =
    "Användning: landskap [--giv N | --help | --version]\n"
    "Para ihop Sveriges 25 landskapsvapen med sina namn på kortaste tid.\n"
    "\n"
    "  --giv N      ge giv nummer N vid första Start och nästa giv vid varje\n"
    "               Start efter den; alla som startar med samma N får samma\n"
    "               vapen på samma rutor (N är ett heltal från 0 till 4294967295)\n"
    "  -h, --help   visa den här hjälpen och avsluta\n"
    "  --version    visa programmets version och avsluta\n"
    "\n"
    "Mer om spelet, tangenterna och topplistan i manualsidan landskap(6).\n";

// What --giv takes, for the messages that refuse it.
const char DealRange[] = "ett heltal från 0 till 4294967295";

bool IsHelp(const char* argument) { return !std::strcmp(argument, "--help") || !std::strcmp(argument, "-h"); }
bool IsVersion(const char* argument) { return !std::strcmp(argument, "--version"); }

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Qt would abort with advice to reinstall the program. A platform chosen
// through QT_QPA_PLATFORM (offscreen, vnc, eglfs) is the user's business.
bool NoScreen() { return !Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"); }

// The screen the program tried, for its message: "DISPLAY=:7".
std::string ScreenTried() {
    std::string tried;
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (Set(variable)) tried += (tried.empty() ? "" : ", ") + std::string(variable) + "=" + std::getenv(variable);
    return tried;
}

struct Held {
    QtMsgType type;
    std::string category, text;
};
std::vector<Held> held;
QtMessageHandler qtOwn = nullptr;
std::string tried;

void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "landskap: når inte skärmen att öppna fönstret på (%s)\n", tried.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    held.push_back({type, context.category ? context.category : "", text.toStdString()});
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv, std::optional<std::uint32_t>& deal) {
    const char* answer = nullptr;  // the first of --help and --version wins, as with most programs
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string_view number;
        if (IsHelp(argv[i]) || IsVersion(argv[i])) {
            if (!answer) answer = argv[i];
            continue;
        }
        if (argument == "--giv" && i + 1 < argc) {
            number = argv[++i];
        } else if (argument == "--giv") {
            std::fprintf(stderr, "landskap: --giv behöver ett nummer, %s; se landskap --help\n", DealRange);
            return 2;
        } else if (argument.starts_with("--giv=")) {
            number = argument.substr(6);
        } else {
            std::fprintf(stderr, "landskap: okänt argument \"%s\"; se landskap --help\n", argv[i]);
            return 2;
        }
        deal = ParseDealNumber(number);  // the last one counts
        if (!deal) {
            std::fprintf(stderr, "landskap: ogiltigt nummer på given \"%.*s\" (%s); se landskap --help\n",
                         int(number.size()), number.data(), DealRange);
            return 2;
        }
    }
    if (answer && IsHelp(answer)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (answer) {
        std::printf("landskap %s\n", LANDSKAP_VERSION);
        return 0;
    }
    if (NoScreen()) {
        std::fputs(
            "landskap: hittar ingen skärm att öppna fönstret på (varken DISPLAY eller WAYLAND_DISPLAY är satt)\n",
            stderr);
        return 1;
    }
    return std::nullopt;
}

ScreenOpening::ScreenOpening() {
    tried = ScreenTried();
    qtOwn = qInstallMessageHandler(WhileOpening);
}

ScreenOpening::~ScreenOpening() {
    qInstallMessageHandler(qtOwn);
    for (const Held& message : held) {
        const QMessageLogger logger(nullptr, 0, nullptr, message.category.c_str());
        const char* text = message.text.c_str();
        switch (message.type) {
        case QtDebugMsg: logger.debug("%s", text); break;
        case QtInfoMsg: logger.info("%s", text); break;
        case QtWarningMsg: logger.warning("%s", text); break;
        default: logger.critical("%s", text); break;
        }
    }
    held.clear();
}
