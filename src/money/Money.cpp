// Amounts counted in paisa.
#include "money/Money.h"

#include "money/Decimal.h"
#include "money/NumberMask.h"
#include "money/TypedFigure.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

[[noreturn]] void Overflow()
{
    throw std::overflow_error("The amount is beyond the range of the program");
}

// Whether the mask shows an amount as all its rupees and two decimals, grouped by thousands or
// not (nearly every amount shown): then the text is made from the paisa as the mask would make
// it, without parsing the mask. Empty for any other mask.
std::optional<bool> TwoDecimalsGrouped(const QString& mask)
{
    if (mask == u"0.00")
        return false;
    if (mask == u"#,##0.00" || mask == u"##,##0.00" || mask == u"###,##0.00")
        return true;
    return std::nullopt;
}

} // namespace

std::optional<Money> Money::FromRupees(double rupees)
{
    if (!std::isfinite(rupees) || std::fabs(rupees) >= kRupeesLimit)
        return std::nullopt;
    // Rupees within a millionth of a paisa of whole paisa, as every stored amount is, are those
    // paisa: their decimal value is as near them and rounds to them whatever its half rule, so
    // the decimal digits need not be made (a report reads hundreds of thousands of amounts).
    const double paisa = std::nearbyint(rupees * 100);
    if (std::fabs(rupees * 100 - paisa) < 1e-6)
        return Money(static_cast<std::int64_t>(paisa));
    return Money(Decimal::FromDouble(rupees).Units(2));
}

Money Money::FromRupeesChecked(double rupees)
{
    if (const std::optional<Money> amount = FromRupees(rupees))
        return *amount;
    throw std::out_of_range("The amount " + QString::number(rupees).toStdString() +
                            " is beyond the amounts the program counts");
}

std::optional<Money> Money::FromText(const QString& text)
{
    // The grammar of the typed figures, any sign; at most 15 digits of rupees, so that the count
    // of paisa stays far inside 64 bits.
    const std::optional<Decimal> figure = ReadFigure(text, true);
    if (!figure || figure->WholeDigits() > 15)
        return std::nullopt;
    return Money(figure->Units(2));
}

Money Money::Sum(std::span<const Money> amounts)
{
    Money total;
    for (const Money m : amounts)
        total += m;
    return total;
}

double Money::ToRupees() const
{
    // Below 2^53 paisa both are exact doubles, so the quotient is the double nearest the
    // decimal value.
    return double(paisa_) / 100.0;
}

QString Money::ToText(const QString& mask) const
{
    const std::optional<bool> grouped = TwoDecimalsGrouped(mask);
    if (!grouped)
        return FormatDecimal(Decimal::FromUnits(paisa_, 2), mask);
    const RupeesAndPaise split = Split();
    char digits[24];
    const int count = int(std::to_chars(digits, digits + sizeof digits, split.Rupees).ptr - digits);
    QString text;
    text.reserve(count + count / 3 + 4);
    if (split.Negative)
        text += u'-';
    for (int i = 0; i < count; ++i) {
        if (*grouped && i > 0 && (count - i) % 3 == 0)
            text += u',';
        text += QLatin1Char(digits[i]);
    }
    text += u'.';
    text += QLatin1Char(char('0' + split.Paise / 10));
    text += QLatin1Char(char('0' + split.Paise % 10));
    return text;
}

RupeesAndPaise Money::Split() const
{
    const std::uint64_t magnitude = paisa_ < 0 ? 0 - std::uint64_t(paisa_) : std::uint64_t(paisa_);
    RupeesAndPaise split;
    split.Rupees = std::int64_t(magnitude / 100);
    split.Paise = int(magnitude % 100);
    split.Negative = paisa_ < 0;
    return split;
}

Money& Money::operator+=(Money other)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(paisa_, other.paisa_, &sum))
        Overflow();
    paisa_ = sum;
    return *this;
}

Money& Money::operator-=(Money other)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(paisa_, other.paisa_, &difference))
        Overflow();
    paisa_ = difference;
    return *this;
}

Money Money::operator-() const
{
    return Money() - *this;
}

Money operator*(Money amount, std::int64_t times)
{
    std::int64_t paisa = 0;
    if (__builtin_mul_overflow(amount.paisa_, times, &paisa))
        Overflow();
    return Money(paisa);
}
