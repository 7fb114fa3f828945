// How the stock reports write their numbers: "0.00" (TwoDecimals of layout/FormatMask.h,
// rounded half away from zero on the decimal value) or, where a report leaves a number
// unformatted, its shortest decimal text.
#pragma once

#include "layout/FormatMask.h"

#include <QString>

// 12, 2.5, 0.3 (for 0.1 + 0.2): at most 15 significant digits; never "-0".
QString GeneralNumber(double value);
// value / divisor, with 1 in place of a divisor of 0: the reports' rates.
double RateOf(double value, double divisor);
