#include "host/qt_host.h"
#include "host/report_box.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The report's label, the one that shows the table.
QLabel* TableLabel(const QDialog& box) {
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text().contains("2003-01-15")) return label;
    return nullptr;
}

// Which character cells of a row of the report hold ink, as the screen
// shows it: the fixed-width font puts character k of a row laid out left to
// right in cell k.
std::string Cells(QLabel& label, int row, int cells) {
    const QImage shot = label.grab(label.contentsRect()).toImage();
    const QFontMetricsF metrics(label.font());
    const double width = metrics.horizontalAdvance('0'), height = metrics.lineSpacing();
    std::string marks;
    for (int k = 0; k < cells; ++k) {
        bool ink = false;
        for (int x = int((k + 0.25) * width); x < int((k + 0.75) * width); ++x)
            for (int y = int(row * height) + 1; y < int((row + 1) * height) - 1; ++y)
                ink = ink || qGray(shot.pixel(x, y)) < 128;
        marks += ink ? '#' : '.';
    }
    return marks;
}

// Ten lines, one row each, laid out left to right with the score first,
// whatever script a name is written in; a long line ends in "…".
TEST(ReportBox, EveryLineIsOneRowLeftToRightScoreFirst) {
    const std::string text = "25 00:10 2003-01-15 שלום עליכם\r\n24 00:20 2003-01-15 " + std::string(5000, 'x') +
                             "\r\n23 00:30 2003-01-15 مرحبا\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    const auto box = MakeReportBox(text, nullptr);
    box->show();
    QLabel* label = TableLabel(*box);
    ASSERT_NE(label, nullptr);
    const QFontMetrics metrics(label->font());
    EXPECT_LT(label->height(), 11 * metrics.lineSpacing()) << "a line took more than one row";
    EXPECT_LT(box->width(), metrics.horizontalAdvance(QString(100, '0')));
    EXPECT_TRUE(label->text().split('\n').value(1).endsWith(QChar(0x2026)));
    // The score, a space, the time: in that order from the left. (Further
    // on, glyphs from a fallback font may drift off the cells.)
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Cells(*label, row, 8), "##.#####") << row;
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
