// SPDX-License-Identifier: GPL-3.0-or-later
// JokeInput(QWidget *parent, int templateId /* 7838 */, int jokeNumber)
#pragma once

#include "platform/TDialog.h"

class EditJoke;

// Types a new joke of up to nine lines and stores it as joke file jokeNumber in the user's data
// directory. "&Speichern" ends with 1 once the file is written; when it cannot be, when a character has no
// place in the file, or when the parent does not want an existing joke of that number replaced, the
// dialog stays open with the text. The joke count is not touched.
class JokeInput : public win::TDialog
{
    Q_OBJECT

public:
    // The field takes textLength - 1 characters.
    static constexpr int TextLength = 316;

    JokeInput(QWidget *parent, int templateId, int jokeNumber);

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    EditJoke *Edit;
    int JokeNumber;
};
