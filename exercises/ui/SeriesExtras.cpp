// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/SeriesExtras.h"

#include "exercises/core/ExerciseSeries.h"
#include "exercises/ui/ExerciseLineText.h"
#include "exercises/ui/Learn2LDialog.h"
#include "exercises/ui/NumberPad.h"
#include "exercises/ui/PadButton.h"
#include "exercises/ui/SeriesProgress.h"
#include "platform/ScreenMetrics.h"
#include "platform/TDialog.h"
#include "resources/ResourceIds.h"
#include "settings/Profile.h"
#include "speech/SpokenText.h"
#include "speech/Voice.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

namespace key = settings::key;
using settings::Profile;

// The OK button of every dialog template.
constexpr int kOkControl = 1;
constexpr int kPanelMargin = 6;
constexpr int kSpeechFallbackMs = 100;
constexpr int kSpeakerIcon = 28;
constexpr int kProgressText = 16;
// Two lines of progress and a row of stars.
constexpr int kProgressHeight = 62;
constexpr int kCompactProgressText = 13;

// A loudspeaker with two sound waves, drawn large so that it stays sharp at any size.
QIcon speakerIcon()
{
    constexpr int side = 96;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    const QPolygonF speaker({{10, 36}, {28, 36}, {52, 14}, {52, 82}, {28, 60}, {10, 60}});
    painter.drawPolygon(speaker);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 40, 40), 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(46, 30, 24, 36), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(44, 16, 44, 64), -50 * 16, 100 * 16);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

SeriesExtras::SeriesExtras(win::TDialog &dialog, const ExerciseSeries &series, Exercise::Line line,
                           Input input, int lineTop)
    : QObject(&dialog), Dialog(dialog), Series(&series), SendKey(std::move(input)), Line(line)
{
    WithPad = Profile::Read(key::NumberPad) != 0;
    WithProgress = Profile::Read(key::Progress) != 0;
    WithReadAloud = Profile::Read(key::ReadAloud) != 0;
    // Beside the board, below it on a small screen, or, on a screen too small for both, the board alone,
    // whole on the screen.
    if (WithPad || WithProgress || WithReadAloud) {
        const QSize board = dialog.ClientSize();
        const int border = win::GetSystemMetrics(win::SM_CXBORDER);
        const QSize frame(2 * border, win::GetSystemMetrics(win::SM_CYCAPTION) + 2 * border);
        const QSize screen = win::ScreenMetrics::available();
        PanelAt = PanelPlace::For(screen, board, frame, {BesideWidth(), board.height()},
                                  {board.width(), LeastPanelHeight});
        BelowHeight = PanelPlace::BelowHeight(screen, board, frame, PanelHeight);
    }
    if (PanelAt != PanelPlace::Where::None)
        AddPanel();

    ScreenReaderLine = new ExerciseLineText(&dialog);
    const int top = lineTop - Learn2LDialog::FirstLineAbove;
    ScreenReaderLine->setGeometry(0, top, dialog.ClientSize().width(),
                                  lineTop + LearnDialog::LineHeight - top);
    ScreenReaderLine->show();

    if (WithReadAloud)
        ListenForSpeech();
    SayLater.setSingleShot(true);
    SayLater.setInterval(kSpeechFallbackMs);
    connect(&SayLater, &QTimer::timeout, this, &SeriesExtras::SayNow);
    connect(&dialog, &QDialog::finished, this, &SeriesExtras::Rest);

    ListenToSeries();
    // Typing shows on the board: every repaint of the dialog may have changed the line.
    dialog.installEventFilter(this);
    Refresh();
}

void SeriesExtras::Follow(const ExerciseSeries &series)
{
    Series = &series;
    Rest();
    ListenToSeries();
    Refresh();
}

void SeriesExtras::ListenToSeries()
{
    if (WithReadAloud) {
        connect(Series, &ExerciseSeries::Posed, this, [this](const Exercise &exercise) {
            SaySoon([exercise] {
                return speech::SpokenText::Exercise(exercise.FirstLineText, exercise.DisplayText);
            });
        });
        connect(Series, &ExerciseSeries::Answered, this,
                [this](const QString &, ExerciseSeries::Verdict verdict) {
                    if (verdict == ExerciseSeries::Verdict::Wrong)
                        SaySoon([] { return speech::SpokenText::WrongAnswerPrompt(); });
                    else
                        SaySoon([this] { return Dialog.GetDlgItemText(res::IDC_PRAISE); });
                });
        connect(Series, &ExerciseSeries::Finished, this, [this](ExerciseSeries::Outcome outcome, int) {
            if (outcome == ExerciseSeries::Outcome::SolutionShown)
                SaySoon([this] { return speech::SpokenText::Solution(Series->Current().SolvedLine()); });
        });
    }
    connect(Series, &ExerciseSeries::Posed, this, &SeriesExtras::RefreshSoon);
    connect(Series, &ExerciseSeries::Answered, this, &SeriesExtras::RefreshSoon);
    connect(Series, &ExerciseSeries::Finished, this, &SeriesExtras::RefreshSoon);
}

void SeriesExtras::Rest()
{
    ToSay = nullptr;
    SayLater.stop();
    // A kept dialog opens again with the panel as empty as a new one's, filled after its first paint.
    if (PanelDue && PanelFilled)
        ShowPanelContents(false);
    PanelDue = false;
}

int SeriesExtras::BesideWidth() const
{
    return PanelWidth + (WithReadAloud ? PadButton::Side + kPanelMargin : 0);
}

int SeriesExtras::KeySide() const
{
    const int board = Dialog.ClientSize().height();
    if (PanelAt == PanelPlace::Where::Below)
        return (BelowHeight - 2 * kPanelMargin - NumberPad::Gap) / 2;
    // Beside: five rows of keys under two lines of progress and its stars.
    const int progress = WithProgress ? kProgressHeight + kPanelMargin : 0;
    return qMin(int(PadButton::Side), (board - 2 * kPanelMargin - progress - 4 * NumberPad::Gap) / 5);
}

void SeriesExtras::AddPanel()
{
    Panel = new QWidget;
    // The panel has the face colour of a dialog, whatever the board behind the exercise is.
    QPalette face = QApplication::palette();
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        face.setColor(role, face.color(role));
    Panel->setPalette(face);
    Panel->setAutoFillBackground(true);
    const QSize board = Dialog.ClientSize();
    if (PanelAt == PanelPlace::Where::Beside) {
        Panel->setFixedSize(BesideWidth(), board.height());
        Dialog.AddPanel(Panel, Qt::RightEdge);
    } else {
        Panel->setFixedSize(board.width(), BelowHeight);
        Dialog.AddPanel(Panel, Qt::BottomEdge);
    }
}

void SeriesExtras::ShowPanelContents(bool shown)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{Tally, ReadAloud, Keypad}) {
        if (widget)
            widget->setVisible(shown);
    }
}

void SeriesExtras::FillPanel()
{
    // The dialog closed before it came to this: the next run shows them.
    if (!PanelDue)
        return;
    if (PanelFilled) {
        ShowPanelContents(true);
        Refresh();
        return;
    }
    PanelFilled = true;
    // Beside: the progress over the pad. Below: the progress left of the pad. "Vorlesen" stands as high
    // as two rows of keys just left of the pad's lower rows.
    const bool beside = PanelAt == PanelPlace::Where::Beside;
    const int side = KeySide();
    // Every widget is made inside the panel: one made on its own would be a window first and then moved in.
    auto *layout = beside ? static_cast<QBoxLayout *>(new QVBoxLayout(Panel)) : new QHBoxLayout(Panel);
    layout->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
    layout->setSpacing(kPanelMargin);
    if (WithProgress) {
        Tally = new SeriesProgress(beside ? kProgressText : kCompactProgressText, Panel);
        layout->addWidget(Tally, beside ? 0 : 1, Qt::AlignTop);
    }
    auto *keys = new QHBoxLayout;
    keys->setSpacing(kPanelMargin);
    if (WithReadAloud) {
        // A loudspeaker says what the key does; the word is its name for a screen reader.
        ReadAloud = new PadButton(QChar(), QString(), QStringLiteral("Vorlesen"), Panel);
        ReadAloud->setIcon(speakerIcon());
        ReadAloud->setIconSize(QSize(kSpeakerIcon, kSpeakerIcon));
        ReadAloud->setToolTip(QStringLiteral("Vorlesen: sagt die Aufgabe noch einmal (F3)"));
        ReadAloud->setFixedSize(PadButton::Side, qMax(int(PadButton::Side), 2 * side + NumberPad::Gap));
        keys->addWidget(ReadAloud, 0, Qt::AlignBottom);
        connect(ReadAloud, &QPushButton::clicked, this, &SeriesExtras::SayAgain);
    }
    if (WithPad) {
        Keypad = new NumberPad(Line == Exercise::Line::Comparison ? NumberPad::Keys::Comparison
                                                                  : NumberPad::Keys::Digits,
                               beside ? NumberPad::Shape::Block : NumberPad::Shape::Wide, side, Panel);
        keys->addWidget(Keypad, 0, Qt::AlignBottom);
        connect(Keypad, &NumberPad::Pressed, this, [this](QChar key) {
            SendKey(key);
            RefreshSoon();
        });
    }
    if (beside)
        layout->addStretch();
    layout->addLayout(keys);
    Refresh();
}

void SeriesExtras::ListenForSpeech()
{
    connect(&Dialog, &QDialog::finished, this, [] { speech::Voice::current().Stop(); });
    auto *again = new QShortcut(QKeySequence(Qt::Key_F3), &Dialog);
    connect(again, &QShortcut::activated, this, &SeriesExtras::SayAgain);
}

void SeriesExtras::SayAgain()
{
    const Exercise &exercise = Series->Current();
    if (!exercise.IsPosed())
        return;
    SaySoon([this, exercise] {
        return Series->GetState() == ExerciseSeries::State::Solved
                   ? speech::SpokenText::Solution(exercise.SolvedLine())
                   : speech::SpokenText::Exercise(exercise.FirstLineText, exercise.DisplayText);
    });
    SayNow();
}

void SeriesExtras::SaySoon(const std::function<QString()> &text)
{
    // After the dialog has drawn what it says, or a moment later when it draws nothing, so that speaking
    // never holds up what the child sees.
    ToSay = text;
    SayLater.start();
}

void SeriesExtras::SayNow()
{
    if (!ToSay)
        return;
    const QString said = ToSay();
    ToSay = nullptr;
    SayLater.stop();
    if (!said.trimmed().isEmpty())
        speech::Voice::current().Say(said);
}

bool SeriesExtras::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &Dialog || (event->type() != QEvent::Paint && event->type() != QEvent::KeyRelease))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Paint) {
        // The board first: the pad's keys are made once it is on the screen.
        if (Panel && !PanelDue) {
            PanelDue = true;
            QTimer::singleShot(0, this, &SeriesExtras::FillPanel);
        }
        if (ToSay)
            QTimer::singleShot(0, this, &SeriesExtras::SayNow);
    }
    RefreshSoon();
    return QObject::eventFilter(watched, event);
}

void SeriesExtras::RefreshSoon()
{
    if (RefreshDue)
        return;
    RefreshDue = true;
    QTimer::singleShot(0, this, [this] {
        RefreshDue = false;
        Refresh();
    });
}

void SeriesExtras::Refresh()
{
    if (Tally) {
        // After the last exercise, until the series closes (through its reward, if any).
        const bool over = (Series->AwaitsNext() || Series->GetState() == ExerciseSeries::State::Ended) &&
                          Series->Number() >= Series->Count();
        Tally->Show(Series->Number(), Series->Count(), Series->Outcomes(), over);
    }
    if (Keypad)
        Keypad->SetOkText(Dialog.GetDlgItemText(kOkControl));
    ScreenReaderLine->SetText(Series->ShownLine());
}
