// Number display masks ("#,##0.00", "##,##0.00", "00000", "0.0#", "#,##0.00;(#,##0.00)"):
// the one place where a number becomes the text of a mask, for amounts and doubles alike.
#pragma once

#include "money/Decimal.h"

#include <QString>

// Formats a number with a mask of '0' (digit, always shown), '#' (digit, shown when needed),
// ',' (thousands grouping), '.' (decimal point) and literal characters; the value is rounded
// half away from zero at the last decimal the mask shows. A second section after ';' is used
// for negative numbers and shows them without the minus sign. A negative number that rounds
// to zero shows without a sign.
QString FormatDecimal(const Decimal& value, const QString& mask);

// The most decimals the mask shows for a positive number: 2 for "#,##0.00" and "0.0#", 0 for
// "00000" and the empty mask.
int MaskDecimals(const QString& mask);
