// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExerciseCommands.h"

#include "app/pimoApp.h"
#include "dialogs/EqualDialog.h"
#include "exercises/LearEqualDialog.h"
#include "exercises/Learn2LDialog.h"
#include "exercises/LearnDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/TDecoratedFrame.h"
#include "platform/sound.h"

#include <memory>

namespace {

constexpr int kSeriesTemplate = 3030;
constexpr int kComparisonTemplate = 4444;
constexpr int kLimitTemplate = 3100;
constexpr qint16 kLimitPreset = 21;
const QString SeriesPicture = QStringLiteral("pimo.bmp");
using S = ExerciseCommands::Series;
constexpr qint16 Asked = ExerciseCommands::AskedLimit;

} // namespace

const std::array<ExerciseCommands::Kind, 34> ExerciseCommands::Kinds = {{
    // "&Plus"
    {5034, 3314, 6, 2, S::Learn},
    {5033, 3315, 10, 2, S::Learn},
    {5032, 3316, Asked, 2, S::Learn},
    {5031, 3317, 10, 3, S::Learn},
    {5030, 3318, 20, 3, S::Learn},
    {5029, 3319, Asked, 3, S::Learn},
    {5028, 3320, 100, 17, S::Learn2L},
    {5027, 3321, 100, 15, S::Learn2L},
    {5026, 3322, 10, 4, S::Learn},
    {5025, 3323, 20, 4, S::Learn},
    {5024, 3324, Asked, 4, S::Learn},
    {5023, 3325, 0, 5, S::Learn},
    {5022, 3326, 10, 6, S::Learn},
    {5021, 3327, 100, 19, S::Learn2L},
    // "&Minus"
    {5020, 3300, 6, 8, S::Learn},
    {5019, 3301, 10, 8, S::Learn},
    {5018, 3302, Asked, 8, S::Learn},
    {5017, 3303, 10, 9, S::Learn},
    {5016, 3304, 20, 9, S::Learn},
    {5012, 3305, Asked, 9, S::Learn},
    {5013, 3306, 10, 10, S::Learn},
    {5014, 3307, 20, 10, S::Learn},
    {5015, 3308, Asked, 10, S::Learn},
    {5011, 3309, 100, 18, S::Learn2L},
    {5010, 3310, 100, 16, S::Learn2L},
    {5009, 3311, 100, 11, S::Learn},
    {5008, 3312, 100, 12, S::Learn},
    {5007, 3313, 100, 20, S::Learn2L},
    // "&Vergleiche"
    {5006, 3328, 10, 21, S::LearEqual},
    {5005, 3329, 20, 21, S::LearEqual},
    {5004, 3330, 10, 22, S::LearEqual},
    {5003, 3331, 100, 21, S::LearEqual},
    {5002, 3332, 100, 23, S::LearEqual},
    {5001, 3333, 100, 24, S::LearEqual},
}};

ExerciseCommands::ExerciseCommands(pimoApp &app) : App(app)
{
    for (const Kind &kind : Kinds)
        App.BindCommand(kind.command, [this, &kind] { CmExercise(kind); });
}

void ExerciseCommands::CmExercise(const Kind &kind)
{
    win::TDecoratedFrame *frame = App.GetMainWindow();
    frame->CheckMenuItem(kind.command, true);
    if (kind.limit != AskedLimit) {
        RunSeries(kind, kind.limit);
    } else {
        qint16 limit = kLimitPreset;
        qint16 flag = 1;
        {
            EqualDialog query(frame, limit, flag, kLimitTemplate);
            query.Execute();
        }
        if (flag == 1 && limit != 0) {
            // Below its smallest limit a generator finds no exercise at all.
            const qint16 smallest = LearnDialog::SmallestLimit(kind.generator);
            if (limit < smallest)
                win::MessageBox(frame, QStringLiteral("Die Grenze muss mindestens %1 sein.").arg(smallest));
            else
                RunSeries(kind, limit);
        }
    }
    win::sndPlaySound(QStringLiteral("RingIn"), win::SND_ASYNC);
}

void ExerciseCommands::RunSeries(const Kind &kind, qint16 limit)
{
    const qint16 count = App.GetExerciseCount();
    Inits *settings = App.GetSettings();
    QWidget *parent = App.GetMainWindow();
    std::unique_ptr<LearnDialog> series;
    switch (kind.series) {
    case Series::Learn:
        series = std::make_unique<LearnDialog>(SeriesPicture, kind.title, limit, count, kind.generator,
                                               settings, parent, kSeriesTemplate);
        break;
    case Series::LearEqual:
        series = std::make_unique<LearEqualDialog>(SeriesPicture, kind.title, limit, count, kind.generator,
                                                   settings, parent, kComparisonTemplate);
        break;
    case Series::Learn2L:
        series = std::make_unique<Learn2LDialog>(SeriesPicture, kind.title, limit, count, kind.generator,
                                                 settings, parent, kSeriesTemplate);
        break;
    }
    series->Execute();
}
