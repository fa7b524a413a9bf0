#pragma once

#include <QPushButton>
#include <QWidget>

// A label drawn in the board's caption font: transparent, its text at the top
// left in its palette's text colour, whole pixels at any screen ratio. It is
// no QLabel: a QLabel's text wakes the platform's accessibility bridge when
// it is set, before the window is even shown. Screen readers take it for
// static text all the same.
class CaptionLabel : public QWidget {
    Q_OBJECT

public:
    CaptionLabel(const QString& text, QWidget* parent);
    const QString& Text() const { return text; }
    void SetText(const QString& text);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text;
};

// A push button of the platform's style with its caption in the board's
// caption font, centred. The caption is kept here, not as the button's text,
// for the same reason as a CaptionLabel's.
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent);
    const QString& Caption() const { return caption; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption;
};
