// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Password.h"

#include <QList>
#include <QRandomGenerator>
#include <optional>

namespace {

// Windows-1252 bytes 0x80-0x9F. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the code points of the same value.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// Bytes 0-9 come out of the shift for password characters 246-255 ('ö', 'ÿ').
// They are stored as the visible control pictures U+2400-U+2409, never as
// control characters, which a text column or a text field may not keep.
constexpr char32_t kControlPictures = 0x2400;

// A password character outside the code page is stored unchanged, and this
// takes the place of its digit so that decoding leaves it unchanged too.
constexpr char32_t kUnscrambled = U'~';

constexpr int kShift = 10;

char32_t fromByte(quint8 b)
{
    return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char32_t(b);
}

std::optional<quint8> toByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return quint8(c);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c)
            return quint8(0x80 + i);
    }
    return std::nullopt;
}

char32_t storedChar(quint8 b)
{
    return b < kShift ? kControlPictures + b : fromByte(b);
}

std::optional<quint8> storedByte(char32_t c)
{
    if (c >= kControlPictures && c < kControlPictures + kShift)
        return quint8(c - kControlPictures);
    return toByte(c);
}

} // namespace

QString EncodePassword(const QString &plain)
{
    const QList<uint> chars = plain.toUcs4();
    QList<char32_t> out;
    out.reserve(chars.size() * 2);
    auto *random = QRandomGenerator::global();
    for (qsizetype i = chars.size() - 1; i >= 0; --i) {
        const char32_t c = chars.at(i);
        if (const auto b = toByte(c)) {
            out.append(storedChar(quint8((*b + kShift) % 256)));
            out.append(char32_t(U'0' + random->bounded(10) + kShift));
        } else {
            out.append(c);
            out.append(kUnscrambled);
        }
    }
    return QString::fromUcs4(out.constData(), out.size());
}

QString DecodePassword(const QString &stored)
{
    const QList<uint> chars = stored.toUcs4();
    QList<char32_t> out;
    // Odd positions counted from 1, from the last to the first.
    const qsizetype last = chars.size() % 2 == 1 ? chars.size() - 1 : chars.size() - 2;
    for (qsizetype i = last; i >= 0; i -= 2) {
        const char32_t c = chars.at(i);
        const bool unscrambled = i + 1 < chars.size() && chars.at(i + 1) == kUnscrambled;
        const auto b = unscrambled ? std::nullopt : storedByte(c);
        out.append(b ? fromByte(quint8((*b + 256 - kShift) % 256)) : c);
    }
    return QString::fromUcs4(out.constData(), out.size());
}
