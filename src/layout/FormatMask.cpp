// Number display masks of the layouts and lists.
#include "layout/FormatMask.h"

#include "money/Decimal.h"
#include "money/NumberMask.h"
#include "money/TypedFigure.h"

#include <cmath>

std::optional<double> ReadNumber(const QString& text)
{
    const std::optional<Decimal> figure = ReadFigure(text, true);
    if (!figure)
        return std::nullopt;
    const double value = figure->ToDouble();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString TwoDecimals(double value)
{
    // Rounded on the decimal value; a negative value that rounds to zero keeps its sign, as the
    // number boxes always showed it.
    if (!std::isfinite(value))
        return QString::number(value, 'f', 2);
    const QString text = Decimal::FromDouble(value).ToFixed(2);
    return value < 0 && !text.startsWith('-') ? '-' + text : text;
}

QString FormatNumber(double value, const QString& mask)
{
    if (!std::isfinite(value))
        return QString::number(value);
    return FormatDecimal(Decimal::FromDouble(value), mask);
}

QString ApplyFormatMask(const QString& text, const QString& mask)
{
    if (mask.isEmpty())
        return text;
    const std::optional<double> value = ReadNumber(text);
    return value ? FormatNumber(*value, mask) : text;
}
