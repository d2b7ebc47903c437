// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

namespace win {

// A malformed resource script. what() reads "<name>:<line>: <message>", as compilers report it.
class ResourceScriptError : public std::runtime_error
{
public:
    ResourceScriptError(const QString &scriptName, int line, const QString &message);

    int line() const { return line_; }

private:
    int line_;
};

} // namespace win
