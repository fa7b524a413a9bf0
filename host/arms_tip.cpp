// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/arms_tip.h"

#include "arms.h"

#include <QFile>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>

ArmsTip::ArmsTip() : QFrame(nullptr, Qt::ToolTip) {
    setObjectName("ArmsTip");
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    picture = new QLabel(this);
    picture->setFixedSize(128, 128);
    caption = new QLabel(this);
    caption->setAlignment(Qt::AlignHCenter);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(picture);
    layout->addWidget(caption);
}

void ArmsTip::ShowFor(int province, const QString& name, QPoint globalPos, qreal dpr) {
    QPixmap& arms = rendered[province];
    if (arms.isNull() || arms.devicePixelRatio() != dpr) {
        QFile svg(ArmsResources().value(province));
        if (svg.open(QIODevice::ReadOnly)) arms = QPixmap::fromImage(RenderArms(svg.readAll(), dpr, 128));
    }
    picture->setPixmap(arms);
    caption->setText(name);
    adjustSize();
    move(globalPos + QPoint(16, 16));
    show();
    raise();
}
