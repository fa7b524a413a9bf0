// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_layout.h"
#include "board/board_navigator.h"
#include "board/board_study.h"
#include "game/board_window.h"
#include "picture_set.h"

#include <QAccessible>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <vector>

class ArmsTip;
class Backdrop;
class BoardPictures;
class CaptionLabel;
class FocusFrame;
class Landskap;
class PictureBox;
class QPushButton;
class QTimer;

// The window Landskap: the background picture Target and every control on
// it, at the positions of the board's design. Each widget's objectName is its
// control name: "Target", "Shower(7)", "Etikett(12)", "Lamp(3)", "Start",
// "ExitMe", "TimeShow", "TimeShowlbl", "Finish", "Finishlbl", "Info",
// "Infolbl", "Poäng", "Pointlbl", "Rätt", "Rättlbl", and the timer
// "Tidtagare". Arrays also carry their index in the property "Index".
class BoardWidget : public QWidget, public BoardWindow {
public:
    BoardWidget();

    // Clicks and ticks go to these procedures; the widget decides no rule.
    void Attach(Landskap& game);
    // The board's pictures, made for some ratio of device pixels to a design
    // pixel: at any other the board makes its own, for the scale it is drawn at.
    void UsePictures(PictureSet set);
    QTimer& Tidtagare() { return *timer; }

    // The board fills the window as BoardFit says, centred, with the row
    // below it when it has one. A window of SizeAt(scale) holds the board and
    // its row at that scale exactly; the row adds Rows() design pixels.
    QSize SizeAt(double scale) const;
    int Rows() const;
    double PictureRatio() const;            // device pixels to a design pixel, as drawn now
    double Scale() const { return scale; }  // logical pixels to a design pixel
    // Lays the board out for the window's size. Every resize does; Qt tells
    // a window not yet shown of its size only as it shows it.
    void FitBoard();
    // The deal the class plays, "giv 7", in the row below the board.
    void ShowDealNote(const QString& text);

    void setVisible(bool visible) override;

    void PlaceTile(int tile, int x, int y) override;
    void ShowArms(int tile, int province) override;
    void SetLamp(int label, bool green) override;
    void SetCaption(Caption caption, const std::string& text) override;
    void SetNames(const std::array<std::string, 25>& names) override;
    void AllowStudy(bool allowed) override;
    void SetAnswer(int label, Answer answer) override;
    void ShowDeal(std::uint32_t deal) override;

protected:
    // Keyboard play: Tab and Shift+Tab move between the tiles, the names and
    // the two buttons, arrows move within them, Enter or Space clicks. Between
    // games a name's tooltip shows beside it while the keyboard is on it, until
    // Escape.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tooltips with the arms on the name labels, between games only.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPictures();
    void Follow(const BoardNavigator::Reply& reply);
    QWidget* Control(BoardNavigator::Control control) const;
    void ShowArmsTip(int label, QPoint globalPos);
    void HideArmsTip();
    void Describe(int label);
    void Speak(QWidget* control, QAccessible::Text kind, const QString& text);

    void MakeNameLabels();
    void MakeButtons();
    void MakeCaptions();
    void MakeTile(int tile);
    CaptionLabel* MakeLabel(const char* name, const char* text, const BoardLayout::Box& at, const QColor& colour);

    BoardPictures* pictures;
    double scale = 1;
    QPoint origin;                 // the board's corner in the window
    CaptionLabel* deal = nullptr;  // in the row below the board, if it has one
    QColor tileColour;             // the background picture's colour at (1, 1)
    Landskap* game = nullptr;
    PictureBox* target;
    QTimer* timer;
    std::array<PictureBox*, 25> tiles{};
    std::array<PictureBox*, 25> labels{};
    std::array<PictureBox*, 25> lamps{};
    BoardStudy study;  // the names, and the answers of the game just played
    std::array<bool, 25> lampGreen{};
    std::array<int, 25> tileArms;
    std::map<Caption, CaptionLabel*> captions;
    std::array<QPushButton*, 2> buttons{};
    BoardNavigator keys;
    FocusFrame* focusFrame = nullptr;
    ArmsTip* armsTip = nullptr;         // made at the first tooltip
    Backdrop* clockBackdrop = nullptr;  // under TimeShow
    struct Spoken {
        QWidget* control;
        QAccessible::Text kind;
        QString text;
    };
    std::vector<Spoken> unspoken;  // screen reader texts waiting for the window to show
    bool shown = false;            // ever
};
