// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <optional>

// What the record knows of one fact for one child: how often it was answered, how often right at the
// first try, and its last two postings. An exercise that was never answered is no posting.
struct FactHistory
{
    struct Posting
    {
        QDateTime At; // UTC, when it was posed
        bool FirstTry = false;
        double Seconds = 0;

        friend bool operator==(const Posting &, const Posting &) = default;
    };

    int Posed = 0;
    int FirstTry = 0;
    std::optional<Posting> Last;
    std::optional<Posting> Previous;

    // Files one posting; one that arrives late (an older time) still counts but never becomes the last.
    void Post(const Posting &posting);

    friend bool operator==(const FactHistory &, const FactHistory &) = default;
};
