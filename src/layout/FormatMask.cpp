// Number display masks of the layouts and lists.
#include "layout/FormatMask.h"

#include "money/Decimal.h"
#include "money/NumberMask.h"

#include <QRegularExpression>

#include <cmath>

std::optional<double> ReadNumber(const QString& text)
{
    // Digits grouped in thousands ("100,000") or in lakhs and crores ("1,00,000": groups of two
    // before the last three), or not grouped at all.
    static const QRegularExpression number(
        R"(^[+-]?(\d{1,3}(,\d{3})+|\d{1,2}(,\d{2})+,\d{3}|\d*)(\.\d*)?$)");
    const QString t = text.trimmed();
    if (t.isEmpty() || !number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QString(t).remove(',').toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

double NumberOrZero(const QString& text)
{
    return ReadNumber(text).value_or(0.0);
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
