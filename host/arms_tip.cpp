// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/arms_tip.h"

#include "arms.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Kind = BoardWindow::Answer::Kind;
constexpr int ArmsSize = 128;

}  // namespace

ArmsTip::ArmsTip(QWidget* window, const QColor& emptyTile)
    : QFrame(window, Qt::ToolTip), emptyTile(emptyTile) {
    setObjectName("ArmsTip");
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
    window->installEventFilter(this);
}

// A picture of 128 x 128 with its caption centred under it. The pictures
// are "Arms" and "GivenArms", the captions "Caption" and "GivenCaption".
ArmsTip::Side ArmsTip::MakeSide(const QString& name) {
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

void ArmsTip::ShowFor(int label, const BoardWindow::Answer& answer, const std::array<std::string, 25>& names,
                      QPoint globalPos, qreal dpr) {
    const bool wrong = answer.kind != Kind::None && answer.kind != Kind::Right;
    given.box->setVisible(wrong);
    if (wrong) {
        given.picture->setPixmap(Given(answer, dpr));
        given.caption->setText(QString::fromStdString(AnswerText(answer, names)));
    }
    own.picture->setPixmap(Arms(label, dpr));
    own.caption->setText(QString::fromStdString(answer.kind == Kind::None ? names[label]
                                                : wrong ? "Rätt: " + names[label]
                                                        : AnswerText(answer, names)));
    adjustSize();
    MoveOnScreen(globalPos);
    show();
    raise();
}

const QPixmap& ArmsTip::Arms(int province, qreal dpr) {
    QPixmap& arms = rendered[province];
    if (arms.isNull() || arms.devicePixelRatio() != dpr) {
        QFile svg(ArmsResources().value(province));
        if (svg.open(QIODevice::ReadOnly))
            arms = QPixmap::fromImage(RenderArms(svg.readAll(), dpr, ArmsSize));
    }
    return arms;
}

// The arms the player gave the name; a picked tile as the board showed it,
// an empty square in its colour; for a name never chosen an empty outline.
QPixmap ArmsTip::Given(const BoardWindow::Answer& answer, qreal dpr) {
    if (answer.kind == Kind::Wrong) return Arms(answer.given, dpr);
    QPixmap slot(QSize(ArmsSize, ArmsSize) * dpr);
    slot.setDevicePixelRatio(dpr);
    slot.fill(answer.kind == Kind::EmptyTile ? emptyTile : Qt::transparent);
    if (answer.kind == Kind::NotChosen) {
        QPainter painter(&slot);
        painter.setPen(QPen(palette().color(QPalette::ToolTipText), 1, Qt::DashLine));
        painter.drawRect(QRectF(0.5, 0.5, ArmsSize - 1, ArmsSize - 1));
    }
    return slot;
}

// At the given point, moved back onto the screen where it would leave it.
void ArmsTip::MoveOnScreen(QPoint globalPos) {
    QRect tip(globalPos, size());
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        const QRect room = screen->availableGeometry();
        tip.moveRight(std::min(tip.right(), room.right()));
        tip.moveBottom(std::min(tip.bottom(), room.bottom()));
    }
    move(tip.topLeft());
}

bool ArmsTip::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) hide();
    return false;
}
