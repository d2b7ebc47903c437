// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactHistory.h"

// Counts every posting and keeps the latest two by time; on a tie the newcomer ranks as later.
void FactHistory::Post(const Posting &posting)
{
    ++Posed;
    FirstTry += posting.FirstTry;
    if (!Last || posting.At >= Last->At) {
        Previous = Last;
        Last = posting;
    } else if (!Previous || posting.At >= Previous->At) {
        Previous = posting;
    }
}
