// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program with the same parts as Pimo's main window does: the yardstick for
// start-up time, memory and idle CPU.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()
        ->addMenu(QStringLiteral("&Datei"))
        ->addAction(QStringLiteral("&Beenden"), &window, &QWidget::close);
    auto *picture = new QLabel;
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (argc > 1)
        picture->setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    window.setCentralWidget(picture);
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("F1 Hilfe")));
    window.resize(620, 440);
    window.show();
    return app.exec();
}
