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
        QString Out;
        QString Err;
        int Code = 1;
    };
    const auto output = std::make_shared<Output>();
    SchoolThread thread(QThread::create([output, work] {
        QTextStream toOut(&output->Out);
        QTextStream toErr(&output->Err);
        output->Code = work(toOut, toErr);
    }));
    thread.Thread()->start();
    if (!thread.Thread()->wait(boundSeconds * 1000)) {
        (void)thread.Finish(0); // left to the end of the process
        err << QStringLiteral("Die Schul-Datenbank hat in %1 nicht geantwortet. Der Server ist "
                              "angehalten, überlastet oder nicht erreichbar; geändert wurde nichts.\n")
                   .arg(german::Duration(boundSeconds));
        return 1;
    }
    out << output->Out;
    err << output->Err;
    return output->Code;
}
