// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace win {

// Should the toolkit ask before the thread is done, fontconfig reads it there as well and keeps one of the
// two: nothing waits for the other.
FontWarmUp::FontWarmUp() : Reader([] { (void)FcInit(); }) {}

FontWarmUp::~FontWarmUp()
{
    Reader.join();
}

} // namespace win
