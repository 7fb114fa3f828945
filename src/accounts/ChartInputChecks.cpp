// The accounts editor's input checks.
#include "accounts/ChartInputChecks.h"

#include "core/TypedNumber.h"
#include "layout/FormatMask.h"
#include "money/Money.h"
#include "text/EmptyFieldMark.h"

#include <cmath>
#include <limits>
#include <tuple>

bool IsBlankName(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == EmptyFieldMark;
}

InputCheck CheckLedgerInput(const LedgerRow& row)
{
    if (IsBlankName(row.Name))
        return InputCheck::Fail("Enter valid name", "TxtName");
    if (row.Type != "PL" && row.Type != "BS")
        return InputCheck::Fail("Select Final Account Type.", "TxtType");
    return InputCheck::Pass();
}

InputCheck CheckSubLedgerInput(const SubLedgerRow& row)
{
    if (IsBlankName(row.Name))
        return InputCheck::Fail("Please enter valid name", "txtSname");
    if (row.Type.trimmed().isEmpty())
        return InputCheck::Fail("Select Final Account Type.", "cmbLtype");
    return InputCheck::Pass();
}

InputCheck CheckAccountInput(const AccountRow& row)
{
    if (IsBlankName(row.Name))
        return InputCheck::Fail("Invalid account name.", "txtNameA");
    if (!row.PInfo)
        return InputCheck::Pass();
    // Only a blank text fails here: the empty-field mark counts as an answer.
    const std::tuple<const QString&, const char*, const char*> required[] = {
        {row.Title, "Enter Name for personal Info.", "txtsecondname"},
        {row.Address, "Enter Address for personal info.", "TxtAddress"},
        {row.Phone, "Enter phone.", "txtPhone"},
        {row.Remarks, "Enter remarks.", "TxtRemarks"}};
    for (const auto& [text, message, box] : required) {
        if (text.trimmed().isEmpty())
            return InputCheck::Fail(message, box);
    }
    if (row.AcType.trimmed().isEmpty())
        return InputCheck::Fail("Final Account not defined.");
    return InputCheck::Pass();
}

InputCheck CheckAccountGroup(const AccountRow& row)
{
    if (row.SubCode == 0)
        return InputCheck::Fail("Select Account Groun from the list.", "TxtLhead");
    return InputCheck::Pass();
}

InputCheck CheckAccountUnit(const AccountRow& row, bool stockOrFixedGroup)
{
    if (stockOrFixedGroup && IsBlankName(row.BigUnit))
        return InputCheck::Fail("Select Unit from the list.", "txtbigunit");
    return InputCheck::Pass();
}

InputCheck CheckBillsPerPad(const QString& typed)
{
    return CheckTypedNumber(typed, kIntColumnMost, QStringLiteral("number of bills per pad"),
                            "txtNBPPs");
}

double TypedFigure(const QString& text)
{
    if (const std::optional<double> number = ReadNumber(text))
        return *number;
    // A number too long for a double is no number to ReadNumber; the conversion tells it.
    const double past = QString(text.trimmed()).remove(',').toDouble();
    return std::isinf(past) ? past : 0.0;
}

InputCheck CheckTypedFigure(const QString& typed, FigureColumn column, const QString& what,
                            const QString& box)
{
    const double figure = TypedFigure(typed);
    if (column == FigureColumn::Amount) {
        if (Money::FromRupees(figure))
            return InputCheck::Pass();
        const Money most = Money::FromPaisa(std::int64_t(Money::kRupeesLimit) * 100 - 1);
        return InputCheck::Fail(NumberTooLargeMessage(what, most.ToText()), box);
    }
    if (std::isfinite(figure))
        return InputCheck::Pass();
    return InputCheck::Fail(
        NumberTooLargeMessage(what, QString::number(std::numeric_limits<double>::max(), 'g', 15)),
        box);
}

InputCheck FirstFailed(std::initializer_list<InputCheck> checks)
{
    for (const InputCheck& check : checks)
        if (!check.Passed())
            return check;
    return InputCheck::Pass();
}
