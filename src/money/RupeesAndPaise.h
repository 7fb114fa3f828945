// An amount split into whole rupees and paise (what amounts in words need), from the shown
// "##,##0.00" text or from a floating-point amount; both go through Money.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

struct RupeesAndPaise {
    std::int64_t Rupees = 0; // without sign
    int Paise = 0;           // 0 to 99
    bool Negative = false;
};

// Money::FromText(text), split.
std::optional<RupeesAndPaise> SplitAmountText(const QString& text);

// Money::FromRupees(amount), split: rounded half away from zero on the decimal value (1.005
// gives 1 rupee 1 paisa); empty when not finite or 10^13 rupees or more in size.
std::optional<RupeesAndPaise> SplitAmount(double amount);
