// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PinHash.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// A hand-edited count above this would make every check take seconds; such a value is damaged.
constexpr int kMaxIterations = 1'000'000;

} // namespace

// PBKDF2 as RFC 8018 defines it, on Qt Core's HMAC: Qt's own digestor lives in Qt Network, whose
// Kerberos libraries every start would then have to load.
QByteArray PinHash::Pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                                 int length)
{
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password);
    QByteArray key;
    // Each block adds 32 bytes: a length of 32 takes one pass, a length of 40 takes two and is cut
    // from 64 bytes at the end. Block numbers start at 1, as the standard demands.
    for (quint32 block = 1; key.size() < length; ++block) {
        // The block number goes in with its highest byte first, so block 1 is the bytes 0, 0, 0,
        // 1.
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        // Resetting drops the data but keeps the password as key.
        hmac.reset();
        hmac.addData(salt);
        hmac.addData(index, 4);
        QByteArray u = hmac.result();
        QByteArray t = u;
        // The first round is already done above, hence the start at 1; each further round hashes
        // the previous result and is XORed into the block.
        for (int i = 1; i < iterations; ++i) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            for (qsizetype b = 0; b < t.size(); ++b)
                t[b] = char(t[b] ^ u[b]);
        }
        key += t;
    }
    return key.left(length);
}

namespace {

QByteArray derive(const QString &pin, const QByteArray &salt, int iterations)
{
    return PinHash::Pbkdf2Sha256(pin.toUtf8(), salt, iterations, kHashBytes);
}

// Takes as long for every pair of equal length, so that timing tells nothing about the hash.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of all bytes instead of stopping at the first difference.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

bool PinHash::IsValidPin(const QString &pin)
{
    if (pin.size() < MinDigits || pin.size() > MaxDigits)
        return false;
    // Compares with ASCII digits, as QChar::isDigit would also accept the digits of other scripts.
    return std::all_of(pin.cbegin(), pin.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString PinHash::Make(const QString &pin)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // Four 32-bit numbers fill the 16 bytes; a salt size not divisible by 4 would leave its last
    // bytes uninitialised.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), kSaltBytes / 4);
    return QStringList{kScheme, QString::number(Iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(pin, salt, Iterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool PinHash::Matches(const QString &pin, const QString &stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    // Decoding skips characters that are not Base64 instead of failing, so the sizes are checked
    // afterwards.
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray hash = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || hash.size() != kHashBytes)
        return false;
    return sameBytes(derive(pin, salt, iterations), hash);
}
