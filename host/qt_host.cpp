#include "host/qt_host.h"

#include "host/file_io.h"
#include "host/report_box.h"

#include <QApplication>
#include <QDate>
#include <QInputDialog>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <bit>
#include <cerrno>
#include <chrono>
#include <thread>

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A warning names a path, whose folders may be written in a right-to-left
// script: the left-to-right mark in front keeps each line left to right.
QString WarningText(const std::string& text) {
    QStringList lines = Text(text).split('\n');
    for (QString& line : lines) line.prepend(QChar(0x200E));
    return lines.join('\n');
}

}  // namespace

// Decided once, so every game end reads and writes the same file.
QtHost::QtHost(QWidget& window, QTimer& tidtagare, const std::string& programFolder)
    : window(window), tidtagare(tidtagare), folder(RecordFolder(programFolder)) {}

// The folder's bytes, UTF-8 or not: the game only appends "Record.dat" and
// hands the path back to the calls below.
std::string QtHost::AppPath() { return folder.ends_with('/') ? folder : folder + '/'; }

char QtHost::PathSeparator() { return '/'; }

float QtHost::Timer() { return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f; }

void QtHost::Randomize(float seed) { generator.seed(std::bit_cast<std::uint32_t>(seed)); }

// 24 random bits over 2^24: every value is a float strictly below 1, where a
// float distribution can round up to 1.0.
float QtHost::Rnd() { return float(generator() >> 8) / float(1 << 24); }

Date QtHost::Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

FileContents QtHost::ReadFile(const std::string& path, std::size_t limit) { return ReadFileBytes(path, limit); }

FileResult QtHost::WriteFile(const std::string& path, const std::string& bytes) {
    return WriteFileAtomically(path, bytes);
}

// The data folder is made here, when a table is first saved in it, so a
// failure to make it is told with the reason, in the save's message.
// Another copy of the game holds the lock only while it saves: a few
// milliseconds, so tries for some seconds are plenty.
FileResult QtHost::LockRecords(const std::string& path) {
    FileResult result = MakeFolders(folder);
    if (!result.ok()) return result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while ((recordLock = TryLockRecordsFolder(path, result)) < 0 && result.reason == SwedishReason(EWOULDBLOCK) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return result;
}

void QtHost::UnlockRecords() {
    UnlockFolder(recordLock);
    recordLock = -1;
}

std::string QtHost::InputBox(const std::string& prompt, const std::string& title) {
    QInputDialog dialog(&window);
    dialog.setWindowTitle(Text(title));
    dialog.setLabelText(Text(prompt));
    dialog.setOkButtonText("OK");
    dialog.setCancelButtonText("Avbryt");
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

void QtHost::MsgBox(const std::string& text) { MakeReportBox(text, &window)->exec(); }

void QtHost::Warning(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), WarningText(text),
                    QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Enabling a running timer leaves its rhythm alone, as a Start during a
// game does.
void QtHost::EnableTimer(bool on) {
    if (!on) tidtagare.stop();
    else if (!tidtagare.isActive()) tidtagare.start();
}

void QtHost::End() {
    window.close();
    QCoreApplication::quit();
}
