// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"
#include "records/FactPractice.h"

#include <QString>
#include <QtPlugin>
#include <functional>
#include <optional>

class QWidget;
class RecordStore;

// The adults' windows whose libraries a start does not need (charts, printing and their OpenGL):
// "Lernstand...", "Klassen..." and the worksheets. The program reaches them only through here; they live in
// the module pimo_windows.so (app/windows), loaded when one of them is first opened. A new window that needs
// those libraries gets a function here and its code in app/windows, never a link from the program.
class AdultWindows : public win::Seam<AdultWindows>
{
public:
    virtual ~AdultWindows() = default;

    // What "Üben" on "Auf einen Blick" asked for: the series of a menu's facts not yet sure, for the child
    // chosen (empty id: without a name).
    struct PractiseRequest
    {
        FactPractice::Menu Menu;
        QString ChildId;
    };
    // "Lernstand...": childId shown first (empty: everybody); unsaved and schoolLine are the adults' lines
    // over the figures (schoolLine unset: no school configured).
    virtual std::optional<PractiseRequest> ShowProgress(RecordStore &store, const QString &childId,
                                                        const QString &unsaved,
                                                        const std::optional<QString> &schoolLine,
                                                        QWidget *parent) = 0;
    virtual void ShowClasses(QWidget *parent, std::function<void(bool)> helpUsed) = 0;
    virtual void ShowWorksheets(QWidget *parent, std::function<void(bool)> helpUsed) = 0;

    // The module's windows, or, when the module cannot be loaded, one that says so to the adult.
    static AdultWindows &real();
};

// The interface that the module implements; the version part changes with it.
#define PIMO_ADULT_WINDOWS_IID "localhost.pimo.AdultWindows/1"
Q_DECLARE_INTERFACE(AdultWindows, PIMO_ADULT_WINDOWS_IID)
