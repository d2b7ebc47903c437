// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/LearnDialog.h"

#include "exercises/core/ExerciseKinds.h"
#include "exercises/ui/IconButton.h"
#include "exercises/ui/NotCorrect.h"
#include "exercises/ui/SeriesSound.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureLoader.h"
#include "platform/ScreenMetrics.h"
#include "platform/TDib.h"
#include "platform/core/Clock.h"
#include "platform/core/resource.h"
#include "resources/ResourceIds.h"
#include "rewards/JokeFile.h"
#include "rewards/ShowJoke.h"
#include "rewards/ShowPict.h"
#include "settings/Inits.h"
#include "settings/Profile.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QWindow>
#include <algorithm>
#include <array>

namespace {

// Strings are loaded with at most this many characters.
constexpr int kStringLength = 255;
// Texts are fixed-size fields: so many characters besides the terminator.
constexpr int kTextField = 39;
constexpr int kButtonTextField = 9;

const QColor PraiseColor(0, 255, 0);

} // namespace

LearnDialog::LearnDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                         qint16 generatorNumber, Inits *settings, QWidget *parent, int templateId)
    : LearnDialog(pictureFile, titleId, limit, exerciseCount, generatorNumber, settings, parent, templateId,
                  Exercise::Line::One)
{
}

LearnDialog::LearnDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                         qint16 generatorNumber, Inits *settings, QWidget *parent, int templateId,
                         Exercise::Line kind)
    : TCenterDialog(parent, templateId), PictureFile(pictureFile.left(Inits::FileNameLength)),
      ExerciseLineFont(LineFont(kind)), BackgroundBrush(palette().color(QPalette::Base)),
      JokeFileName(QStringLiteral("witz")), Settings(settings), SeriesDraw(0), LineKind(kind),
      OkText(GetDlgItemText(1))
{
    NewRules(limit, exerciseCount, generatorNumber);
    // A true-colour screen reports -1 colours; only a real two-colour screen shows the picture inverted.
    const int colours = win::GetDeviceCaps(win::NUMCOLORS);
    RasterOp = (colours >= 0 && colours < 3) ? win::NOTSRCCOPY : win::SRCCOPY;

    win::LoadString(res::IDS_NEXT, NextText, kButtonTextField + 1);
    TakeTitle(titleId, limit);

    OkButton = new IconButton(this, 1, res::IDI_OK);
    CancelButton = new IconButton(this, 2, res::IDI_CANCEL);

    using settings::Profile;
    namespace key = settings::key;
    ExerciseColor =
        Profile::Colour(Profile::Read(key::Red), Profile::Read(key::Green), Profile::Read(key::Blue))
            .To<QColor>();

    for (int digit = 0; digit < 10; ++digit)
        BindCommand(res::IDC_DIGITS[digit], [this, digit] { CmDigit(digit); });
    BindCommand(res::IDC_BACKSPACE, [this] { CmBackspace(); });
}

win::TFont LearnDialog::LineFont(Exercise::Line kind)
{
    return win::TFont(settings::Profile::Read(settings::key::ExerciseFont),
                      kind == Exercise::Line::Two ? 25 : 30, kind == Exercise::Line::Two ? 20 : 25);
}

void LearnDialog::NewRules(qint16 limit, qint16 exerciseCount, qint16 generatorNumber)
{
    // The old series goes first, and with it every connection of its observers.
    Rules.reset();
    SeriesDraw = Draw(Draw::SeriesSeed(win::Clock::current().now().toSecsSinceEpoch()));
    Rules = std::make_unique<ExerciseSeries>(
        ExerciseSeries::Setup{generatorNumber, limit, exerciseCount,
                              qint16(settings::Profile::Read(settings::key::PraiseCount)), LineKind},
        SeriesDraw);
}

void LearnDialog::TakeTitle(int titleId, qint16 limit)
{
    win::LoadString(titleId, TitleText, kStringLength + 1);
    if (ExerciseKinds::TitleTakesLimit(titleId))
        TitleText = QStringLiteral("%1 %2").arg(TitleText).arg(limit);
    TitleText.truncate(kTextField);
    CaptionText = TitleText;
}

void LearnDialog::Restart(int titleId, qint16 limit, qint16 exerciseCount, qint16 generatorNumber)
{
    NewRules(limit, exerciseCount, generatorNumber);
    TakeTitle(titleId, limit);
    DisplayText.clear();
    SolvedText.clear();
    AnswerLeft = -1;
    GenerateOnSetup = true;
    JokeText.reset();
    JokeLineCount = 0;
    JokeFileName = QStringLiteral("witz");
    // The praise line is empty, in the template's font, until the first praise of this series.
    PraiseText.clear();
    SetDlgItemText(res::IDC_PRAISE, PraiseText);
    if (PraiseLineFont) {
        PraiseLineFont.reset();
        if (QWidget *praise = Control(res::IDC_PRAISE))
            praise->setFont(QFont());
    }
    // The application follows the focus of the active window through this window's signal; it connects
    // to it each time the window becomes active and lets go of it only while it stays shown, so one kept
    // window would gather a connection per series.
    if (QWindow *window = windowHandle())
        disconnect(window, QMetaMethod::fromSignal(&QWindow::focusObjectChanged), qApp, QMetaMethod());
    SetDlgItemText(1, OkText);
    OkButton->Reset();
    CancelButton->Reset();
    // Nothing of the series before shows: the whole board is drawn anew by the first paint.
    Invalidate(true);
}

void LearnDialog::Prepare()
{
    if (WindowSetUp)
        SetupWindow();
    else
        Create();
}

int LearnDialog::Run()
{
    Prepare();
    return exec();
}

LearnDialog::~LearnDialog() = default;

void LearnDialog::Input(QChar key)
{
    if (key == QChar(13)) {
        Command(1);
        return;
    }
    if (const int control = InputControl(key))
        Command(control);
}

int LearnDialog::InputControl(QChar key) const
{
    if (key == QChar(8))
        return res::IDC_BACKSPACE;
    return key.isDigit() && key.unicode() <= u'9' ? res::IDC_DIGITS[key.unicode() - u'0'] : 0;
}

void LearnDialog::SetupWindow()
{
    // Again for each series of a kept dialog: at the place the dialog was first centred at, wherever it
    // was moved to since, as a dialog just made would open.
    if (!WindowSetUp) {
        TCenterDialog::SetupWindow();
        CentredAt = pos();
    } else {
        move(CentredAt);
    }
    LoadPicture();
    setWindowTitle(CaptionText);
    if (GenerateOnSetup) {
        GenerateOnSetup = false;
        Rules->Begin();
        TakeExercise(Rules->Current());
    }
    if (!WindowSetUp)
        SetDlgItemText(res::IDC_BACKSPACE, QStringLiteral("&") + QChar(8));
    OkButton->setFocus();
    if (!WindowSetUp)
        ColorControls();
    WindowSetUp = true;
}

void LearnDialog::LoadPicture()
{
    std::unique_ptr<win::TDib> dib = win::PictureLoader::Load(PictureFile, this);
    if (!dib)
        return;
    Picture = std::move(dib);
    PictureWidth = qint16(Picture->Width());
    PictureHeight = qint16(Picture->Height());
}

void LearnDialog::ColorControls()
{
    // Static and edit controls show on black: the praise light green, any other in the exercise colour.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::Base, Qt::black);
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (!qobject_cast<QLabel *>(child) && !qobject_cast<QLineEdit *>(child))
            continue;
        QPalette colours = black;
        const QColor text = child == Control(res::IDC_PRAISE) ? PraiseColor : ExerciseColor;
        colours.setColor(QPalette::WindowText, text);
        colours.setColor(QPalette::Text, text);
        child->setPalette(colours);
        child->setAutoFillBackground(true);
    }
}

void LearnDialog::Paint(win::TDC &dc, bool, const QRect &)
{
    PaintPicture(dc);
    DrawExercise(dc);
    // The OK button shows as the focused one after every repaint.
    CancelButton->EvKillFocus();
    OkButton->EvKillFocus();
    OkButton->EvSetFocus();
    PaintButtons();
}

void LearnDialog::PaintPicture(win::TDC &dc)
{
    const QRect client(QPoint(0, 0), ClientSize());
    dc.SelectBrush(BackgroundBrush);
    if (!Picture) {
        dc.PatBlt(client);
        return;
    }
    dc.StretchBlt(client, Picture->Image(), QRect(0, 0, PictureWidth, PictureHeight), RasterOp);
}

void LearnDialog::PaintButtons()
{
    // Both buttons draw face and icon in full the next time.
    OkButton->EvActivate();
    CancelButton->EvActivate();
}

void LearnDialog::TakeExercise(const Exercise &exercise)
{
    DisplayText = exercise.DisplayText;
    SolvedText = exercise.SolvedText;
}

void LearnDialog::DrawExercise(win::TDC &dc)
{
    DrawExerciseLine(dc);
}

void LearnDialog::EraseExercise()
{
    EraseExerciseLine();
}

void LearnDialog::DrawExerciseLine(win::TDC &dc)
{
    dc.SelectFont(ExerciseLineFont);
    // Centred on the solved exercise, whatever the line shows now.
    const int x = (ClientSize().width() - dc.GetTextExtent(SolvedText).width()) / 2;
    dc.SetBkMode(win::TRANSPARENT);
    dc.SetTextColor(ExerciseColor);
    if (AnswerLeft < 0) {
        AnswerLeft = qint16(x + dc.GetTextExtent(DisplayText).width());
        DisplayText += QStringLiteral("?????").left(Rules->Current().AnswerLength);
    }
    dc.TextOut(x, LineTop, DisplayText);
}

void LearnDialog::EraseExerciseLine()
{
    win::TDC dc = GetClientDC();
    dc.SelectFont(ExerciseLineFont);
    const int w = dc.GetTextExtent(SolvedText).width();
    const int x = (ClientSize().width() - w) / 2;
    dc.FillRect(QRect(x, LineTop, w, LineHeight), Qt::black);
}

void LearnDialog::EnsureLineDrawn()
{
    if (AnswerLeft < 0) {
        win::TDC dc = GetClientDC();
        DrawExerciseLine(dc);
    }
}

qsizetype LearnDialog::AnswerSlot(int typed) const
{
    return DisplayText.size() - (Rules->Current().AnswerLength - typed);
}

void LearnDialog::RedrawAnswer(const std::function<void()> &change)
{
    win::TDC dc = GetClientDC();
    dc.SelectFont(ExerciseLineFont);
    dc.SetBkMode(win::OPAQUE);
    dc.SetBkColor(Qt::black);
    dc.SetTextColor(Qt::black);
    dc.TextOut(AnswerLeft, LineTop, AnswerPart());
    change();
    dc.SetTextColor(ExerciseColor);
    dc.TextOut(AnswerLeft, LineTop, AnswerPart());
}

void LearnDialog::CmDigit(int digit)
{
    const QChar character = QChar(char16_t(u'0' + digit));
    if (!Rules->Type(character))
        return;
    EnsureLineDrawn();
    const qsizetype slot = AnswerSlot(Rules->TypedCount() - 1);
    RedrawAnswer([this, slot, character] { DisplayText[slot] = character; });
}

void LearnDialog::CmBackspace()
{
    if (!Rules->Erase())
        return;
    EnsureLineDrawn();
    const qsizetype slot = AnswerSlot(Rules->TypedCount());
    RedrawAnswer([this, slot] { DisplayText[slot] = u'?'; });
}

void LearnDialog::ShowSolution()
{
    EnsureLineDrawn();
    RedrawAnswer([this] { DisplayText = SolvedText; });
}

void LearnDialog::PlaySound(ExerciseSeries::Sound sound)
{
    SeriesSound::Play(Settings, sound);
}

void LearnDialog::CmOk()
{
    if (!Rules->AwaitsNext()) {
        if (Rules->Check() == ExerciseSeries::Verdict::Right) {
            ShowPraise();
            SetDlgItemText(1, NextText);
            return;
        }
        NotCorrect wrong(this, res::IDD_NOTCORRECT);
        if (wrong.Execute() == 2) {
            PlaySound(Rules->ShowSolution());
            ShowSolution();
            SetDlgItemText(1, NextText);
        } else {
            PlaySound(Rules->TryAgain());
        }
        return;
    }
    if (Rules->Next())
        ShowNextExercise();
    else
        EndSeries();
}

void LearnDialog::done(int result)
{
    Rules->Cancel();
    TCenterDialog::done(result);
}

void LearnDialog::ShowNextExercise()
{
    SetDlgItemText(1, QStringLiteral("&OK"));
    EraseExercise();
    AnswerLeft = -1;
    TakeExercise(Rules->Current());
    ClearPraise();
    win::TDC dc = GetClientDC();
    DrawExercise(dc);
}

void LearnDialog::EndSeries()
{
    // The reward is shown over the series, which still stands as its parent; the series ends after it,
    // as a close request ends it.
    const ExerciseSeries::RewardChoice reward = Rules->ChooseReward(
        Settings->GetRewardKind(), qint16(settings::Profile::Read(settings::key::PictureCount)),
        Settings->GetJokeCount());
    PlaySound(Rules->SoundOf(reward.What));
    if (reward.What == ExerciseSeries::Reward::Joke) {
        if (LoadJoke(reward.Number)) {
            Q_EMIT Rewarded(JokeFileName);
            ShowJoke joke(JokeText.get(), JokeLineCount, this, res::IDD_JOKE);
            joke.Execute();
        }
        JokeText.reset();
    } else if (reward.What == ExerciseSeries::Reward::Picture) {
        const QString name = settings::Profile::Read(settings::key::Picture, reward.Number);
        Q_EMIT Rewarded(name);
        ShowPict picture(name, this, res::IDD_PICTURE);
        picture.Execute();
    }
    EndDialog(2);
}

bool LearnDialog::LoadJoke(int number)
{
    JokeFileName = JokeFile::FileName(number);
    auto joke = std::make_unique<::JokeText>();
    switch (JokeFile::Read(JokeFileName, *joke)) {
    case JokeFile::Result::Ok:
        JokeLineCount = joke->LineCount;
        JokeText = std::move(joke);
        return true;
    case JokeFile::Result::Missing:
        win::MessageBox(this, QString::asprintf("Kann Datei witz.%d nicht öffnen!", number));
        return false;
    case JokeFile::Result::Damaged:
        break;
    }
    return false;
}

void LearnDialog::ShowPraise()
{
    // The praise is chosen once per right answer; a repaint shows the same text again.
    PraiseText = settings::Profile::Read(settings::key::Praise, Rules->PraiseKey(), kTextField + 1);
    // The praise line is empty until the first praise: its font is sized then, not while the series opens.
    if (!PraiseLineFont) {
        PraiseLineFont.emplace(settings::Profile::Read(settings::key::PraiseFont), 15, 12);
        if (QWidget *praise = Control(res::IDC_PRAISE))
            praise->setFont(*PraiseLineFont);
    }
    SetDlgItemText(res::IDC_PRAISE, PraiseText);
}

void LearnDialog::ClearPraise()
{
    PraiseText.clear();
    SetDlgItemText(res::IDC_PRAISE, PraiseText);
}
