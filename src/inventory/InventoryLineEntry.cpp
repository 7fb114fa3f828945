// The arithmetic of the inventory voucher's entry row.
#include "inventory/InventoryLineEntry.h"

#include "layout/FormatMask.h"
#include "money/DecimalRounding.h"
#include "text/EmptyFieldMark.h"
#include "text/ZeroPadded.h"

#include <stdexcept>

namespace {

// A rate's "=r" and a discount's "=p"; the empty-field mark is no formula.
bool IsFormula(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The empty-field mark is excluded so that an empty box is never read as a formula.
    return trimmed.startsWith('=') && trimmed != EmptyFieldMark;
}

// The figure a box's text holds: after the "=" of a formula, or the whole text.
QString FigureOf(const QString& text)
{
    // For a formula the "=" is dropped from the trimmed text; a plain text is passed on as it is,
    // untrimmed.
    return IsFormula(text) ? text.trimmed().mid(1) : text;
}

// A figure the row's boxes were checked to hold.
template <typename Value> Value Checked(const std::optional<Value>& value, const QString& text)
{
    // This throws rather than yield 0, so a figure that got past the checks is never stored on a
    // line as 0.
    if (!value)
        throw std::invalid_argument("not a figure: " + text.toStdString());
    return *value;
}

} // namespace

Money CalcAmount(double qty, double rate)
{
    return Money::FromRupeesChecked(qty * rate);
}

std::optional<double> RateOfText(const QString& text)
{
    const std::optional<double> r = NumberIn(FigureOf(text), kRateBox);
    // A plain figure, or a text that is no figure, comes back as it is; only a formula gets the 13
    // per cent added.
    if (!r || !IsFormula(text))
        return r;
    // Example: "=12.5" gives 12.5 + 1.625 = 14.125. The rate box shows it as "14.125" and
    // BuildLine keeps it as 14.13.
    return *r + *r * 13 / 100;
}

InputCheck CheckRate(const QString& text)
{
    return CheckFigure(FigureOf(text), kRateBox);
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

std::optional<Money> AmountOfText(const QString& text, const FigureBox& box, bool discountLine,
                                  Money creditTotal)
{
    // Only a discount line's formula is a percentage. Any other text, including "=" forms on
    // ordinary lines, is read by AmountIn.
    if (!discountLine || !IsFormula(text))
        return AmountIn(text, box);
    const std::optional<double> percent = NumberIn(FigureOf(text), kDiscountBox);
    if (!percent)
        return std::nullopt;
    // Example: "=10" with a credit total of 2,500.00 gives 250.00.
    return Money::FromRupees(creditTotal.ToRupees() * *percent / 100);
}

InputCheck CheckAmount(const QString& text, const FigureBox& box, bool discountLine)
{
    // This takes the same branch as AmountOfText, so a text is checked the way it will later be
    // read.
    if (discountLine && IsFormula(text))
        return CheckFigure(FigureOf(text), kDiscountBox);
    return CheckFigure(text, box);
}

LineCorrection IsChanged(double qty, double rate, Money amount)
{
    using Box = LineCorrection::Box;
    const Money none;
    // Order matters here: an empty amount also differs from quantity x rate, so this rule must
    // come before the last one. Example: qty 2 and rate 10 with no amount give "20.00".
    if (qty != 0 && rate != 0 && amount == none)
        return {Box::Amount, CalcAmount(qty, rate).ToText("0.00"), Box::None};
    // The rate box is rewritten as "0.000" and gets the focus, which asks for a rate.
    if (rate == 0 && qty > 0 && amount > none)
        return {Box::Rate, RateBoxText(rate), Box::Rate};
    // Example: an amount of 25.00 at rate 10 gives 2.5, rounded half away from zero to "3".
    if (qty == 0 && rate != 0 && amount != none)
        return {Box::Qty, FormatNumber(RoundHalfAway(amount.ToRupees() / rate, 0), "0"), Box::Qty};
    // The rate box is rewritten with its own value so that the focus moves there. Example: qty 3
    // at rate 10 against an amount of 25.00.
    if (qty != 0 && rate != 0 && amount != CalcAmount(qty, rate))
        return {Box::Rate, RateBoxText(rate), Box::Rate};
    return {};
}

QString TakenBackQtyText(double qty)
{
    // Up to ten decimals are kept, so 2.5 gives "2.5" and 3 gives "3".
    return FormatNumber(qty, "0.##########");
}

InventoryLine BuildLine(const EntryRow& row)
{
    InventoryLine line;
    // The zero-padded texts read as plain numbers, so "007" becomes 7.
    line.SN = row.Sn.toInt();
    line.Code = row.Code.toInt();
    line.Particulars = row.Particulars;
    line.Remarks = row.Remarks.trimmed().isEmpty() ? QStringLiteral("===") : row.Remarks;
    line.BillNo = row.BillNo.trimmed().isEmpty() ? QStringLiteral("0") : row.BillNo;
    line.Unit = row.Unit.trimmed().isEmpty() ? QStringLiteral("===") : row.Unit;
    line.Qty = Checked(NumberIn(row.Qty, kQtyBox), row.Qty.Text);
    // A rate held as stored is kept exactly; only a typed rate is rounded to two decimals.
    line.Rate = row.Rate.Stored
                    ? *row.Rate.Stored
                    : RoundHalfAway(Checked(RateOfText(row.Rate.Text), row.Rate.Text), 2);
    line.Debit = Checked(AmountIn(row.Debit, kDebitBox), row.Debit.Text);
    line.Credit = Checked(AmountIn(row.Credit, kCreditBox), row.Credit.Text);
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
