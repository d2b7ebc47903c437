// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpWindow.h"
#include "exercises/core/ExerciseKinds.h"
#include "platform/HelpSystem.h"
#include "platform/core/Paths.h"
#include "platform/core/ResourceScript.h"
#include "resources/ResourceIds.h"
#include "support/ScreenOverride.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Drives the help window through the WinHelp call and compares the page, note, text and position
// it ends up with. Most tests go through the fixture's Open, which sends one command, looks the
// visible window up among the application's top-level widgets and returns it for questions. That
// window is shared state: a second call turns its page instead of making another, so a reference
// from an earlier Open stays usable until HELP_QUIT. The fixture quits help after each test, so
// notes, history and search results do not carry over. Two tests read the shipped HTML from disk
// to prove that anchors and links have targets.
const QString HelpFile = QStringLiteral("pimo.hlp");

// Hidden windows are passed over, so a non-null result also proves that help is on the screen. The
// window is found from the outside, without relying on what the class says about itself.
win::HelpWindow *openHelpWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<win::HelpWindow *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Walks the menu depth first and appends to the caller's list, so the nested calls all fill the
// same one. Entries that are neither popup nor command, and the popups' own ids, are left out.
void collectCommands(const QList<win::MenuItem> &items, QList<int> &commands)
{
    for (const win::MenuItem &item : items) {
        if (item.kind == win::MenuItem::Kind::Popup)
            collectCommands(item.items, commands);
        else if (item.kind == win::MenuItem::Kind::Command)
            commands.append(item.id);
    }
}

// The URL's fragment is no part of the local file path, so a page address with an anchor can be
// passed as it is. An unreadable file gives an empty string, which callers see as a page without
// anchors or as a failed check.
QString pageSource(const QUrl &page)
{
    QFile file(page.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A plain text match on name="...": an anchor set by an id attribute, or written with single
// quotes, does not count.
bool hasAnchor(const QString &source, const QString &anchor)
{
    return source.contains(QStringLiteral("name=\"%1\"").arg(anchor));
}

// Drops directory and fragment, so expectations hold wherever the help directory lies.
QString fileName(const QUrl &url)
{
    return QFileInfo(url.toLocalFile()).fileName();
}

// HELP_QUIT leaves the window to a deferred delete, which Qt carries out only from an event loop.
// The tests run none at this point, so the pending deletes are delivered by hand; without that the
// old window would still exist when the next test starts.
void closeHelp()
{
    win::WinHelp(nullptr, HelpFile, win::HELP_QUIT, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Cleaning up in the destructor also covers tests that an ASSERT ends early. Quitting when no
// window is open does no harm, so tests that closed help themselves need no special case.
struct HelpWindowTest : ::testing::Test
{
    ~HelpWindowTest() override { closeHelp(); }

    win::HelpWindow &Open(unsigned command, unsigned long context = 0)
    {
        EXPECT_TRUE(win::WinHelp(nullptr, HelpFile, command, context));
        win::HelpWindow *window = openHelpWindow();
        EXPECT_NE(window, nullptr);
        return *window;
    }
};

} // namespace

// The menu's commands reach help as context numbers (Shift+F1, F1 in a menu), the settings dialogs' help
// buttons pass fixed ones: each must land on a page about it, not on the contents.
TEST_F(HelpWindowTest, EveryContextTheProgramPassesHasAPage)
{
    // Collected from the menu resource itself, so a new menu command is checked without touching
    // this test.
    QList<int> contexts;
    const QList<win::MenuItem> *menu = win::ResourceScript::application().menu(res::IDM_MAIN);
    ASSERT_NE(menu, nullptr);
    collectCommands(*menu, contexts);
    ASSERT_GE(contexts.size(), 48) << "every item of the main menu";
    contexts << 3 << 4 << 113 << 118;

    // Kept as a copy, because the loop below moves the same window on to other pages.
    const QUrl contents = Open(win::HELP_CONTENTS).currentPage();
    QSet<QString> pagesSeen;
    for (const int context : std::as_const(contexts)) {
        SCOPED_TRACE(context);
        win::HelpWindow &window = Open(win::HELP_CONTEXT, context);
        const QUrl page = window.currentPage();
        // An unknown context falls back to the contents and leaves a note, so an empty note and a
        // page other than the contents together show that the number was really found.
        EXPECT_TRUE(window.note().isEmpty()) << window.note().toStdString();
        EXPECT_NE(page, contents);
        EXPECT_TRUE(QFileInfo(page.toLocalFile()).isFile()) << page.toString().toStdString();
        // Only addresses with a fragment enter the set, with the fragment included: two anchors in
        // one file count as two places, while two contexts that share an anchor count once. A
        // missing anchor would otherwise go unnoticed, since the file itself exists.
        if (page.hasFragment()) {
            EXPECT_TRUE(hasAnchor(pageSource(page), page.fragment())) << page.toString().toStdString();
            pagesSeen.insert(page.toString());
        }
    }
    // The six items of the help menu and the change of child besides the kinds.
    EXPECT_EQ(pagesSeen.size(), qsizetype(ExerciseKinds::All().size()) + 7)
        << "each exercise kind, each help menu item and the change of child has its own place";
}

TEST_F(HelpWindowTest, ContentsAndHelpOnHelpHaveTheirOwnPages)
{
    // Text is a word expected on the page shown, which proves that the page was loaded and not
    // merely named in the address.
    struct Row
    {
        const char *Name;
        unsigned Command;
        const char *Page;
        const char *Text;
    };
    const Row rows[] = {
        {"contents", win::HELP_CONTENTS, "inhalt.html", "Einstellungen"},
        {"help on help", win::HELP_HELPONHELP, "hilfe.html", "Umschalt"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        win::HelpWindow &window = Open(row.Command);
        EXPECT_EQ(fileName(window.currentPage()), QString::fromLatin1(row.Page));
        EXPECT_TRUE(window.currentText().contains(QString::fromLatin1(row.Text)));
        EXPECT_TRUE(window.note().isEmpty());
    }
}

TEST_F(HelpWindowTest, UnknownContextShowsTheContentsWithANote)
{
    // 4711 stands for a context that no page answers to. The call still succeeds, and the note
    // repeats the number so that the gap can be traced.
    win::HelpWindow &window = Open(win::HELP_CONTEXT, 4711);
    EXPECT_EQ(fileName(window.currentPage()), QStringLiteral("inhalt.html"));
    EXPECT_TRUE(window.note().contains(QStringLiteral("4711")));
    EXPECT_FALSE(window.currentText().isEmpty());

    // Turns the page of the same window, so the reference taken above shows the new state.
    Open(win::HELP_CONTEXT, 118);
    EXPECT_TRUE(window.note().isEmpty()) << "the note goes with the next page";
}

TEST_F(HelpWindowTest, MissingHelpFileSaysSoAndFails)
{
    // WinHelp is called directly because Open expects success. The failure has two sides: the
    // return value for the caller and a visible window with a message for the user.
    EXPECT_FALSE(win::WinHelp(nullptr, QStringLiteral("gibtsnicht.hlp"), win::HELP_CONTENTS, 0));
    win::HelpWindow *window = openHelpWindow();
    ASSERT_NE(window, nullptr) << "never silently nothing";
    EXPECT_TRUE(window->currentText().contains(QStringLiteral("nicht gefunden")));
}

TEST_F(HelpWindowTest, OneWindowAndQuitClosesIt)
{
    // A QPointer becomes null when its object is destroyed, which is how the check after HELP_QUIT
    // tells a deleted window from a hidden one.
    QPointer<win::HelpWindow> window = &Open(win::HELP_CONTEXT, 5002);
    EXPECT_EQ(&Open(win::HELP_CONTENTS), window.data()) << "one help window, shown on the new page";
    ASSERT_TRUE(win::WinHelp(nullptr, HelpFile, win::HELP_QUIT, 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(win::WinHelp(nullptr, HelpFile, win::HELP_QUIT, 0)) << "quitting without a window is fine";
}

TEST_F(HelpWindowTest, BackAndForwardWalkThePagesSeen)
{
    // Two pages make the shortest history that can be walked: context 115 shows
    // taschenrechner.html, then 114 shows uhr.html. Standing at the newest page, forward is
    // disabled; one step back enables it.
    win::HelpWindow &window = Open(win::HELP_CONTEXT, 115);
    Open(win::HELP_CONTEXT, 114);
    QPushButton *back = nullptr;
    QPushButton *forward = nullptr;
    // The buttons are known by their label, including the & that marks the shortcut key. Changing
    // a label makes the ASSERT below fail.
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("&Zurück"))
            back = button;
        else if (button->text() == QStringLiteral("&Vor"))
            forward = button;
    }
    ASSERT_TRUE(back && forward);
    EXPECT_FALSE(forward->isEnabled());
    back->click();
    EXPECT_EQ(fileName(window.currentPage()), QStringLiteral("taschenrechner.html"));
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(fileName(window.currentPage()), QStringLiteral("uhr.html"));
}

TEST_F(HelpWindowTest, SearchFindsThePagesWithEveryWord)
{
    // MustFind and MustNotFind need not list the whole result; other pages may turn up too. Only
    // an empty MustFind is strict and demands no hits at all.
    struct Row
    {
        const char *Name;
        const char *Words;
        QStringList MustFind;
        QStringList MustNotFind;
    };
    const Row rows[] = {
        {"one word", "Krokodil", {QStringLiteral("vergleiche.html")}, {QStringLiteral("plus.html")}},
        {"case does not matter", "KROKODIL", {QStringLiteral("vergleiche.html")}, {}},
        {"all words", "Witzeanzahl erhöhen", {QStringLiteral("witze.html")}, {QStringLiteral("uhr.html")}},
        {"nothing", "Quasselstrippe", {}, {QStringLiteral("inhalt.html")}},
    };
    win::HelpWindow &window = Open(win::HELP_CONTENTS);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // The words are decoded as UTF-8 because of the ö in "erhöhen"; read as Latin-1 it would
        // become two letters and match nothing. Each search replaces the results of the one
        // before, which the last row depends on.
        window.search(QString::fromUtf8(row.Words));
        QStringList found;
        for (const QUrl &url : window.searchResults())
            found.append(fileName(url));
        for (const QString &page : row.MustFind)
            EXPECT_TRUE(found.contains(page)) << page.toStdString();
        for (const QString &page : row.MustNotFind)
            EXPECT_FALSE(found.contains(page)) << page.toStdString();
        if (row.MustFind.isEmpty()) {
            EXPECT_TRUE(found.isEmpty());
        }
    }
}

// A broken link leaves a parent on an empty page, in the help and in the manual.
TEST_F(HelpWindowTest, EveryLinkOfThePagesLeadsSomewhere)
{
    const QDir help(win::Paths::helpDirectory());
    QStringList pages;
    for (const QString &page : help.entryList({QStringLiteral("*.html")}, QDir::Files))
        pages.append(help.filePath(page));
    // With no pages the loop would check only the manual and still pass.
    ASSERT_FALSE(pages.isEmpty());
    pages.append(win::Paths::shippedDataDirectory() + QStringLiteral("/pimo.html"));
    // Group 1 is the file, group 2 the anchor after the #. For href="#oben" group 1 is empty and
    // group 2 is "oben"; for href="uhr.html" group 2 is empty. Every href is taken as a local
    // file, so a web address in a page would fail here.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    for (const QString &page : std::as_const(pages)) {
        // Links are relative to the page they stand in, and the manual lies in a different
        // directory from the help pages.
        const QDir dir = QFileInfo(page).dir();
        const QString source = pageSource(QUrl::fromLocalFile(page));
        ASSERT_FALSE(source.isEmpty()) << page.toStdString();
        for (auto match = link.globalMatch(source); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            // A link with only an anchor points into its own page. QDir::filePath returns an
            // absolute path unchanged, so the page's full path can go through the same call as a
            // relative target.
            const QString target = m.captured(1).isEmpty() ? page : m.captured(1);
            SCOPED_TRACE((page + QStringLiteral(" -> ") + m.captured(0)).toStdString());
            ASSERT_TRUE(QFileInfo(dir.filePath(target)).isFile());
            if (!m.captured(2).isEmpty()) {
                EXPECT_TRUE(hasAnchor(pageSource(QUrl::fromLocalFile(dir.filePath(target))), m.captured(2)));
            }
        }
    }
}

// The help program of old stayed usable beside a dialog's modal loop, and outlived the dialog.
TEST_F(HelpWindowTest, HelpFromAModalDialogCanBeUsedAndOutlivesIt)
{
    QPointer<win::HelpWindow> window;
    QUrl pageAfterClick;
    auto dialog = std::make_unique<QDialog>();
    dialog->setModal(true);
    // The timer fires once exec() runs its event loop, so help is opened while the dialog is
    // modal. The lambda fills the locals by reference; they outlive it because exec() returns only
    // after accept().
    QTimer::singleShot(0, dialog.get(), [&] {
        EXPECT_TRUE(win::WinHelp(dialog.get(), HelpFile, win::HELP_CONTEXT, 118));
        window = win::HelpWindow::existing();
        if (window) {
            // Through the window system, which holds back input from windows a modal dialog blocks.
            for (QPushButton *button : window->findChildren<QPushButton *>()) {
                // Context 118 does not show the contents, so arriving at inhalt.html can only come
                // from this click. The position is given in window coordinates because the event
                // goes to the native window, not to the button.
                if (button->text() == QStringLiteral("&Inhalt"))
                    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                                      button->mapTo(window, button->rect().center()));
            }
            pageAfterClick = window->currentPage();
        }
        dialog->accept();
    });
    dialog->exec();
    // The dialog is destroyed before the checks: a help window owned by it would go too and leave
    // the QPointer null.
    dialog.reset();
    EXPECT_EQ(fileName(pageAfterClick), QStringLiteral("inhalt.html")) << "the click reached the help window";
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(HelpWindowTest, AMissingDocumentIsNamed)
{
    // The message names the file without its directory.
    win::HelpWindow::shared()->showDocument(QStringLiteral("/nirgends/pimo.html"));
    win::HelpWindow *window = openHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->currentText().contains(QStringLiteral("„pimo.html“ wurde nicht gefunden")));
}

TEST(HelpWindowPlace, BesideTheMainWindowWhereThereIsRoomElseCentredAlwaysOnTheScreen)
{
    // The expected points show a gap of 8 pixels. To the right of a main window at 650 and 620
    // wide: 650 + 620 + 8 = 1278. To the left of one at 1290: 1290 - 580 - 8 = 702, as 1918 + 580
    // would pass 1920. A top of 400 becomes 720 - 440 = 280. Centred on 1024 x 768: (1024 - 580) /
    // 2 = 222 and (768 - 440) / 2 = 164.
    const struct
    {
        const char *Name;
        QRect Screen;
        QRect MainFrame;
        QSize Size;
        QPoint Expected;
    } rows[] = {
        {"640 x 480: no room beside, centred", {0, 0, 640, 480}, {10, 20, 620, 440}, {580, 440}, {30, 20}},
        {"wide screen: right of the main window",
         {0, 0, 1920, 1080},
         {650, 320, 620, 440},
         {580, 440},
         {1278, 320}},
        {"main window at the right edge: left of it",
         {0, 0, 1920, 1080},
         {1290, 100, 620, 440},
         {580, 440},
         {702, 100}},
        {"main window low: pulled up onto the screen",
         {0, 0, 1280, 720},
         {10, 400, 620, 440},
         {580, 440},
         {638, 280}},
        {"main window partly off the screen", {0, 0, 1280, 720}, {-100, -50, 620, 440}, {580, 440}, {528, 0}},
        {"no main window: centred", {0, 0, 1024, 768}, {}, {580, 440}, {222, 164}},
        {"larger than the screen: its top left corner", {0, 0, 640, 480}, {}, {700, 500}, {0, 0}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(win::HelpWindow::PlaceBeside(row.MainFrame, row.Size, row.Screen), row.Expected);
    }
}

TEST_F(HelpWindowTest, OpensCentredOnTheSmallScreenNotOverTheMenu)
{
    // Must come before Open, since the place is worked out from the screen when the window opens.
    // The expected corner (30, 20) is that of a 580 x 440 window centred on 640 x 480.
    ScreenOverride screen(640, 480);
    win::HelpWindow &window = Open(win::HELP_CONTENTS);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(30, 20));
    EXPECT_TRUE(QRect(0, 0, 640, 480).contains(window.frameGeometry()));
}

TEST_F(HelpWindowTest, TheManualOpensCleanWithoutAHorizontalScrollBar)
{
    win::HelpWindow &window = Open(win::HELP_CONTENTS);
    // Leaves search results behind on purpose, so that showDocument has something to clear.
    window.search(QStringLiteral("Witz"));
    ASSERT_FALSE(window.searchResults().isEmpty());
    window.showDocument(win::Paths::shippedDataDirectory() + QStringLiteral("/pimo.html"));
    // The range of the scroll bar is known only after the pending layout events have run. A
    // maximum of 0 then means that no line is wider than the view.
    QApplication::processEvents();
    EXPECT_TRUE(window.searchResults().isEmpty());
    EXPECT_EQ(fileName(window.currentPage()), QStringLiteral("pimo.html"));
    auto *browser = window.findChild<QTextBrowser *>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0) << "at the default size";
}
