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
    TestDirectories Dirs;
    ScreenOverride Screen;
    FakeSoundSystem Sounds;
    FakeMessageBoxes Boxes;
    FakeHelpSystem Help;
    std::unique_ptr<pimoApp> App;

    // Starts the program and waits for its greeting, which plays once the window is on screen; one
    // already running ends first.
    void Start()
    {
        App.reset();
        Sounds.Played.clear();
        App = std::make_unique<pimoApp>();
        App->Start();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Sounds.Played.isEmpty(); }, 5000)) << "no greeting";
    }
    win::TDecoratedFrame &Frame() { return *App->GetMainWindow(); }
};
