// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/qt_host.h"

#include "game/deal.h"
#include "host/file_io.h"
#include "host/prompt_guard.h"
#include "host/report_box.h"
#include "records/record_file.h"

#include <QApplication>
#include <QDate>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <chrono>
#include <utility>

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

void QtHost::PlayDeals(std::uint32_t first) {
    firstDeal = first;
    title = window.windowTitle();
}

std::uint32_t QtHost::Seed() {
    return firstDeal ? *firstDeal : std::uint32_t(QTime::currentTime().msecsSinceStartOfDay());
}

void QtHost::ShowDeal(std::uint32_t deal) {
    if (firstDeal) window.setWindowTitle(title + QString::fromStdString(DealTitle(deal)));
}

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
void QtHost::LockRecords(const std::string& path, std::function<void(FileResult)> locked) {
    const FileResult made = MakeFolders(folder);
    if (!made.ok()) return locked(made);
    lockWait = {path, std::chrono::steady_clock::now() + LockPatience, std::move(locked)};
    TryLock();
}

// Another copy holds the lock only while it saves, a few milliseconds. It is
// asked again every 20 ms from the event loop, never by sleeping: the window
// keeps painting while it waits.
void QtHost::TryLock() {
    FileResult result;
    bool busy = false;
    recordLock = TryLockRecordsFolder(lockWait.path, result, &busy);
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
        // The field takes no more than a line keeps of a name, pasted or
        // typed (it counts UTF-16 units, so never more characters).
        prompt->setInputMode(QInputDialog::TextInput);
        prompt->findChild<QLineEdit*>()->setMaxLength(int(NameLimit));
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
    // The dialog is kept between games: whatever had its focus last time,
    // the name goes into the field.
    dialog.findChild<QLineEdit*>()->setFocus();
    const bool typed = [&] {
        const PromptGuard guard(dialog, promptGuard);
        return dialog.exec() == QDialog::Accepted;
    }();
    answered(typed ? dialog.textValue().toStdString() : std::string());
}

void QtHost::MsgBox(const std::string& text, std::function<void()> closed) {
    MakeReportBox(text, &window)->exec();
    closed();
}

void QtHost::Warning(const std::string& text, std::function<void()> closed) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), WarningText(text),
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
