// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>

// The buttons under an adult's window, left to right, going on in a new row when the window is narrower
// than they are together (a small screen at a large zoom): none is cut, none leaves the window. How high
// a button is stays the program's style's (win::TouchStyle).
class ButtonFlow : public QLayout
{
public:
    explicit ButtonFlow(QWidget *parent = nullptr);
    ~ButtonFlow() override;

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
    int Arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> Items;
};
