// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/record_folder.h"

#include <QCoreApplication>
#include <QFile>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Where install prefixes put programs: this build's own, and /usr and
// /usr/local, which a package or `cmake --install --prefix` may choose
// whatever the build was configured with.
constexpr const char* InstallFolders[] = {LANDSKAP_INSTALL_BINDIR, "/usr/bin", "/usr/games", "/usr/local/bin",
                                          "/usr/local/games"};

// Every install, under any prefix, puts the menu entry in the share folder
// beside the program's folder; a portable copy or the build tree has none.
bool IsInstalled(const std::string& programFolder) {
    for (const char* folder : InstallFolders)
        if (programFolder == folder) return true;
    return ::access((programFolder + "/../" + LANDSKAP_MENU_ENTRY).c_str(), F_OK) == 0;
}

// Without HOME the home folder comes from the user database, as a shell
// would find it, so no message names "//.local/share/…".
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    const passwd* user = ::getpwuid(::geteuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

std::string WithoutDoubleSlashes(const std::string& path) {
    std::string tidy;
    for (char c : path)
        if (c != '/' || tidy.empty() || tidy.back() != '/') tidy += c;
    return tidy;
}

// ~/.local/share/Landskap, or its place under XDG_DATA_HOME. It is made
// when a table is first saved there.
std::string DataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string base = data && data[0] == '/' ? data : HomeFolder() + "/.local/share";
    return WithoutDoubleSlashes(base + "/" + QFile::encodeName(QCoreApplication::applicationName()).toStdString());
}

}  // namespace

// Qt gives the program's path as text, which loses a folder name that is
// not UTF-8; the kernel's link gives its bytes.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    if (n <= 0 || std::size_t(n) == sizeof path)
        return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const std::string program(path, std::size_t(n));
    const std::size_t slash = program.rfind('/');
    return slash == 0 ? "/" : program.substr(0, slash);
}

// Decided by what the copy is, not by who runs it: root, or a member of a
// group that may write /usr/local/bin, would otherwise keep a second table
// beside an installed program.
std::string RecordFolder(const std::string& programFolder) {
    if (!IsInstalled(programFolder) && ::faccessat(AT_FDCWD, programFolder.c_str(), W_OK, AT_EACCESS) == 0)
        return programFolder;
    return DataFolder();
}
