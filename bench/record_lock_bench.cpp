// SPDX-License-Identifier: GPL-3.0-or-later
// What a child feels of a learning record that another program holds: each figure is measured with the
// record held (a write lock of another connection) and, in turns, with it free, in the same run; the
// ratio is held / free and should stay at 1 (at most 1.1):
//   SeriesEndToMainWindow     the key that ends a series until the main window's event loop turns again
//   MenuKeyToSeriesShown      the command " Aufgaben < 10" with adaptive practice until the series dialog
//                             has painted itself
#include "app/pimoApp.h"
#include "bench/BenchEnvironment.h"
#include "bench/BenchMain.h"
#include "exercises/ui/LearnDialog.h"
#include "settings/Keys.h"
#include "settings/Profile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kPlusTo10 = 5033;

struct Environment : BenchEnvironment
{
    Environment()
    {
        if (!settings::Profile::Write(settings::key::Adapt, 1))
            qFatal("pimo.ini cannot be written");
    }
    QString Record() const { return Data.filePath(QStringLiteral("pimo.sqlite")); }
};

// Another program's write lock on the record, taken and let go at will.
class Holder
{
public:
    explicit Holder(const QString &path)
    {
        Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        Db.setDatabaseName(path);
        if (!Db.open())
            qFatal("the record cannot be opened");
    }
    ~Holder()
    {
        Hold(false);
        Db.close();
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    void Hold(bool held)
    {
        if (held != Held &&
            !QSqlQuery(Db).exec(held ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("ROLLBACK")))
            qFatal("the lock could not be changed");
        Held = held;
    }

private:
    QSqlDatabase Db;
    bool Held = false;
};

void click(QWidget *widget, Qt::Key key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Runs the series command and, inside its modal loop, acts on the series dialog once it is shown.
void playSeries(pimoApp &app, const std::function<void(LearnDialog &)> &act)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (auto *series = qobject_cast<LearnDialog *>(QApplication::activeModalWidget());
            series && series->isVisible()) {
            poll.stop();
            act(*series);
        }
    });
    poll.start(0);
    app.Command(kPlusTo10);
}

// The first exercise answered right, then the key that ends the series; the time from that key until
// the main window's loop turns again.
qint64 seriesEnd(pimoApp &app)
{
    QElapsedTimer timer;
    playSeries(app, [&timer](LearnDialog &series) {
        for (const QChar c : series.Series().Current().Answer())
            click(&series, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c));
        click(&series, Qt::Key_Return, QStringLiteral("\r"));
        timer.start();
        click(&series, Qt::Key_Escape);
    });
    bool turned = false;
    QTimer::singleShot(0, app.GetMainWindow(), [&turned] { turned = true; });
    while (!turned)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return timer.nsecsElapsed();
}

// The command until the series dialog has painted itself; the dialog then ends.
qint64 seriesShown(pimoApp &app)
{
    QElapsedTimer timer;
    qint64 shown = -1;
    timer.start();
    playSeries(app, [&](LearnDialog &series) {
        shown = timer.nsecsElapsed();
        click(&series, Qt::Key_Escape);
    });
    return shown;
}

void record(benchmark::State &state, const std::string &name, qint64 held, qint64 free)
{
    state.counters["ratio"] = free > 0 ? double(held) / double(free) : 0;
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    BenchSummary::RecordTime(name, double(held) / n, double(free) / n);
}

// Held and free in turns, so that neither always runs after the other.
void measureHeldAndFree(benchmark::State &state, const std::string &name, qint64 (*measure)(pimoApp &))
{
    Environment environment;
    pimoApp app;
    app.Start();
    // A first series makes the record, so that the other program can hold it.
    (void)seriesEnd(app);
    Holder holder(environment.Record());
    qint64 held = 0;
    qint64 free = 0;
    bool heldFirst = true;
    for (auto _ : state) {
        qint64 figures[2] = {};
        for (const bool hold : {heldFirst, !heldFirst}) {
            holder.Hold(hold);
            figures[hold ? 0 : 1] = measure(app);
        }
        heldFirst = !heldFirst;
        held += figures[0];
        free += figures[1];
        state.SetIterationTime(double(figures[0]) / 1e9);
    }
    holder.Hold(false);
    record(state, name, held, free);
}

void SeriesEndToMainWindow(benchmark::State &state)
{
    measureHeldAndFree(state, "series end to main window, record held / free", seriesEnd);
}
BENCHMARK(SeriesEndToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void MenuKeyToSeriesShown(benchmark::State &state)
{
    measureHeldAndFree(state, "menu key to series shown, record held / free", seriesShown);
}
BENCHMARK(MenuKeyToSeriesShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksIn<QApplication>(argc, argv);
}
