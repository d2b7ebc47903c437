// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The parents' PIN as pimo.ini keeps it: never the digits, only a salted PBKDF2-SHA256 hash, written as
// "pbkdf2-sha256$<iterations>$<salt>$<hash>" (salt and hash in Base64).
class PinHash
{
public:
    static constexpr int Iterations = 120000;
    static constexpr int MinDigits = 4;
    static constexpr int MaxDigits = 8;

    // 4 to 8 digits.
    static bool IsValidPin(const QString &pin);
    // A new hash of the PIN with a fresh random salt.
    static QString Make(const QString &pin);
    // Whether the PIN is the one the stored hash was made from. A value that is no hash of ours (or one of
    // more than 1 000 000 iterations) matches no PIN, so a damaged key keeps the settings locked until it
    // is removed by hand. Slow by design: call it off the GUI thread.
    static bool Matches(const QString &pin, const QString &stored);
    // PBKDF2 with HMAC-SHA256.
    static QByteArray Pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                                   int length);
};
