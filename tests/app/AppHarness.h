// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/pimoApp.h"
#include "platform/TDecoratedFrame.h"
#include "support/Fakes.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The whole program on a 640 x 480 screen, with settings of its own and fakes for what it plays, shows and
// opens.
struct AppHarness : ::testing::Test
{
    TestDirectories dirs;
    ScreenOverride screen;
    FakeSoundSystem sounds;
    FakeMessageBoxes boxes;
    FakeHelpSystem help;
    std::unique_ptr<pimoApp> app;

    // Starts the program and waits for its greeting, which plays once the window is on screen; one
    // already running ends first.
    void start()
    {
        app.reset();
        sounds.played.clear();
        app = std::make_unique<pimoApp>();
        app->Start();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !sounds.played.isEmpty(); }, 5000)) << "no greeting";
    }
    win::TDecoratedFrame &frame() { return *app->GetMainWindow(); }
};
