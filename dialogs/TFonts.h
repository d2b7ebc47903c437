// SPDX-License-Identifier: GPL-3.0-or-later
// TFonts(QWidget *parent, int templateId /* 3098 */, std::function<void(bool)> helpUsed)
#pragma once

#include "platform/TDialog.h"
#include "settings/Keys.h"

#include <QString>
#include <QStringList>

#include <functional>

// The faces of the three kinds of text in [Fonts]: exercises ("Aufgabe"), praise texts ("Lob") and jokes
// ("Witze"). Double-click or "Setzen" gives the selected installed face to the kind shown in the combo
// box; the choice lives in the dialog until OK writes the three keys and ends with 1. "Abbruch" writes
// nothing. A face that is not installed is shown and written back unchanged.
class TFonts : public win::TDialog
{
    Q_OBJECT

public:
    // No more installed faces than this are offered.
    static constexpr int MaxFaces = 1000;

    // helpUsed receives the result of every help call, for the application's record that help is open.
    TFonts(QWidget *parent, int templateId, std::function<void(bool)> helpUsed);

    // The installed families the list offers, in the font database's order: at most MaxFaces, and only
    // those whose names the readers of [Fonts] take whole.
    static QStringList InstalledFaces();

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    // A kind of text: its name in the combo box, where the dialog keeps its face, and its key.
    struct Kind
    {
        const char *Name;
        QString TFonts::*Font;
        const settings::TextKey *Key;
    };
    static const Kind Kinds[3];
    // Compared exactly, case and all; null for a name that is no kind.
    static const Kind *KindNamed(const QString &name);

    void AssignFont();
    void ShowKind();
    void CmHelp();

    std::function<void(bool)> HelpUsed;
    QString ExerciseFont;
    QString PraiseFont;
    QString JokeFont;
};
