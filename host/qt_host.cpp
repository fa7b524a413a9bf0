// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/qt_host.h"

#include "board/board_texts.h"
#include "game/deal.h"
#include "host/board_scale.h"
#include "host/prompt_guard.h"
#include "host/report_box.h"
#include "records/record_file.h"

#include <QApplication>
#include <QDate>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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
    : window(window), tidtagare(tidtagare), records(window, RecordFolder(programFolder)) {}

std::uint32_t QtHost::TimeOfDay() { return std::uint32_t(QTime::currentTime().msecsSinceStartOfDay()); }

Date QtHost::Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

RecordStore& QtHost::Store() { return records; }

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
        // Qt moves the focus to a pressed button before any event filter
        // sees the press, so the guard that drops it comes too late: the
        // double click that made the last pairing would leave the focus on
        // OK, and the name typed next would go nowhere. The buttons take the
        // focus from Tab alone; a click still answers.
        for (QPushButton* button : prompt->findChildren<QPushButton*>()) button->setFocusPolicy(Qt::TabFocus);
        prompt->ensurePolished();
        prompt->adjustSize();
        prompt->winId();  // its native window too
    }
    return *prompt;
}

void QtHost::InputBox(const std::string& text, const std::string& title, std::function<void(std::string)> answered) {
    QInputDialog& dialog = Prompt();
    dialog.setWindowTitle(Text(title));
    dialog.setLabelText(Text(text));
    dialog.setTextValue({});
    BoardScale::GrowWithBoard(dialog, boardScale());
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
    const auto box = MakeReportBox(text, &window);
    BoardScale::GrowWithBoard(*box, boardScale());
    box->exec();
    closed();
}

void QtHost::Warning(const std::string& text, std::function<void()> closed) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), WarningText(text), QMessageBox::Ok,
                    &window);
    box.setTextFormat(Qt::PlainText);
    BoardScale::GrowWithBoard(box, boardScale());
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
