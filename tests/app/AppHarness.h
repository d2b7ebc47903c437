// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/pimoApp.h"
#include "platform/TDecoratedFrame.h"
#include "support/Fakes.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"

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

    // Starts the program; one already running ends first.
    void start()
    {
        app.reset();
        app = std::make_unique<pimoApp>();
        app->Start();
    }
    win::TDecoratedFrame &frame() { return *app->GetMainWindow(); }
};
