// The accounts editor's input checks.
#include "accounts/ChartInputChecks.h"

#include "accounts/ChartNames.h"
#include "accounts/ChartSeeding.h"
#include "core/Prompt.h"
#include "text/EmptyFieldMark.h"
#include "text/TextMatch.h"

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

BuiltInAccount BuiltInAccountNamed(const QString& name, const QString& group)
{
    // Found by the exact name, as the windows and reports find it.
    if (name == CashSubLedgerName && group == CashSubLedgerName)
        return BuiltInAccount::Cash;
    if (name == BankSubLedgerName && group == BankSubLedgerName)
        return BuiltInAccount::Bank;
    return BuiltInAccount::None;
}

QString BuiltInAccountQuestion(BuiltInAccount account)
{
    const bool cash = account == BuiltInAccount::Cash;
    const QString ledger = cash ? CashSubLedgerName : BankSubLedgerName;
    const QString uses = cash ? QStringLiteral("the day book, the loan receipts, the loan "
                                               "statement and the stock reports take the cash "
                                               "from the account of this name")
                              : QStringLiteral("the stock reports find it by this name");
    return LegacyInMessage(ledger) + ", the name of the " + (cash ? "cash" : "bank") +
           " ledger, makes this account the program's " + (cash ? "cash" : "bank") +
           " account: " + uses +
           ". It cannot be renamed or deleted later. Save the account under this name?";
}

InputCheck CheckGivenName(const QString& name, const QString& group, const QString& what,
                          const QString& box)
{
    if (BuiltInAccountNamed(name, group) != BuiltInAccount::None)
        return InputCheck::Pass();
    for (const BuiltInRow& row : BuiltInRows()) {
        if (!EqualsNoCase(name, row.Name))
            continue;
        const QString level = row.Level == ChartLevel::Group    ? QStringLiteral("top group")
                              : row.Level == ChartLevel::Ledger ? QStringLiteral("ledger group")
                                                                : QStringLiteral("ledger");
        // Said only of the names whose rows the tree shuts for good.
        const QString shut = IsPopupProtected(row.Name)
                                 ? QStringLiteral("; a row of this name cannot be edited, "
                                                  "renamed or deleted later")
                                 : QString();
        return InputCheck::Fail(LegacyInMessage(row.Name) + " is the name of a built-in " + level +
                                    ", which the program finds by its name" + shut + ". Give the " +
                                    what + " another name.",
                                box);
    }
    return InputCheck::Pass();
}

InputCheck FirstFailed(std::initializer_list<InputCheck> checks)
{
    for (const InputCheck& check : checks)
        if (!check.Passed())
            return check;
    return InputCheck::Pass();
}
