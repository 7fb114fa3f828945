// Decimal rounding of doubles.
#include "money/DecimalRounding.h"

#include "money/Decimal.h"

#include <cmath>

namespace {

double Round(double value, int places, HalfRounding half)
{
    if (!std::isfinite(value))
        return value;
    // Rounding happens on the 15-digit decimal value, so 8.475 gives 8.48 at two places.
    const double rounded = Decimal::FromDouble(value).Rounded(places, half).ToDouble();
    // A Decimal zero has no sign, so the input's sign is put back: -0.004 gives -0.0.
    return rounded == 0 ? std::copysign(0.0, value) : rounded;
}

} // namespace

double RoundHalfAway(double value, int places)
{
    return Round(value, places, HalfRounding::AwayFromZero);
}

double RoundHalfEven(double value, int places)
{
    return Round(value, places, HalfRounding::ToEven);
}
