// An amount split into whole rupees and paise, from the shown "##,##0.00" text or from a
// floating-point amount, rounded half away from zero to the paisa.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

struct RupeesAndPaise {
    std::int64_t Rupees = 0; // without sign
    int Paise = 0;           // 0 to 99
    bool Negative = false;
};

// Reads "12,34,567.89", "1,234.5", "-12.345", " 7 " and the like: thousands separators and
// blanks are dropped, decimals beyond the second are rounded half away from zero. Empty for
// a text that is not a number (or has more than 15 digits before the point).
std::optional<RupeesAndPaise> SplitAmountText(const QString& text);

// The same for an amount in rupees (finite, below 10^13 in size); empty otherwise.
std::optional<RupeesAndPaise> SplitAmount(double amount);
