// Splitting amounts into rupees and paise.
#include "money/RupeesAndPaise.h"

#include "money/Money.h"

std::optional<RupeesAndPaise> SplitAmountText(const QString& text)
{
    const std::optional<Money> amount = Money::FromText(text);
    // Split works on the magnitude: "-123.45" gives 123 rupees, 45 paise and Negative set. Text
    // that Money refuses gives none.
    return amount ? std::optional(amount->Split()) : std::nullopt;
}

std::optional<RupeesAndPaise> SplitAmount(double amount)
{
    const std::optional<Money> money = Money::FromRupees(amount);
    return money ? std::optional(money->Split()) : std::nullopt;
}
