// An exact decimal number and its rounding.
#include "money/Decimal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

Decimal Decimal::FromDouble(double value)
{
    // NaN and both infinities give the default Decimal.
    if (!std::isfinite(value))
        return {};
    // to_chars is exact and ignores the locale: "-8.47500000000000e+00", 15 digits.
    char text[40];
    // With precision 14 in scientific form there is one digit before the point and 14 after it, so
    // the exponent of the last digit is the printed power minus 14.
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
    Decimal d;
    const char* p = text;
    if (*p == '-') {
        d.negative_ = true;
        ++p;
    }
    // For 8.475 the digits kept are "847500000000000" and the power is 0. The exponent is then
    // -14, and Normalise trims the value to digits "8475" with exponent -3.
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits_ += *p;
    }
    int power = 0;
    if (p != end)
        std::from_chars(p + 1 + (p[1] == '+'), end, power);
    d.exponent_ = power - 14;
    d.Normalise();
    return d;
}

Decimal Decimal::FromUnits(std::int64_t units, int places)
{
    // Through the unsigned magnitude, so that the smallest 64-bit value has one too.
    const std::uint64_t magnitude = units < 0 ? 0 - std::uint64_t(units) : std::uint64_t(units);
    Decimal d;
    d.negative_ = units < 0;
    d.digits_ = std::to_string(magnitude);
    // The value is the digits times ten to the exponent. For example, FromUnits(-1250, 2) gives
    // digits "125", exponent -1 and the negative sign, that is -12.5.
    d.exponent_ = -places;
    d.Normalise();
    return d;
}

Decimal Decimal::FromDigits(bool negative, std::string digits, int places)
{
    Decimal d;
    d.negative_ = negative;
    d.digits_ = std::move(digits);
    d.exponent_ = -places;
    d.Normalise();
    return d;
}

Decimal Decimal::Abs() const
{
    Decimal d = *this;
    d.negative_ = false;
    return d;
}

Decimal Decimal::Rounded(int places, HalfRounding half) const
{
    // For 8.475 (digits "8475", exponent -3) rounded to 2 places, drop is 1. A value already at or
    // above the step is returned unchanged.
    const int drop = -places - exponent_; // digits below the step
    if (drop <= 0)
        return *this;
    Decimal d;
    d.negative_ = negative_;
    d.exponent_ = -places;
    const int count = int(digits_.size());
    // For example, 0.004 (digits "4", exponent -3) rounded to 1 place gives a drop of 2 against a
    // count of 1. When drop equals count instead, as with 0.06 to 1 place, the kept digits are
    // empty and rounding up gives "1", that is 0.1.
    if (drop > count)
        return d; // below a tenth of the step: zero
    d.digits_ = digits_.substr(0, size_t(count - drop));
    const char first = digits_[size_t(count - drop)];
    // Normalised digits end in a non-zero digit, so any digit after the first dropped one
    // makes the rest more than a plain half.
    const bool exactHalf = first == '5' && drop == 1;
    // Continuing the 8.475 example, the dropped '5' is an exact half and the kept digits are
    // "847". Its last digit, 7, is odd, so both modes round up to 8.48. By contrast, 8.465 keeps
    // "846" and stays at 8.46 unless the mode is AwayFromZero.
    const bool lastOdd = !d.digits_.empty() && (d.digits_.back() - '0') % 2 == 1;
    const bool up = first > '5' || (first == '5' && !exactHalf) ||
                    (exactHalf && (half == HalfRounding::AwayFromZero || lastOdd));
    if (up) {
        int i = int(d.digits_.size()) - 1;
        // A carry turns trailing nines into zeros. "99" becomes "00" and then "100" once the
        // leading '1' is inserted, and Normalise trims that to "1" with a higher exponent.
        while (i >= 0 && d.digits_[size_t(i)] == '9')
            d.digits_[size_t(i--)] = '0';
        if (i < 0)
            d.digits_.insert(0, 1, '1');
        else
            ++d.digits_[size_t(i)];
    }
    d.Normalise();
    return d;
}

double Decimal::ToDouble() const
{
    if (digits_.empty())
        return 0.0;
    const std::string text = digits_ + 'e' + std::to_string(exponent_);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        value = WholeDigits() > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative_ ? -value : value;
}

std::int64_t Decimal::Units(int places) const
{
    const Decimal r = Rounded(places);
    // kLimit is 2^63. This lets the magnitude of the smallest int64 be built; a positive value
    // equal to it is refused further down.
    constexpr std::uint64_t kLimit = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1;
    std::uint64_t magnitude = 0;
    const int zeros = r.exponent_ + places; // trailing zeros the normalised digits left out
    const auto push = [&](int digit) {
        // The check is made before multiplying, so magnitude * 10 + digit never exceeds kLimit and
        // the unsigned arithmetic cannot wrap.
        if (magnitude > (kLimit - digit) / 10)
            throw std::overflow_error("The value does not fit in 64 bits");
        magnitude = magnitude * 10 + digit;
    };
    for (const char c : r.digits_)
        push(c - '0');
    // Trailing zeros are added only while the magnitude is non-zero, so zero needs no loop. For
    // example, 1.2e3 with 0 places has digits "12" and 2 zeros, giving 1200.
    for (int i = 0; i < zeros && magnitude != 0; ++i)
        push(0);
    if (magnitude == kLimit && !r.negative_)
        throw std::overflow_error("The value does not fit in 64 bits");
    // The negation is done in unsigned arithmetic before the cast, so -2^63 comes out without a
    // signed overflow.
    return r.negative_ ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

QString Decimal::ToFixed(int places) const
{
    const Decimal r = Rounded(places);
    // All digits from the units down to the last decimal.
    std::string all = r.digits_ + std::string(size_t(std::max(0, r.exponent_ + places)), '0');
    if (all.size() <= size_t(places))
        all.insert(0, size_t(places) + 1 - all.size(), '0');
    QString text = QString::fromLatin1(all);
    if (places > 0)
        text.insert(text.size() - places, '.');
    if (r.negative_)
        text.prepend('-');
    return text;
}

void Decimal::Normalise()
{
    const size_t first = digits_.find_first_not_of('0');
    // A value with no non-zero digit becomes the single form of zero: no digits, exponent 0 and no
    // sign. This lets the other functions treat empty digits as zero.
    if (first == std::string::npos) {
        digits_.clear();
        exponent_ = 0;
        negative_ = false;
        return;
    }
    digits_.erase(0, first);
    const size_t last = digits_.find_last_not_of('0');
    // Trailing zeros are moved into the exponent. For example, "8500" with exponent -4 becomes
    // "85" with exponent -2.
    exponent_ += int(digits_.size() - 1 - last);
    digits_.erase(last + 1);
}
