// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

FileResult QtHost::LockRecords(const std::string& path) {
    FileResult result;
    recordLock = LockFolderOf(QFile::encodeName(Text(path)).toStdString(), std::chrono::seconds(3), result);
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

void QtHost::MsgBox(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), Lines(text),
                    QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    // A fixed-width font lines the ten records up in columns.
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
        label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box.exec();
}

void QtHost::Warning(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), Lines(text),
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
