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

struct SeriesFixture : SeriesHarness<NumbersProbe>
{
    // Seeds the series' draw so that its next draw from n gives value.
    void seedForDraw(qint16 n, qint16 value)
    {
        quint32 seed = 1;
        while (Draw(seed)(n) != value)
            ++seed;
        dialog->SeriesDraw = Draw(seed);
    }
    // Under the title of " Aufgaben < 10" unless told otherwise.
    void start(qint16 generator, qint16 limit, qint16 count = 5, int title = 3315,
               const QString &picture = QStringLiteral("pimo.bmp"))
    {
        SeriesHarness::start(generator, limit, count, title, picture);
    }
};

} // namespace

TEST_F(SeriesFixture, RightAnswerIsPraisedAndTheButtonMovesOn)
{
    profile(3, "[Lobe]\r\nAnzahl=1\r\nLob1=Super gemacht!\r\n");
    start(2, 10);
    EXPECT_EQ(answerPart(), QStringLiteral("?"));
    type(right());
    EXPECT_EQ(answerPart(), right());
    ModalAnswerer modals(dialog.get());
    enter();
    EXPECT_TRUE(modals.seen.isEmpty());
    EXPECT_EQ(praise(), QStringLiteral("Super gemacht!"));
    EXPECT_EQ(okText(), Next);
    EXPECT_EQ(dialog->Series().RightCount(), 1);
    EXPECT_TRUE(sounds.played.isEmpty()) << "a right answer plays no sound";

    enter();
    EXPECT_EQ(okText(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog->Series().Number(), 2);
    EXPECT_TRUE(praise().isEmpty());
    EXPECT_EQ(answerPart(), QStringLiteral("?"));
    EXPECT_EQ(dialog->Series().TypedCount(), 0);
    EXPECT_TRUE(dialog->Series().Typed().isEmpty());
}

TEST_F(SeriesFixture, WrongAnswerAgainKeepsTheDigitsUntilBackspaceRemovesThem)
{
    start(5, 0); // two-digit sums
    type(wrong());
    ModalAnswerer modals(dialog.get());
    modals.thenKey(Qt::Key_Return); // "&Nochmal"
    enter();
    EXPECT_EQ(modals.seen, QStringList{QStringLiteral("NotCorrect")});
    EXPECT_EQ(sounds.names(), QStringList{QStringLiteral("gemein.wav")});
    EXPECT_EQ(okText(), QStringLiteral("OK"));
    EXPECT_EQ(answerPart(), QStringLiteral("00"));

    key(Qt::Key_Backspace);
    EXPECT_EQ(answerPart(), QStringLiteral("0?"));
    key(Qt::Key_Backspace);
    EXPECT_EQ(answerPart(), QStringLiteral("??"));
    key(Qt::Key_Backspace);
    EXPECT_EQ(answerPart(), QStringLiteral("??")) << "Backspace with nothing typed changes nothing";
    EXPECT_EQ(dialog->Series().TypedCount(), 0);

    type(right());
    enter();
    EXPECT_EQ(okText(), Next);
    EXPECT_EQ(dialog->Series().RightCount(), 1) << "right at the second try still counts";
}

TEST_F(SeriesFixture, SolveShowsTheSolutionAndLocksTheKeys)
{
    start(2, 10, 1);
    type(wrong());
    ModalAnswerer modals(dialog.get());
    modals.thenKey(Qt::Key_Escape); // Escape is "&Lösen"
    enter();
    EXPECT_EQ(modals.seen, QStringList{QStringLiteral("NotCorrect")});
    EXPECT_EQ(sounds.names(), QStringList{QStringLiteral("tusch.wav")});
    EXPECT_EQ(dialog->DisplayText, dialog->SolvedText);
    EXPECT_EQ(okText(), Next);
    EXPECT_TRUE(dialog->Series().InputLocked());

    key(Qt::Key_Backspace);
    type(QStringLiteral("7"));
    EXPECT_EQ(dialog->DisplayText, dialog->SolvedText) << "keys are ignored while the solution is shown";
    EXPECT_EQ(dialog->Series().Typed(), wrong());

    // The series ends with this exercise, but without a reward even though one is configured.
    ASSERT_TRUE(settings->SetRewardKind(0));
    enter();
    EXPECT_EQ(modals.seen, QStringList{QStringLiteral("NotCorrect")});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 2);
    EXPECT_EQ(sounds.names(), QStringList{QStringLiteral("tusch.wav")});
}

TEST_F(SeriesFixture, AnswersAreCheckedAsTyped)
{
    struct Row
    {
        const char *name;
        qint16 generator;
        qint16 limit;
        // Digits typed: the solution, or these.
        const char *typed;
        bool right;
        const char *lineEnd;
    };
    const Row rows[] = {
        {"EmptyAnswerIsZeroAndRightForAPredecessorOfOne", 9, 1, "", true, "?"},
        {"EmptyAnswerIsWrongOtherwise", 2, 10, "", false, "?"},
        {"FewerDigitsAreCheckedAsTheyStand", 5, 0, "1", false, "1?"},
        {"ExtraDigitsAreIgnored", 2, 10, nullptr, true, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        start(row.generator, row.limit);
        type(row.typed ? QString::fromLatin1(row.typed) : right() + QStringLiteral("1"));
        if (row.lineEnd)
            EXPECT_TRUE(dialog->DisplayText.endsWith(QString::fromLatin1(row.lineEnd)))
                << dialog->DisplayText.toStdString();
        else
            EXPECT_EQ(answerPart(), right());
        ModalAnswerer modals(dialog.get());
        modals.thenKey(Qt::Key_Return);
        enter();
        EXPECT_EQ(modals.seen.isEmpty(), row.right);
        EXPECT_EQ(dialog->Series().RightCount(), row.right ? 1 : 0);
        EXPECT_EQ(okText() == Next, row.right);
    }
}

TEST_F(SeriesFixture, AfterARightAnswerTheNextPressMovesOnWithoutChecking)
{
    start(2, 10);
    type(right());
    enter();
    key(Qt::Key_Backspace);
    EXPECT_EQ(answerPart(), QStringLiteral("?"));
    type(wrong());
    ModalAnswerer modals(dialog.get());
    enter();
    EXPECT_TRUE(modals.seen.isEmpty());
    EXPECT_EQ(dialog->Series().Number(), 2);
    EXPECT_EQ(dialog->Series().RightCount(), 1);
}

TEST_F(SeriesFixture, TheLastExerciseNeedsOneMorePressBeforeTheReward)
{
    profile(0, "[Bilder]\r\nAnzahl=1\r\nBild1=schueler.bmp\r\n");
    start(8, 10, 2);
    ModalAnswerer modals(dialog.get());
    modals.thenKey(Qt::Key_Return);
    for (int exercise = 1; exercise <= 2; ++exercise) {
        type(right());
        enter();
        EXPECT_EQ(okText(), Next);
        if (exercise < 2)
            enter();
    }
    EXPECT_EQ(dialog->Series().Number(), 2);
    EXPECT_TRUE(modals.seen.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    enter();
    EXPECT_EQ(modals.seen, QStringList{QStringLiteral("ShowPict")});
    EXPECT_EQ(modals.baseVisible, QList<bool>{true}) << "the reward shows over the series";
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SeriesFixture, ASeriesOfNoExercisesPosesOneAndRewardsOnlyItsRightAnswer)
{
    struct Row
    {
        const char *name;
        qint16 count;
        bool solve;
        bool rewarded;
    };
    const Row rows[] = {
        {"CountZeroAnsweredRight", 0, false, true},
        {"CountZeroSolved", 0, true, false},
        {"CountOneSolved", 1, true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        profile(0, "[Bilder]\r\nAnzahl=1\r\nBild1=schueler.bmp\r\n");
        start(2, 10, row.count);
        ModalAnswerer modals(dialog.get());
        if (row.solve) {
            type(wrong());
            modals.thenKey(Qt::Key_Escape);
        } else {
            type(right());
        }
        modals.thenKey(Qt::Key_Return);
        enter();
        enter();
        EXPECT_FALSE(dialog->isVisible()) << "the series ends after its first exercise";
        EXPECT_EQ(modals.seen.contains(QStringLiteral("ShowPict")), row.rewarded);
    }
}

TEST_F(SeriesFixture, RewardFollowsTheRewardKind)
{
    struct Row
    {
        const char *name;
        int kind;
        // For kind 2: the value the draw at the end of the series gives.
        int draw;
        const char *dialogClass;
        const char *sound;
    };
    const Row rows[] = {
        {"Kind0IsAPicture", 0, -1, "ShowPict", "beifall.wav"},
        {"Kind1IsAJoke", 1, -1, "ShowJoke", "nananana.wav"},
        {"Kind2DrawingZeroIsAJoke", 2, 0, "ShowJoke", "nananana.wav"},
        {"Kind2DrawingOneIsAPicture", 2, 1, "ShowPict", "beifall.wav"},
        {"Kind3IsNone", 3, -1, nullptr, nullptr},
        {"Kind7IsNone", 7, -1, nullptr, nullptr},
    };
    ASSERT_TRUE(JokeFile::Write(JokeFile::FileName(1), {QStringLiteral("Fritzchen fragt den Lehrer ...")}));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        profile(row.kind, "[Bilder]\r\nAnzahl=1\r\nBild1=schueler.bmp\r\n");
        sounds.played.clear();
        start(2, 10, 1);
        type(right());
        enter();
        if (row.draw >= 0)
            seedForDraw(2, qint16(row.draw));
        ModalAnswerer modals(dialog.get());
        modals.thenKey(Qt::Key_Return);
        enter();
        EXPECT_EQ(modals.seen,
                  row.dialogClass ? QStringList{QString::fromLatin1(row.dialogClass)} : QStringList());
        EXPECT_EQ(sounds.names(), row.sound ? QStringList{QString::fromLatin1(row.sound)} : QStringList());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(SeriesFixture, JokeFilesThatCannotBeShown)
{
    struct Row
    {
        const char *name;
        QByteArray content; // empty: no file
        const char *message;
    };
    // Joke 25 of 40: beyond the jokes that come with the program.
    const Row rows[] = {
        {"MissingIsReported", {}, "Kann Datei witz.25 nicht öffnen!"},
        {"OnlyAHeaderIsSilent", QByteArray("RLS\0", 4), nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.content.isEmpty()) {
            ASSERT_TRUE(dirs.writeDataFile(QStringLiteral("witz25.dat"), row.content));
        }
        profile(1, {}, 1, 40);
        boxes.shown.clear();
        sounds.played.clear();
        start(2, 10, 1);
        type(right());
        enter();
        seedForDraw(40, 24);
        ModalAnswerer modals(dialog.get());
        enter();
        EXPECT_TRUE(modals.seen.isEmpty()) << "no joke dialog";
        EXPECT_EQ(sounds.names(), QStringList{QStringLiteral("nananana.wav")});
        if (row.message) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(row.message));
            EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Pimo für Windows V1.75"));
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(SeriesFixture, CancelEndsAtOnceWithoutRewardOrSound)
{
    profile(0);
    start(2, 10, 1);
    type(right());
    enter();
    ModalAnswerer modals(dialog.get());
    key(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 2);
    EXPECT_TRUE(modals.seen.isEmpty());
    EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(SeriesFixture, SoundOffSilencesTheSeries)
{
    profile(0, {}, 0);
    start(2, 10, 1);
    type(wrong());
    ModalAnswerer modals(dialog.get());
    modals.thenKey(Qt::Key_Return).thenKey(Qt::Key_Escape);
    enter();
    enter();
    EXPECT_EQ(modals.seen, QStringList({QStringLiteral("NotCorrect"), QStringLiteral("NotCorrect")}));
    EXPECT_EQ(dialog->DisplayText, dialog->SolvedText);
    EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(SeriesFixture, PraiseComesFromTheListAndStaysOnRepaint)
{
    struct Row
    {
        const char *name;
        QByteArray lobe;
        QStringList allowed;
    };
    const QString long45 = QStringLiteral("Das hast du ganz wunderbar gerechnet, bravo!!");
    ASSERT_EQ(long45.size(), 45);
    const Row rows[] = {
        {"OneOfThree",
         "Anzahl=3\r\nLob1=Toll!\r\nLob2=Prima!\r\nLob3=Super!\r\n",
         {QStringLiteral("Toll!"), QStringLiteral("Prima!"), QStringLiteral("Super!")}},
        {"CountZeroReadsTheFirstKey", "Anzahl=0\r\nLob1=Klasse!\r\n", {QStringLiteral("Klasse!")}},
        {"WithoutKeysItStaysEmpty", "Anzahl=0\r\n", {QString()}},
        {"CutTo39Characters", "Anzahl=1\r\nLob1=" + long45.toLatin1() + "\r\n", {long45.left(39)}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        profile(3, "[Lobe]\r\n" + row.lobe);
        start(2, 10);
        type(right());
        enter();
        const QString shown = praiseKeptOverRepaints();
        EXPECT_TRUE(row.allowed.contains(shown)) << shown.toStdString();
    }
}

TEST_F(SeriesFixture, EveryPraiseOfTheListIsChosen)
{
    profile(3, "[Lobe]\r\nAnzahl=3\r\nLob1=Toll!\r\nLob2=Prima!\r\nLob3=Super!\r\n");
    start(2, 10, 100);
    QSet<QString> shown;
    for (int exercise = 0; exercise < 60; ++exercise) {
        type(right());
        enter();
        shown.insert(praise());
        enter();
    }
    EXPECT_EQ(shown,
              QSet<QString>({QStringLiteral("Toll!"), QStringLiteral("Prima!"), QStringLiteral("Super!")}));
}

TEST_F(SeriesFixture, TitleNamesTheKindAndATypedLimit)
{
    struct Row
    {
        int title;
        qint16 limit;
        const char *caption;
    };
    const Row rows[] = {
        {3316, 7, "Plusaufgaben bis  7"},      {3302, 12, "Minusaufgaben bis 12"},
        {3324, 99, "Große Plusaufgaben < 99"}, {3315, 10, "Plusaufgaben bis 10"},
        {3325, 0, "Plus zwischen 10 und 20"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.caption);
        start(2, row.limit < 3 ? qint16(10) : row.limit, 5, row.title);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(row.caption));
    }
}

TEST_F(SeriesFixture, ExerciseLineStandsAtItsPlaceInTheExerciseColour)
{
    profile(3, BlueExercises);
    start(5, 0);
    const QRect line = inkBounds(dialog->BackingImage(), isBlue);
    ASSERT_FALSE(line.isEmpty()) << "no line in the exercise colour";
    EXPECT_GE(line.top(), dialog->LineTop);
    EXPECT_LT(line.bottom(), dialog->LineTop + 40);
    EXPECT_GT(line.bottom(), line.top() + 10);
}

TEST_F(SeriesFixture, TypingAndRemovingADigitRestoresTheLineExactly)
{
    // The board behind the line is black, so blacking out a digit leaves no trace.
    start(5, 0);
    // Only the answer part changes, and within it there is nothing but the red of the digits on black, before
    // and after: with any other colour behind the line, the blacked-out part would show.
    const QImage before = dialog->BackingImage().copy();
    const QFontMetrics metrics(dialog->ExerciseLineFont.font());
    const QRect answer(dialog->AnswerLeft, dialog->LineTop, metrics.horizontalAdvance(QStringLiteral("??")),
                       metrics.height());
    type(QStringLiteral("1"));
    EXPECT_NE(dialog->BackingImage(), before);
    key(Qt::Key_Backspace);
    const QImage &after = dialog->BackingImage();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QColor colour = after.pixelColor(x, y);
            const QColor old = before.pixelColor(x, y);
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
    start(6, 10); // long lines such as "480 + 350 = "
    type(right());
    enter();
    enter();
    // Drawn from scratch, the new exercise looks exactly as the dialog now shows it.
    const QImage shown = dialog->BackingImage().copy();
    EXPECT_EQ(repainted(), shown);
}

// A child reads smooth letters: the edges of the exercise line and of the praise carry the shades between
// their colour and the board's black.
TEST_F(SeriesFixture, ExerciseLineAndPraiseAreDrawnSmooth)
{
    profile(3, "[Lobe]\r\nAnzahl=1\r\nLob1=Richtig gerechnet\r\n");
    start(2, 10);
    const auto shades = [](const QImage &image, const QRect &area, auto channel) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int value = channel(image.pixelColor(x, y));
                count += value > 0 && value < 255;
            }
        return count;
    };
    const QImage &board = dialog->BackingImage();
    const QRect line(0, dialog->LineTop, board.width(), 40);
    EXPECT_GT(
        shades(board, line, [](const QColor &c) { return c.green() == 0 && c.blue() == 0 ? c.red() : 0; }),
        20);
    type(right());
    enter();
    const QImage label = dialog->Control(PraiseControl)->grab().toImage();
    EXPECT_GT(shades(label, label.rect(), [](const QColor &c) { return c.green(); }), 20);
}

TEST_F(SeriesFixture, PraiseIsLightGreenOnBlack)
{
    profile(3, "[Lobe]\r\nAnzahl=1\r\nLob1=WWWWWWWW\r\n");
    start(2, 10);
    type(right());
    enter();
    const QImage label = dialog->Control(PraiseControl)->grab().toImage();
    int green = 0;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x) {
            const QColor c = label.pixelColor(x, y);
            EXPECT_TRUE(c.red() == 0 && c.blue() == 0) << x << "," << y;
            green += c.green() == 255;
        }
    EXPECT_GT(green, 20);
}

TEST_F(SeriesFixture, PictureProblems)
{
    struct Row
    {
        const char *name;
        int colours;
        const char *picture;
        QColor board;
        const char *message;
    };
    const Row rows[] = {
        {"BoardIsBlack", -1, "pimo.bmp", Qt::black, nullptr},
        {"TwoColourScreenInverts", 2, "pimo.bmp", Qt::white, nullptr},
        {"MissingPictureIsReported", -1, "fehlt.bmp", QColor(), "Kann Bitmap-Datei nicht öffnen"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ScreenOverride colours(640, 480, row.colours);
        boxes.shown.clear();
        start(2, 10, 5, 3315, QString::fromLatin1(row.picture));
        const QColor expected = row.board.isValid() ? row.board : dialog->palette().color(QPalette::Base);
        EXPECT_EQ(dialog->BackingImage().pixelColor(40, 120), expected);
        if (row.message) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(row.message));
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
}

TEST_F(SeriesFixture, DialogsMadeInTheSameSecondPoseTheSameFirstExercise)
{
    if (qEnvironmentVariableIsSet("PIMO_SEED"))
        GTEST_SKIP() << "PIMO_SEED fixes every seed";
    start(6, 10);
    const QString first = dialog->Series().Current().DisplayText;
    start(6, 10);
    EXPECT_EQ(dialog->Series().Current().DisplayText, first);
}

TEST_F(SeriesFixture, GeneratorsOfTheOtherSeriesPoseNothingHere)
{
    // Their exercises need a first line or a comparison slot, which this series does not draw.
    for (const qint16 generator : {qint16(15), qint16(21), qint16(7)}) {
        SCOPED_TRACE(generator);
        start(generator, 100);
        EXPECT_TRUE(dialog->Series().Current().DisplayText.isEmpty());
        EXPECT_EQ(dialog->Series().Current().AnswerLength, 0);
        EXPECT_FALSE(dialog->GenerateOnSetup);
    }
}

// A number pad sends what the keys send; observers of the series hear each step.
TEST_F(SeriesFixture, InputFromANumberPadActsAsTheKeysAndObserversHearIt)
{
    start(5, 0, 2); // two-digit sums
    QStringList heard;
    QObject::connect(&dialog->Series(), &ExerciseSeries::Answered,
                     [&](const QString &answer, ExerciseSeries::Verdict) { heard << answer; });
    QObject::connect(&dialog->Series(), &ExerciseSeries::Posed,
                     [&](const Exercise &exercise) { heard << exercise.DisplayText; });
    const QString answer = right();
    dialog->Input(u'9');
    dialog->Input(QChar(8));
    EXPECT_EQ(answerPart(), QStringLiteral("??"));
    dialog->Input(u'x'); // no key of this series
    for (const QChar digit : answer)
        dialog->Input(digit);
    EXPECT_EQ(answerPart(), answer);
    dialog->Input(QChar(13));
    EXPECT_EQ(okText(), Next);
    dialog->Input(QChar(13));
    EXPECT_EQ(dialog->Series().Number(), 2);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0], answer);
    EXPECT_EQ(heard[1], dialog->Series().Current().DisplayText);
}
