// Splitting amounts into rupees and paise, rounded half away from zero.
#include "money/RupeesAndPaise.h"

#include <cmath>

std::optional<RupeesAndPaise> SplitAmountText(const QString& text)
{
    QString digits = text;
    digits.remove(',').remove(' ');
    RupeesAndPaise result;
    if (digits.startsWith('-') || digits.startsWith('+')) {
        result.Negative = digits.startsWith('-');
        digits.remove(0, 1);
    }
    const qsizetype point = digits.indexOf('.');
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString decimals = point < 0 ? QString() : digits.mid(point + 1);
    if ((whole.isEmpty() && decimals.isEmpty()) || whole.size() > 15)
        return std::nullopt;
    const auto allDigits = [](const QString& s) {
        for (const QChar c : s) {
            if (c < '0' || c > '9')
                return false;
        }
        return true;
    };
    if (!allDigits(whole) || !allDigits(decimals))
        return std::nullopt;

    for (const QChar c : whole)
        result.Rupees = result.Rupees * 10 + (c.unicode() - '0');
    const QString cents = (decimals + "000").left(3);
    result.Paise = cents.left(2).toInt();
    if (cents[2] >= '5' && ++result.Paise == 100) {
        result.Paise = 0;
        ++result.Rupees;
    }
    if (result.Rupees == 0 && result.Paise == 0)
        result.Negative = false;
    return result;
}

std::optional<RupeesAndPaise> SplitAmount(double amount)
{
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e13)
        return std::nullopt;
    const long long paisa = std::llround(amount * 100.0);
    RupeesAndPaise result;
    result.Negative = paisa < 0;
    result.Rupees = std::llabs(paisa) / 100;
    result.Paise = int(std::llabs(paisa) % 100);
    return result;
}
