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
    : QObject(&dialog), dialog_(dialog), series_(series), input_(std::move(input)), line_(line)
{
    withPad_ = Profile::Read(key::NumberPad) != 0;
    withProgress_ = Profile::Read(key::Progress) != 0;
    withReadAloud_ = Profile::Read(key::ReadAloud) != 0;
    // Beside the board, below it on a small screen, or, on a screen too small for both, the board alone,
    // whole on the screen.
    if (withPad_ || withProgress_ || withReadAloud_) {
        const QSize board = dialog.ClientSize();
        const int border = win::GetSystemMetrics(win::SM_CXBORDER);
        const QSize frame(2 * border, win::GetSystemMetrics(win::SM_CYCAPTION) + 2 * border);
        const QSize screen = win::ScreenMetrics::available();
        place_ = PanelPlace::For(screen, board, frame, {besideWidth(), board.height()},
                                 {board.width(), LeastPanelHeight});
        belowHeight_ = PanelPlace::BelowHeight(screen, board, frame, PanelHeight);
    }
    if (place_ != PanelPlace::Where::None)
        addPanel();

    lineText_ = new ExerciseLineText(&dialog);
    const int top = lineTop - Learn2LDialog::FirstLineAbove;
    lineText_->setGeometry(0, top, dialog.ClientSize().width(), lineTop + LearnDialog::LineHeight - top);
    lineText_->show();

    if (withReadAloud_)
        listenForSpeech();
    sayLater_.setSingleShot(true);
    sayLater_.setInterval(kSpeechFallbackMs);
    connect(&sayLater_, &QTimer::timeout, this, &SeriesExtras::sayNow);

    connect(&series, &ExerciseSeries::Posed, this, &SeriesExtras::refreshSoon);
    connect(&series, &ExerciseSeries::Answered, this, &SeriesExtras::refreshSoon);
    connect(&series, &ExerciseSeries::Finished, this, &SeriesExtras::refreshSoon);
    // Typing shows on the board: every repaint of the dialog may have changed the line.
    dialog.installEventFilter(this);
    refresh();
}

int SeriesExtras::besideWidth() const
{
    return PanelWidth + (withReadAloud_ ? PadButton::Side + kPanelMargin : 0);
}

int SeriesExtras::keySide() const
{
    const int board = dialog_.ClientSize().height();
    if (place_ == PanelPlace::Where::Below)
        return (belowHeight_ - 2 * kPanelMargin - NumberPad::Gap) / 2;
    // Beside: five rows of keys under two lines of progress and its stars.
    const int progress = withProgress_ ? kProgressHeight + kPanelMargin : 0;
    return qMin(int(PadButton::Side), (board - 2 * kPanelMargin - progress - 4 * NumberPad::Gap) / 5);
}

void SeriesExtras::addPanel()
{
    panel_ = new QWidget;
    // The panel has the face colour of a dialog, whatever the board behind the exercise is.
    QPalette face = QApplication::palette();
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        face.setColor(role, face.color(role));
    panel_->setPalette(face);
    panel_->setAutoFillBackground(true);
    const QSize board = dialog_.ClientSize();
    if (place_ == PanelPlace::Where::Beside) {
        panel_->setFixedSize(besideWidth(), board.height());
        dialog_.AddPanel(panel_, Qt::RightEdge);
    } else {
        panel_->setFixedSize(board.width(), belowHeight_);
        dialog_.AddPanel(panel_, Qt::BottomEdge);
    }
}

void SeriesExtras::fillPanel()
{
    // Beside: the progress over the pad. Below: the progress left of the pad. "Vorlesen" stands as high
    // as two rows of keys just left of the pad's lower rows.
    const bool beside = place_ == PanelPlace::Where::Beside;
    const int side = keySide();
    // Every widget is made inside the panel: one made on its own would be a window first and then moved in.
    auto *layout = beside ? static_cast<QBoxLayout *>(new QVBoxLayout(panel_)) : new QHBoxLayout(panel_);
    layout->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
    layout->setSpacing(kPanelMargin);
    if (withProgress_) {
        progress_ = new SeriesProgress(beside ? kProgressText : kCompactProgressText, panel_);
        layout->addWidget(progress_, beside ? 0 : 1, Qt::AlignTop);
    }
    auto *keys = new QHBoxLayout;
    keys->setSpacing(kPanelMargin);
    if (withReadAloud_) {
        // A loudspeaker says what the key does; the word is its name for a screen reader.
        readAloud_ = new PadButton(QChar(), QString(), QStringLiteral("Vorlesen"), panel_);
        readAloud_->setIcon(speakerIcon());
        readAloud_->setIconSize(QSize(kSpeakerIcon, kSpeakerIcon));
        readAloud_->setToolTip(QStringLiteral("Vorlesen: sagt die Aufgabe noch einmal (F3)"));
        readAloud_->setFixedSize(PadButton::Side, qMax(int(PadButton::Side), 2 * side + NumberPad::Gap));
        keys->addWidget(readAloud_, 0, Qt::AlignBottom);
        connect(readAloud_, &QPushButton::clicked, this, &SeriesExtras::sayAgain);
    }
    if (withPad_) {
        pad_ = new NumberPad(line_ == Exercise::Line::Comparison ? NumberPad::Keys::Comparison
                                                                 : NumberPad::Keys::Digits,
                             beside ? NumberPad::Shape::Block : NumberPad::Shape::Wide, side, panel_);
        keys->addWidget(pad_, 0, Qt::AlignBottom);
        connect(pad_, &NumberPad::Pressed, this, [this](QChar key) {
            input_(key);
            refreshSoon();
        });
    }
    if (beside)
        layout->addStretch();
    layout->addLayout(keys);
    refresh();
}

void SeriesExtras::listenForSpeech()
{
    connect(&series_, &ExerciseSeries::Posed, this, [this](const Exercise &exercise) {
        saySoon([exercise] {
            return speech::SpokenText::Exercise(exercise.FirstLineText, exercise.DisplayText);
        });
    });
    connect(&series_, &ExerciseSeries::Answered, this,
            [this](const QString &, ExerciseSeries::Verdict verdict) {
                if (verdict == ExerciseSeries::Verdict::Wrong)
                    saySoon([] { return speech::SpokenText::WrongAnswerPrompt(); });
                else
                    saySoon([this] { return dialog_.GetDlgItemText(res::IDC_PRAISE); });
            });
    connect(&series_, &ExerciseSeries::Finished, this, [this](ExerciseSeries::Outcome outcome, int) {
        if (outcome == ExerciseSeries::Outcome::SolutionShown)
            saySoon([this] { return speech::SpokenText::Solution(series_.Current().SolvedLine()); });
    });
    connect(&dialog_, &QDialog::finished, this, [] { speech::Voice::current().stop(); });
    auto *again = new QShortcut(QKeySequence(Qt::Key_F3), &dialog_);
    connect(again, &QShortcut::activated, this, &SeriesExtras::sayAgain);
}

void SeriesExtras::sayAgain()
{
    const Exercise &exercise = series_.Current();
    if (!exercise.IsPosed())
        return;
    saySoon([this, exercise] {
        return series_.GetState() == ExerciseSeries::State::Solved
                   ? speech::SpokenText::Solution(exercise.SolvedLine())
                   : speech::SpokenText::Exercise(exercise.FirstLineText, exercise.DisplayText);
    });
    sayNow();
}

void SeriesExtras::saySoon(const std::function<QString()> &text)
{
    // After the dialog has drawn what it says, or a moment later when it draws nothing, so that speaking
    // never holds up what the child sees.
    toSay_ = text;
    sayLater_.start();
}

void SeriesExtras::sayNow()
{
    if (!toSay_)
        return;
    const QString said = toSay_();
    toSay_ = nullptr;
    sayLater_.stop();
    if (!said.trimmed().isEmpty())
        speech::Voice::current().say(said);
}

bool SeriesExtras::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &dialog_ || (event->type() != QEvent::Paint && event->type() != QEvent::KeyRelease))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Paint) {
        // The board first: the pad's keys are made once it is on the screen.
        if (panel_ && !panelFilling_) {
            panelFilling_ = true;
            QTimer::singleShot(0, this, &SeriesExtras::fillPanel);
        }
        if (toSay_)
            QTimer::singleShot(0, this, &SeriesExtras::sayNow);
    }
    refreshSoon();
    return QObject::eventFilter(watched, event);
}

void SeriesExtras::refreshSoon()
{
    if (refreshDue_)
        return;
    refreshDue_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshDue_ = false;
        refresh();
    });
}

void SeriesExtras::refresh()
{
    if (progress_) {
        // After the last exercise, until the series closes (through its reward, if any).
        const bool over = (series_.AwaitsNext() || series_.GetState() == ExerciseSeries::State::Ended) &&
                          series_.Number() >= series_.Count();
        progress_->Show(series_.Number(), series_.Count(), series_.Outcomes(), over);
    }
    if (pad_)
        pad_->SetOkText(dialog_.GetDlgItemText(kOkControl));
    lineText_->setText(series_.ShownLine());
}
