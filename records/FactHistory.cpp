// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactHistory.h"

void FactHistory::Post(const Posting &posting)
{
    ++posed;
    firstTry += posting.firstTry;
    if (!last || posting.at >= last->at) {
        previous = last;
        last = posting;
    } else if (!previous || posting.at >= previous->at) {
        previous = posting;
    }
}
