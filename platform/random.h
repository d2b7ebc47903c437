// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace win {

constexpr int RandMax = 32767;

// The run-time library's generator: values 0 to 32767. When PIMO_SEED is set in the environment it
// replaces every seed, so that a test knows the exercises it will be given.
void srand(unsigned seed);
int rand();

} // namespace win
