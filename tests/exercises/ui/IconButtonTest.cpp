// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/IconButton.h"
#include "platform/TDialog.h"
#include "platform/core/ResourceScript.h"
#include "support/Templates.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The edge checks compare with these colours for equality, without any tolerance.
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor grey(128, 128, 128);
const QColor face(192, 192, 192);

// A dialog with two owner-drawn buttons where the wrong-answer dialog has them.
class ButtonDialog : public win::TDialog
{
public:
    // The ids 1 and 2 are those of the template's two controls, and 7779 is the icon that
    // icon7779() loads for comparison.
    explicit ButtonDialog(const QString &text = QStringLiteral("&Nochmal"))
        : TDialog(nullptr, DialogTemplate(text)), Button(new IconButton(this, 1, 7779)),
          Other(new IconButton(this, 2, 7780))
    {
    }

    // Static because it runs as an argument of the base class constructor, before the dialog's own
    // members exist.
    static win::DialogTemplate DialogTemplate(const QString &text)
    {
        win::DialogTemplate t = templates::dialog(77, QRect(20, 20, 234, 106), QStringLiteral("Knöpfe"));
        t.controls.append(
            templates::control("BUTTON", {QStringLiteral("BS_OWNERDRAW")}, text, 1, QRect(38, 64, 63, 31)));
        t.controls.append(templates::control("BUTTON", {QStringLiteral("BS_OWNERDRAW")},
                                             QStringLiteral("&Lösen"), 2, QRect(137, 64, 63, 31)));
        return t;
    }

    // Carries the text under test; Other keeps its fixed text and serves as the second place for
    // focus and clicks.
    IconButton *Button;
    IconButton *Other;
};

// ARGB32 keeps the alpha of each pixel, by which iconPlace tells the opaque ones from the rest.
QImage icon7779()
{
    return QImage(win::ResourceScript::application().resourceFile(QStringLiteral("ICON"), 7779))
        .convertToFormat(QImage::Format_ARGB32);
}

// Where the icon's opaque pixels lie in the picture; empty when they are not all there.
QPoint iconPlace(const QImage &picture, const QImage &icon)
{
    // Tries the places row by row from the top left and returns the first that fits. The <= lets
    // the icon touch the right and bottom border; a picture smaller than the icon is not searched
    // at all.
    for (int y = 0; y + icon.height() <= picture.height(); ++y) {
        for (int x = 0; x + icon.width() <= picture.width(); ++x) {
            bool all = true;
            for (int iy = 0; iy < icon.height() && all; ++iy) {
                for (int ix = 0; ix < icon.width() && all; ++ix) {
                    const QRgb p = icon.pixel(ix, iy);
                    // Pixels that are not fully opaque fit on anything, so the face may show
                    // through them.
                    all = qAlpha(p) < 255 || picture.pixel(x + ix, y + iy) == (p | 0xFF000000u);
                }
            }
            if (all)
                return {x, y};
        }
    }
    // No real match can give this point, so a comparison with the expected place fails when the
    // icon is missing or damaged.
    return {-1, -1};
}

// The bounding box of pixels that are neither face grey nor part of the edge or the icon: the text.
QRect inkBox(const QImage &picture, const std::function<bool(QColor)> &isInk)
{
    QRect box;
    // Leaves out the four pixels of frame and edge on each side, and on the left everything up to
    // the icon's end at 8 + 32 = 40. The box starts null and grows by single pixels, so without
    // ink it stays empty.
    for (int y = 4; y < picture.height() - 4; ++y) {
        for (int x = 40; x < picture.width() - 4; ++x) {
            if (isInk(picture.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Leaves room for slightly blended pixels, but a half blend of pure red with the face, about (224,
// 96, 96), no longer counts.
bool isRed(QColor c)
{
    return c.red() > 200 && c.green() < 90 && c.blue() < 90;
}

// The limit lies below the shadow's 128 and above a half blend of black with the face, which is 96
// and still counts as ink.
bool isDark(QColor c)
{
    return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

// The place is a function of the picture's size, so the tables hold for whatever size the dialog
// units come to in pixels.
struct EdgePixel
{
    const char *Name;
    std::function<QPoint(int r, int b)> At; // r and b are the exclusive right and bottom
    QColor Colour;
};

// Uses EXPECT so that one run reports every wrong pixel, each with its name and place.
void expectEdges(const QImage &picture, const std::vector<EdgePixel> &pixels)
{
    for (const EdgePixel &pixel : pixels) {
        SCOPED_TRACE(pixel.Name);
        const QPoint p = pixel.At(picture.width(), picture.height());
        EXPECT_EQ(picture.pixelColor(p), pixel.Colour) << "at " << p.x() << "," << p.y();
    }
}

// Both states share the two-pixel black outer frame.
const std::vector<EdgePixel> outerFrame = {
    {"outer top left", [](int, int) { return QPoint(0, 0); }, black},
    {"outer bottom right", [](int r, int b) { return QPoint(r - 1, b - 1); }, black},
    {"outer top right", [](int r, int) { return QPoint(r - 1, 0); }, black},
    {"outer bottom left", [](int, int b) { return QPoint(0, b - 1); }, black},
    {"second ring top", [](int r, int) { return QPoint(r / 2, 1); }, black},
    {"second ring left", [](int, int b) { return QPoint(1, b / 2); }, black},
    {"second ring bottom", [](int r, int b) { return QPoint(r / 2, b - 2); }, black},
    {"second ring right", [](int r, int b) { return QPoint(r - 2, b / 2); }, black},
};

// Inside the black frame lie two rings, white at the top and left, grey at the bottom and right.
// Where they meet, the corner is cut diagonally: in a picture 100 wide, (97, 2) and (96, 3) are
// white but (97, 3) is grey.
const std::vector<EdgePixel> raisedEdge = {
    {"highlight top", [](int r, int) { return QPoint(r / 2, 2); }, white},
    {"highlight top, inner row", [](int r, int) { return QPoint(r / 2, 3); }, white},
    {"highlight left", [](int, int b) { return QPoint(2, b / 2); }, white},
    {"highlight left, inner column", [](int, int b) { return QPoint(3, b / 2); }, white},
    {"highlight up to the corner", [](int, int) { return QPoint(2, 2); }, white},
    {"shadow bottom", [](int r, int b) { return QPoint(r / 2, b - 3); }, grey},
    {"shadow bottom, inner row", [](int r, int b) { return QPoint(r / 2, b - 4); }, grey},
    {"shadow right", [](int r, int b) { return QPoint(r - 3, b / 2); }, grey},
    {"shadow right, inner column", [](int r, int b) { return QPoint(r - 4, b / 2); }, grey},
    {"shadow corner", [](int r, int b) { return QPoint(r - 3, b - 3); }, grey},
    {"top right cut", [](int r, int) { return QPoint(r - 3, 3); }, grey},
    {"top right, highlight beside the cut", [](int r, int) { return QPoint(r - 4, 3); }, white},
    {"top right, highlight above the cut", [](int r, int) { return QPoint(r - 3, 2); }, white},
    {"bottom left cut", [](int, int b) { return QPoint(3, b - 3); }, grey},
    {"bottom left, highlight beside the cut", [](int, int b) { return QPoint(2, b - 3); }, white},
    {"bottom left, highlight above the cut", [](int, int b) { return QPoint(3, b - 4); }, white},
    {"face inside the edge", [](int, int) { return QPoint(4, 4); }, face},
    {"face at the lower right", [](int r, int b) { return QPoint(r - 5, b - 5); }, face},
};

// Looks at places where the raised edge has white or grey and expects the face there: (r / 2, 2)
// is white when raised and 192 grey when flat. No picture can pass both tables.
const std::vector<EdgePixel> flatEdge = {
    {"third ring top", [](int r, int) { return QPoint(r / 2, 2); }, face},
    {"fourth ring top", [](int r, int) { return QPoint(r / 2, 3); }, face},
    {"third ring left", [](int, int b) { return QPoint(2, b / 2); }, face},
    {"third ring bottom", [](int r, int b) { return QPoint(r / 2, b - 3); }, face},
    {"fourth ring right", [](int r, int b) { return QPoint(r - 4, b / 2); }, face},
    {"former corner cut", [](int r, int) { return QPoint(r - 3, 3); }, face},
    {"former shadow corner", [](int r, int b) { return QPoint(r - 3, b - 3); }, face},
};

} // namespace

TEST(IconButton, TakesTheControlsPlaceAndText)
{
    ButtonDialog dialog;
    EXPECT_EQ(dialog.Control(1), dialog.Button);
    // The template gives the place in dialog units, so it has to be mapped to pixels before
    // comparing.
    EXPECT_EQ(dialog.Button->geometry(), dialog.MapDialogRect(QRect(38, 64, 63, 31)));
    EXPECT_EQ(dialog.Button->text(), QStringLiteral("&Nochmal"));
    EXPECT_EQ(dialog.Button->Render().size(), dialog.Button->size());
}

TEST(IconButton, ReleasedButtonIsRaised)
{
    ButtonDialog dialog;
    const QImage picture = dialog.Button->Render();
    std::vector<EdgePixel> pixels = outerFrame;
    pixels.insert(pixels.end(), raisedEdge.begin(), raisedEdge.end());
    expectEdges(picture, pixels);
    // The icon is 32 pixels high and sits 8 from the left, centred in height; with a height of 51
    // the integer division puts it at 9.
    EXPECT_EQ(iconPlace(picture, icon7779()), QPoint(8, (picture.height() - 32) / 2));
}

TEST(IconButton, HeldDownTheEdgeIsFlatAndTheIconStays)
{
    ButtonDialog dialog;
    // Draws the raised state first, so that the flat edge has to cover an existing highlight and
    // shadow.
    dialog.Button->Render();
    const QPoint centre = dialog.Button->rect().center();
    QTest::mousePress(dialog.Button, Qt::LeftButton, {}, centre);
    const QImage held = dialog.Button->Render();
    {
        SCOPED_TRACE("held");
        std::vector<EdgePixel> pixels = outerFrame;
        pixels.insert(pixels.end(), flatEdge.begin(), flatEdge.end());
        expectEdges(held, pixels);
        // The same place as in the released state: the icon does not move with the press.
        EXPECT_EQ(iconPlace(held, icon7779()), QPoint(8, (held.height() - 32) / 2));
    }
    QTest::mouseRelease(dialog.Button, Qt::LeftButton, {}, centre);
    {
        SCOPED_TRACE("released");
        expectEdges(dialog.Button->Render(), raisedEdge);
    }
}

TEST(IconButton, FocusedTextIsRedElseBlack)
{
    ButtonDialog dialog;
    // Calls the handler directly, which needs no shown or active window;
    // RealFocusChangesTheTextColour goes through Qt's own focus.
    dialog.Button->EvSetFocus();
    const QImage focused = dialog.Button->Render();
    expectEdges(focused, outerFrame);
    EXPECT_FALSE(inkBox(focused, isRed).isEmpty()) << "red text";
    EXPECT_TRUE(inkBox(focused, isDark).isEmpty()) << "no black text";

    dialog.Button->EvKillFocus();
    const QImage unfocused = dialog.Button->Render();
    expectEdges(unfocused, outerFrame);
    EXPECT_TRUE(inkBox(unfocused, isRed).isEmpty());
    EXPECT_FALSE(inkBox(unfocused, isDark).isEmpty());
}

TEST(IconButton, RealFocusChangesTheTextColour)
{
    ButtonDialog dialog;
    dialog.show();
    dialog.activateWindow();
    // Qt hands out keyboard focus only in an active window, so the colours below mean nothing
    // until this has succeeded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.Button->setFocus();
    EXPECT_FALSE(inkBox(dialog.Button->Render(), isRed).isEmpty());
    // One move checks both sides: the first button loses the red and the second gains it.
    dialog.Other->setFocus();
    EXPECT_TRUE(inkBox(dialog.Button->Render(), isRed).isEmpty());
    EXPECT_FALSE(inkBox(dialog.Other->Render(), isRed).isEmpty());
}

TEST(IconButton, OnlyALeadingAmpersandIsLeftOut)
{
    struct Row
    {
        const char *Name;
        QString Text;
        // Is drawn by the same code and so loses a leading ampersand too: "&OK" appears as OK,
        // while "&&OK" appears as &OK, and the two pictures must differ.
        QString DrawnLike;
        bool Same;
    };
    const Row rows[] = {
        {"mnemonic left out", QStringLiteral("&Nochmal"), QStringLiteral("Nochmal"), true},
        {"ampersand inside is drawn", QStringLiteral("N&ochmal"), QStringLiteral("Nochmal"), false},
        {"only the first of two", QStringLiteral("&&OK"), QStringLiteral("&OK"), false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        ButtonDialog withAmpersand(row.Text);
        ButtonDialog plain(row.DrawnLike);
        // Both buttons have the same size, icon and state, so the pictures can differ only through
        // the text.
        EXPECT_EQ(withAmpersand.Button->Render() == plain.Button->Render(), row.Same);
    }
}

TEST(IconButton, TextIsCentredRightOfTheIcon)
{
    for (const QString &text :
         {QStringLiteral("&Nochmal"), QStringLiteral("&OK"), QStringLiteral("&Nächste")}) {
        SCOPED_TRACE(text.toStdString());
        ButtonDialog dialog(text);
        const QImage picture = dialog.Button->Render();
        const QRect ink = inkBox(picture, isDark);
        ASSERT_FALSE(ink.isEmpty());
        // right() and bottom() are the last pixels inside the box, hence the + 1: ink from column
        // 60 to 79 has its middle at 70.
        const double middle = (ink.left() + ink.right() + 1) / 2.0;
        // The text is centred in what the icon leaves free, from column 40 to the right border: at
        // a width of 100 that is 70.
        EXPECT_NEAR(middle, 40 + (picture.width() - 40) / 2.0, 2.0);
        EXPECT_NEAR((ink.top() + ink.bottom() + 1) / 2.0, picture.height() / 2.0, 3.0);
    }
}

// With the shipped fonts every text of the series and wrong-answer dialogs keeps 3 pixels to the edge and
// its shadow, and none runs into the icon.
TEST(IconButton, EveryTextKeepsThreePixelsToTheEdge)
{
    for (const QString &text :
         {QStringLiteral("&Nochmal"), QStringLiteral("&Lösen"), QStringLiteral("OK"), QStringLiteral("&OK"),
          QStringLiteral("Abbruch"), QStringLiteral("&Nächste")}) {
        SCOPED_TRACE(text.toStdString());
        ButtonDialog dialog(text);
        const QImage picture = dialog.Button->Render();
        const QRect ink = inkBox(picture, isDark);
        ASSERT_FALSE(ink.isEmpty());
        // The icon ends at column 39 and inkBox starts at 40, so ink in column 40 means that no
        // free column is left between them.
        EXPECT_GE(ink.left(), 41);
        // With a width of 100 the edge takes columns 96 to 99 and the gap 93 to 95, so the last
        // ink may lie in column 92.
        EXPECT_LE(ink.right(), picture.width() - 4 - 3 - 1);
    }
}

TEST(IconButton, NewTextIsDrawnInFull)
{
    ButtonDialog dialog(QStringLiteral("&OK"));
    const QImage ok = dialog.Button->Render();
    dialog.SetDlgItemText(1, QStringLiteral("&Nächste"));
    // The temporary dialog lives until the end of the statement, long enough for its button to be
    // drawn and compared.
    EXPECT_EQ(dialog.Button->Render(), ButtonDialog(QStringLiteral("&Nächste")).Button->Render());
    dialog.SetDlgItemText(1, QStringLiteral("&OK"));
    EXPECT_EQ(dialog.Button->Render(), ok) << "no trace of the longer text";
}

// After a focus change the next full redraw leaves face and icon alone, so a shorter text leaves the ends of
// the longer one standing until an activation lets the face be drawn again.
TEST(IconButton, FullRedrawAfterAFocusChangeSkipsTheFace)
{
    ButtonDialog dialog(QStringLiteral("&Nächste"));
    dialog.Button->Render();
    // Comes from a fresh dialog that never showed another text, so it is the picture without
    // leftovers.
    const QImage ok = ButtonDialog(QStringLiteral("&OK")).Button->Render();

    // The loss of focus alone sets off the skip; the button need not have had the focus before.
    dialog.Button->EvKillFocus();
    dialog.SetDlgItemText(1, QStringLiteral("&OK"));
    const QImage skipped = dialog.Button->Render();
    EXPECT_NE(skipped, ok);
    // The old text is wider, so its ends stick out on both sides of the new one and widen the ink
    // box.
    EXPECT_GT(inkBox(skipped, isDark).width(), inkBox(ok, isDark).width()) << "the ends of the old text stay";
    EXPECT_EQ(iconPlace(skipped, icon7779()), QPoint(8, (skipped.height() - 32) / 2));
    expectEdges(skipped, raisedEdge);

    dialog.Button->Invalidate();
    EXPECT_EQ(dialog.Button->Render(), ok) << "the skip lasts for one full redraw";

    dialog.Button->EvKillFocus();
    dialog.SetDlgItemText(1, QStringLiteral("&Nächste"));
    // Uses up the skip from the first EvKillFocus, so that the one set next is the one EvActivate
    // has to lift. The longer text is in the picture again, and any trace of it would spoil the
    // last comparison.
    dialog.Button->Render();
    dialog.Button->EvKillFocus();
    dialog.Button->EvActivate();
    dialog.SetDlgItemText(1, QStringLiteral("&OK"));
    EXPECT_EQ(dialog.Button->Render(), ok) << "activation lets the face be drawn again";
}

TEST(IconButton, ClickGivesTheDialogTheControlsCommand)
{
    struct Row
    {
        const char *Name;
        int Button;
        int Result;
    };
    for (const Row &row : {Row{"control 1", 1, 1}, Row{"control 2", 2, 2}}) {
        SCOPED_TRACE(row.Name);
        ButtonDialog dialog;
        IconButton *button = row.Button == 1 ? dialog.Button : dialog.Other;
        // Execute does not return until the dialog ends, so the click is queued beforehand and
        // comes once the dialog's event loop runs. The result is then the id of the clicked
        // control.
        QTimer::singleShot(0, &dialog, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        EXPECT_EQ(dialog.Execute(), row.Result);
    }
}
