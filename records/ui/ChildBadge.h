// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ChildProfile.h"

#include <QWidget>

class QLabel;

// The child who practises, in the top right corner of the window it stands on: its picture and its
// name, large enough to see from a chair. A click asks who practises (clicked). Hidden without a child.
class ChildBadge : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PictureSize = 64;

    explicit ChildBadge(QWidget *parent);

    void SetChild(const std::optional<ChildProfile> &child);
    QString Name() const;
    bool HasPicture() const;

Q_SIGNALS:
    void Clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Place();

    QLabel *Picture;
    QLabel *NameLabel;
};
