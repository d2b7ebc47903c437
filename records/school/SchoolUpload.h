// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/school/SchoolResult.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class QSqlError;

// One pass of the upload: the rows of the local record that no school server has confirmed yet go to the
// school database in the order they were written, a batch of series with their exercises in one
// transaction; once the server has committed a batch, its rows are marked as confirmed in the local
// record. A batch cut off at any point is sent again whole later; the server keeps each row once by its id.
// A row that cannot go (SchoolRowCheck, or refused by the server: a refused batch is halved until the row
// is found) is set aside in the local record as "nicht hochladbar" with its reason, and every other row
// goes on.
class SchoolUpload
{
public:
    // Series per transaction: small enough that a lost batch costs little, large enough for few round trips.
    static constexpr int SeriesPerBatch = 50;

    // local: the learning record (SQLite); school: an open, checked connection to the school database.
    SchoolUpload(QSqlDatabase local, QSqlDatabase school, QString computer, QString schoolClass);

    // Sends batches until nothing is pending or a batch fails; sent counts the rows the server confirmed.
    SchoolResult Run(int &sent);

private:
    struct Row
    {
        QString LocalId;
        QVariantList ServerValues; // as the server takes them
    };
    struct Batch
    {
        QList<Row> Series;
        QList<Row> Exercises;
        qsizetype Rows() const { return Series.size() + Exercises.size(); }
    };
    // Why the server refused the last batch: whether it was one of its rows (and not the connection, a
    // setting or a pause the server asks for), and the reason to set such a row aside with.
    struct Refusal
    {
        bool OfARow = false;
        QString Reason;
    };

    SchoolResult ReadBatch(Batch &batch);
    // Sends the batch; a batch the server refuses for one of its rows is halved until that row is found.
    SchoolResult Deliver(Batch batch, int &sent);
    SchoolResult Send(const Batch &batch, Refusal &refusal);
    SchoolResult Confirm(const Batch &batch);
    // Sets a column of the batch's rows in the local record, in the caller's transaction.
    bool MarkRows(const Batch &batch, const QString &column, const QString &value, QSqlError &error);
    // Marks the rows "nicht hochladbar" in the local record and tells the school how many there were.
    SchoolResult SetAside(const Batch &batch, const QString &reason);
    // Tells the school of the rows set aside so far (for the teacher's view), once.
    void ReportSetAside();
    Refusal RefusalOf(const QSqlError &error) const;

    QSqlDatabase Local;
    QSqlDatabase School;
    QString Computer;
    QString Class;
    // Series (server ids) set aside in this pass, whose exercises must follow them.
    QSet<QString> SetAsideSeries;
    qint64 Unreported = 0;
    QString LastReason;
};
