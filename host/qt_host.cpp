#include "host/qt_host.h"

#include "host/file_io.h"
#include "host/report_box.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QStandardPaths>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>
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

// The records stay beside the program wherever its folder can be written (a
// portable copy, the build tree). An installed copy, in a folder the player
// cannot write, keeps them in the player's own data folder instead.
QString RecordFolder(const QString& programFolder) {
    if (QFileInfo(programFolder).isWritable()) return programFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

}  // namespace

std::string ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

// Decided once, so every game end reads and writes the same file.
QtHost::QtHost(QWidget& window, QTimer& tidtagare, const std::string& programFolder)
    : window(window), tidtagare(tidtagare), folder(RecordFolder(Text(programFolder)).toStdString()) {}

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

// Another copy of the game holds the lock only while it saves: a few
// milliseconds, so a few tries seconds apart are plenty.
FileResult QtHost::LockRecords(const std::string& path) {
    const std::string file = QFile::encodeName(Text(path)).toStdString();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    FileResult result;
    while ((recordLock = TryLockRecordsFolder(file, result)) < 0 && result.reason == SwedishReason(EWOULDBLOCK) &&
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
