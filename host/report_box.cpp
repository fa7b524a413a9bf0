#include "host/report_box.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>

std::unique_ptr<QDialog> MakeReportBox(const std::string& text, QWidget* parent) {
    // A line of a damaged file can be megabytes long: the box shows its start.
    QStringList lines = QString::fromStdString(text).split(QLatin1String("\r\n"));
    for (QString& line : lines)
        if (line.size() > 200) line = line.left(200) + QChar(0x2026);
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                                             lines.join('\n'), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // A fixed-width font lines the ten records up in columns.
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label"))
        label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return box;
}
