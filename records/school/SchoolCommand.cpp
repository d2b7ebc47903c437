// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolCommand.h"

#include "records/GermanText.h"
#include "records/school/SchoolThread.h"

#include <QThread>

#include <memory>

int SchoolCommand::Run(QTextStream &out, QTextStream &err,
                       const std::function<int(QTextStream &, QTextStream &)> &work, int boundSeconds)
{
    // The thread's own: a thread left running writes into these, never into the caller's streams.
    struct Output
    {
        QString out;
        QString err;
        int code = 1;
    };
    const auto output = std::make_shared<Output>();
    SchoolThread thread(QThread::create([output, work] {
        QTextStream toOut(&output->out);
        QTextStream toErr(&output->err);
        output->code = work(toOut, toErr);
    }));
    thread.thread()->start();
    if (!thread.thread()->wait(boundSeconds * 1000)) {
        (void)thread.finish(0); // left to the end of the process
        err << QStringLiteral("Die Schul-Datenbank hat in %1 nicht geantwortet. Der Server ist "
                              "angehalten, überlastet oder nicht erreichbar; geändert wurde nichts.\n")
                   .arg(german::Duration(boundSeconds));
        return 1;
    }
    out << output->out;
    err << output->err;
    return output->code;
}
