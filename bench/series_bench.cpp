// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the exercise series, each with a baseline measured alongside it in the same run; the counter
// "ratio" is the series' time divided by the baseline's, and each figure ends with a summary line:
//   DigitToRedrawnAnswer      a digit key (and a Backspace) until the redrawn answer part is on the
//                             screen, against the same keys to a plain widget that asks to be repainted
//                             on every key and fills itself black
//   MenuCommandToSeriesShown  the command " Aufgaben < 10" until the series dialog has painted itself,
//                             against a plain dialog of the same size run modally until it has painted
//                             itself; besides the whole run, the process's first opening (which loads
//                             what every later one finds ready) and the later ones each against the
//                             plain dialog's same openings
//   Generator/N               exercises made by generator N, against formatting one exercise text
//   NextExerciseReadAloud     "Nächste" until the next exercise line is on the screen with the pad, the
//                             progress and reading aloud switched on, against the same dialog without
//                             them
//   SeriesWithPadShown        the command " Aufgaben < 10" until the series dialog with the pad and the
//                             progress has painted itself, against the dialog without them
#include "app/pimoApp.h"
#include "bench/BenchEnvironment.h"
#include "bench/BenchMain.h"
#include "exercises/core/Draw.h"
#include "exercises/core/GeneratorTable.h"
#include "exercises/ui/LearnDialog.h"
#include "exercises/ui/SeriesExtras.h"
#include "platform/TDecoratedFrame.h"
#include "settings/Inits.h"
#include "settings/Profile.h"
#include "speech/AudioOutput.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Asks for a repaint on every key, as the least a window that shows typing does.
class PlainWidget : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent *) override { update(); }
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::black); }
};

void click(QWidget *widget, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Shows the window and waits until it is on the screen: only then do its updates reach the screen.
void showOnScreen(QWidget &widget)
{
    widget.show();
    QElapsedTimer waited;
    waited.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

// The key, then the screen updates it asked for, painted at once instead of at the next turn of the loop.
qint64 timeKeyRoundTrip(QWidget *widget, Qt::Key key, const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    click(widget, key, text);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return timer.nsecsElapsed();
}

void record(benchmark::State &state, const std::string &name, qint64 measured, qint64 baseline)
{
    state.counters["ratio"] = baseline > 0 ? double(measured) / double(baseline) : 0;
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    BenchSummary::RecordTime(name, double(measured) / n, double(baseline) / n);
}

// Runs start, which opens a modal dialog, and measures until the first dialog that accept() takes paints
// itself; that dialog is then closed.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<bool(QObject *)> accept) : Accept(std::move(accept))
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    qint64 Measure(const std::function<void()> &start)
    {
        Elapsed = -1;
        Timer.start();
        start();
        return Elapsed;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && Elapsed < 0 && Accept(watched)) {
            Elapsed = Timer.nsecsElapsed();
            QTimer::singleShot(0, static_cast<QWidget *>(watched), &QWidget::close);
        }
        return false;
    }

private:
    std::function<bool(QObject *)> Accept;
    QElapsedTimer Timer;
    qint64 Elapsed = -1;
};

void DigitToRedrawnAnswer(benchmark::State &state)
{
    BenchEnvironment environment;
    Inits settings(QStringLiteral("pimo.ini"));
    // Sums of two digits: the answer part has room for both keys of each round.
    LearnDialog series(QStringLiteral("pimo.bmp"), 3325, 0, 5, 5, &settings, nullptr);
    series.Create();
    showOnScreen(series);
    PlainWidget plain;
    plain.resize(series.size());
    showOnScreen(plain);
    qint64 baseline = 0;
    qint64 measured = 0;
    for (auto _ : state) {
        const qint64 digit = timeKeyRoundTrip(&series, Qt::Key_1, QStringLiteral("1"));
        const qint64 back = timeKeyRoundTrip(&series, Qt::Key_Backspace, QStringLiteral("\b"));
        baseline += timeKeyRoundTrip(&plain, Qt::Key_1, QStringLiteral("1"));
        baseline += timeKeyRoundTrip(&plain, Qt::Key_Backspace, QStringLiteral("\b"));
        measured += digit + back;
        state.SetIterationTime(double(digit + back) / 2e9);
    }
    // Two keys per iteration.
    record(state, "key to redrawn answer", measured / 2, baseline / 2);
}
BENCHMARK(DigitToRedrawnAnswer)->UseManualTime()->Unit(benchmark::kMicrosecond);

void MenuCommandToSeriesShown(benchmark::State &state)
{
    BenchEnvironment environment;
    pimoApp app;
    app.Start();
    // The main window's own first paint is no part of the first series.
    showOnScreen(*app.GetMainWindow());
    FirstPaint series([](QObject *o) { return qobject_cast<LearnDialog *>(o) != nullptr; });
    QDialog *plainDialog = nullptr;
    FirstPaint plain([&plainDialog](QObject *o) { return o == plainDialog; });
    qint64 baseline = 0;
    qint64 measured = 0;
    qint64 firstBaseline = 0;
    qint64 firstMeasured = 0;
    for (auto _ : state) {
        const qint64 shown = series.Measure([&app] { app.Command(5033); });
        const qint64 floor = plain.Measure([&app, &plainDialog] {
            QDialog dialog(app.GetMainWindow());
            dialog.resize(534, 321);
            plainDialog = &dialog;
            dialog.exec();
            plainDialog = nullptr;
        });
        if (shown < 0) {
            state.SkipWithError("the series dialog never painted");
            break;
        }
        if (firstMeasured == 0) {
            firstMeasured = shown;
            firstBaseline = floor;
        }
        baseline += floor;
        measured += shown;
        state.SetIterationTime(double(shown) / 1e9);
    }
    record(state, "command to series shown", measured, baseline);
    BenchSummary::RecordTime("command to the first series shown", double(firstMeasured),
                             double(firstBaseline));
    const double later = double(std::max<benchmark::IterationCount>(state.iterations() - 1, 1));
    BenchSummary::RecordTime("command to a later series shown", double(measured - firstMeasured) / later,
                             double(baseline - firstBaseline) / later);
}
BENCHMARK(MenuCommandToSeriesShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// Synthesises speech as the program does, but plays it nowhere.
class SilentSpeech : public speech::AudioOutput
{
public:
    SilentSpeech() { install(this); }
    ~SilentSpeech() override { install(nullptr); }
    void Play(const speech::Pcm &) override {}
    void Stop() override {}
    bool HasDevice() override { return true; }
};

void writeExtras(bool pad, bool readAloud)
{
    for (const auto &[key, on] :
         {std::pair{settings::key::NumberPad, pad}, std::pair{settings::key::Progress, pad},
          std::pair{settings::key::ReadAloud, readAloud}})
        if (!settings::Profile::Write(key, on ? 1 : 0))
            qFatal("pimo.ini cannot be written");
}

// A series dialog of many exercises made as the exercise command makes it, with or without its extras.
struct ShownSeries
{
    explicit ShownSeries(Inits &settings, bool extras)
        : Dialog(QStringLiteral("pimo.bmp"), 3315, 10, 10000, 2, &settings, nullptr)
    {
        writeExtras(extras, extras);
        new SeriesExtras(
            Dialog, Dialog.Series(), Exercise::Line::One, [this](QChar key) { Dialog.Input(key); },
            Dialog.GetLineTop());
        Dialog.Create();
        showOnScreen(Dialog);
    }
    // Answers the exercise right; the next Return poses the next one.
    void Answer()
    {
        for (const QChar digit : Dialog.Series().Current().Answer())
            click(&Dialog, Qt::Key(Qt::Key_0 + digit.digitValue()), QString(digit));
        click(&Dialog, Qt::Key_Return, QStringLiteral("\r"));
        QCoreApplication::processEvents();
    }

    LearnDialog Dialog;
};

void NextExerciseReadAloud(benchmark::State &state)
{
    BenchEnvironment environment;
    SilentSpeech speech;
    Inits settings(QStringLiteral("pimo.ini"));
    ShownSeries extended(settings, true);
    ShownSeries plain(settings, false);
    qint64 baseline = 0;
    qint64 measured = 0;
    const auto next = [](ShownSeries &series) {
        series.Answer();
        const qint64 drawn = timeKeyRoundTrip(&series.Dialog, Qt::Key_Return, QStringLiteral("\r"));
        // What the voice does with the exercise comes after it is drawn, and competes with the next one.
        QCoreApplication::processEvents();
        return drawn;
    };
    bool extendedFirst = true;
    for (auto _ : state) {
        // In turns, so that neither always runs while the other's speech is being made.
        const qint64 drawn = extendedFirst ? next(extended) : 0;
        baseline += next(plain);
        const qint64 spoken = extendedFirst ? drawn : next(extended);
        extendedFirst = !extendedFirst;
        measured += spoken;
        state.SetIterationTime(double(spoken) / 1e9);
    }
    record(state, "next exercise drawn, read aloud", measured, baseline);
}
BENCHMARK(NextExerciseReadAloud)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(400);

void SeriesWithPadShown(benchmark::State &state)
{
    BenchEnvironment environment;
    pimoApp app;
    app.Start();
    showOnScreen(*app.GetMainWindow());
    FirstPaint series([](QObject *o) { return qobject_cast<LearnDialog *>(o) != nullptr; });
    qint64 baseline = 0;
    qint64 measured = 0;
    for (auto _ : state) {
        writeExtras(true, false);
        const qint64 withPad = series.Measure([&app] { app.Command(5033); });
        writeExtras(false, false);
        const qint64 without = series.Measure([&app] { app.Command(5033); });
        if (withPad < 0 || without < 0) {
            state.SkipWithError("the series dialog never painted");
            break;
        }
        measured += withPad;
        baseline += without;
        state.SetIterationTime(double(withPad) / 1e9);
    }
    record(state, "command to series with pad shown", measured, baseline);
}
BENCHMARK(SeriesWithPadShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void Generator(benchmark::State &state)
{
    const qint16 generator = qint16(state.range(0));
    const qint16 limit = qint16(state.range(1));
    Draw draw(1);
    constexpr int batch = 1000;
    qint64 baseline = 0;
    qint64 measured = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        for (int i = 0; i < batch; ++i)
            benchmark::DoNotOptimize(GeneratorTable::Make(generator, limit, draw));
        const qint64 made = timer.nsecsElapsed();
        timer.start();
        for (int i = 0; i < batch; ++i)
            benchmark::DoNotOptimize(QString::asprintf("%d + %d = ", i & 7, i & 3));
        baseline += timer.nsecsElapsed();
        measured += made;
        state.SetIterationTime(double(made) / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * batch);
    state.counters["ratio"] = baseline > 0 ? double(measured) / double(baseline) : 0;
    const double items = double(state.iterations() * batch) * 1e9;
    if (measured > 0 && baseline > 0)
        BenchSummary::RecordRate("generator " + std::to_string(generator) + ", limit " +
                                     std::to_string(limit),
                                 items / double(measured), items / double(baseline));
}
// Plus, long plus and long minus to 10, multiples of ten: the kinds that reject the most draws.
BENCHMARK(Generator)->Args({2, 10})->Args({4, 10})->Args({10, 10})->Args({6, 10})->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksIn<QApplication>(argc, argv);
}
