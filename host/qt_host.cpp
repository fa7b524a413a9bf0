#include "host/qt_host.h"

#include "host/file_io.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <bit>
#include <cstring>
#include <utility>

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The message box keeps its lines apart with "\n"; the game writes CR LF.
// A line of a damaged file can be megabytes long: the box shows its start.
QString Lines(const std::string& text) {
    QStringList lines = Text(text).split(QLatin1String("\r\n"));
    for (QString& line : lines)
        if (line.size() > 200) line = line.left(200) + QChar(0x2026);
    return lines.join('\n');
}

// The records stay beside the program wherever its folder can be written (a
// portable copy, the build tree). An installed copy, in a folder the player
// cannot write, keeps them in the player's own data folder instead.
QString RecordFolder() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(programFolder).isWritable()) return programFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

}  // namespace

// Decided once, so every game end reads and writes the same file.
QtHost::QtHost(QWidget& window, QTimer& tidtagare)
    : window(window), tidtagare(tidtagare), folder(RecordFolder().toStdString()) {}

std::string QtHost::AppPath() {
    QString dir = QDir::toNativeSeparators(QString::fromStdString(folder));
    if (!dir.endsWith(QDir::separator())) dir += QDir::separator();
    return dir.toStdString();
}

char QtHost::PathSeparator() { return QDir::separator().toLatin1(); }

float QtHost::Timer() { return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f; }

void QtHost::Randomize(float seed) { generator.seed(std::bit_cast<std::uint32_t>(seed)); }

// 24 random bits over 2^24: every value is a float strictly below 1, where a
// float distribution can round up to 1.0.
float QtHost::Rnd() { return float(generator() >> 8) / float(1 << 24); }

Date QtHost::Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

FileContents QtHost::ReadFile(const std::string& path, std::size_t limit) {
    return ReadFileBytes(QFile::encodeName(Text(path)).toStdString(), limit);
}

FileResult QtHost::WriteFile(const std::string& path, const std::string& bytes) {
    return WriteFileAtomically(QFile::encodeName(Text(path)).toStdString(), bytes);
}

void QtHost::LockRecords(const std::string& path, std::function<void(FileResult)> locked) {
    lockWait = {QFile::encodeName(Text(path)).toStdString(), std::chrono::steady_clock::now() + LockPatience,
                std::move(locked)};
    TryLock();
}

// Another copy that holds the lock is asked again every 20 ms from the event
// loop, never by sleeping: the window keeps painting while it waits.
void QtHost::TryLock() {
    FileResult result;
    bool busy = false;
    recordLock = TryLockFolderOf(lockWait.path, result, busy);
    if (busy && std::chrono::steady_clock::now() < lockWait.deadline) {
        QTimer::singleShot(20, &window, [this] { TryLock(); });
        return;
    }
    std::exchange(lockWait.locked, {})(result);
}

void QtHost::UnlockRecords() {
    UnlockFolder(recordLock);
    recordLock = -1;
}

// Making the name prompt loads the platform's fonts, tens of milliseconds.
// It is made in the first game's idle time, so the last pairing opens it at
// once, and kept for the games after.
QInputDialog& QtHost::Prompt() {
    if (!prompt) {
        prompt = new QInputDialog(&window);
        prompt->setOkButtonText("OK");
        prompt->setCancelButtonText("Avbryt");
        prompt->ensurePolished();
        prompt->adjustSize();
        prompt->winId();  // its native window too
    }
    return *prompt;
}

void QtHost::InputBox(const std::string& text, const std::string& title,
                      std::function<void(std::string)> answered) {
    QInputDialog& dialog = Prompt();
    dialog.setWindowTitle(Text(title));
    dialog.setLabelText(Text(text));
    dialog.setTextValue({});
    const bool typed = dialog.exec() == QDialog::Accepted;
    answered(typed ? dialog.textValue().toStdString() : std::string());
}

void QtHost::MsgBox(const std::string& text, std::function<void()> closed) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), Lines(text),
                    QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    // A fixed-width font lines the ten records up in columns.
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
        label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box.exec();
    closed();
}

void QtHost::Warning(const std::string& text, std::function<void()> closed) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), Lines(text),
                    QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    closed();
}

// Qt posts a widget's repaint at low priority, behind every other waiting
// event, timers' included. Work posted at the same low priority after it
// runs once what the current event changed is on screen.
void QtHost::Defer(std::function<void()> work) {
    struct Later : QObject {
        std::function<void()> work;
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User) return QObject::event(e);
            std::exchange(work, {})();
            deleteLater();
            return true;
        }
    };
    auto* later = new Later;
    later->work = std::move(work);
    later->setParent(&window);  // never runs on a window that is gone
    QCoreApplication::postEvent(later, new QEvent(QEvent::User), Qt::LowEventPriority);
}

// Enabling a running timer leaves its rhythm alone, as a Start during a
// game does.
void QtHost::EnableTimer(bool on) {
    if (!on) tidtagare.stop();
    else if (!tidtagare.isActive()) tidtagare.start();
    // Once the start of a game is on screen: the prompt comes at its end.
    if (on && !prompt) Defer([this] { Prompt(); });
}

void QtHost::End() {
    window.close();
    QCoreApplication::quit();
}
