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

const QStringList kHeaders{QStringLiteral("Nr."),    QStringLiteral("Aufgabe"),  QStringLiteral("eingegeben"),
                           QStringLiteral("Lösung"), QStringLiteral("Ergebnis"), QStringLiteral("Sekunden")};

} // namespace

QStringList SeriesDetailsDialog::Cells(const ExerciseRecord &exercise)
{
    return {german::Number(exercise.seq),
            recorded::Exercise(exercise.text),
            exercise.answers.isEmpty() ? QStringLiteral("–") : recorded::Typed(exercise.answers),
            recorded::Solved(exercise.text, exercise.solution),
            outcome::germanName(exercise.outcome),
            exercise.outcome == ExerciseOutcome::Cancelled ? QStringLiteral("–")
                                                           : german::Decimal(exercise.seconds, 1)};
}

SeriesDetailsDialog::SeriesDetailsDialog(const SeriesRecord &series, const QString &kindText, QWidget *parent)
    : QDialog(parent), m_table(new QTableWidget(int(series.exercises.size()), int(kHeaders.size()), this))
{
    setWindowTitle(QStringLiteral("Reihe vom %1").arg(german::DateTime(series.startedAt.toLocalTime())));
    const QString who = series.childName.isEmpty() ? QStringLiteral("ohne Namen") : series.childName;
    auto *heading = new QLabel(QStringLiteral("%1: %2, %3")
                                   .arg(who, kindText,
                                        german::Count(series.exercises.size(), QStringLiteral("Aufgabe"),
                                                      QStringLiteral("Aufgaben"))),
                               this);
    heading->setWordWrap(true);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);

    m_table->setHorizontalHeaderLabels(kHeaders);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(true);
    for (int row = 0; row < series.exercises.size(); ++row) {
        const QStringList cells = Cells(series.exercises[row]);
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column == 0 || column == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    }
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    auto *buttons = new QDialogButtonBox(this);
    auto *close = buttons->addButton(win::ButtonText(QDialogButtonBox::Close), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    const QSize available = win::ScreenMetrics::available();
    resize(std::min(760, available.width() - 40), std::min(520, available.height() - 60));
}
