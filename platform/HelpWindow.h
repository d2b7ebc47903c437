// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

namespace win {

// The program's help viewer: shows the page of a help file for a context number, the contents or
// help on using help.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);
    void open(const QString &file, unsigned command, unsigned long context);
    QString currentText() const;

private:
    QTextBrowser *browser_;
};

} // namespace win
