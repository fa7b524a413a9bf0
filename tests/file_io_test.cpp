#include "disk_fixture.h"
#include "host/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

TEST_F(Files, WriteReplacesTheFileAndReadsBackWithABound) {
    const std::string path = Path("Record.dat");
    Put(path, "old\r\n");
    ASSERT_TRUE(WriteFileAtomically(path, "new\r\n").ok());
    const FileContents back = ReadFileBytes(path, 3);
    EXPECT_TRUE(back.ok());
    EXPECT_EQ(back.bytes, "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Record.dat"});
    EXPECT_EQ(ReadFileBytes(Path("none"), 10).status, FileResult::Status::Missing);
}

TEST_F(Files, FailuresAreReportedInSwedishAndLeaveTheOldFile) {
    const std::string path = Path("Record.dat");
    Put(path, "kept\r\n");
    Put(Path("plain"), "");
    const FileResult underFile = WriteFileAtomically(Path("plain") + "/Record.dat", "x");
    EXPECT_EQ(underFile.status, FileResult::Status::Failed);
    EXPECT_EQ(underFile.reason, "en del av sökvägen är inte en mapp");

    const std::string gone = Path("gone") + "/Record.dat";
    EXPECT_EQ(WriteFileAtomically(gone, "x").reason, "filen eller mappen finns inte");
    FileResult lock;
    EXPECT_EQ(TryLockRecordsFolder(gone, lock), -1);
    EXPECT_EQ(lock.reason, "filen eller mappen finns inte");

    QDir(dir.path()).mkdir("folder");
    const FileContents folder = ReadFileBytes(Path("folder"), 10);
    EXPECT_EQ(folder.status, FileResult::Status::Failed);
    EXPECT_EQ(folder.reason, "det är en mapp och inte en fil");
    EXPECT_FALSE(WriteFileAtomically(Path("folder"), "x").ok());

    EXPECT_EQ(ReadFileBytes(path, 100).bytes, "kept\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary left behind
}

TEST_F(Files, FailureMidWriteLeavesTheOldFileWhole) {
    // A real short write: the file size limit stops the temporary file at
    // 16 bytes, as a full disk would.
    const std::string path = Path("Record.dat");
    Put(path, "old table\r\n");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const rlimit tiny{16, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    const FileResult result = WriteFileAtomically(path, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(result.reason, "filen blir för stor");
    EXPECT_EQ(ReadFileBytes(path, 100).bytes, "old table\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Record.dat"});
}

TEST_F(Files, BrokenLinkReadsAsNoFileAndIsReplacedByTheTable) {
    const std::string path = Path("Record.dat");
    ASSERT_TRUE(QFile::link(dir.path() + "/nowhere/Record.dat", QString::fromStdString(path)));
    EXPECT_EQ(ReadFileBytes(path, 100).status, FileResult::Status::Missing);
    EXPECT_TRUE(WriteFileAtomically(path, "new\r\n").ok());
    EXPECT_FALSE(QFileInfo(QString::fromStdString(path)).isSymLink());
    EXPECT_EQ(ReadFileBytes(path, 100).bytes, "new\r\n");
}

}  // namespace
