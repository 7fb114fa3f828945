// The character substitution of stored connection settings.
#include "text/Scramble.h"

#include "text/LegacyText.h"

#include <array>

namespace {

constexpr int kSize = 224;

// The codes that are substituted: the ten digit values, then every Windows-1252 code from 32
// to 255 but the digits' own codes.
std::array<int, kSize> Plain()
{
    std::array<int, kSize> codes{};
    int n = 0;
    for (int d = 0; d <= 9; ++d)
        codes[n++] = d;
    for (int c = 32; c <= 255; ++c)
        if (c < '0' || c > '9')
            codes[n++] = c;
    return codes;
}

// What they become: every code from 32 to 255 but digits and the apostrophe, then eleven
// characters just above the code page.
std::array<int, kSize> Stored()
{
    std::array<int, kSize> codes{};
    int n = 0;
    for (int c = 32; c <= 255; ++c)
        if ((c < '0' || c > '9') && c != '\'')
            codes[n++] = c;
    for (int c = 256; n < kSize; ++c)
        codes[n++] = c;
    return codes;
}

struct Tables {
    std::array<int, 512> forward{};  // plain code -> stored code, -1 when not substituted
    std::array<int, 512> backward{}; // stored code -> plain code
    Tables()
    {
        forward.fill(-1);
        backward.fill(-1);
        const auto plain = Plain();
        const auto stored = Stored();
        // A fixed spread of the pairs; changing it would make stored profiles unreadable.
        for (int i = 0; i < kSize; ++i) {
            const int s = stored[(97 * i + 61) % kSize];
            forward[plain[i]] = s;
            backward[s] = plain[i];
        }
    }
};

const Tables& TheTables()
{
    static const Tables tables;
    return tables;
}

QChar CharOf(int code)
{
    return code < 256 ? LegacyChar(code) : QChar(char16_t(code));
}

} // namespace

int ScrambleCode(QChar c)
{
    if (c >= '0' && c <= '9')
        return c.unicode() - '0';
    const int code = LegacyCode(c);
    return code >= 0 ? code : c.unicode();
}

QChar ScrambleChar(int code)
{
    if (code >= 0 && code < 512 && TheTables().forward[code] >= 0)
        return CharOf(TheTables().forward[code]);
    return CharOf(code);
}

QChar UnscrambleChar(int code)
{
    if (code >= 0 && code < 512 && TheTables().backward[code] >= 0) {
        const int plain = TheTables().backward[code];
        return plain <= 9 ? QChar(char16_t('0' + plain)) : CharOf(plain);
    }
    return CharOf(code);
}

QString ScrambleText(const QString& plain)
{
    QString out;
    out.reserve(plain.size());
    for (const QChar c : plain)
        out += ScrambleChar(ScrambleCode(c));
    return out;
}

QString UnscrambleText(const QString& stored)
{
    QString out;
    out.reserve(stored.size());
    for (const QChar c : stored)
        out += UnscrambleChar(ScrambleCode(c));
    return out;
}

bool IsScramblable(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 32)
            return false; // control characters are never typed (their codes are the digits')
        if (ScrambleCode(c) >= 256)
            return false;
    }
    return true;
}
