// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/SeriesDetailsDialog.h"

#include "platform/ButtonTexts.h"
#include "platform/ScreenMetrics.h"
#include "records/GermanText.h"
#include "records/RecordedText.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order here must match the texts that Cells returns. The constructor also addresses columns
// by number: 0 and 5 are aligned right, 1 and 2 share the spare width. Moving a column means
// changing all of these places.
const QStringList kHeaders{QStringLiteral("Nr."),    QStringLiteral("Aufgabe"),  QStringLiteral("eingegeben"),
                           QStringLiteral("Lösung"), QStringLiteral("Ergebnis"), QStringLiteral("Sekunden")};

} // namespace

QStringList SeriesDetailsDialog::Cells(const ExerciseRecord &exercise)
{
    // A dash stands for an exercise without any answer, and for the seconds of a cancelled one,
    // whatever time its record holds.
    return {german::Number(exercise.Seq),
            recorded::Exercise(exercise.Text),
            exercise.Answers.isEmpty() ? QStringLiteral("–") : recorded::Typed(exercise.Answers),
            recorded::Solved(exercise.Text, exercise.Solution),
            outcome::germanName(exercise.Outcome),
            exercise.Outcome == ExerciseOutcome::Cancelled ? QStringLiteral("–")
                                                           : german::Decimal(exercise.Seconds, 1)};
}

// The table gets its final size here, one row per exercise, so the loop below only fills cells
// that already exist. The series is read during construction and no reference to it is kept.
SeriesDetailsDialog::SeriesDetailsDialog(const SeriesRecord &series, const QString &kindText, QWidget *parent)
    : QDialog(parent),
      ExerciseTable(new QTableWidget(int(series.Exercises.size()), int(kHeaders.size()), this))
{
    setWindowTitle(QStringLiteral("Reihe vom %1").arg(german::DateTime(series.StartedAt.toLocalTime())));
    const QString who = series.ChildName.isEmpty() ? QStringLiteral("ohne Namen") : series.ChildName;
    // All three texts go into one arg call, so a "%2" inside a child's name stays as it is instead
    // of being replaced by the next text.
    auto *heading = new QLabel(QStringLiteral("%1: %2, %3")
                                   .arg(who, kindText,
                                        german::Count(series.Exercises.size(), QStringLiteral("Aufgabe"),
                                                      QStringLiteral("Aufgaben"))),
                               this);
    heading->setWordWrap(true);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);

    ExerciseTable->setHorizontalHeaderLabels(kHeaders);
    ExerciseTable->verticalHeader()->hide();
    ExerciseTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ExerciseTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ExerciseTable->setWordWrap(true);
    for (int row = 0; row < series.Exercises.size(); ++row) {
        const QStringList cells = Cells(series.Exercises[row]);
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column == 0 || column == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item.
            ExerciseTable->setItem(row, column, item);
        }
    }
    // This call sets every column, so it has to come before the two that single out columns 1 and
    // 2; afterwards it would undo their stretching.
    ExerciseTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ExerciseTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ExerciseTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    auto *buttons = new QDialogButtonBox(this);
    auto *close = buttons->addButton(win::ButtonText(QDialogButtonBox::Close), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(ExerciseTable, 1);
    layout->addWidget(buttons);
    const QSize available = win::ScreenMetrics::available();
    // The margins keep the dialog within a small screen: 700 x 500 available gives 660 x 440,
    // while 1280 x 720 gives the full 760 x 520.
    resize(std::min(760, available.width() - 40), std::min(520, available.height() - 60));
}
