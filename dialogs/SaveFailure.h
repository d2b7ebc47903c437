// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// What a parent is told when a setting they just chose could not be written to pimo.ini (a full or
// read-only disk): the same words wherever it happens.
class SaveFailure
{
public:
    static QString Message();
    // Tells the parent unless written; returns written.
    static bool Check(bool written, QWidget *parent);
};
