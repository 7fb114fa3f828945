// The arithmetic of the inventory voucher's entry row.
#include "inventory/InventoryLineEntry.h"

#include "layout/FormatMask.h"
#include "money/DecimalRounding.h"
#include "text/ZeroPadded.h"

#include <stdexcept>

Money CalcAmount(double qty, double rate)
{
    return Money::FromRupeesChecked(qty * rate);
}

double RateOfText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith('=')) {
        const double r = NumberOrZero(trimmed.mid(1));
        return r + r * 13 / 100;
    }
    return NumberOrZero(trimmed);
}

QString RateBoxText(double rate)
{
    return FormatNumber(RoundHalfAway(rate, 3), "0.000");
}

QString LineRateText(double rate)
{
    return FormatNumber(RoundHalfAway(rate, 2), "0.00");
}

bool IsDiscountAccount(const QString& accountName)
{
    const QString name = accountName.trimmed();
    return name == QLatin1String("Discount Allowed") || name == QLatin1String("Discount Receipt");
}

std::optional<Money> AmountOfText(const QString& text, bool discountLine, Money creditTotal)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return Money();
    if (discountLine && trimmed.startsWith('=')) {
        const std::optional<double> percent = ReadNumber(trimmed.mid(1));
        if (!percent)
            return std::nullopt;
        return Money::FromRupees(creditTotal.ToRupees() * *percent / 100);
    }
    const std::optional<double> value = ReadNumber(trimmed);
    if (!value)
        return std::nullopt;
    return Money::FromRupees(*value);
}

LineCorrection IsChanged(double qty, double rate, Money amount)
{
    using Box = LineCorrection::Box;
    const Money none;
    if (qty != 0 && rate != 0 && amount == none)
        return {Box::Amount, CalcAmount(qty, rate).ToText("0.00"), Box::None};
    if (rate == 0 && qty > 0 && amount > none)
        return {Box::Rate, RateBoxText(rate), Box::Rate};
    if (qty == 0 && rate != 0 && amount != none)
        return {Box::Qty, FormatNumber(RoundHalfAway(amount.ToRupees() / rate, 0), "0"), Box::Qty};
    if (qty != 0 && rate != 0 && amount != CalcAmount(qty, rate))
        return {Box::Rate, RateBoxText(rate), Box::Rate};
    return {};
}

QString TakenBackQtyText(double qty)
{
    return FormatNumber(qty, "0.##########");
}

InventoryLine BuildLine(const EntryRow& row)
{
    const auto amount = [](const QString& text) {
        const std::optional<Money> value = AmountOfText(text, false, Money());
        if (!value)
            throw std::invalid_argument("not an amount: " + text.toStdString());
        return *value;
    };
    InventoryLine line;
    line.SN = row.Sn.toInt();
    line.Code = row.Code.toInt();
    line.Particulars = row.Particulars;
    line.Remarks = row.Remarks.trimmed().isEmpty() ? QStringLiteral("===") : row.Remarks;
    line.BillNo = row.BillNo.trimmed().isEmpty() ? QStringLiteral("0") : row.BillNo;
    line.Unit = row.Unit.trimmed().isEmpty() ? QStringLiteral("===") : row.Unit;
    line.Qty = NumberOrZero(row.Qty);
    line.Rate = RoundHalfAway(RateOfText(row.Rate), 2);
    line.Debit = amount(row.Debit);
    line.Credit = amount(row.Credit);
    return line;
}

QStringList InventoryLineCells(const InventoryLine& line)
{
    return {ZeroPadded(line.SN, 3),
            ZeroPadded(line.Code, 4),
            line.Particulars,
            line.Remarks,
            line.BillNo,
            line.Unit,
            FormatNumber(line.Qty, "0.00"),
            FormatNumber(line.Rate, "0.000"),
            line.Debit.ToText("#,##0.00"),
            line.Credit.ToText("#,##0.00")};
}
