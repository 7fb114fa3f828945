// How the stock reports write their numbers.
#include "inventory/StockTexts.h"

#include "money/Decimal.h"

#include <cmath>

QString GeneralNumber(double value)
{
    // Comparing equal to 0 also catches -0.0, so zero, NaN and infinity all print "0".
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    return QString::number(Decimal::FromDouble(value).ToDouble(), 'g', 15);
}

double RateOf(double value, double divisor)
{
    return value / (divisor == 0 ? 1.0 : divisor);
}
