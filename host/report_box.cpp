// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/report_box.h"

#include "board/board_texts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Room for a record line with a name of forty-odd characters.
constexpr int Columns = 64;

// Each line on one row of at most `Columns` columns, a longer one cut with
// "…". The left-to-right mark in front makes the row left to right, score
// first, even when the first letters in it are Hebrew or Arabic; the name
// keeps its own direction.
QString Rows(const std::string& text, const QFontMetrics& metrics) {
    QStringList rows;
    const int width = metrics.horizontalAdvance(QString(Columns, '0'));
    for (const std::string& line : BoardTexts::DialogLines(text))
        rows.append(metrics.elidedText(QChar(0x200E) + QString::fromStdString(line), Qt::ElideRight, width));
    return rows.join('\n');
}

}  // namespace

// Not a QMessageBox: it wraps a long line, and lays out a line that begins,
// after the digits, in a right-to-left script from the right.
std::unique_ptr<QDialog> MakeReportBox(const std::string& text, QWidget* parent) {
    auto box = std::make_unique<QDialog>(parent);
    box->setWindowTitle(QCoreApplication::applicationName());
    auto* label = new QLabel(box.get());
    // A fixed-width font lines the ten records up in columns.
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(Rows(text, label->fontMetrics()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box.get());
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
    auto* layout = new QVBoxLayout(box.get());
    layout->addWidget(label);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return box;
}
