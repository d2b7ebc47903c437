// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/school/SchoolResult.h"

#include <QSqlDatabase>
#include <QString>

// One pass of the upload: the rows of the local record that no school server has confirmed yet go to the
// school database in the order they were written, a batch of series with their exercises in one
// transaction; once the server has committed a batch, its rows are marked as confirmed in the local
// record. A batch cut off at any point is sent again whole later; the server keeps each row once by its id.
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
    struct Batch;
    SchoolResult readBatch(Batch &batch);
    SchoolResult send(const Batch &batch);
    SchoolResult confirm(const Batch &batch);

    QSqlDatabase local_;
    QSqlDatabase school_;
    QString computer_;
    QString class_;
};
