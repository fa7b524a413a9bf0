// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/board_widget.h"

#include "game/landskap.h"
#include "host/arms_tip.h"
#include "host/board_accessibility.h"
#include "host/caption_button.h"
#include "host/caption_label.h"
#include "host/focus_frame.h"
#include "host/picture_box.h"

#include <algorithm>

#include <QHelpEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {

const QColor Yellow(255, 255, 0);
const QColor DesignTileColour(0, 192, 192);

QPoint NameLabelAt(int k) { return k < 13 ? QPoint(220, 3 + 20 * k) : QPoint(390, 3 + 20 * (k - 13)); }

}  // namespace

BoardWidget::BoardWidget() {
    tileArms.fill(-1);
    setObjectName("Landskap");
    setWindowTitle("Finn 25 landskap på kortaste tid");
    setFixedSize(568, 400);

    // Target is two pixels wider than the window; its last columns are never seen.
    target = new PictureBox(this, "Target", QRect(0, 0, 570, 400));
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
    timer->setObjectName("Tidtagare");
    timer->setInterval(1000);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this] {
        if (game) game->Tidtagare_Timer();
    });
}

void BoardWidget::MakeNameLabels() {
    for (int k = 0; k < 25; ++k) {
        labels[k] = new PictureBox(target, "Etikett", k, QRect(NameLabelAt(k), QSize(160, 18)));
        labels[k]->clicked = [this, k] {
            if (game) game->Etikett_Click(k);
        };
        labels[k]->installEventFilter(this);
    }
    // Made after the labels, so each lamp lies above its label; it takes no
    // clicks, and a click on it reaches the label underneath.
    for (int k = 0; k < 25; ++k) {
        lamps[k] = new PictureBox(target, "Lamp", k, QRect(NameLabelAt(k) + QPoint(7, 4), QSize(10, 10)));
        lamps[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void BoardWidget::MakeButtons() {
    const struct { const char* name; const char* caption; int x; } design[] = {
        {"Start", "Start", 390}, {"ExitMe", "Avsluta", 501}};
    for (int b = 0; b < 2; ++b) {
        buttons[b] = new CaptionButton(design[b].caption, target);
        buttons[b]->setObjectName(design[b].name);
        buttons[b]->setGeometry(design[b].x, 244, 49, 25);
        buttons[b]->setFocusPolicy(Qt::NoFocus);  // the board keeps the keyboard
        Speak(buttons[b], QAccessible::Name, design[b].caption);
    }
    Speak(buttons[0], QAccessible::Description, "Börja ett nytt spel");
    Speak(buttons[1], QAccessible::Description, "Avsluta spelet");
    connect(buttons[0], &QPushButton::clicked, this, [this] {
        if (game) game->Start_Click();
    });
    connect(buttons[1], &QPushButton::clicked, this, [this] {
        if (game) game->ExitMe_Click();
    });
}

void BoardWidget::MakeCaptions() {
    const QColor plain;  // no colour of its own: the platform's label text colour
    const QSize fit;     // sized to its text
    MakeLabel("TimeShowlbl", "Tidvisning", {4, 304}, fit, plain);
    captions[Caption::TimeShow] = MakeLabel("TimeShow", "00:00:00", {4, 320}, {49, 17}, Yellow);
    // The clock's text changes every second of a game.
    clockBackdrop = new Backdrop(captions[Caption::TimeShow]);
    MakeLabel("Finishlbl", "Sluttid", {64, 304}, fit, plain)->hide();
    captions[Caption::Finish] = MakeLabel("Finish", "00:00:00", {66, 320}, fit, Yellow);
    MakeLabel("Infolbl", "Info", {122, 304}, fit, plain);
    captions[Caption::Info] = MakeLabel("Info", "0", {122, 320}, {25, 17}, Yellow);
    MakeLabel("Pointlbl", "Poäng", {4, 344}, {41, 17}, plain);
    captions[Caption::Poäng] = MakeLabel("Poäng", "0", {4, 368}, fit, Yellow);
    MakeLabel("Rättlbl", "Antal rätt", {64, 344}, fit, Qt::black);
    captions[Caption::Rätt] = MakeLabel("Rätt", "0", {64, 368}, fit, Yellow);
    // A screen reader hears what each value is, then the value: "Tid: 01:15".
    const std::pair<Caption, const char*> spoken[] = {{Caption::TimeShow, "Tid"}, {Caption::Finish, "Sluttid"},
        {Caption::Info, "Antal försök"}, {Caption::Poäng, "Poäng"}, {Caption::Rätt, "Antal rätt"}};
    for (const auto& [caption, name] : spoken) {
        captions[caption]->setProperty("spokenName", QString::fromUtf8(name));
        SetCaption(caption, captions[caption]->Text().toStdString());
    }
}

// A transparent label with its text at the top left. An invalid size means
// the label is sized to its text, and stays so when the text changes.
CaptionLabel* BoardWidget::MakeLabel(const char* name, const QString& text, QPoint at, QSize size,
                               const QColor& colour) {
    auto* label = new CaptionLabel(text, target);
    label->setObjectName(QString::fromUtf8(name));
    label->setProperty("autoSize", !size.isValid());
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    label->move(at);
    if (size.isValid()) label->resize(size);
    else label->adjustSize();
    return label;
}

// Tile 0 is part of the window from the start; the others come with the
// layout, as copies of it.
void BoardWidget::MakeTile(int tile) {
    tiles[tile] = new PictureBox(target, "Shower", tile, QRect(0, 0, 32, 32));
    tiles[tile]->SetBackground(DesignTileColour);
    // By its number only: a screen reader must not give the answer away.
    Speak(tiles[tile], QAccessible::Name, QString("Ruta %1").arg(tile + 1));
    tiles[tile]->clicked = [this, tile] {
        if (game) game->Shower_Click(tile);
    };
    tiles[tile]->hide();
}

void BoardWidget::Attach(Landskap& g) { game = &g; }

void BoardWidget::UsePictures(PictureSet set) {
    pictures = std::move(set);
    target->SetPicture(pictures.background);
    clockBackdrop->SetPicture(pictures.background);
    // The colour of the background picture at (1, 1).
    const int one = int(pictures.background.devicePixelRatio());
    tileColour = pictures.background.pixelColor(one, one);
    for (int k = 0; k < 25; ++k) {
        labels[k]->SetPicture(pictures.labels[k]);
        SetLamp(k, lampGreen[k]);
        if (!tiles[k]) continue;
        if (!tiles[k]->isHidden()) tiles[k]->SetBackground(tileColour);
        ShowArms(k, tileArms[k]);
    }
}

void BoardWidget::PlaceTile(int tile, int x, int y) {
    if (!tiles[tile]) MakeTile(tile);
    tiles[tile]->setGeometry(x, y, 32, 32);
    if (tileColour.isValid()) tiles[tile]->SetBackground(tileColour);
    tiles[tile]->show();
}

void BoardWidget::ShowArms(int tile, int province) {
    tileArms[tile] = province;
    if (province >= 0 && !pictures.armsMade) {
        pictures.arms = BuildArmsPictures(pictures.ratio);
        pictures.armsMade = true;
    }
    tiles[tile]->SetPicture(province < 0 ? QImage() : pictures.arms[province]);
}


void BoardWidget::SetLamp(int label, bool green) {
    lampGreen[label] = green;
    Describe(label);
    lamps[label]->SetPicture(pictures.lamps[green]);
}

// Between games a name tells a screen reader what its tooltip tells, during
// a game only its lamp.
void BoardWidget::Describe(int label) {
    const QString answer = QString::fromStdString(AnswerText(answers[label], names));
    Speak(labels[label], QAccessible::Description,
          !answer.isEmpty() ? answer : lampGreen[label] ? "Grön lampa" : "");
}

void BoardWidget::SetCaption(Caption caption, const std::string& text) {
    CaptionLabel* label = captions.at(caption);
    label->SetText(QString::fromStdString(text));
    if (label->property("autoSize").toBool()) label->adjustSize();
    Speak(label, QAccessible::Name, label->property("spokenName").toString() + ": " + label->Text());
}

void BoardWidget::SetNames(const std::array<std::string, 25>& provinces) {
    names = provinces;
    for (int k = 0; k < 25; ++k) Speak(labels[k], QAccessible::Name, QString::fromStdString(names[k]));
}

void BoardWidget::AllowStudy(bool allowed) {
    studyAllowed = allowed;
    if (!allowed) HideArmsTip();
}

void BoardWidget::SetAnswer(int label, Answer answer) {
    answers[label] = answer;
    Describe(label);
}

bool BoardWidget::focusNextPrevChild(bool next) {
    place = BoardKeys::Tab(place, next);
    ShowFocus();
    return true;
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left: MoveCursor(-1, 0); break;
    case Qt::Key_Right: MoveCursor(1, 0); break;
    case Qt::Key_Up: MoveCursor(0, -1); break;
    case Qt::Key_Down: MoveCursor(0, 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: Activate(); break;
    case Qt::Key_Escape: HideArmsTip(); break;
    default: QWidget::keyPressEvent(event);
    }
}

void BoardWidget::MoveCursor(int dx, int dy) {
    if (place < 0) place = Tiles;  // the first arrow only shows where the keyboard is
    else cursor[place] = BoardKeys::Move(place, cursor[place], dx, dy);
    ShowFocus();
}

QWidget* BoardWidget::Focused() const {
    switch (place) {
    case Tiles: return tiles[cursor[Tiles]];
    case Names: return labels[cursor[Names]];
    case Buttons: return buttons[cursor[Buttons]];
    default: return nullptr;
    }
}

void BoardWidget::ShowFocus() {
    QWidget* control = Focused();
    if (!control) return;
    focusFrame->Surround(control->geometry());
    BoardAccessibility::FocusMoved(control);
    // Between games the keyboard studies a name as the pointer does, with
    // the tip beside the name.
    if (place == Names && studyAllowed)
        ShowArmsTip(cursor[Names], control->mapToGlobal(QPoint(control->width() + 8, 0)));
    else HideArmsTip();
}

// The same path as a click: the control's own click handler.
void BoardWidget::Activate() {
    if (place == Tiles) tiles[cursor[Tiles]]->clicked();
    if (place == Names) labels[cursor[Names]]->clicked();
    if (place == Buttons) buttons[cursor[Buttons]]->click();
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
    if (studyAllowed) ShowArmsTip(k, static_cast<QHelpEvent*>(event)->globalPos() + QPoint(16, 16));
    else HideArmsTip();
    return true;
}

void BoardWidget::ShowArmsTip(int label, QPoint globalPos) {
    // Made when first asked for: most games never show one.
    if (!armsTip) armsTip = new ArmsTip(this, tileColour.isValid() ? tileColour : DesignTileColour);
    armsTip->ShowFor(label, answers[label], names, globalPos, devicePixelRatioF());
}

void BoardWidget::HideArmsTip() {
    if (armsTip) armsTip->hide();
}
