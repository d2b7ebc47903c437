// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/HelpSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramStarter.h"
#include "speech/Voice.h"
#include "support/CoreFakes.h"

#include <QStringList>
#include <functional>
#include <vector>

// Fakes of the side effects of the platform's windowing half and of speech (those of the core are in
// CoreFakes.h). Each installs itself for its lifetime.

class FakeMessageBoxes : public win::MessageBoxes
{
public:
    // One message box as it was asked for; the parent widget is not kept.
    struct Shown
    {
        QString Text;
        QString Caption;
        unsigned Type;
    };

    FakeMessageBoxes() { install(this); }
    ~FakeMessageBoxes() override { install(nullptr); }
    // Returns at once instead of waiting for a user, so the code under test runs on with the
    // answer set beforehand.
    int show(QWidget *, const QString &text, const QString &caption, unsigned type) override
    {
        Displayed.push_back({text, caption, type});
        return Answer;
    }

    std::vector<Shown> Displayed;
    int Answer = win::IDOK;
};

class FakeHelpSystem : public win::HelpSystem
{
public:
    // One request for help, again without the parent widget.
    struct Call
    {
        QString File;
        unsigned Command;
        unsigned long Data;
    };

    FakeHelpSystem() { install(this); }
    ~FakeHelpSystem() override { install(nullptr); }
    // Records the call whatever Result says, so a test of the failing case can still see what was
    // asked for.
    bool help(QWidget *, const QString &file, unsigned command, unsigned long data) override
    {
        Calls.push_back({file, command, data});
        return Result;
    }

    std::vector<Call> Calls;
    bool Result = true;
};

class FakeProgramStarter : public win::ProgramStarter
{
public:
    struct Started
    {
        QString Program;
        QStringList Arguments;
    };

    FakeProgramStarter() { install(this); }
    ~FakeProgramStarter() override { install(nullptr); }
    // Starts no process. The request is recorded even when Starts is false, so Programs lists
    // attempts, not successes.
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        Programs.push_back({program, arguments});
        return Starts;
    }
    // Kept apart from Programs: a document opened this way shows up in Documents only.
    bool openDocument(const QString &path) override
    {
        Documents.append(path);
        return HasViewer;
    }

    std::vector<Started> Programs;
    QStringList Documents;
    // Set either of these to false before the call to see how the program copes with a failed
    // start or a missing viewer.
    bool Starts = true;
    bool HasViewer = true;
};

class FakeVoice : public speech::Voice
{
public:
    FakeVoice() { install(this); }
    ~FakeVoice() override { install(nullptr); }
    // Keeps the texts in the order they were asked for; Stop only counts and removes none of them.
    void Say(const QString &text) override { Said.append(text); }
    void Stop() override { ++Stops; }
    bool HasSpeaker() override { return Speaker; }

    QStringList Said;
    int Stops = 0;
    // What HasSpeaker reports; false stands for a machine that cannot be heard.
    bool Speaker = true;
};
