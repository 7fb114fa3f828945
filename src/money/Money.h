// An amount of money as a 64-bit count of paisa: totals and comparisons are exact, and rupees
// become paisa in one place, rounded on their decimal value.
#pragma once

#include "money/RupeesAndPaise.h"

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>
#include <span>

class Money {
public:
    constexpr Money() = default;
    static constexpr Money FromPaisa(std::int64_t paisa) { return Money(paisa); }

    // Amounts from 10^13 rupees on are refused: below it every count of paisa is a whole
    // double and 15 significant digits still hold the paisa, so rupees go there and back
    // exactly.
    static constexpr double kRupeesLimit = 1e13;

    // Rupees rounded half away from zero to the paisa on their decimal value (15 significant
    // digits: 1.005 gives 1.01, 8.475 gives 8.48); empty when not finite or |rupees| >= 10^13.
    static std::optional<Money> FromRupees(double rupees);
    // The same for rupees that must be an amount (a typed figure, a stored column): throws
    // std::out_of_range where FromRupees is empty.
    static Money FromRupeesChecked(double rupees);
    // Reads "12,34,567.89", "1,234.5", "-12.345", " 7 " and the like by the grammar of typed
    // figures (money/TypedFigure.h), any sign; decimals beyond the second are rounded half away
    // from zero. Empty for an empty text, a text that is no figure ("1,0000", "1 000") or one
    // with more than 15 digits before the point.
    static std::optional<Money> FromText(const QString& text);
    // The sum; throws std::overflow_error as + does.
    static Money Sum(std::span<const Money> amounts);

    constexpr std::int64_t Paisa() const { return paisa_; }
    constexpr bool IsZero() const { return paisa_ == 0; }
    Money Abs() const { return paisa_ < 0 ? -*this : *this; }
    // The nearest double to the rupees, for the database's columns.
    double ToRupees() const;
    // Shown through a number mask (see money/NumberMask.h): "##,##0.00", "0.00", ...
    QString ToText(const QString& mask = QStringLiteral("##,##0.00")) const;
    RupeesAndPaise Split() const;

    // Arithmetic throws std::overflow_error beyond the 64-bit count (about 9.2 x 10^16
    // rupees either way).
    Money& operator+=(Money other);
    Money& operator-=(Money other);
    Money operator-() const;
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
    friend Money operator*(Money amount, std::int64_t times);
    friend Money operator*(std::int64_t times, Money amount) { return amount * times; }

    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(std::int64_t paisa) : paisa_(paisa) {}

    std::int64_t paisa_ = 0;
};
