#include "disk_fixture.h"
#include "host/file_io.h"
#include "host/qt_host.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/resource.h>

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
    holder.start(RECORD_GAME, {dir.path(), "--hold", "5000"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    late.start(RECORD_GAME, {dir.path(), "Sen", "0"});
    const QString shown = QString::fromUtf8(Finish(late));
    EXPECT_TRUE(shown.contains("ett annat spel sparar sin topplista just nu")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(" Sen\r\n01 09:00 2001-01-01 Gammal")) << shown.toStdString();
    EXPECT_EQ(Table(), "01 09:00 2001-01-01 Gammal\r\n");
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

TEST(QtHostServices, RandomNumbersStayBelowOneAndTheFolderEndsInASeparator) {
    QWidget window;
    QTimer timer;
    QtHost host(window, timer);
    host.Randomize(host.Timer());
    float highest = 0;
    for (int i = 0; i < 100000; ++i) highest = std::max(highest, host.Rnd());
    EXPECT_LT(highest, 1.0f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(host.AppPath().back(), '/');
}

}  // namespace
