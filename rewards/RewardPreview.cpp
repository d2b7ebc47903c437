// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/RewardPreview.h"

#include "platform/MessageBoxes.h"
#include "rewards/JokeFile.h"
#include "rewards/ShowJoke.h"
#include "rewards/ShowPict.h"

#include <cstdio>

namespace {

// Turns a command line option into one reward window and an exit code. Run looks for the first of
// the two options and hands the argument after it to ShowJokeFile or ShowPicture, which run their
// dialog modally and return the code. Faulty arguments give 2, a reward that cannot be shown gives
// 1.
const QString kShowJoke = QStringLiteral("--show-joke");
const QString kShowPicture = QStringLiteral("--show-picture");

constexpr int kShown = 0;
constexpr int kNotShown = 1;
constexpr int kUsage = 2;

void complain(const QString &text)
{
    std::fprintf(stderr, "pimo: %s\n", qPrintable(text));
}

} // namespace

std::optional<int> RewardPreview::Run(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        if (option != kShowJoke && option != kShowPicture)
            continue;
        if (i + 1 >= arguments.size()) {
            complain(QStringLiteral("%1 needs an argument").arg(option));
            return kUsage;
        }
        // The next argument is taken as it stands and the rest is ignored: "--show-joke
        // --show-picture" ends with kUsage, since "--show-picture" is no number.
        return option == kShowJoke ? ShowJokeFile(arguments[i + 1]) : ShowPicture(arguments[i + 1]);
    }
    return std::nullopt;
}

int RewardPreview::ShowJokeFile(const QString &number)
{
    bool isNumber = false;
    const int n = number.toInt(&isNumber);
    if (!isNumber || n < 1) {
        complain(QStringLiteral("--show-joke needs a joke number from 1, not \"%1\"").arg(number));
        return kUsage;
    }
    JokeText joke;
    switch (JokeFile::Read(JokeFile::FileName(n), joke)) {
    case JokeFile::Result::Missing:
        win::MessageBox(nullptr, QStringLiteral("Kann Datei witz.%1 nicht öffnen!").arg(n));
        return kNotShown;
    case JokeFile::Result::Damaged:
        complain(QStringLiteral("%1 holds no joke").arg(JokeFile::FileName(n)));
        return kNotShown;
    case JokeFile::Result::Ok:
        break;
    }
    // The dialog keeps only a pointer to joke, so joke must outlive it. A 454-byte file gives 454
    // / 50 = 9 lines.
    ShowJoke dialog(&joke, joke.LineCount, nullptr);
    dialog.Execute();
    return kShown;
}

int RewardPreview::ShowPicture(const QString &fileName)
{
    ShowPict window(fileName, nullptr);
    window.Execute();
    // Asked only after Execute, because the constructor loads nothing; SetupWindow does.
    return window.IsPictureLoaded() ? kShown : kNotShown;
}
