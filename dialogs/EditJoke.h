// SPDX-License-Identifier: GPL-3.0-or-later
// EditJoke(QWidget *parent, int textLength)
#pragma once

#include "platform/TFont.h"

#include <QPlainTextEdit>
#include <QStringList>

// The joke field: a fixed-pitch multi-line edit that wraps at word boundaries and never scrolls. It takes
// no more text than it shows (the nine lines of 34 characters of a joke file) and at most textLength - 1
// characters; a change beyond that is taken back whole, so what is shown is what will be saved.
class EditJoke : public QPlainTextEdit
{
    Q_OBJECT

public:
    EditJoke(QWidget *parent, int textLength);

    // The field's own lines as it shows them: a line that word wrap breaks counts as two.
    QStringList Lines() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Layout
    {
        QStringList ScreenLines;
        qreal Height = 0;
    };
    Layout LaidOut() const;
    // Runs one change of the user's and takes it back when the text no longer fits.
    template <class Change> void Guarded(Change change);
    bool Fits() const;
    void Restore(const QString &before, int anchor, int position);

    win::TFont Font;
    int MaxChars;
    bool Guarding = false;
};
