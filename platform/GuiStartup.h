// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

namespace win {

// The application object of a program with windows, made so that a start without a display ends in one
// German line and exit code 1 rather than in the toolkit's English advice and an abort.
class GuiStartup
{
public:
    static constexpr int NoDisplayExitCode = 1;
    static const char *NoDisplayMessage();

    // Returns only when a display was found; argc must outlive the application object.
    static std::unique_ptr<QApplication> CreateApplication(int &argc, char **argv);
};

} // namespace win
