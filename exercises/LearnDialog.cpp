// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/LearnDialog.h"

#include "exercises/IconButton.h"
#include "exercises/NotCorrect.h"
#include "exercises/SeriesSound.h"
#include "exercises/core/GeneratorTable.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "platform/ScreenMetrics.h"
#include "platform/TDib.h"
#include "platform/resource.h"
#include "rewards/JokeFile.h"
#include "rewards/ShowJoke.h"
#include "rewards/ShowPict.h"
#include "settings/Inits.h"
#include "settings/Profile.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr int kPraiseControl = 4356;
constexpr int kBackspaceControl = 10011;
constexpr int kOkIcon = 7779;
constexpr int kCancelIcon = 7780;
constexpr int kNextTextId = 3400;
constexpr int kNotCorrectTemplate = 3033;
constexpr int kJokeTemplate = 1009;
constexpr int kPictureTemplate = 3031;
// Strings are loaded with at most this many characters.
constexpr int kStringLength = 255;
// The hidden buttons of digits 0 to 9, in this order.
constexpr std::array<int, 10> kDigitControls = {9050,  9040,  9030,  9020,  9010,
                                                10006, 10007, 10008, 10009, 10010};
// The kinds whose limit the child typed show it in their title.
constexpr std::array<int, 6> kTypedLimitTitles = {3302, 3305, 3308, 3316, 3319, 3324};
// Texts are fixed-size fields: so many characters besides the terminator.
constexpr int kTextField = 39;
constexpr int kButtonTextField = 9;
// The erased rectangle of the exercise line is this high.
constexpr int kLineHeight = 40;

// File names keep at most 79 characters, as their fields do.
constexpr int kFileNameLength = 79;

const QColor PraiseColor(0, 255, 0);

} // namespace

// Only prepares the series. GenerateExercise is virtual and a derived version cannot run from
// here, so the first exercise waits for SetupWindow. From then on CmOk drives the series: it
// checks an answer, moves on through NextExercise and finishes in EndSeries. Exercises, praise and
// reward all draw from SeriesDraw.
LearnDialog::LearnDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                         qint16 generatorNumber, Inits *settings, QWidget *parent, int templateId)
    : TCenterDialog(parent, templateId), PictureFile(pictureFile.left(kFileNameLength)),
      ExerciseLineFont(settings::Profile::Read(settings::key::ExerciseFont), 30, 25),
      PraiseLineFont(settings::Profile::Read(settings::key::PraiseFont), 15, 12),
      BackgroundBrush(palette().color(QPalette::Base)), Limit(limit), ExerciseCount(exerciseCount),
      GeneratorNumber(generatorNumber),
      PraiseCount(qint16(settings::Profile::Read(settings::key::PraiseCount))),
      JokeFileName(QStringLiteral("witz")), Settings(settings),
      SeriesDraw(Draw::SeriesSeed(win::Clock::current().now().toSecsSinceEpoch()))
{
    // A true-colour screen reports -1 colours; only a real two-colour screen shows the picture inverted.
    const int colours = win::GetDeviceCaps(win::NUMCOLORS);
    RasterOp = (colours >= 0 && colours < 3) ? win::NOTSRCCOPY : win::SRCCOPY;

    win::LoadString(kNextTextId, NextText, kButtonTextField + 1);
    win::LoadString(titleId, TitleText, kStringLength + 1);
    if (std::find(kTypedLimitTitles.begin(), kTypedLimitTitles.end(), titleId) != kTypedLimitTitles.end())
        TitleText = QStringLiteral("%1 %2").arg(TitleText).arg(Limit);
    TitleText.truncate(kTextField);
    CaptionText = TitleText;

    OkButton = new IconButton(this, 1, kOkIcon);
    CancelButton = new IconButton(this, 2, kCancelIcon);

    using settings::Profile;
    namespace key = settings::key;
    ExerciseColor =
        Profile::Colour(Profile::Read(key::Red), Profile::Read(key::Green), Profile::Read(key::Blue));

    for (int digit = 0; digit < int(kDigitControls.size()); ++digit)
        BindCommand(kDigitControls[digit], [this, digit] { CmDigit(digit); });
    // A derived constructor runs later and may bind this control to its own handler, as the
    // comparison series does.
    BindCommand(kBackspaceControl, [this] { CmBackspace(); });
}

LearnDialog::~LearnDialog() = default;

void LearnDialog::SetupWindow()
{
    TCenterDialog::SetupWindow();
    LoadPicture();
    setWindowTitle(CaptionText);
    // MakeExercise clears the flag, so an exercise posed before the window is set up is not
    // replaced here.
    if (GenerateOnSetup)
        GenerateExercise();
    // Character 8 is Backspace; behind the "&" it becomes the mnemonic of the hidden button.
    SetDlgItemText(kBackspaceControl, QStringLiteral("&") + QChar(8));
    OkButton->setFocus();
    if (QWidget *praise = Control(kPraiseControl))
        praise->setFont(PraiseLineFont);
    ColorControls();
}

// Without a readable picture the series still runs: Picture stays null and PaintPicture fills the
// window with BackgroundBrush instead.
void LearnDialog::LoadPicture()
{
    const QString path = win::Paths::findDataFile(PictureFile);
    std::unique_ptr<win::TDib> dib = path.isEmpty() ? nullptr : win::TDib::FromFile(path);
    if (!dib) {
        win::MessageBox(this, QStringLiteral("Kann Bitmap-Datei nicht öffnen"), win::ApplicationName(),
                        win::MB_OK);
        return;
    }
    Picture = std::move(dib);
    PictureWidth = qint16(Picture->Width());
    PictureHeight = qint16(Picture->Height());
}

void LearnDialog::ColorControls()
{
    // Static and edit controls show on black: the praise light green, any other in the exercise colour.
    QPalette black = palette();
    // Both roles are needed: a label takes its background from Window and a line edit from Base,
    // just as their texts use WindowText and Text.
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::Base, Qt::black);
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (!qobject_cast<QLabel *>(child) && !qobject_cast<QLineEdit *>(child))
            continue;
        QPalette colours = black;
        const QColor text = child == Control(kPraiseControl) ? PraiseColor : ExerciseColor;
        colours.setColor(QPalette::WindowText, text);
        colours.setColor(QPalette::Text, text);
        child->setPalette(colours);
        // A label does not fill its own background by default, so the black would not show without
        // this.
        child->setAutoFillBackground(true);
    }
}

void LearnDialog::Paint(win::TDC &dc, bool, const QRect &)
{
    PaintPicture(dc);
    DrawExercise(dc);
    // The OK button shows as the focused one after every repaint, and both draw their faces in full.
    CancelButton->EvKillFocus();
    OkButton->EvKillFocus();
    OkButton->EvSetFocus();
    OkButton->EvActivate();
    CancelButton->EvActivate();
}

void LearnDialog::PaintPicture(win::TDC &dc)
{
    const QRect client(0, 0, width(), height());
    dc.SelectBrush(BackgroundBrush);
    if (!Picture) {
        dc.PatBlt(client);
        return;
    }
    dc.StretchBlt(client, Picture->Image(), QRect(0, 0, PictureWidth, PictureHeight), RasterOp);
}

// Paint and NextExercise reach the exercise only through this method and EraseExercise. A series
// with another layout overrides the two together, so that what one draws the other removes.
void LearnDialog::DrawExercise(win::TDC &dc)
{
    DrawExerciseLine(dc);
}

void LearnDialog::EraseExercise()
{
    EraseExerciseLine();
}

void LearnDialog::DrawExerciseLine()
{
    win::TDC dc = GetClientDC();
    DrawExerciseLine(dc);
}

void LearnDialog::DrawExerciseLine(win::TDC &dc)
{
    dc.SelectFont(ExerciseLineFont);
    // Centred on the solved exercise, whatever the line shows now.
    const int x = (width() - dc.GetTextExtent(SolvedText).width()) / 2;
    dc.SetBkMode(win::TRANSPARENT);
    dc.SetTextColor(ExerciseColor);
    if (AnswerLeft < 0) {
        AnswerLeft = qint16(x + dc.GetTextExtent(DisplayText).width());
        DisplayText += QStringLiteral("?????").left(AnswerLength);
    }
    dc.TextOut(x, LineTop, DisplayText);
}

void LearnDialog::EraseExerciseLine()
{
    win::TDC dc = GetClientDC();
    dc.SelectFont(ExerciseLineFont);
    // Measured on SolvedText in the same font as in DrawExerciseLine, which gives the same left
    // edge. It must therefore run while SolvedText still belongs to the exercise on screen.
    const int w = dc.GetTextExtent(SolvedText).width();
    const int x = (width() - w) / 2;
    dc.FillRect(QRect(x, LineTop, w, kLineHeight), Qt::black);
}

void LearnDialog::EnsureLineDrawn()
{
    // A key can arrive before the first paint. Until the line is drawn there are no placeholders
    // to overwrite and no answer position to draw at.
    if (AnswerLeft < 0)
        DrawExerciseLine();
}

void LearnDialog::RedrawAnswer(const std::function<void()> &change)
{
    win::TDC dc = GetClientDC();
    dc.SelectFont(ExerciseLineFont);
    dc.SetBkMode(win::OPAQUE);
    dc.SetBkColor(Qt::black);
    dc.SetTextColor(Qt::black);
    // The old answer is blanked by writing it black on black. This has to precede change(), since
    // AnswerPart() gives the new text afterwards.
    dc.TextOut(AnswerLeft, LineTop, AnswerPart());
    change();
    dc.SetTextColor(ExerciseColor);
    dc.TextOut(AnswerLeft, LineTop, AnswerPart());
}

void LearnDialog::CmDigit(int digit)
{
    // Digits beyond the answer's length are ignored, and so is typing once the solution has been
    // shown.
    if (TypedCount >= AnswerLength || InputLocked)
        return;
    EnsureLineDrawn();
    EnterDigit(digit);
}

void LearnDialog::EnterDigit(int digit)
{
    const QChar character = QChar(char16_t(u'0' + digit));
    RedrawAnswer([this, character] {
        TypedAnswer += character;
        DisplayText[DisplayText.size() - (AnswerLength - TypedCount)] = character;
    });
    ++TypedCount;
}

void LearnDialog::CmBackspace()
{
    if (TypedCount <= 0 || InputLocked)
        return;
    EnsureLineDrawn();
    // Lowered first, so that the index used by EnterDigit now meets the digit typed last: with two
    // digits typed the count becomes 1 and the second place turns back into "?".
    --TypedCount;
    TypedAnswer.truncate(TypedCount);
    RedrawAnswer([this] { DisplayText[DisplayText.size() - (AnswerLength - TypedCount)] = u'?'; });
}

void LearnDialog::ShowSolution()
{
    EnsureLineDrawn();
    // The placeholders are gone after this and a further digit would be written into the solution,
    // so CmOk locks the input right afterwards.
    RedrawAnswer([this] { DisplayText = SolvedText; });
}

bool LearnDialog::AnswerIsRight() const
{
    // Digits only, at most five: the number fits; its low 16 bits are compared.
    return qint16(TypedAnswer.toInt()) == Solution;
}

// The sounds of the series all pass through here, so one override can silence them, as the
// two-line series does.
void LearnDialog::PlaySound(const QString &waveFile)
{
    SeriesSound::Play(Settings, waveFile);
}

void LearnDialog::CmOk()
{
    // The text of button 1 is the state of the series: NextText means the exercise is settled,
    // anything else that an answer is to be checked. It is cut to the length NextText was loaded
    // with, so the two compare equal.
    const QString buttonText = GetDlgItemText(1).left(kButtonTextField);
    if (buttonText != NextText) {
        if (AnswerIsRight()) {
            ShowPraise();
            SetDlgItemText(1, NextText);
            // Counted once per exercise, because the button now shows NextText and the next press
            // moves on without checking.
            ++RightCount;
            return;
        }
        NotCorrect wrong(this, kNotCorrectTemplate);
        // Result 2 gives up the exercise: the solution appears and RightCount stays behind, which
        // costs the reward. With any other result the exercise and the typed digits stand, and a
        // right answer on a later try still counts in full.
        if (wrong.Execute() == 2) {
            PlaySound(QStringLiteral("tusch.wav"));
            ShowSolution();
            SetDlgItemText(1, NextText);
            InputLocked = true;
        } else {
            PlaySound(QStringLiteral("gemein.wav"));
        }
        return;
    }
    if (CurrentExercise < ExerciseCount)
        NextExercise();
    else
        EndSeries();
}

void LearnDialog::NextExercise()
{
    SetDlgItemText(1, QStringLiteral("&OK"));
    // Must come before GenerateExercise, as erasing measures the texts of the old exercise.
    EraseExercise();
    TypedCount = 0;
    // Makes the next DrawExerciseLine measure the answer position again and add fresh
    // placeholders.
    AnswerLeft = -1;
    GenerateExercise();
    InputLocked = false;
    TypedAnswer.clear();
    ClearPraise();
    win::TDC dc = GetClientDC();
    // Drawn straight into the window, without a repaint of the picture.
    DrawExercise(dc);
    ++CurrentExercise;
}

void LearnDialog::EndSeries()
{
    // The reward is shown over the series, which still stands as its parent; the series ends after it,
    // as a close request ends it. Every exercise posed must have been answered right: that is the
    // exercise count, but at least the one exercise every series poses.
    if (RightCount == CurrentExercise) {
        enum class Reward { None, Picture, Joke };
        Reward reward = Reward::None;
        switch (Settings->GetRewardKind()) {
        case 0:
            reward = Reward::Picture;
            break;
        case 1:
            reward = Reward::Joke;
            break;
        case 2:
            // An even choice between two: a draw of 0 gives a joke, otherwise a picture follows.
            reward = SeriesDraw(2) == 0 ? Reward::Joke : Reward::Picture;
            break;
        default:
            break;
        }
        if (reward == Reward::Joke) {
            PlaySound(QStringLiteral("nananana.wav"));
            // When no joke can be loaded, the series ends without a reward window.
            if (LoadJoke()) {
                ShowJoke joke(JokeText.get(), JokeLineCount, this, kJokeTemplate);
                joke.Execute();
            }
            // ShowJoke works on a plain pointer to the text, so the text is released only after
            // Execute has returned.
            JokeText.reset();
        } else if (reward == Reward::Picture) {
            PlaySound(QStringLiteral("beifall.wav"));
            ShowPict picture(PickPicture(), this, kPictureTemplate);
            picture.Execute();
        }
    }
    EndDialog(2);
}

QString LearnDialog::PickPicture()
{
    namespace key = settings::key;
    const qint16 count = qint16(settings::Profile::Read(key::PictureCount));
    // Draws start at 0 but the numbered keys at 1, so a draw of 0 reads picture 1.
    return settings::Profile::Read(key::Picture, SeriesDraw(count) + 1);
}

bool LearnDialog::LoadJoke()
{
    const int number = SeriesDraw(Settings->GetJokeCount()) + 1;
    JokeFileName = JokeFile::FileName(number);
    // Read into a local object first; JokeText changes only when the file was read whole. The "::"
    // is needed because the member of the same name hides the type.
    auto joke = std::make_unique<::JokeText>();
    switch (JokeFile::Read(JokeFileName, *joke)) {
    case JokeFile::Result::Ok:
        // Taken before the move, which leaves joke empty.
        JokeLineCount = joke->lineCount;
        JokeText = std::move(joke);
        return true;
    case JokeFile::Result::Missing:
        win::MessageBox(this, QString::asprintf("Kann Datei witz.%d nicht öffnen!", number));
        return false;
    // Ends without a message from here, unlike a missing file.
    case JokeFile::Result::Damaged:
        break;
    }
    return false;
}

void LearnDialog::ShowPraise()
{
    // The praise is chosen once per right answer; a repaint shows the same text again.
    if (PraiseIndex < 0)
        PraiseIndex = qint16(SeriesDraw(PraiseCount) + 1);
    // The size counts the terminator, so 40 leaves room for 39 characters.
    PraiseText = settings::Profile::Read(settings::key::Praise, PraiseIndex, kTextField + 1);
    SetDlgItemText(kPraiseControl, PraiseText);
}

void LearnDialog::ClearPraise()
{
    PraiseText.clear();
    SetDlgItemText(kPraiseControl, PraiseText);
    // Lets the next right answer draw a new praise; with the old index kept, ShowPraise would
    // repeat the same text.
    PraiseIndex = -1;
}

void LearnDialog::GenerateExercise()
{
    SetExercise(MakeExercise(Exercise::Line::One));
}

Exercise LearnDialog::MakeExercise(Exercise::Line kind)
{
    // Cleared even if no exercise results, so SetupWindow does not ask again.
    GenerateOnSetup = false;
    const GeneratorTable::Generator *generator = GeneratorTable::Find(GeneratorNumber);
    // An unknown number, or a generator made for another kind of line, gives an empty exercise
    // instead of one this dialog cannot lay out.
    if (!generator || generator->Kind != kind)
        return {};
    return GeneratorTable::Make(GeneratorNumber, Limit, SeriesDraw);
}

// Takes over the texts without placeholders, which the first drawing adds. AnswerLeft and
// TypedAnswer are not reset here; NextExercise does that around its call of GenerateExercise.
void LearnDialog::SetExercise(const Exercise &exercise)
{
    ExerciseText = exercise.DisplayText;
    Solution = exercise.Solution;
    DisplayText = exercise.DisplayText;
    AnswerLength = exercise.AnswerLength;
    TypedCount = 0;
    SolvedText = exercise.SolvedText;
    // Comes last, because TracedExercise reads the fields set above.
    if (exercise.IsPosed())
        TraceExercise();
}

QString LearnDialog::TracedExercise() const
{
    // Enough where the solved line tells everything; the comparison and two-line series override
    // this to add the symbol or the first line.
    return SolvedText;
}

void LearnDialog::TraceExercise() const
{
    // PIMO_TRACE_SOLUTIONS=1 writes each exercise with its answer to stderr, so that the end-to-end
    // tests can answer a series by keyboard.
    static const bool trace = qEnvironmentVariableIntValue("PIMO_TRACE_SOLUTIONS") == 1;
    // The variable is read once per run, at the first exercise, so changing it later has no
    // effect.
    if (trace)
        std::fprintf(stderr, "pimo: %s\n", qUtf8Printable(TracedExercise()));
}
