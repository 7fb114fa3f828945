// How report cells write their figures and marks.
#include "layout/ReportTexts.h"

#include "layout/FormatMask.h"
#include "money/Decimal.h"
#include "money/DecimalRounding.h"
#include "text/BsDate.h"

#include <QRegularExpression>

#include <cmath>

QString AmountText(Money amount)
{
    return amount.ToText(kPlainAmountMask);
}

QString AmountText(double rupees)
{
    return FormatNumber(rupees, kPlainAmountMask);
}

QString AmountText(Money amount, const QString& mask)
{
    return amount.ToText(mask);
}

QString AmountText(double rupees, const QString& mask)
{
    return FormatNumber(rupees, mask);
}

Money WholeRupees(Money amount)
{
    // Goes through rupees as a number, rounds to no decimals with RoundHalfEven, and builds Money
    // back with FromRupeesChecked.
    return Money::FromRupeesChecked(RoundHalfEven(amount.ToRupees(), 0));
}

QString CodeText(qint64 code, int digits)
{
    // The mask is `digits` zeros: CodeText(42, 4) formats through "0000".
    return FormatNumber(double(code), QString(digits, '0'));
}

QString SignedAmountText(Money amount)
{
    const QString text = AmountText(amount.Abs());
    // The absolute amount is formatted first, so the sign comes only from the comparison: -12.5
    // gives "-12.50_".
    return amount < Money() ? '-' + text + '_' : text;
}

QString CountMark(int count)
{
    return " -" + QString::number(count) + '_';
}

QString ExportCellText(const QString& shown)
{
    // "-", the digits with their separators and decimals as shown, "_".
    if (!shown.endsWith('_'))
        return shown;
    // The pattern keeps the separators and decimals and drops the "_": "-1,234.50_" gives
    // "-1,234.50". A CountMark such as " -3_" starts with a blank, fails the match and is returned
    // unchanged.
    static const QRegularExpression negative(QStringLiteral("^-([0-9][0-9,]*(\\.[0-9]+)?)_$"));
    const QRegularExpressionMatch m = negative.match(shown);
    return m.hasMatch() ? '-' + m.captured(1) : shown;
}

QString MarkedBalance(Money balance, const QString& positiveMark, const QString& negativeMark)
{
    const QString text = AmountText(balance.Abs());
    // Zero is tested before the sign, so a zero balance takes kNilMarker whatever marks are
    // passed.
    if (balance.IsZero())
        return text + kNilMarker;
    return text + (balance > Money() ? positiveMark : negativeMark);
}

QString RuleText(int length)
{
    return QString(length, '=');
}

bool IsRuleCell(const QString& firstCell)
{
    return firstCell.startsWith(QStringLiteral("==="));
}

QString GeneralNumber(double value)
{
    // -0 compares equal to 0, and NaN and infinity are caught here too; all of them give "0".
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // The double passes through Decimal before it is printed with at most 15 significant digits.
    return QString::number(Decimal::FromDouble(value).ToDouble(), 'g', 15);
}

double RateOf(double value, double divisor)
{
    return value / (divisor == 0 ? 1.0 : divisor);
}

QString PrintedDate(QString date)
{
    // Every separator in the date is replaced, not only the first.
    return date.replace(BsDateSeparator, QChar('/'));
}
