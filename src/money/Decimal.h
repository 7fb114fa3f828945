// An exact decimal number (sign, digits, power of ten), so that amounts and quantities round
// on the value the user typed and not on the binary fraction a double holds.
#pragma once

#include <QString>

#include <algorithm>

#include <cstdint>
#include <string>

// Which way a value lying exactly half-way between two neighbours goes.
enum class HalfRounding { AwayFromZero, ToEven };

class Decimal {
public:
    Decimal() = default; // zero

    // The decimal value of a finite double at 15 significant digits: 8.475 is 8.475 even though
    // the double lies below it, and 0.1 + 0.2 is 0.3. Not-a-number and infinities give zero:
    // callers check them first.
    static Decimal FromDouble(double value);
    // units x 10^-places: FromUnits(-12345, 2) is -123.45.
    static Decimal FromUnits(std::int64_t units, int places);
    // The value of ASCII digits of any length with `places` of them after the point:
    // FromDigits(false, "123450", 2) is 1234.5.
    static Decimal FromDigits(bool negative, std::string digits, int places);

    bool IsNegative() const { return negative_; }
    bool IsZero() const { return digits_.empty(); }
    // How many digits stand before the point (0 for zero and for values below 1).
    int WholeDigits() const { return std::max(0, int(digits_.size()) + exponent_); }
    // True when nothing stands after the point.
    bool IsWhole() const { return exponent_ >= 0; }
    Decimal Abs() const;

    // Rounded to `places` decimals (a negative count rounds to tens, hundreds...).
    Decimal Rounded(int places, HalfRounding half = HalfRounding::AwayFromZero) const;

    // The nearest double.
    double ToDouble() const;
    // The value counted in 10^-places, rounded half away from zero to that step first. Throws
    // std::overflow_error when the count does not fit in 64 bits.
    std::int64_t Units(int places) const;
    // "-1234.50": rounded half away from zero and shown with exactly `places` decimals (none
    // and no point for 0; places is not negative); no sign when the rounded value is zero.
    QString ToFixed(int places) const;

private:
    // Drops leading and trailing zeros (keeping the value); zero is never negative.
    void Normalise();

    bool negative_ = false;
    std::string digits_; // no leading or trailing zeros; empty for zero
    int exponent_ = 0;   // the value is digits_ x 10^exponent_
};
