// SPDX-License-Identifier: GPL-3.0-or-later
// The series dialog driven by keys, as a child works through a series: answer entry, checking, the
// wrong-answer dialog, the solution, praise, the end of the series and its reward.
#include "exercises/ui/LearnDialog.h"
#include "exercises/ui/SeriesHarness.h"
#include "rewards/JokeFile.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The drawing state and the draw of the series dialog open to the tests.
class NumbersProbe : public LearnDialog
{
public:
    using LearnDialog::LearnDialog;

    using LearnDialog::AnswerLeft;
    using LearnDialog::DisplayText;
    using LearnDialog::ExerciseLineFont;
    using LearnDialog::GenerateOnSetup;
    using LearnDialog::LineTop;
    using LearnDialog::SeriesDraw;
    using LearnDialog::SolvedText;
};

// Type(Right()) or Type(Wrong()) enters a whole answer; the first Enter judges it and the next one
// moves on or ends the series. StartWith can be called again on the same fixture, so a test runs
// it once per table row and clears the sounds and message boxes it wants to count.
struct SeriesFixture : SeriesHarness<NumbersProbe>
{
    // Seeds the series' draw so that its next draw from n gives value.
    void SeedForDraw(qint16 n, qint16 value)
    {
        // Tries the seeds 1, 2, 3 and so on, each with a new Draw, until its first draw fits. The
        // loop ends only if value is one that a draw from n can give, such as 0 or 1 for n = 2.
        quint32 seed = 1;
        while (Draw(seed)(n) != value)
            ++seed;
        // Replaces the draw of the running series. Anything drawn between this call and the step
        // under test would use up the chosen value, so call it right before that step.
        Dialog->SeriesDraw = Draw(seed);
    }
    // Under the title of " Aufgaben < 10" unless told otherwise.
    void StartWith(qint16 generator, qint16 limit, qint16 count = 5, int title = 3315,
                   const QString &picture = QStringLiteral("pimo.bmp"))
    {
        SeriesHarness::Start(generator, limit, count, title, picture);
    }
};

} // namespace

TEST_F(SeriesFixture, RightAnswerIsPraisedAndTheButtonMovesOn)
{
    // A list of one makes the praise predictable, and kind 3 keeps a reward out of the way.
    Profile(3, "[Lobe]\r\nAnzahl=1\r\nLob1=Super gemacht!\r\n");
    StartWith(2, 10);
    EXPECT_EQ(AnswerPart(), QStringLiteral("?"));
    Type(Right());
    EXPECT_EQ(AnswerPart(), Right());
    ModalAnswerer modals(Dialog.get());
    Enter();
    EXPECT_TRUE(modals.Seen.isEmpty());
    EXPECT_EQ(Praise(), QStringLiteral("Super gemacht!"));
    EXPECT_EQ(OkText(), Next);
    EXPECT_EQ(Dialog->Series().RightCount(), 1);
    EXPECT_TRUE(Sounds.Played.isEmpty()) << "a right answer plays no sound";

    // The second Enter poses exercise 2 and has to reset what belongs to the first: the button,
    // the praise, the question marks and the typed digits.
    Enter();
    EXPECT_EQ(OkText(), QStringLiteral("&OK"));
    EXPECT_EQ(Dialog->Series().Number(), 2);
    EXPECT_TRUE(Praise().isEmpty());
    EXPECT_EQ(AnswerPart(), QStringLiteral("?"));
    EXPECT_EQ(Dialog->Series().TypedCount(), 0);
    EXPECT_TRUE(Dialog->Series().Typed().isEmpty());
}

TEST_F(SeriesFixture, WrongAnswerAgainKeepsTheDigitsUntilBackspaceRemovesThem)
{
    StartWith(5, 0); // two-digit sums
    Type(Wrong());
    ModalAnswerer modals(Dialog.get());
    modals.ThenKey(Qt::Key_Return); // "&Nochmal"
    Enter();
    EXPECT_EQ(modals.Seen, QStringList{QStringLiteral("NotCorrect")});
    EXPECT_EQ(Sounds.Names(), QStringList{QStringLiteral("gemein.wav")});
    EXPECT_EQ(OkText(), QStringLiteral("OK"));
    // Here Wrong() is "00", which no two-digit sum can equal.
    EXPECT_EQ(AnswerPart(), QStringLiteral("00"));

    Key(Qt::Key_Backspace);
    EXPECT_EQ(AnswerPart(), QStringLiteral("0?"));
    Key(Qt::Key_Backspace);
    EXPECT_EQ(AnswerPart(), QStringLiteral("??"));
    Key(Qt::Key_Backspace);
    EXPECT_EQ(AnswerPart(), QStringLiteral("??")) << "Backspace with nothing typed changes nothing";
    EXPECT_EQ(Dialog->Series().TypedCount(), 0);

    Type(Right());
    Enter();
    EXPECT_EQ(OkText(), Next);
    EXPECT_EQ(Dialog->Series().RightCount(), 1) << "right at the second try still counts";
}

TEST_F(SeriesFixture, SolveShowsTheSolutionAndLocksTheKeys)
{
    // One exercise, so that the Enter after the solution also ends the series.
    StartWith(2, 10, 1);
    Type(Wrong());
    ModalAnswerer modals(Dialog.get());
    modals.ThenKey(Qt::Key_Escape); // Escape is "&Lösen"
    Enter();
    EXPECT_EQ(modals.Seen, QStringList{QStringLiteral("NotCorrect")});
    EXPECT_EQ(Sounds.Names(), QStringList{QStringLiteral("tusch.wav")});
    EXPECT_EQ(Dialog->DisplayText, Dialog->SolvedText);
    EXPECT_EQ(OkText(), Next);
    EXPECT_TRUE(Dialog->Series().InputLocked());

    // Backspace comes before the digit, because a digit typed on a full answer would be ignored
    // even without the lock.
    Key(Qt::Key_Backspace);
    Type(QStringLiteral("7"));
    EXPECT_EQ(Dialog->DisplayText, Dialog->SolvedText) << "keys are ignored while the solution is shown";
    // The solution is shown without replacing what was typed, so Typed keeps the wrong digits.
    EXPECT_EQ(Dialog->Series().Typed(), Wrong());

    // The series ends with this exercise, but without a reward even though one is configured.
    ASSERT_TRUE(Settings->SetRewardKind(0));
    // The solved exercise doesn't count as right, so no reward opens: Seen and the sounds stay as
    // they were.
    Enter();
    EXPECT_EQ(modals.Seen, QStringList{QStringLiteral("NotCorrect")});
    EXPECT_FALSE(Dialog->isVisible());
    // The same result that cancelling gives, so it doesn't tell this ending from a cancelled
    // series.
    EXPECT_EQ(Dialog->result(), 2);
    EXPECT_EQ(Sounds.Names(), QStringList{QStringLiteral("tusch.wav")});
}

TEST_F(SeriesFixture, AnswersAreCheckedAsTyped)
{
    struct Row
    {
        const char *Name;
        qint16 Generator;
        qint16 Limit;
        // Digits typed: the solution, or these.
        const char *Typed;
        bool Right;
        const char *LineEnd;
    };
    // An empty answer has the value 0. With generator 9 and limit 1 the solution is the number
    // before 1, so it is right without a digit, while with generator 2 it is wrong. A single "1"
    // is judged as 1 and not as the start of a longer number.
    const Row rows[] = {
        {"EmptyAnswerIsZeroAndRightForAPredecessorOfOne", 9, 1, "", true, "?"},
        {"EmptyAnswerIsWrongOtherwise", 2, 10, "", false, "?"},
        {"FewerDigitsAreCheckedAsTheyStand", 5, 0, "1", false, "1?"},
        {"ExtraDigitsAreIgnored", 2, 10, nullptr, true, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        StartWith(row.Generator, row.Limit);
        // Without a given text, the solution and one more digit are typed. For a solution of 7
        // that is "71", and the 1 has to be dropped because the answer has a single place.
        Type(row.Typed ? QString::fromLatin1(row.Typed) : Right() + QStringLiteral("1"));
        if (row.LineEnd)
            EXPECT_TRUE(Dialog->DisplayText.endsWith(QString::fromLatin1(row.LineEnd)))
                << Dialog->DisplayText.toStdString();
        else
            EXPECT_EQ(AnswerPart(), Right());
        ModalAnswerer modals(Dialog.get());
        // Left unused in the rows that are right, where no dialog opens.
        modals.ThenKey(Qt::Key_Return);
        Enter();
        EXPECT_EQ(modals.Seen.isEmpty(), row.Right);
        EXPECT_EQ(Dialog->Series().RightCount(), row.Right ? 1 : 0);
        EXPECT_EQ(OkText() == Next, row.Right);
    }
}

TEST_F(SeriesFixture, AfterARightAnswerTheNextPressMovesOnWithoutChecking)
{
    StartWith(2, 10);
    Type(Right());
    Enter();
    // The verdict is already given, so Backspace and new digits change the line but not the count.
    // The next Enter moves on even though a wrong answer now stands there.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(AnswerPart(), QStringLiteral("?"));
    Type(Wrong());
    ModalAnswerer modals(Dialog.get());
    Enter();
    EXPECT_TRUE(modals.Seen.isEmpty());
    EXPECT_EQ(Dialog->Series().Number(), 2);
    EXPECT_EQ(Dialog->Series().RightCount(), 1);
}

TEST_F(SeriesFixture, TheLastExerciseNeedsOneMorePressBeforeTheReward)
{
    Profile(0, "[Bilder]\r\nAnzahl=1\r\nBild1=schueler.bmp\r\n");
    StartWith(8, 10, 2);
    ModalAnswerer modals(Dialog.get());
    // Meant for the reward. Had a dialog opened earlier, it would have taken this key and shown up
    // in Seen, which is checked before the last Enter.
    modals.ThenKey(Qt::Key_Return);
    for (int exercise = 1; exercise <= 2; ++exercise) {
        Type(Right());
        Enter();
        EXPECT_EQ(OkText(), Next);
        // For exercise 2 the loop stops between judging and moving on, so the checks below see the
        // finished series with its dialog still open.
        if (exercise < 2)
            Enter();
    }
    EXPECT_EQ(Dialog->Series().Number(), 2);
    EXPECT_TRUE(modals.Seen.isEmpty());
    EXPECT_TRUE(Dialog->isVisible());
    Enter();
    EXPECT_EQ(modals.Seen, QStringList{QStringLiteral("ShowPict")});
    EXPECT_EQ(modals.BaseVisible, QList<bool>{true}) << "the reward shows over the series";
    EXPECT_FALSE(Dialog->isVisible());
}

TEST_F(SeriesFixture, ASeriesOfNoExercisesPosesOneAndRewardsOnlyItsRightAnswer)
{
    struct Row
    {
        const char *Name;
        qint16 Count;
        bool Solve;
        bool Rewarded;
    };
    // A count of 0 acts like a count of 1: one exercise is posed and decides the reward. The
    // solved row shows that 0 right answers out of 0 don't pass for a perfect series.
    const Row rows[] = {
        {"CountZeroAnsweredRight", 0, false, true},
        {"CountZeroSolved", 0, true, false},
        {"CountOneSolved", 1, true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Profile(0, "[Bilder]\r\nAnzahl=1\r\nBild1=schueler.bmp\r\n");
        StartWith(2, 10, row.Count);
        ModalAnswerer modals(Dialog.get());
        if (row.Solve) {
            Type(Wrong());
            modals.ThenKey(Qt::Key_Escape);
        } else {
            Type(Right());
        }
        // Closes the picture where there is one. In the solved rows it stands behind Escape in the
        // queue and is left over.
        modals.ThenKey(Qt::Key_Return);
        Enter();
        Enter();
        EXPECT_FALSE(Dialog->isVisible()) << "the series ends after its first exercise";
        EXPECT_EQ(modals.Seen.contains(QStringLiteral("ShowPict")), row.Rewarded);
    }
}

TEST_F(SeriesFixture, RewardFollowsTheRewardKind)
{
    struct Row
    {
        const char *Name;
        int Kind;
        // For kind 2: the value the draw at the end of the series gives.
        int Drawn;
        const char *DialogClass;
        const char *Sound;
    };
    const Row rows[] = {
        {"Kind0IsAPicture", 0, -1, "ShowPict", "beifall.wav"},
        {"Kind1IsAJoke", 1, -1, "ShowJoke", "nananana.wav"},
        {"Kind2DrawingZeroIsAJoke", 2, 0, "ShowJoke", "nananana.wav"},
        {"Kind2DrawingOneIsAPicture", 2, 1, "ShowPict", "beifall.wav"},
        {"Kind3IsNone", 3, -1, nullptr, nullptr},
        {"Kind7IsNone", 7, -1, nullptr, nullptr},
    };
    // The two rows that expect ShowJoke need a joke to show; a missing file would bring a message
    // box instead.
    ASSERT_TRUE(JokeFile::Write(JokeFile::FileName(1), {QStringLiteral("Fritzchen fragt den Lehrer ...")}));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Profile(row.Kind, "[Bilder]\r\nAnzahl=1\r\nBild1=schueler.bmp\r\n");
        Sounds.Played.clear();
        StartWith(2, 10, 1);
        Type(Right());
        Enter();
        // Kind 2 draws from 2 at the end of the series: 0 gives a joke, 1 a picture. Seeding waits
        // until the exercise is judged, so that no earlier draw can use up the value.
        if (row.Drawn >= 0)
            SeedForDraw(2, qint16(row.Drawn));
        ModalAnswerer modals(Dialog.get());
        modals.ThenKey(Qt::Key_Return);
        Enter();
        // Rows without a class expect an empty list: the series closes without a reward.
        EXPECT_EQ(modals.Seen,
                  row.DialogClass ? QStringList{QString::fromLatin1(row.DialogClass)} : QStringList());
        EXPECT_EQ(Sounds.Names(), row.Sound ? QStringList{QString::fromLatin1(row.Sound)} : QStringList());
        EXPECT_FALSE(Dialog->isVisible());
        EXPECT_TRUE(Boxes.Displayed.empty());
    }
}

TEST_F(SeriesFixture, JokeFilesThatCannotBeShown)
{
    struct Row
    {
        const char *Name;
        QByteArray Content; // empty: no file
        const char *Message;
    };
    // Joke 25 of 40: beyond the jokes that come with the program.
    const Row rows[] = {
        {"MissingIsReported", {}, "Kann Datei witz.25 nicht öffnen!"},
        {"OnlyAHeaderIsSilent", QByteArray("RLS\0", 4), nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // The row without a file comes first, since nothing in this loop removes the file that the
        // second row writes.
        if (!row.Content.isEmpty()) {
            ASSERT_TRUE(Dirs.WriteDataFile(QStringLiteral("witz25.dat"), row.Content));
        }
        // Reward kind 1, no further sections, sound on and 40 jokes to draw from.
        Profile(1, {}, 1, 40);
        Boxes.Displayed.clear();
        Sounds.Played.clear();
        StartWith(2, 10, 1);
        Type(Right());
        Enter();
        // Draws count from 0 and jokes from 1, so 24 out of 40 picks joke 25.
        SeedForDraw(40, 24);
        ModalAnswerer modals(Dialog.get());
        Enter();
        EXPECT_TRUE(modals.Seen.isEmpty()) << "no joke dialog";
        // The sound goes with the reward and not with its dialog: it is played even though no joke
        // can be shown.
        EXPECT_EQ(Sounds.Names(), QStringList{QStringLiteral("nananana.wav")});
        if (row.Message) {
            ASSERT_EQ(Boxes.Displayed.size(), 1u);
            EXPECT_EQ(Boxes.Displayed[0].Text, QString::fromUtf8(row.Message));
            EXPECT_EQ(Boxes.Displayed[0].Caption, QStringLiteral("Pimo für Windows V1.75"));
        } else {
            EXPECT_TRUE(Boxes.Displayed.empty());
        }
        EXPECT_FALSE(Dialog->isVisible());
    }
}

TEST_F(SeriesFixture, CancelEndsAtOnceWithoutRewardOrSound)
{
    Profile(0);
    StartWith(2, 10, 1);
    // With its one exercise right, the series has earned the reward, so its absence after Escape
    // is due to the cancelling alone.
    Type(Right());
    Enter();
    ModalAnswerer modals(Dialog.get());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_EQ(Dialog->result(), 2);
    EXPECT_TRUE(modals.Seen.isEmpty());
    EXPECT_TRUE(Sounds.Played.isEmpty());
}

TEST_F(SeriesFixture, SoundOffSilencesTheSeries)
{
    // The 0 as third argument turns the sound off.
    Profile(0, {}, 0);
    StartWith(2, 10, 1);
    Type(Wrong());
    ModalAnswerer modals(Dialog.get());
    // First "&Nochmal", then "&Lösen". The wrong digits stay after the first, so the second Enter
    // judges them again without anything typed in between.
    modals.ThenKey(Qt::Key_Return).ThenKey(Qt::Key_Escape);
    Enter();
    Enter();
    EXPECT_EQ(modals.Seen, QStringList({QStringLiteral("NotCorrect"), QStringLiteral("NotCorrect")}));
    EXPECT_EQ(Dialog->DisplayText, Dialog->SolvedText);
    EXPECT_TRUE(Sounds.Played.isEmpty());
}

TEST_F(SeriesFixture, PraiseComesFromTheListAndStaysOnRepaint)
{
    struct Row
    {
        const char *Name;
        QByteArray Lobe;
        QStringList Allowed;
    };
    // Longer than the 39 characters that are kept, so 6 are cut off. The length is checked first,
    // as a text of 39 or fewer would pass without any cutting.
    const QString long45 = QStringLiteral("Das hast du ganz wunderbar gerechnet, bravo!!");
    ASSERT_EQ(long45.size(), 45);
    // The praise is drawn, so a row names the texts that may appear. A count of 0 still reads
    // Lob1, and where that key is missing the praise stays empty.
    const Row rows[] = {
        {"OneOfThree",
         "Anzahl=3\r\nLob1=Toll!\r\nLob2=Prima!\r\nLob3=Super!\r\n",
         {QStringLiteral("Toll!"), QStringLiteral("Prima!"), QStringLiteral("Super!")}},
        {"CountZeroReadsTheFirstKey", "Anzahl=0\r\nLob1=Klasse!\r\n", {QStringLiteral("Klasse!")}},
        {"WithoutKeysItStaysEmpty", "Anzahl=0\r\n", {QString()}},
        {"CutTo39Characters", "Anzahl=1\r\nLob1=" + long45.toLatin1() + "\r\n", {long45.left(39)}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Profile(3, "[Lobe]\r\n" + row.Lobe);
        StartWith(2, 10);
        Type(Right());
        Enter();
        const QString shown = PraiseKeptOverRepaints();
        EXPECT_TRUE(row.Allowed.contains(shown)) << shown.toStdString();
    }
}

TEST_F(SeriesFixture, EveryPraiseOfTheListIsChosen)
{
    Profile(3, "[Lobe]\r\nAnzahl=3\r\nLob1=Toll!\r\nLob2=Prima!\r\nLob3=Super!\r\n");
    // 100 exercises, so that 60 rounds don't reach the end of the series.
    StartWith(2, 10, 100);
    QSet<QString> shown;
    // If the three texts are drawn evenly, the chance that one is still missing after 60 rounds is
    // about 3 * (2/3)^60, less than one in a billion.
    for (int exercise = 0; exercise < 60; ++exercise) {
        Type(Right());
        Enter();
        // Read between the two Enters, because the second one clears the praise.
        shown.insert(Praise());
        Enter();
    }
    EXPECT_EQ(shown,
              QSet<QString>({QStringLiteral("Toll!"), QStringLiteral("Prima!"), QStringLiteral("Super!")}));
}

TEST_F(SeriesFixture, TitleNamesTheKindAndATypedLimit)
{
    struct Row
    {
        int Title;
        qint16 Limit;
        const char *Caption;
    };
    // The limit takes two places, so 7 has a second space before it while 12 and 99 don't. The
    // last title names its range itself and shows no limit.
    const Row rows[] = {
        {3316, 7, "Plusaufgaben bis  7"},      {3302, 12, "Minusaufgaben bis 12"},
        {3324, 99, "Große Plusaufgaben < 99"}, {3315, 10, "Plusaufgaben bis 10"},
        {3325, 0, "Plus zwischen 10 und 20"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Caption);
        // The row with limit 0 is started with 10 instead, which its caption doesn't show.
        StartWith(2, row.Limit < 3 ? qint16(10) : row.Limit, 5, row.Title);
        EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8(row.Caption));
    }
}

TEST_F(SeriesFixture, ExerciseLineStandsAtItsPlaceInTheExerciseColour)
{
    // The line is red unless the profile says otherwise, so finding it in blue also shows that the
    // profile's colour is used.
    Profile(3, BlueExercises);
    StartWith(5, 0);
    const QRect line = InkBounds(Dialog->BackingImage(), IsBlue);
    ASSERT_FALSE(line.isEmpty()) << "no line in the exercise colour";
    EXPECT_GE(line.top(), Dialog->LineTop);
    EXPECT_LT(line.bottom(), Dialog->LineTop + 40);
    EXPECT_GT(line.bottom(), line.top() + 10);
}

TEST_F(SeriesFixture, TypingAndRemovingADigitRestoresTheLineExactly)
{
    // The board behind the line is black, so blacking out a digit leaves no trace.
    StartWith(5, 0);
    // Only the answer part changes, and within it there is nothing but the red of the digits on black, before
    // and after: with any other colour behind the line, the blacked-out part would show.
    const QImage before = Dialog->BackingImage().copy();
    const QFontMetrics metrics(Dialog->ExerciseLineFont.font());
    const QRect answer(Dialog->AnswerLeft, Dialog->LineTop, metrics.horizontalAdvance(QStringLiteral("??")),
                       metrics.height());
    Type(QStringLiteral("1"));
    // Shows that the digit was drawn at all; otherwise the comparison after Backspace would prove
    // nothing.
    EXPECT_NE(Dialog->BackingImage(), before);
    Key(Qt::Key_Backspace);
    const QImage &after = Dialog->BackingImage();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QColor colour = after.pixelColor(x, y);
            const QColor old = before.pixelColor(x, y);
            // Inside the answer part both images may hold red and black alone; outside it a pixel
            // that differs from before is counted.
            if (answer.contains(x, y))
                EXPECT_TRUE(colour.green() == 0 && colour.blue() == 0 && old.green() == 0 && old.blue() == 0)
                    << x << "," << y;
            else if (colour != old)
                ++changed;
        }
    }
    EXPECT_EQ(changed, 0) << "pixels outside the answer part";
}

TEST_F(SeriesFixture, NextExerciseErasesTheFinishedOne)
{
    StartWith(6, 10); // long lines such as "480 + 350 = "
    Type(Right());
    Enter();
    // The new line may be shorter than the old one, so clearing just its own width could leave
    // ends of the old one standing.
    Enter();
    // Drawn from scratch, the new exercise looks exactly as the dialog now shows it.
    const QImage shown = Dialog->BackingImage().copy();
    EXPECT_EQ(Repainted(), shown);
}

// A child reads smooth letters: the edges of the exercise line and of the praise carry the shades between
// their colour and the board's black.
TEST_F(SeriesFixture, ExerciseLineAndPraiseAreDrawnSmooth)
{
    Profile(3, "[Lobe]\r\nAnzahl=1\r\nLob1=Richtig gerechnet\r\n");
    StartWith(2, 10);
    // Counts the pixels whose channel lies strictly between 0 and 255: 128 is a shade, while 0 is
    // the black of the board and 255 the full colour. Which channel to look at is up to the
    // caller.
    const auto shades = [](const QImage &image, const QRect &area, auto channel) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int value = channel(image.pixelColor(x, y));
                count += value > 0 && value < 255;
            }
        return count;
    };
    const QImage &board = Dialog->BackingImage();
    const QRect line(0, Dialog->LineTop, board.width(), 40);
    // A pixel with any green or blue is taken as 0, so other colours can't add to the shades of
    // the red line.
    EXPECT_GT(
        shades(board, line, [](const QColor &c) { return c.green() == 0 && c.blue() == 0 ? c.red() : 0; }),
        20);
    Type(Right());
    Enter();
    // The praise stands in a control of its own, so it is grabbed from there and not from the
    // board.
    const QImage label = Dialog->Control(PraiseControl)->grab().toImage();
    EXPECT_GT(shades(label, label.rect(), [](const QColor &c) { return c.green(); }), 20);
}

TEST_F(SeriesFixture, PraiseIsLightGreenOnBlack)
{
    Profile(3, "[Lobe]\r\nAnzahl=1\r\nLob1=WWWWWWWW\r\n");
    StartWith(2, 10);
    Type(Right());
    Enter();
    const QImage label = Dialog->Control(PraiseControl)->grab().toImage();
    int green = 0;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x) {
            const QColor c = label.pixelColor(x, y);
            // Black and any shade of green pass, since smooth edges mix the two. Full green alone
            // is counted, to show that the letters reach the light colour.
            EXPECT_TRUE(c.red() == 0 && c.blue() == 0) << x << "," << y;
            green += c.green() == 255;
        }
    EXPECT_GT(green, 20);
}

TEST_F(SeriesFixture, PictureProblems)
{
    struct Row
    {
        const char *Name;
        int Colours;
        const char *Picture;
        QColor Board;
        const char *Message;
    };
    const Row rows[] = {
        {"BoardIsBlack", -1, "pimo.bmp", Qt::black, nullptr},
        {"TwoColourScreenInverts", 2, "pimo.bmp", Qt::white, nullptr},
        {"MissingPictureIsReported", -1, "fehlt.bmp", QColor(), "Kann Bitmap-Datei nicht öffnen"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Has to stand before StartWith, since the number of colours decides how the picture is
        // drawn: with 2 the black board turns white.
        ScreenOverride colours(640, 480, row.Colours);
        // StartWith itself reports a missing picture, so the boxes are cleared before it.
        Boxes.Displayed.clear();
        StartWith(2, 10, 5, 3315, QString::fromLatin1(row.Picture));
        // An invalid colour in the row stands for the palette's base, which shows when there is no
        // picture to draw.
        const QColor expected = row.Board.isValid() ? row.Board : Dialog->palette().color(QPalette::Base);
        EXPECT_EQ(Dialog->BackingImage().pixelColor(40, 120), expected);
        if (row.Message) {
            ASSERT_EQ(Boxes.Displayed.size(), 1u);
            EXPECT_EQ(Boxes.Displayed[0].Text, QString::fromUtf8(row.Message));
        } else {
            EXPECT_TRUE(Boxes.Displayed.empty());
        }
    }
}

TEST_F(SeriesFixture, DialogsMadeInTheSameSecondPoseTheSameFirstExercise)
{
    // With the variable set, both dialogs would agree whatever the time, and the test would show
    // nothing.
    if (qEnvironmentVariableIsSet("PIMO_SEED"))
        GTEST_SKIP() << "PIMO_SEED fixes every seed";
    StartWith(6, 10);
    // Kept as a copy, because the second StartWith poses a new series.
    const QString first = Dialog->Series().Current().DisplayText;
    StartWith(6, 10);
    EXPECT_EQ(Dialog->Series().Current().DisplayText, first);
}

TEST_F(SeriesFixture, GeneratorsOfTheOtherSeriesPoseNothingHere)
{
    // Their exercises need a first line or a comparison slot, which this series does not draw.
    for (const qint16 generator : {qint16(15), qint16(21), qint16(7)}) {
        SCOPED_TRACE(generator);
        StartWith(generator, 100);
        // A generator that doesn't belong here gives an empty exercise with no places to fill, not
        // a line that couldn't be answered.
        EXPECT_TRUE(Dialog->Series().Current().DisplayText.isEmpty());
        EXPECT_EQ(Dialog->Series().Current().AnswerLength, 0);
        EXPECT_FALSE(Dialog->GenerateOnSetup);
    }
}

// A number pad sends what the keys send; observers of the series hear each step.
TEST_F(SeriesFixture, InputFromANumberPadActsAsTheKeysAndObserversHearIt)
{
    StartWith(5, 0, 2); // two-digit sums
    QStringList heard;
    // Connected after StartWith, so the posing of the first exercise isn't heard.
    QObject::connect(&Dialog->Series(), &ExerciseSeries::Answered,
                     [&](const QString &answer, ExerciseSeries::Verdict) { heard << answer; });
    QObject::connect(&Dialog->Series(), &ExerciseSeries::Posed,
                     [&](const Exercise &exercise) { heard << exercise.DisplayText; });
    // Kept now, because the series already stands at exercise 2 when it is compared.
    const QString answer = Right();
    // A digit goes in and out again: if character 8 didn't act as Backspace, the real answer would
    // no longer fit.
    Dialog->Input(u'9');
    Dialog->Input(QChar(8));
    EXPECT_EQ(AnswerPart(), QStringLiteral("??"));
    Dialog->Input(u'x'); // no key of this series
    for (const QChar digit : answer)
        Dialog->Input(digit);
    EXPECT_EQ(AnswerPart(), answer);
    Dialog->Input(QChar(13));
    EXPECT_EQ(OkText(), Next);
    Dialog->Input(QChar(13));
    EXPECT_EQ(Dialog->Series().Number(), 2);
    // Neither single digits nor the ignored 'x' reach the observers: one entry comes from the
    // verdict, one from posing exercise 2.
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0], answer);
    EXPECT_EQ(heard[1], Dialog->Series().Current().DisplayText);
}
