// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace win {

// A side effect behind a small interface: the program uses current(), which is the real implementation
// (Interface::real()) unless a test has installed a fake. install(nullptr) restores the real one;
// the caller keeps ownership of what it installs.
template <class Interface> class Seam
{
public:
    static Interface &current() { return installed_ ? *installed_ : Interface::real(); }
    static void install(Interface *fake) { installed_ = fake; }

private:
    static inline Interface *installed_ = nullptr;
};

} // namespace win
