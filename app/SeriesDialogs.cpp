// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SeriesDialogs.h"

#include "exercises/core/ExerciseKinds.h"
#include "exercises/ui/LearEqualDialog.h"
#include "exercises/ui/Learn2LDialog.h"
#include "exercises/ui/LearnDialog.h"
#include "exercises/ui/SeriesExtras.h"
#include "platform/DeviceImage.h"
#include "platform/ScreenMetrics.h"
#include "platform/TDC.h"
#include "platform/TDialog.h"
#include "resources/ResourceIds.h"
#include "settings/Profile.h"

#include <QImage>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString SeriesPicture = QStringLiteral("pimo.bmp");

// The steps from next on, each on its own turn of the event loop once it has nothing else to do.
void runWhenIdle(QObject &owner, std::shared_ptr<const std::vector<std::function<void()>>> steps,
                 std::size_t next)
{
    if (next >= steps->size())
        return;
    QTimer::singleShot(0, &owner, [&owner, steps, next] {
        (*steps)[next]();
        runWhenIdle(owner, steps, next + 1);
    });
}

} // namespace

void SeriesDialogs::PrepareFirst(QWidget &parent)
{
    // Most series have one line, and the comparison draws in the same font; the two-line series sizes its
    // smaller font on the face loaded here. The picture is left to the first series: decoded, it adds
    // about 0.8 MB, more than the whole start may add to a bare window's memory.
    const auto steps =
        std::make_shared<const std::vector<std::function<void()>>>(std::vector<std::function<void()>>{
            [] { LearnDialog::LineFont(Exercise::Line::One); },
            [&parent] {
                // Drawn as the board draws it, on an image of the parent's screen: the stretched face and its
                // glyphs at that screen's ratio.
                QImage board = win::DeviceImage::For(parent, QSize(1, 1));
                win::TDC dc(board);
                dc.SelectFont(LearnDialog::LineFont(Exercise::Line::One));
                dc.TextOut(0, 0, QStringLiteral("0123456789+-=?"));
            },
            [] { win::TDialog::MeasureFont(res::IDD_SERIES); },
        });
    runWhenIdle(parent, steps, 0);
}

SeriesDialogs::~SeriesDialogs()
{
    for (const Dialog &dialog : Dialogs)
        delete dialog.Series.data();
}

SeriesDialogs::Build SeriesDialogs::Now(Exercise::Line line, Inits *settings, QWidget *parent)
{
    using settings::Profile;
    namespace key = settings::key;
    const win::ScreenMetrics::Values screen = win::ScreenMetrics::current();
    Build build;
    build.Line = line;
    build.ExerciseFont = Profile::Read(key::ExerciseFont);
    build.Red = Profile::Read(key::Red);
    build.Green = Profile::Read(key::Green);
    build.Blue = Profile::Read(key::Blue);
    build.Pad = Profile::Read(key::NumberPad) != 0;
    build.Progress = Profile::Read(key::Progress) != 0;
    build.ReadAloud = Profile::Read(key::ReadAloud) != 0;
    build.Child = Profile::ActiveChild();
    build.Screen = QSize(screen.width, screen.height);
    build.Available = win::ScreenMetrics::available();
    build.Ratio = parent ? parent->devicePixelRatioF() : 1;
    build.Settings = settings;
    build.Parent = parent;
    return build;
}

LearnDialog *SeriesDialogs::Make(const ExerciseKind &kind, qint16 limit, qint16 count, Inits *settings,
                                 QWidget *parent)
{
    switch (kind.Series()) {
    case Exercise::Line::Comparison:
        return new LearEqualDialog(SeriesPicture, kind.Title, limit, count, kind.Generator, settings, parent,
                                   res::IDD_COMPARISON);
    case Exercise::Line::Two:
        return new Learn2LDialog(SeriesPicture, kind.Title, limit, count, kind.Generator, settings, parent,
                                 res::IDD_SERIES);
    case Exercise::Line::One:
        break;
    }
    return new LearnDialog(SeriesPicture, kind.Title, limit, count, kind.Generator, settings, parent,
                           res::IDD_SERIES);
}

LearnDialog &SeriesDialogs::Open(const ExerciseKind &kind, qint16 limit, qint16 count, Inits *settings,
                                 QWidget *parent)
{
    const Build now = Now(kind.Series(), settings, parent);
    const auto kept = std::find_if(Dialogs.begin(), Dialogs.end(), [&now](const Dialog &dialog) {
        return dialog.With == now && dialog.Series && !dialog.Series->isVisible();
    });
    if (kept != Dialogs.end()) {
        Dialog reused = *kept;
        Dialogs.erase(kept);
        reused.Series->Restart(kind.Title, limit, count, kind.Generator);
        reused.Extras->Follow(reused.Series->Series());
        Keep(reused);
        return *Dialogs.front().Series;
    }
    Dialog made{now, Make(kind, limit, count, settings, parent), nullptr};
    LearnDialog *series = made.Series.data();
    // Pad, progress, reading aloud and the line for screen readers, as [Extras] says; owned by the dialog.
    made.Extras = new SeriesExtras(
        *series, series->Series(), kind.Series(), [series](QChar key) { series->Input(key); },
        series->GetLineTop());
    Keep(made);
    return *series;
}

void SeriesDialogs::Keep(Dialog dialog)
{
    Dialogs.insert(Dialogs.begin(), std::move(dialog));
    // Gone with their parent meanwhile.
    std::erase_if(Dialogs, [](const Dialog &kept) { return !kept.Series; });
    for (auto old = Dialogs.end(); Dialogs.size() > Kept && old != Dialogs.begin();) {
        --old;
        if (!old->Series->isVisible()) {
            delete old->Series.data();
            old = Dialogs.erase(old);
        }
    }
}
