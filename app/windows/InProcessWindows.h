// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AdultWindows.h"

// The adults' windows themselves, as the module shows them and as the tests use them in their own process.
class InProcessWindows : public AdultWindows
{
public:
    std::optional<PractiseRequest> ShowProgress(RecordStore &store, const QString &childId,
                                                const QString &unsaved,
                                                const std::optional<QString> &schoolLine,
                                                QWidget *parent) override;
    void ShowClasses(QWidget *parent, std::function<void(bool)> helpUsed) override;
    void ShowWorksheets(QWidget *parent, std::function<void(bool)> helpUsed) override;
};
