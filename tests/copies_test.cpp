// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disk_fixture.h"
#include "host/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whole copies of the game, as separate processes, on one record file.
struct Copies : Files {
    std::string Table() const { return ReadFileBytes(Path("Record.dat"), 1 << 24).bytes; }
    static QByteArray Finish(QProcess& copy) {
        EXPECT_TRUE(copy.waitForFinished(30000));
        EXPECT_EQ(copy.exitCode(), 0);
        return copy.readAllStandardOutput();
    }
};

TEST_F(Copies, GamesEndingAtTheSameTimeBothLandInTheTable) {
    QProcess typing, saving;
    typing.start(RECORD_GAME, {dir.path(), "Ett", "1500"});  // still typing when the other saves
    saving.start(RECORD_GAME, {dir.path(), "Två", "0"});
    Finish(saving);
    Finish(typing);
    const std::string table = Table();
    EXPECT_NE(table.find(" Ett\r\n"), std::string::npos) << table;
    EXPECT_NE(table.find(" Tv\xe5\r\n"), std::string::npos) << table;
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 10);
}

TEST_F(Copies, LockHeldTooLongGivesAMessageAndStillTheReport) {
    Put(Path("Record.dat"), "01 09:00 2001-01-01 Gammal\r\n");
    QProcess holder, late;
    holder.start(RECORD_GAME, {dir.path(), "--hold"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    late.start(RECORD_GAME, {dir.path(), "Sen", "0"});
    const QString shown = QString::fromUtf8(Finish(late));
    EXPECT_TRUE(shown.contains("ett annat spel sparar sin topplista just nu")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(" Sen\r\n01 09:00 2001-01-01 Gammal")) << shown.toStdString();
    EXPECT_EQ(Table(), "01 09:00 2001-01-01 Gammal\r\n");
    holder.closeWriteChannel();
    Finish(holder);
}

TEST_F(Copies, HugeFileWithoutLineBreaksIsReadOnlyAsFarAsNeeded) {
    QFile huge(dir.path() + "/Record.dat");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(200 << 20));  // 200 MB of NUL bytes, no line end
    huge.close();
    QProcess copy;
    copy.start(RECORD_GAME, {dir.path(), "Stor", "0"});
    Finish(copy);
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, 150 * 1024);  // kilobytes: far below the file's size
    const std::string table = Table();
    EXPECT_EQ(table.substr(0, 3), "25 ");
    EXPECT_LT(table.size(), 5u << 20);
}

// A pipe or a link to a device at Record.dat: the game ends as it would
// with an unreadable file, at once, and leaves it there.
TEST_F(Copies, RecordFileThatIsNoRegularFileGivesTheMessageAndTheReport) {
    const std::string path = Path("Record.dat");
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "link to /dev/zero");
        if (pipe) ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        else ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
        QProcess copy;
        copy.start(RECORD_GAME, {dir.path(), "Udda", "0"});
        const QString shown = QString::fromUtf8(Finish(copy));
        EXPECT_TRUE(shown.contains("WARNING Topplistan i filen\n" + dir.path() +
                                   "/Record.dat\nkunde inte läsas "
                                   "(det är ingen vanlig fil)."))
            << shown.toStdString();
        EXPECT_TRUE(shown.contains(" Udda\r\n\r\n")) << shown.toStdString();
        EXPECT_EQ(Entries(), QStringList{"Record.dat"});
        EXPECT_TRUE(pipe ? S_ISFIFO(ModeOf(path)) : S_ISLNK(ModeOf(path)));
        ::unlink(path.c_str());
    }
}

// Two copies of the game in folders of their own, their tables linked to
// one shared table, end their games at the same time.
TEST_F(Copies, CopiesSharingATableThroughLinksBothLandInIt) {
    QDir(dir.path()).mkpath("shared");
    for (const char* copy : {"a", "b"}) {
        QDir(dir.path()).mkdir(copy);
        ASSERT_TRUE(QFile::link("../shared/Record.dat", dir.filePath(copy + QString("/Record.dat"))));
    }
    QProcess first, second;
    first.start(RECORD_GAME, {dir.filePath("a"), "Ett", "0"});
    second.start(RECORD_GAME, {dir.filePath("b"), "Två", "0"});
    Finish(first);
    Finish(second);
    const std::string table = ReadFileBytes(Path("shared/Record.dat"), 1 << 20).bytes;
    EXPECT_NE(table.find(" Ett\r\n"), std::string::npos) << table;
    EXPECT_NE(table.find(" Tv\xe5\r\n"), std::string::npos) << table;
    EXPECT_TRUE(QFileInfo(dir.filePath("a/Record.dat")).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath("b/Record.dat")).isSymLink());
}

// Starts a copy as an ordinary player would run it: as nobody when the
// tests run as root, whom no permission stops. False when that cannot be.
bool StartAsPlayer(QProcess& copy, const QStringList& arguments, const QString& program = RECORD_GAME) {
    if (::geteuid() == 0)
        copy.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(126);
        });
    copy.start(program, arguments);
    return copy.waitForStarted() && !(copy.waitForFinished(0) && copy.exitCode() == 126);
}

// A table the player cannot write, in a folder they can: renaming over it
// would work, and would undo the player's choice.
TEST_F(Copies, TableThePlayerCannotWriteIsLeftWithAMessage) {
    ::chmod(dir.path().toUtf8().constData(), 0777);
    const std::string old = "10 01:00 2001-01-01 Fryst\r\n";
    Put(Path("Record.dat"), old);
    ::chmod(Path("Record.dat").c_str(), 0464);  // only the group may write
    QProcess copy;
    if (!StartAsPlayer(copy, {dir.path(), "Ny", "0"})) GTEST_SKIP() << "cannot run the game as an ordinary player";
    const QString shown = QString::fromUtf8(Finish(copy));
    EXPECT_TRUE(shown.contains("(behörighet saknas).\n\nFilen är orörd")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(" Ny\r\n10 01:00 2001-01-01 Fryst\r\n")) << shown.toStdString();
    EXPECT_EQ(Table(), old);
    EXPECT_EQ(Entries(), QStringList{"Record.dat"});
}

// A copy killed in the middle of its save (here by the file size limit)
// leaves its temporary file; the next save clears it away.
TEST_F(Copies, SaveCutShortLeavesNoLitterForLong) {
    Put(Path("Record.dat"), "10 01:00 2001-01-01 Gammal\r\n");
    QProcess killed;
    killed.setChildProcessModifier([] {
        const rlimit tiny{16, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        ::signal(SIGXFSZ, SIG_DFL);
    });
    killed.start(RECORD_GAME, {dir.path(), "Avbruten", "0"});
    ASSERT_TRUE(killed.waitForFinished(30000));
    ASSERT_EQ(killed.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(Entries().size(), 2) << "no temporary file left by the cut save";

    QProcess next;
    next.start(RECORD_GAME, {dir.path(), "Nästa", "0"});
    Finish(next);
    EXPECT_EQ(Entries(), QStringList{"Record.dat"});
    const std::string table = Table();
    EXPECT_EQ(table.substr(0, 9), "25 00:01 ");
    EXPECT_EQ(table.substr(19, 36), " N\xe4sta\r\n10 01:00 2001-01-01 Gammal\r\n");
}

// A copy of the game in a folder of its own, run through a link, and the
// environment it runs in: no data folder of the player's own but dir/home.
struct OwnCopy : Copies {
    QProcess copy;
    std::string Install(const std::string& folder) {
        const std::string program = folder + "/record_game";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(RECORD_GAME, program);
        ::unlink(Path("launch").c_str());
        EXPECT_EQ(::symlink(program.c_str(), Path("launch").c_str()), 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir.filePath("home"));
        environment.remove("XDG_DATA_HOME");
        copy.setProcessEnvironment(environment);
        return program;
    }
};

// The program's folder is the file system's bytes: a name that is not UTF-8
// is still a folder the game can write, and its table lies there.
TEST_F(OwnCopy, FolderWhoseNameIsNotUtf8KeepsTheTableBesideTheProgram) {
    const std::string folder = Path("Spel\xe5ret");
    Install(folder);
    copy.start(dir.filePath("launch"), {"-", "Byte", "0"});
    Finish(copy);
    EXPECT_NE(ReadFileBytes(folder + "/Record.dat", 1000).bytes.find(" Byte\r\n"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("home")));
}

// The program's folder is read-only and the data folder cannot be made:
// the message names the table's path and the first thing that failed.
TEST_F(OwnCopy, DataFolderThatCannotBeMadeIsReportedWithItsReason) {
    ::chmod(dir.path().toUtf8().constData(), 0755);
    Install(Path("readonly"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("home"));
    ::chmod(Path("readonly").c_str(), 0555);
    ::chmod(Path("home").c_str(), 0555);
    if (!StartAsPlayer(copy, {"-", "Ingen", "0"}, dir.filePath("launch")))
        GTEST_SKIP() << "cannot run the game as an ordinary player";
    const QString shown = QString::fromUtf8(Finish(copy));
    EXPECT_TRUE(shown.contains("WARNING Topplistan kunde inte sparas i filen\n" + dir.path() +
                               "/home/.local/share/Landskap/Record.dat\n(behörighet saknas).\n\n"
                               "Ingen fil har skapats, och ditt resultat är inte sparat."))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(" Ingen\r\n")) << shown.toStdString();
}

// An installed copy whose data folder's parent is a regular file: there is
// no table there to read, so it is missing, not unreadable, and the save
// fails with the reason the folder could not be made.
TEST_F(OwnCopy, DataFolderUnderARegularFileIsAMissingTableThatCannotBeSaved) {
    Install(Path("prefix/games"));
    std::filesystem::create_directories(Path("prefix/share/applications"));
    Put(Path("prefix/share/applications/se.landskap.Landskap.desktop"), "[Desktop Entry]\n");
    Put(Path("home"), "");
    copy.start(dir.filePath("launch"), {"-", "Ingen", "0"});
    const QString shown = QString::fromUtf8(Finish(copy));
    EXPECT_FALSE(shown.contains("kunde inte läsas")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("kunde inte sparas i filen\n" + dir.path() +
                               "/home/.local/share/Landskap/Record.dat\n(en del av sökvägen är inte en mapp)"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("Ingen fil har skapats")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(" Ingen\r\n")) << shown.toStdString();
}

}  // namespace
