// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What a teacher reads for a kind's short name: its menu and item ("Plus › Aufgaben < 10"), and the
// order of the menus. The school's figures name kinds by their short names; the texts come from the
// menus of the program, which this library does not read.
class KindTexts
{
public:
    KindTexts() = default;
    // Pairs of short name and text, in menu order.
    explicit KindTexts(const QList<std::pair<QString, QString>> &kinds);

    // A kind of a newer version keeps its short name, as nothing better is known.
    QString Text(const QString &shortName) const;
    // Sorts the short names in menu order; unknown ones after, by name.
    QStringList Sorted(QStringList shortNames) const;

private:
    QHash<QString, std::pair<int, QString>> Kinds;
};
