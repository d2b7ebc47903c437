// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

namespace win {

// The program's help viewer: the pages of a help file (an index "pimo.hlp" that names a page for the
// contents, for help on using help and for each context number, beside the pages themselves), with
// contents, back and forward, links, and a search through all pages.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The program's one help window, made on first use; it goes when it is closed.
    static HelpWindow *shared();
    // The help window while one exists, else null.
    static HelpWindow *existing();

    // Shows the page for a help command: HELP_CONTEXT with its context number, HELP_CONTENTS or
    // HELP_HELPONHELP. A context without a page of its own shows the contents with a note. Returns false
    // when the help file or its contents are missing; the window then says so.
    bool open(const QString &file, unsigned command, unsigned long context);
    // Shows a document that is not part of the help (the manual, when the desktop has no viewer).
    void showDocument(const QString &path);
    // Lists the pages that contain every word of words, regardless of case.
    void search(const QString &words);

    // Where a window of the given outer size opens: beside the main window's frame where the screen has
    // room (right, else left), else centred; always wholly on the screen.
    static QPoint PlaceBeside(const QRect &mainFrame, const QSize &size, const QRect &screen);

    QUrl currentPage() const;
    QString currentText() const;
    // The note above the page; empty while none shows.
    QString note() const;
    QList<QUrl> searchResults() const;

private:
    struct Page
    {
        QUrl url;
        QString title;
        QString text;
    };

    QUrl target(const QString &section, const QString &key) const;
    void showPage(const QUrl &url);
    void showMessage(const QString &text);
    void showNote(const QString &text);
    void place();
    void present();
    void followModalDialog();
    void openResult(QListWidgetItem *item);
    const QList<Page> &pages();

    QString file_ = QStringLiteral("pimo.hlp");
    QString index_;
    QTextBrowser *browser_;
    QLabel *note_;
    QLineEdit *searchField_;
    QListWidget *results_;
    QList<Page> pages_;
    bool pagesRead_ = false;
    QString searchTerm_;
};

} // namespace win
