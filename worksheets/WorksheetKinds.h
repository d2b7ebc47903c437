// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/ExerciseKinds.h"

#include <QList>
#include <QString>

#include <utility>
#include <vector>

// The exercise kinds a sheet can be made of: every kind that a menu of the main window offers, in the
// order of the menus, so that a kind added to a menu appears here by itself.
class WorksheetKinds
{
public:
    struct Entry
    {
        const ExerciseKind *Kind;
        QString Menu; // the menu's title without its mnemonic: "Plus"
        QString Text; // the item's text without its leading blank: "Aufgaben < 6"
    };

    static std::vector<Entry> All();
    // "Plus › Aufgaben < 10": where the kind stands in the menus. The one name of a kind in every list,
    // view, export and field: the progress view, the class view and its CSV, the plans, the sheet's kinds.
    static QString MenuName(const Entry &entry);
    // Each kind's short name with its MenuName, in menu order.
    static QList<std::pair<QString, QString>> MenuNames();
    // What the limit field of a kind is called: "Reihe" for a times-table row, "Zahl" for a divisor, else
    // "Grenze" (with its mnemonic and colon).
    static QString LimitLabel(const ExerciseKind &kind);
    // A file name from a sheet's title: "Einmaleins mit 7" becomes "Einmaleins-mit-7.pdf"; nothing a file
    // system or a shell would read as more than a name.
    static QString FileName(const QString &title);
    // The title of the kind's series; a typed limit is part of it ("Plusaufgaben bis 21").
    static QString Title(const ExerciseKind &kind, qint16 limit);
};
