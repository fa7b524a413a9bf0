// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/arms_tip.h"

#include "arms.h"
#include "board/board_layout.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

using Picture = BoardStudy::Side::Picture;
constexpr int ArmsSize = BoardLayout::TipArmsSize;

}  // namespace

// A tool-tip window over `window`, in the tool-tip palette, with the given side left of the
// player's own side; `emptyTile` fills the picture of an empty tile.
ArmsTip::ArmsTip(QWidget* window, const QColor& emptyTile) : QFrame(window, Qt::ToolTip), emptyTile(emptyTile) {
    setObjectName(BoardLayout::TipName);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    auto* sides = new QHBoxLayout(this);
    sides->setContentsMargins(6, 6, 6, 6);
    sides->setSpacing(12);
    given = MakeSide("Given");
    own = MakeSide("");
    sides->addWidget(given.box);
    sides->addWidget(own.box);
    // Watching the board window lets the tip hide when that window stops being active.
    window->installEventFilter(this);
}

// A picture of 128 x 128 with its caption centred under it. The pictures
// are "Arms" and "GivenArms", the captions "Caption" and "GivenCaption".
ArmsTip::Side ArmsTip::MakeSide(const QString& name) {
    // The box is parented to the tip, and the picture and caption to the box, so Qt deletes them
    // all with the tip.
    Side side{new QWidget(this), nullptr, nullptr};
    auto* column = new QVBoxLayout(side.box);
    column->setContentsMargins(0, 0, 0, 0);
    side.picture = new QLabel(side.box);
    side.picture->setObjectName(name + "Arms");
    side.picture->setFixedSize(ArmsSize, ArmsSize);
    side.caption = new QLabel(side.box);
    side.caption->setObjectName(name + "Caption");
    side.caption->setAlignment(Qt::AlignHCenter);
    QFont bold = side.caption->font();
    bold.setBold(true);
    side.caption->setFont(bold);
    column->addWidget(side.picture, 0, Qt::AlignHCenter);
    column->addWidget(side.caption);
    return side;
}

void ArmsTip::ShowFor(const BoardStudy::Tip& tip, QPoint globalPos, qreal dpr) {
    // A hidden given side takes no room in the layout, so adjustSize shrinks the tip to the own
    // side alone.
    given.box->setVisible(tip.given.has_value());
    if (tip.given) {
        given.picture->setPixmap(Picture(*tip.given, dpr));
        given.caption->setText(QString::fromStdString(tip.given->caption));
    }
    own.picture->setPixmap(Picture(tip.own, dpr));
    own.caption->setText(QString::fromStdString(tip.own.caption));
    // Sized first, so MoveOnScreen keeps the tip's real width and height on the screen.
    adjustSize();
    MoveOnScreen(globalPos);
    show();
    raise();
}

const QPixmap& ArmsTip::Arms(int province, qreal dpr) {
    QPixmap& arms = rendered[province];
    // Cached per province and redrawn only when empty or drawn for another device pixel ratio, as
    // after a move to another screen; a file that cannot be opened leaves the entry as it was.
    if (arms.isNull() || arms.devicePixelRatio() != dpr) {
        QFile svg(ArmsResources().value(province));
        if (svg.open(QIODevice::ReadOnly)) arms = QPixmap::fromImage(RenderArms(svg.readAll(), dpr, ArmsSize));
    }
    return arms;
}

QPixmap ArmsTip::Picture(const BoardStudy::Side& side, qreal dpr) {
    // Any picture other than Arms is a blank square of the arms' size at `dpr`: the empty-tile
    // colour for EmptyTile, else transparent.
    if (side.picture == Picture::Arms) return Arms(side.province, dpr);
    QPixmap slot(QSize(ArmsSize, ArmsSize) * dpr);
    slot.setDevicePixelRatio(dpr);
    slot.fill(side.picture == Picture::EmptyTile ? emptyTile : Qt::transparent);
    if (side.picture == Picture::Outline) {
        QPainter painter(&slot);
        painter.setPen(QPen(palette().color(QPalette::ToolTipText), 1, Qt::DashLine));
        // The half-pixel offset lays the one-pixel pen on whole pixels, and the size less one
        // keeps the right and bottom edges inside the square.
        painter.drawRect(QRectF(0.5, 0.5, ArmsSize - 1, ArmsSize - 1));
    }
    return slot;
}

// At the given point, moved back onto the screen where it would leave it.
void ArmsTip::MoveOnScreen(QPoint globalPos) {
    QPoint at = globalPos;
    // Where the point is on no screen, the tip goes to the point unchanged.
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        const QRect room = screen->availableGeometry();
        const BoardStudy::Point kept =
            BoardStudy::KeptInside({double(at.x()), double(at.y())}, width(), height(),
                                   {double(room.x()), double(room.y()), double(room.width()), double(room.height())});
        at = QPoint(int(kept.x), int(kept.y));
    }
    move(at);
}

bool ArmsTip::eventFilter(QObject*, QEvent* event) {
    // Returning false lets the window handle every event as usual.
    if (event->type() == QEvent::WindowDeactivate) hide();
    return false;
}
