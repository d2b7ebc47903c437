// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpWindow.h"

#include "platform/HelpSystem.h"
#include "platform/ScreenMetrics.h"
#include "platform/TDecoratedFrame.h"
#include "platform/core/Paths.h"
#include "platform/core/RegularFile.h"
#include "platform/core/profile.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace win {

namespace {

// Shows HTML help pages in a window with a search list beside a text browser. Opening help finds
// the page through an index file, while showing a document takes its path directly; both first
// attach the window to a running modal dialog, then fill the browser, then bring the window up.
// Opening help also stores the file and index that the contents button and the lookup use later.
// The first search reads the pages' text from the help folder, and later searches of the same
// window reuse it.
const QString kTitle = QStringLiteral("Pimo-Hilfe");
constexpr int kTargetSize = 260;
// Help pages are a few kilobytes; the bound only keeps a stray file from filling the memory.
constexpr qint64 kMaxPageSize = 4 * 1024 * 1024;
// Between the help window and the main window beside it.
constexpr int kGap = 8;

// The program's main window, when it shows.
const QWidget *mainWindow()
{
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        // A hidden or minimised main window counts as none, so place centres the help window
        // instead of lining it up with a frame that is not on screen.
        if (qobject_cast<const TDecoratedFrame *>(widget) && widget->isVisible() && !widget->isMinimized())
            return widget;
    }
    return nullptr;
}

// The QPointer becomes null by itself when the window is deleted after closing. That is how shared
// knows to make a new one and existing knows to return null.
QPointer<HelpWindow> &sharedWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

// Splits at runs of white space and drops empty parts, so a blank text gives an empty list. search
// checks for that before it takes the first term.
QStringList wordsOf(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace

// The widgets are created without a parent; the layout and the splitter make them children of this
// window, which then deletes them with itself.
HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser), note_(new QLabel), searchField_(new QLineEdit),
      results_(new QListWidget)
{
    setWindowTitle(kTitle);

    auto *contents = new QPushButton(QStringLiteral("&Inhalt"));
    auto *back = new QPushButton(QStringLiteral("&Zurück"));
    auto *forward = new QPushButton(QStringLiteral("&Vor"));
    auto *searchLabel = new QLabel(QStringLiteral("&Suchen:"));
    auto *find = new QPushButton(QStringLiteral("&Finden"));
    searchLabel->setBuddy(searchField_);
    searchField_->setPlaceholderText(QStringLiteral("Wort"));
    // Both start disabled because there is no history yet; the browser's availability signals
    // connected below switch them from then on.
    back->setEnabled(false);
    forward->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(searchLabel);
    buttons->addWidget(searchField_);
    buttons->addWidget(find);

    note_->setWordWrap(true);
    note_->setStyleSheet(
        QStringLiteral("QLabel { background: #fff6c8; border: 1px solid #d8c060; padding: 4px; }"));
    note_->hide();

    browser_->setOpenExternalLinks(false);
    results_->hide();
    auto *splitter = new QSplitter;
    splitter->addWidget(results_);
    splitter->addWidget(browser_);
    // Index 1 is the browser: extra width goes to the page while the result list keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({150, 410});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(note_);
    layout->addWidget(splitter, 1);
    resize(580, 440);

    // Reads file_ at the moment of the click, so it returns to the contents of the help file
    // opened last.
    connect(contents, &QPushButton::clicked, this, [this] { open(file_, HELP_CONTENTS, 0); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // Runs for links and history steps too, so a note about a missing topic goes away once the
    // reader moves on. A note must therefore be shown after the page is set, or this would hide it
    // again.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        note_->hide();
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? kTitle : kTitle + QStringLiteral(" – ") + title);
    });
    connect(find, &QPushButton::clicked, this, [this] { search(searchField_->text()); });
    connect(searchField_, &QLineEdit::returnPressed, this, [this] { search(searchField_->text()); });
    connect(results_, &QListWidget::itemClicked, this, &HelpWindow::openResult);
    connect(results_, &QListWidget::itemActivated, this, &HelpWindow::openResult);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

HelpWindow *HelpWindow::shared()
{
    QPointer<HelpWindow> &window = sharedWindow();
    if (!window) {
        window = new HelpWindow;
        // Closing deletes the window, so history, search results and the pages read for searching
        // start afresh with the next one.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return window;
}

HelpWindow *HelpWindow::existing()
{
    return sharedWindow();
}

// Returns whether a page was found, not whether the window came up: it is presented in both cases,
// with a message when there is no page. A context number without a page of its own shows the
// contents with a note and still returns true.
bool HelpWindow::open(const QString &file, unsigned command, unsigned long context)
{
    // Has to come before present, since a window shown outside the running modal dialog would get
    // no input.
    followModalDialog();
    file_ = file;
    index_ = Paths::findInDirectory(Paths::helpDirectory(), file);
    QUrl page;
    QString note;
    if (command == HELP_HELPONHELP) {
        page = target(QStringLiteral("Seiten"), QStringLiteral("HilfeVerwenden"));
    } else if (command == HELP_CONTEXT) {
        page = target(QStringLiteral("Kontext"), QString::number(context));
        if (page.isEmpty())
            note = QStringLiteral("Zu diesem Thema (Nummer %1) gibt es keine eigene Hilfeseite. "
                                  "Hier ist das Inhaltsverzeichnis.")
                       .arg(context);
    }
    // HELP_CONTENTS and unknown commands arrive here with an empty page, as does a topic whose
    // lookup failed, and get the contents page.
    if (page.isEmpty())
        page = target(QStringLiteral("Seiten"), QStringLiteral("Inhalt"));
    const bool found = !page.isEmpty();
    if (found) {
        showPage(page);
        if (!note.isEmpty())
            showNote(note);
    } else {
        showMessage(QStringLiteral("Die Hilfeseiten (%1) wurden nicht gefunden. "
                                   "Bitte installieren Sie Pimo vollständig.")
                        .arg(file));
    }
    present();
    return found;
}

// Leaves file_ and index_ alone, so the contents button still leads to the help opened last.
void HelpWindow::showDocument(const QString &path)
{
    followModalDialog();
    // A document is read on its own, with all the width: no results of an earlier search beside it.
    searchField_->clear();
    results_->clear();
    results_->hide();
    if (QFileInfo(path).isFile())
        showPage(QUrl::fromLocalFile(path));
    else
        showMessage(
            QStringLiteral("Das Dokument „%1“ wurde nicht gefunden.").arg(QFileInfo(path).fileName()));
    present();
    // A document wider than the view (a table, a long command) widens the window as far as the screen
    // allows, so that it reads without scrolling sideways.
    const int overflow = int(std::ceil(browser_->document()->size().width())) - browser_->viewport()->width();
    if (overflow > 0) {
        const int screenWidth = ScreenMetrics::current().width;
        const QRect frame = frameGeometry();
        // The limit leaves room for the window frame. A 580 wide window in a 588 wide frame that
        // is 200 too narrow gets min(780, 1024 - 8) = 780 on a 1024 wide screen.
        const int wider = std::min(width() + overflow, screenWidth - (frame.width() - width()));
        resize(wider, height());
        move(std::clamp(frame.left(), 0, std::max(0, screenWidth - (wider + frame.width() - width()))),
             frame.top());
    }
}

// Turns an index entry into a file address. "a.html#b" gives the file a.html beside the index with
// the fragment b. The result is empty without an index, an entry or an existing file, and open
// takes that as the sign to fall back.
QUrl HelpWindow::target(const QString &section, const QString &key) const
{
    if (index_.isEmpty())
        return {};
    QString value;
    GetPrivateProfileString(section, key, QString(), value, kTargetSize, index_);
    const QString page = value.section(QLatin1Char('#'), 0, 0).trimmed();
    // The index names pages beside it, never elsewhere.
    if (page.isEmpty() || page.contains(QLatin1Char('/')))
        return {};
    const QString path = QFileInfo(index_).dir().filePath(page);
    if (!QFileInfo(path).isFile())
        return {};
    QUrl url = QUrl::fromLocalFile(path);
    // Everything after the first "#" belongs to the anchor, so "a.html#b#c" gives "b#c".
    const QString anchor = value.section(QLatin1Char('#'), 1).trimmed();
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

void HelpWindow::showPage(const QUrl &url)
{
    note_->hide();
    browser_->setSource(url);
}

void HelpWindow::showMessage(const QString &text)
{
    note_->hide();
    browser_->setPlainText(text);
    // Plain text does not raise sourceChanged, so the title of the page shown before has to be
    // cleared here.
    setWindowTitle(kTitle);
}

void HelpWindow::showNote(const QString &text)
{
    note_->setText(text);
    note_->show();
}

// Sizes and frames include the window borders. Right of the main window is tried first, then left,
// then the centre. With a main frame 600 wide at x 0 and a help window 592 wide, a 1280 wide
// screen has room for 600 + 8 + 592 = 1200, so x is 608. On a 1024 wide screen neither side fits
// and x becomes (1024 - 592) / 2 = 216.
QPoint HelpWindow::PlaceBeside(const QRect &mainFrame, const QSize &size, const QRect &screen)
{
    // std::clamp needs its bounds in order. For a window larger than the screen the upper bound
    // would fall below the lower one; std::max prevents that and the window starts at the screen's
    // left or top edge.
    const auto fitted = [&screen, &size](QPoint place) {
        place.setX(
            std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
        place.setY(
            std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
        return place;
    };
    // place passes an empty rectangle when there is no main window; it is not valid, so the window
    // is centred.
    if (mainFrame.isValid()) {
        if (mainFrame.right() + 1 + kGap + size.width() <= screen.right() + 1)
            return fitted({mainFrame.right() + 1 + kGap, mainFrame.top()});
        if (mainFrame.left() - kGap - size.width() >= screen.left())
            return fitted({mainFrame.left() - kGap - size.width(), mainFrame.top()});
    }
    return fitted(screen.topLeft() +
                  QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2));
}

void HelpWindow::place()
{
    const ScreenMetrics::Values metrics = ScreenMetrics::current();
    const QRect screen(0, 0, metrics.width, metrics.height);
    const QWidget *main = mainWindow();
    // The help window's frame will be as wide as the main window's; without a window manager it is none.
    const QMargins frame = main ? QMargins(main->geometry().left() - main->frameGeometry().left(),
                                           main->geometry().top() - main->frameGeometry().top(),
                                           main->frameGeometry().right() - main->geometry().right(),
                                           main->frameGeometry().bottom() - main->geometry().bottom())
                                : QMargins();
    const QSize outer(std::min(width() + frame.left() + frame.right(), screen.width()),
                      std::min(height() + frame.top() + frame.bottom(), screen.height()));
    // resize takes the size without the frame while move positions the frame, so the borders added
    // for the screen limit come off again here. A width of 580 with borders of 4 is 588 outside
    // and 580 again inside.
    resize(outer.shrunkBy(frame));
    move(PlaceBeside(main ? main->frameGeometry() : QRect(), outer, screen));
}

void HelpWindow::present()
{
    if (isMinimized()) {
        showNormal();
    } else {
        // A window already on screen is not placed again, so it stays where the user moved it when
        // another page opens.
        if (!isVisible())
            place();
        show();
    }
    raise();
    activateWindow();
}

// The help program of old ran beside the program's dialogs, usable while they were open. A window of
// our own would be blocked by a modal dialog, so while one runs the help window becomes its own
// window, and goes back to standing alone when the dialog ends.
void HelpWindow::followModalDialog()
{
    QWidget *modal = QApplication::activeModalWidget();
    // Being the dialog's child already needs no second move, and the window cannot become its own
    // parent.
    if (!modal || modal == this || modal == parentWidget())
        return;
    // setParent hides the window and can lose its position, so both are noted first and restored
    // afterwards.
    const QRect place = geometry();
    const bool visible = isVisible();
    // Passing the flags keeps it a separate window; without them setParent would turn it into a
    // widget inside the dialog.
    setParent(modal, windowFlags());
    setGeometry(place);
    setVisible(visible);
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        // Leaving the dialog when it finishes also keeps the help window from being deleted along
        // with its parent. The parent is compared because another dialog may have taken the window
        // over since; a repeated connection to the same dialog also ends there, since the first
        // call has already cleared the parent.
        connect(dialog, &QDialog::finished, this, [this, dialog] {
            if (parentWidget() != dialog)
                return;
            const QRect place = geometry();
            const bool visible = isVisible();
            setParent(nullptr, windowFlags());
            setGeometry(place);
            setVisible(visible);
        });
    }
}

void HelpWindow::search(const QString &words)
{
    // Shows words passed in by a caller. Setting the text does not raise returnPressed, so no
    // second search starts.
    if (searchField_->text() != words)
        searchField_->setText(words);
    const QStringList terms = wordsOf(words);
    results_->clear();
    if (terms.isEmpty()) {
        results_->hide();
        return;
    }
    // Kept for openResult, which jumps to the first of the terms and ignores the others.
    searchTerm_ = terms.first();
    for (const Page &page : pages()) {
        // A page must contain all the terms, in any order and also inside longer words: "bild
        // druck" finds a page with "Bilder" and "Drucker".
        const bool all = std::all_of(terms.cbegin(), terms.cend(), [&page](const QString &term) {
            return page.text.contains(term, Qt::CaseInsensitive);
        });
        if (!all)
            continue;
        auto *item = new QListWidgetItem(page.title, results_);
        item->setData(Qt::UserRole, page.url);
    }
    if (results_->count() == 0) {
        // This row carries no address, which is how openResult and searchResults tell it from a
        // real result.
        auto *item = new QListWidgetItem(QStringLiteral("Nichts gefunden"), results_);
        item->setFlags(Qt::NoItemFlags);
    }
    results_->show();
}

void HelpWindow::openResult(QListWidgetItem *item)
{
    const QUrl url = item ? item->data(Qt::UserRole).toUrl() : QUrl();
    if (url.isEmpty())
        return;
    showPage(url);
    // From the top, so that a click and an activation of the same result land on the same place.
    browser_->moveCursor(QTextCursor::Start);
    browser_->find(searchTerm_);
}

const QList<HelpWindow::Page> &HelpWindow::pages()
{
    if (pagesRead_)
        return pages_;
    // Set before reading, so that a folder without pages is not searched again each time. The list
    // then stays as it is, even if open sets another index later.
    pagesRead_ = true;
    // Without an index, for instance when only a document was shown so far, the general help
    // folder is used.
    const QDir dir(index_.isEmpty() ? Paths::helpDirectory() : QFileInfo(index_).path());
    const QStringList files = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    for (const QString &name : files) {
        const QString path = dir.filePath(name);
        const RegularFile::Contents file = RegularFile::Read(path, kMaxPageSize);
        // A page that cannot be read or exceeds the size limit is left out of the search, and the
        // others are still read.
        if (file.status != RegularFile::Status::Ok)
            continue;
        // Parsing the page lets the search match the text a reader sees and not the markup; it
        // also yields the title, with the file name as substitute.
        QTextDocument document;
        document.setHtml(QString::fromUtf8(file.bytes));
        QString title = document.metaInformation(QTextDocument::DocumentTitle);
        if (title.isEmpty())
            title = name;
        pages_.append({QUrl::fromLocalFile(path), title, document.toPlainText()});
    }
    // search walks the list as it stands, so this order by title is the order of the results.
    std::sort(pages_.begin(), pages_.end(),
              [](const Page &a, const Page &b) { return QString::localeAwareCompare(a.title, b.title) < 0; });
    return pages_;
}

QUrl HelpWindow::currentPage() const
{
    return browser_->source();
}

QString HelpWindow::currentText() const
{
    return browser_->toPlainText();
}

QString HelpWindow::note() const
{
    // isVisibleTo asks whether the note would show if the window did, so the answer also holds
    // while the window itself is hidden.
    return note_->isVisibleTo(this) ? note_->text() : QString();
}

QList<QUrl> HelpWindow::searchResults() const
{
    QList<QUrl> urls;
    for (int row = 0; row < results_->count(); ++row) {
        const QUrl url = results_->item(row)->data(Qt::UserRole).toUrl();
        if (!url.isEmpty())
            urls.append(url);
    }
    return urls;
}

} // namespace win
