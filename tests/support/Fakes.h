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
    struct Shown
    {
        QString text;
        QString caption;
        unsigned type;
    };

    FakeMessageBoxes() { install(this); }
    ~FakeMessageBoxes() override { install(nullptr); }
    int show(QWidget *, const QString &text, const QString &caption, unsigned type) override
    {
        shown.push_back({text, caption, type});
        return answer;
    }

    std::vector<Shown> shown;
    int answer = win::IDOK;
};

class FakeHelpSystem : public win::HelpSystem
{
public:
    struct Call
    {
        QString file;
        unsigned command;
        unsigned long data;
    };

    FakeHelpSystem() { install(this); }
    ~FakeHelpSystem() override { install(nullptr); }
    bool help(QWidget *, const QString &file, unsigned command, unsigned long data) override
    {
        calls.push_back({file, command, data});
        return result;
    }

    std::vector<Call> calls;
    bool result = true;
};

class FakeProgramStarter : public win::ProgramStarter
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
    };

    FakeProgramStarter() { install(this); }
    ~FakeProgramStarter() override { install(nullptr); }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        started.push_back({program, arguments});
        return starts;
    }
    bool openDocument(const QString &path) override
    {
        documents.append(path);
        return hasViewer;
    }

    std::vector<Started> started;
    QStringList documents;
    bool starts = true;
    bool hasViewer = true;
};

class FakeVoice : public speech::Voice
{
public:
    FakeVoice() { install(this); }
    ~FakeVoice() override { install(nullptr); }
    void say(const QString &text) override { said.append(text); }
    void stop() override { ++stops; }
    bool hasSpeaker() override { return speaker; }

    QStringList said;
    int stops = 0;
    bool speaker = true;
};
