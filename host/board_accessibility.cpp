// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/board_accessibility.h"

#include "host/board_widget.h"
#include "host/picture_box.h"
#include "pixel_art/board_art.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

QPointer<QWidget> underFrame;

// The children a reader meets, in reading order: not the pictures that let
// every click through (the lamps, the focus frame). Tiles 1 to 24 are made
// after the other controls; each control array is listed where its first
// member stands, in index order.
QList<QWidget*> ReadChildren(const QWidget* parent) {
    struct Child {
        QWidget* widget;
        qsizetype arrayAt;  // where the first member of its array stands
        int index;
    };
    std::vector<Child> read;
    QStringList arrays;
    for (QObject* object : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow() || widget->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
        const QString array = widget->objectName().section('(', 0, 0);
        if (!arrays.contains(array)) arrays.append(array);
        read.push_back({widget, arrays.indexOf(array), widget->property("Index").toInt()});
    }
    std::stable_sort(read.begin(), read.end(), [](const Child& a, const Child& b) {
        return std::pair(a.arrayAt, a.index) < std::pair(b.arrayAt, b.index);
    });
    QList<QWidget*> children;
    for (const Child& child : read) children.append(child.widget);
    return children;
}

class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override { return Pressable() ? QAccessible::Button : QAccessible::Client; }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Pressable()) {
            state.focusable = true;
            state.focused = widget() == underFrame;
        }
        return state;
    }

    QStringList actionNames() const override { return Pressable() ? QStringList{pressAction()} : QStringList(); }

    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        if (auto* button = qobject_cast<QAbstractButton*>(widget())) button->click();
        else if (auto* box = qobject_cast<PictureBox*>(widget()); box && box->clicked) box->clicked();
    }

    int childCount() const override { return int(ReadChildren(widget()).size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = ReadChildren(widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(ReadChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    // A picture box takes clicks once it has a handler; the background
    // picture never does.
    bool Pressable() const {
        if (auto* box = qobject_cast<PictureBox*>(widget())) return bool(box->clicked);
        return qobject_cast<QAbstractButton*>(widget()) != nullptr;
    }
};

// The window: a frame named by its title, as screen readers expect of a
// window (a plain widget would be a nameless filler), and described by the
// instructions in the blue panel, which are pixels of the background
// picture and so nothing a reader could read there.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Window) {}
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Description) return QAccessibleWidget::text(kind);
        QStringList lines;
        for (const char* line : BoardArt::PanelLines) lines << QString::fromUtf8(line);
        return lines.join(' ');
    }
};

QAccessibleInterface* BoardControls(const QString& className, QObject* object) {
    if (className == QLatin1String("PictureBox") || className == QLatin1String("CaptionButton"))
        return new ControlAccessible(static_cast<QWidget*>(object));
    // Asked of the object, not of the class name: Qt asks once for each
    // class up the chain, and the board's own name would come first if it
    // ever had a meta-object.
    if (auto* board = dynamic_cast<BoardWidget*>(object)) return new BoardAccessible(board);
    return nullptr;
}

}  // namespace

void BoardAccessibility::Install() {
    static const bool installed = (QAccessible::installFactory(BoardControls), true);
    (void)installed;
}

void BoardAccessibility::FocusMoved(QWidget* control) {
    underFrame = control;
    QAccessibleEvent event(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
