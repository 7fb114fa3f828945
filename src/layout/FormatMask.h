// Number display masks of the layouts and lists ("#,##0.00", "00000", "0.00",
// "#,##0.00;(#,##0.00)"): a text that reads as a number is shown through the mask, any other
// text passes unchanged.
#pragma once

#include <QString>

#include <optional>

// The number a text of the program's own stands for (a cell, a record's value), by the grammar
// of typed figures (money/TypedFigure.h) with any sign: "1,00,000" and "-100,000.50" are
// numbers; an empty text, "===", "-5_" and "1,0000" are not. Boxes the user types into read
// through their FigureBox instead.
std::optional<double> ReadNumber(const QString& text);
// The "0.00" form of an amount, as number boxes show it (rounded as FormatNumber rounds).
QString TwoDecimals(double value);

// Formats a number with a mask (see money/NumberMask.h), rounded half away from zero on its
// decimal value: 8.475 with "0.00" shows 8.48. Not-a-number and infinities show as "nan",
// "inf", "-inf".
QString FormatNumber(double value, const QString& mask);

// Applies the mask when the text reads as a number; otherwise (or with an empty mask) gives
// the text unchanged.
QString ApplyFormatMask(const QString& text, const QString& mask);
