// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolCommand.h"
#include "records/school/SchoolThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(SchoolCommandTest, OutputAndCodeOfACommandThatEnds)
{
    QString out;
    QString err;
    QTextStream toOut(&out);
    QTextStream toErr(&err);
    EXPECT_EQ(SchoolCommand::Run(toOut, toErr,
                                 [](QTextStream &o, QTextStream &e) {
                                     o << "fertig\n";
                                     e << "Hinweis\n";
                                     return 2;
                                 }),
              2);
    toOut.flush();
    toErr.flush();
    EXPECT_EQ(out, QStringLiteral("fertig\n"));
    EXPECT_EQ(err, QStringLiteral("Hinweis\n"));
}

// A command caught by a server that never answers ends at its bound with a German message; its thread is
// left and ends when the server answers after all, and its output never reaches the caller's streams.
TEST(SchoolCommandTest, CommandThatNeverEndsIsLeftAtItsBound)
{
    const auto server = std::make_shared<QSemaphore>();
    QString out;
    QString err;
    QTextStream toOut(&out);
    QTextStream toErr(&err);
    QElapsedTimer clock;
    clock.start();
    const int code = SchoolCommand::Run(
        toOut, toErr,
        [server](QTextStream &o, QTextStream &) {
            server->acquire();
            o << "zu spät\n";
            return 0;
        },
        1);
    EXPECT_EQ(code, 1);
    EXPECT_LT(clock.elapsed(), 3000);
    toErr.flush();
    EXPECT_TRUE(err.contains(QLatin1String("hat in 1 Sekunde nicht geantwortet"))) << err.toStdString();
    EXPECT_TRUE(SchoolThread::AnyAbandoned());
    server->release();
    EXPECT_TRUE(QTest::qWaitFor([] { return !SchoolThread::AnyAbandoned(); }, 5000))
        << "the left thread ended once it could";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    toOut.flush();
    EXPECT_TRUE(out.isEmpty());
}

} // namespace
