// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/board_widget.h"

#include "board/board_fit.h"
#include "board/board_texts.h"
#include "game/landskap.h"
#include "host/arms_tip.h"
#include "host/board_accessibility.h"
#include "host/board_pictures.h"
#include "host/board_scale.h"
#include "host/caption_button.h"
#include "host/caption_label.h"
#include "host/focus_frame.h"
#include "host/picture_box.h"

#include <algorithm>
#include <cmath>

#include <QHelpEvent>
#include <QKeyEvent>
#include <QTimer>

using namespace BoardLayout;

namespace {

const QColor Yellow(255, 255, 0);
const QColor DesignTileColour(0, 192, 192);

// A ratio a hair from a whole number is that number: the arms prerendered
// at ratio 1 and 2 are looked up by it.
double Snapped(double ratio) { return std::abs(ratio - std::round(ratio)) < 1e-6 ? std::round(ratio) : ratio; }

}  // namespace

BoardWidget::BoardWidget() {
    tileArms.fill(-1);
    pictures = new BoardPictures(this, [this] { ShowPictures(); });
    setObjectName(WindowName);
    setWindowTitle(BoardTexts::WindowTitle);
    resize(WindowWidth, WindowHeight);

    target = new PictureBox(this, BackgroundName, {0, 0, BackgroundWidth, WindowHeight});
    MakeTile(0);
    MakeNameLabels();
    MakeButtons();
    MakeCaptions();
    focusFrame = new FocusFrame(target);
    setFocusPolicy(Qt::StrongFocus);
    BoardAccessibility::Install();
    // The arms tooltips are for study: they show also when the window is
    // not the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    timer = new QTimer(this);
    timer->setObjectName(TimerName);
    timer->setInterval(1000);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this] {
        if (game) game->Tidtagare_Timer();
    });
}

void BoardWidget::MakeNameLabels() {
    for (int k = 0; k < 25; ++k) {
        labels[k] = new PictureBox(target, NameArray, k, NameLabelBox(k));
        labels[k]->clicked = [this, k] {
            if (game) game->Etikett_Click(k);
        };
        labels[k]->installEventFilter(this);
    }
    // Made after the labels, so each lamp lies above its label; it takes no
    // clicks, and a click on it reaches the label underneath.
    for (int k = 0; k < 25; ++k) {
        lamps[k] = new PictureBox(target, LampArray, k, LampBox(k));
        lamps[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void BoardWidget::MakeButtons() {
    for (int b = 0; b < 2; ++b) {
        buttons[b] = new CaptionButton(Buttons[b].caption, target);
        buttons[b]->setObjectName(Buttons[b].id);
        BoardScale::Place(*buttons[b], ButtonBox(b), scale);
        buttons[b]->setFocusPolicy(Qt::NoFocus);  // the board keeps the keyboard
        Speak(buttons[b], QAccessible::Name, Buttons[b].caption);
        Speak(buttons[b], QAccessible::Description, Buttons[b].description);
    }
    connect(buttons[0], &QPushButton::clicked, this, [this] {
        if (game) game->Start_Click();
    });
    connect(buttons[1], &QPushButton::clicked, this, [this] {
        if (game) game->ExitMe_Click();
    });
}

void BoardWidget::MakeCaptions() {
    const QColor plain;  // no colour of its own: the platform's label text colour
    for (const auto& [caption, heading, value] : Captions) {
        CaptionLabel* shown =
            MakeLabel(heading.id, heading.text, heading.at, heading.black ? QColor(Qt::black) : plain);
        if (!heading.shown) shown->hide();
        captions[caption] = MakeLabel(value.id, value.first, value.at, Yellow);
        SetCaption(caption, value.first);
    }
    // The clock's text changes every second of a game.
    clockBackdrop = new Backdrop(captions[Caption::TimeShow]);
}

// A transparent label with its text at the top left. A width of 0 means the
// label is sized to its text, and stays so when the text changes.
CaptionLabel* BoardWidget::MakeLabel(const char* name, const char* text, const Box& at, const QColor& colour) {
    auto* label = new CaptionLabel(QString::fromUtf8(text), target);
    label->setObjectName(QString::fromUtf8(name));
    label->setProperty("autoSize", at.width == 0);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    if (at.width != 0) BoardScale::Place(*label, at, scale);
    else BoardScale::PlaceSizedToText(*label, {at.x, at.y}, scale);
    return label;
}

// Tile 0 is part of the window from the start; the others come with the
// layout, as copies of it.
void BoardWidget::MakeTile(int tile) {
    tiles[tile] = new PictureBox(target, TileArray, tile, TileBox({0, 0}));
    tiles[tile]->SetBackground(DesignTileColour);
    Speak(tiles[tile], QAccessible::Name, QString::fromStdString(BoardTexts::TileName(tile)));
    tiles[tile]->clicked = [this, tile] {
        if (game) game->Shower_Click(tile);
    };
    tiles[tile]->hide();
}

void BoardWidget::Attach(Landskap& g) { game = &g; }

void BoardWidget::UsePictures(PictureSet set) {
    pictures->Use(std::move(set));
    pictures->DrawnAt(PictureRatio(), study.Names());
}

void BoardWidget::ShowPictures() {
    const PictureSet& set = pictures->Set();
    target->SetPicture(set.background);
    clockBackdrop->SetPicture(set.background);
    // The colour of the background picture at (1, 1).
    const int one = int(set.background.devicePixelRatio());
    tileColour = set.background.pixelColor(one, one);
    for (int k = 0; k < 25; ++k) {
        labels[k]->SetPicture(set.labels[k]);
        SetLamp(k, lampGreen[k]);
        if (!tiles[k]) continue;
        if (!tiles[k]->isHidden()) tiles[k]->SetBackground(tileColour);
        ShowArms(k, tileArms[k]);
    }
}

void BoardWidget::PlaceTile(int tile, int x, int y) {
    if (!tiles[tile]) MakeTile(tile);
    BoardScale::Place(*tiles[tile], TileBox({x, y}), scale);
    if (tileColour.isValid()) tiles[tile]->SetBackground(tileColour);
    tiles[tile]->show();
}

void BoardWidget::ShowArms(int tile, int province) {
    tileArms[tile] = province;
    tiles[tile]->SetPicture(province < 0 ? QImage() : pictures->Arms(province));
}

void BoardWidget::SetLamp(int label, bool green) {
    lampGreen[label] = green;
    Describe(label);
    lamps[label]->SetPicture(pictures->Set().lamps[green]);
}

void BoardWidget::Describe(int label) {
    Speak(labels[label], QAccessible::Description, QString::fromStdString(study.Description(label, lampGreen[label])));
}

void BoardWidget::SetCaption(Caption caption, const std::string& text) {
    CaptionLabel* label = captions.at(caption);
    label->SetText(QString::fromStdString(text));
    if (label->property("autoSize").toBool()) {
        const Box at = BoardScale::DesignBox(*label);
        BoardScale::PlaceSizedToText(*label, {at.x, at.y}, scale);
    }
    const auto design = std::find_if(std::begin(Captions), std::end(Captions),
                                     [caption](const auto& c) { return c.caption == caption; });
    Speak(label, QAccessible::Name, QString::fromStdString(BoardTexts::SpokenCaption(design->value.spoken, text)));
}

void BoardWidget::SetNames(const std::array<std::string, 25>& provinces) {
    study.SetNames(provinces);
    for (int k = 0; k < 25; ++k) Speak(labels[k], QAccessible::Name, QString::fromStdString(provinces[k]));
}

void BoardWidget::AllowStudy(bool allowed) {
    study.Allow(allowed);
    if (!allowed) HideArmsTip();
}

void BoardWidget::SetAnswer(int label, Answer answer) {
    study.SetAnswer(label, answer);
    Describe(label);
}

bool BoardWidget::focusNextPrevChild(bool next) {
    Follow(keys.Press(next ? BoardNavigator::Key::Tab : BoardNavigator::Key::BackTab, study.Allowed(),
                      armsTip && armsTip->isVisible()));
    return true;
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    using Key = BoardNavigator::Key;
    const std::pair<int, Key> portable[] = {{Qt::Key_Left, Key::Left},       {Qt::Key_Right, Key::Right},
                                            {Qt::Key_Up, Key::Up},           {Qt::Key_Down, Key::Down},
                                            {Qt::Key_Return, Key::Activate}, {Qt::Key_Enter, Key::Activate},
                                            {Qt::Key_Space, Key::Activate},  {Qt::Key_Escape, Key::Escape}};
    const auto key = std::find_if(std::begin(portable), std::end(portable),
                                  [event](const auto& k) { return k.first == event->key(); });
    if (key == std::end(portable)) return QWidget::keyPressEvent(event);
    Follow(keys.Press(key->second, study.Allowed(), armsTip && armsTip->isVisible()));
}

QWidget* BoardWidget::Control(BoardNavigator::Control control) const {
    switch (control.kind) {
    case BoardNavigator::Kind::Tile: return tiles[control.index];
    case BoardNavigator::Kind::Name: return labels[control.index];
    case BoardNavigator::Kind::Button: return buttons[control.index];
    }
    return nullptr;
}

void BoardWidget::Follow(const BoardNavigator::Reply& reply) {
    if (reply.focus) {
        QWidget* control = Control(*reply.focus);
        if (!control) return;
        focusFrame->Surround(*control);
        BoardAccessibility::FocusMoved(control);
        if (reply.tip == BoardNavigator::Tip::BesideName) {
            const QPoint name = control->mapToGlobal(QPoint(0, 0));
            const BoardStudy::Point at = BoardStudy::BesideName(name.x() + control->width(), name.y());
            ShowArmsTip(reply.focus->index, QPoint(int(at.x), int(at.y)));
        }
    }
    if (reply.tip == BoardNavigator::Tip::Hide) HideArmsTip();
    // The same path as a click: the control's own click handler.
    if (reply.click) {
        if (reply.click->kind == BoardNavigator::Kind::Button) buttons[reply.click->index]->click();
        else if (auto* box = static_cast<PictureBox*>(Control(*reply.click)); box && box->clicked) box->clicked();
    }
}

// Texts for a screen reader. Giving Qt the first one wakes the platform's
// accessibility bridge, which takes milliseconds; until the window is on its
// way to the screen they are only noted.
void BoardWidget::Speak(QWidget* control, QAccessible::Text kind, const QString& text) {
    if (!shown) {
        unspoken.push_back({control, kind, text});
        return;
    }
    if (kind == QAccessible::Name) control->setAccessibleName(text);
    else control->setAccessibleDescription(text);
}

// Qt shows a window's controls, and tells the accessibility bridge of each,
// before it hands the window to the screen. The first time, the window goes
// first and its controls follow in the same turn of the event loop, before
// any paint: the first picture has them all.
void BoardWidget::setVisible(bool visible) {
    if (!visible || shown) {
        QWidget::setVisible(visible);
        return;
    }
    const bool controls = !target->isHidden();
    target->hide();
    QWidget::setVisible(true);
    target->setVisible(controls);
    shown = true;
    for (const auto& [control, kind, text] : unspoken) Speak(control, kind, text);
    unspoken.clear();
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress) HideArmsTip();
    if (event->type() != QEvent::ToolTip) return QWidget::eventFilter(watched, event);
    const int k = watched->property("Index").toInt();
    const QPoint pointer = static_cast<QHelpEvent*>(event)->globalPos();
    if (const auto at = study.AtPointer(k, {double(pointer.x()), double(pointer.y())}))
        ShowArmsTip(k, QPoint(int(at->x), int(at->y)));
    else HideArmsTip();
    return true;
}

void BoardWidget::ShowArmsTip(int label, QPoint globalPos) {
    // Made when first asked for: most games never show one.
    if (!armsTip) armsTip = new ArmsTip(this, tileColour.isValid() ? tileColour : DesignTileColour);
    BoardScale::GrowWithBoard(*armsTip, scale);
    armsTip->ShowFor(study.For(label), globalPos, devicePixelRatioF());
}

void BoardWidget::HideArmsTip() {
    if (armsTip) armsTip->hide();
}

int BoardWidget::Rows() const { return deal ? RowHeight : 0; }

QSize BoardWidget::SizeAt(double s) const { return BoardScale::Covering(WindowWidth, WindowHeight + Rows(), s); }

double BoardWidget::PictureRatio() const { return Snapped(scale * devicePixelRatioF()); }

void BoardWidget::resizeEvent(QResizeEvent*) { FitBoard(); }

void BoardWidget::FitBoard() {
    const double rows = WindowHeight + Rows();
    scale = BoardFit::Scale(width(), height() * WindowHeight / rows, devicePixelRatioF());
    origin = QPoint(std::max(0, int(std::lround((width() - WindowWidth * scale) / 2))),
                    std::max(0, int(std::lround((height() - rows * scale) / 2))));
    BoardScale::PlaceBoard(*target, scale, origin);
    if (deal) BoardScale::Place(*deal, BoardScale::DesignBox(*deal), scale, origin);
    pictures->DrawnAt(PictureRatio(), study.Names());
}

void BoardWidget::ShowDeal(std::uint32_t deal) {
    setWindowTitle(QString::fromStdString(BoardTexts::WindowTitle + BoardTexts::DealTitle(deal)));
    ShowDealNote(QString::fromStdString(BoardTexts::DealShown(deal)));
}

void BoardWidget::ShowDealNote(const QString& text) {
    const bool first = !deal;
    if (first) {
        deal = new CaptionLabel(text, this);
        deal->setObjectName(DealName);
    }
    deal->SetText(text);
    BoardScale::PlaceSizedToText(*deal, DealAt, scale, origin);
    deal->show();
    // Before the window shows, it grows by the row; once it is on screen, the
    // board makes room for it.
    if (first && !isVisible()) resize(SizeAt(scale));
    else if (first) FitBoard();
}
