// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ResultsExport.h"

#include "app/CommandLine.h"
#include "records/ChildProfiles.h"
#include "records/CsvExport.h"
#include "records/RecordStore.h"

#include <QCoreApplication>
#include <QTextStream>

int ResultsExport::Run(const QString &file, const QString &childName)
{
    // Qt SQL needs an application object; a core one needs no display.
    int argc = 1;
    char name[] = "pimo";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pimo"));

    RecordFilter filter = RecordFilter::All();
    if (!childName.isEmpty()) {
        // A child of that name now, else the rows stored under that name (of a child deleted since).
        const std::optional<ChildProfile> child = ChildProfiles::ByName(childName);
        filter = child ? RecordFilter::ChildId(child->Id) : RecordFilter::ChildName(childName);
    }
    RecordStore store(RecordStore::DefaultPath(), RecordStore::Access::ReadOnly);
    if (const win::WriteFailure error = CsvExport::Write(store, filter, file)) {
        QTextStream err(stderr);
        return CommandLine::Say(err, *error, 1);
    }
    return 0;
}
