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
    SchoolResult run(int &sent);

private:
    struct Row
    {
        QString localId;
        QVariantList values; // as the server takes them
    };
    struct Batch
    {
        QList<Row> series;
        QList<Row> exercises;
        qsizetype rows() const { return series.size() + exercises.size(); }
    };
    // Why the server refused the last batch: whether it was one of its rows (and not the connection, a
    // setting or a pause the server asks for), and the reason to set such a row aside with.
    struct Refusal
    {
        bool ofARow = false;
        QString reason;
    };

    SchoolResult readBatch(Batch &batch);
    // Sends the batch; a batch the server refuses for one of its rows is halved until that row is found.
    SchoolResult deliver(Batch batch, int &sent);
    SchoolResult send(const Batch &batch, Refusal &refusal);
    SchoolResult confirm(const Batch &batch);
    // Sets a column of the batch's rows in the local record, in the caller's transaction.
    bool markRows(const Batch &batch, const QString &column, const QString &value, QSqlError &error);
    // Marks the rows "nicht hochladbar" in the local record and tells the school how many there were.
    SchoolResult setAside(const Batch &batch, const QString &reason);
    // Tells the school of the rows set aside so far (for the teacher's view), once.
    void reportSetAside();
    Refusal refusalOf(const QSqlError &error) const;

    QSqlDatabase local_;
    QSqlDatabase school_;
    QString computer_;
    QString class_;
    // Series (server ids) set aside in this pass, whose exercises must follow them.
    QSet<QString> setAsideSeries_;
    qint64 unreported_ = 0;
    QString lastReason_;
};
