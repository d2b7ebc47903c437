// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ExerciseOutcome.h"
#include "records/Fact.h"
#include "records/FactHistory.h"

#include <QHash>
#include <QString>

class QSqlDatabase;

// The table "fact" of pimo.sqlite: per child (empty id: without a name) and fact its counts and last two
// postings, brought up to date in the transaction that writes each exercise, so that a view of a child's
// facts reads a few hundred rows however long the record is.
class FactTable
{
public:
    using Facts = QHash<Fact, FactHistory>;

    // What an answered exercise adds to a history; false when it is no posting (no fact, never answered).
    static bool Posts(const QString &text, ExerciseOutcome outcome, double seconds, const QDateTime &posedAt,
                      Fact &fact, FactHistory::Posting &posting);

    // Files one exercise in the caller's transaction. False when the file refused it.
    [[nodiscard]] static bool Post(QSqlDatabase &db, const QString &childId, const QString &text,
                                   ExerciseOutcome outcome, double seconds, const QDateTime &posedAt);
    // Builds the table from the exercises already recorded (a file of an older version).
    [[nodiscard]] static bool Fill(QSqlDatabase &db);

    // One child's facts; false when the table could not be read.
    static bool Read(QSqlDatabase &db, const QString &childId, Facts &facts);
    // Every child's, by child id (empty: without a name).
    static bool ReadAll(QSqlDatabase &db, QHash<QString, Facts> &facts);
};
