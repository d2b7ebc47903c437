// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>

// The buttons under an adult's window, left to right, going on in a new row when the window is narrower
// than they are together (a small screen at a large zoom): none is cut, none leaves the window. Every
// button in it is at least KeyHeight high.
class ButtonFlow : public QLayout
{
public:
    // The smallest key of the program, for a finger on a touch screen as for a mouse.
    static constexpr int KeyHeight = 36;

    explicit ButtonFlow(QWidget *parent = nullptr);
    ~ButtonFlow() override;

    // A button, or a widget holding buttons (a QDialogButtonBox): each of its buttons gets KeyHeight.
    void addButtons(QWidget *widget);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in rect (or only measures, when place is false); the height used.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> items_;
};
