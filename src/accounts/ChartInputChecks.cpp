// The accounts editor's input checks.
#include "accounts/ChartInputChecks.h"

#include "accounts/ChartNames.h"
#include "accounts/ChartSeeding.h"
#include "core/Prompt.h"
#include "text/EmptyFieldMark.h"
#include "text/TextMatch.h"

#include <tuple>
#include <vector>

// A name counts as blank when it is empty after trimming or is only the empty-field mark, so "   "
// and a lone mark both fail the name checks below.
bool IsBlankName(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == EmptyFieldMark;
}

std::optional<Decimal> EditorFigure(const QString& text, const FigureBox& box)
{
    // Whole-number boxes read with no places, others with two, the same places EditorFigureText
    // writes, so a figure shown in a box reads back as the same figure.
    return TakesWholeNumbers(box) ? FigureIn(text, box) : FigureIn(text, box, 2);
}

QString EditorFigureText(const Decimal& figure, const FigureBox& box)
{
    return figure.ToFixed(TakesWholeNumbers(box) ? 0 : 2);
}

std::optional<double> EditorNumber(const QString& text, const FigureBox& box)
{
    const std::optional<Decimal> figure = EditorFigure(text, box);
    // Text that does not read as a figure gives no number rather than 0.
    return figure ? std::optional(figure->ToDouble()) : std::nullopt;
}

std::optional<double> EditorNumber(const HeldFigure& held, const FigureBox& box)
{
    // A number already stored wins; the text is read only when there is none.
    return held.Stored ? held.Stored : EditorNumber(held.Text, box);
}

InputCheck CheckLedgerInput(const LedgerRow& row)
{
    if (IsBlankName(row.Name))
        return InputCheck::Fail("Enter valid name", "TxtName");
    // The type must be exactly "PL" or "BS"; "pl" or a blank type fails.
    if (row.Type != "PL" && row.Type != "BS")
        return InputCheck::Fail("Select Final Account Type.", "TxtType");
    return InputCheck::Pass();
}

InputCheck CheckSubLedgerInput(const SubLedgerRow& row)
{
    if (IsBlankName(row.Name))
        return InputCheck::Fail("Please enter valid name", "txtSname");
    // Only the two types, as a ledger's: the accounts under it are read by the type.
    if (row.Type != "PL" && row.Type != "BS")
        return InputCheck::Fail("Select Final Account Type.", "cmbLtype");
    return InputCheck::Pass();
}

InputCheck CheckAccountInput(const AccountRow& row)
{
    if (IsBlankName(row.Name))
        return InputCheck::Fail("Invalid account name.", "txtNameA");
    // Without personal info the four fields and the final account type are not checked at all.
    if (!row.PInfo)
        return InputCheck::Pass();
    // Only a blank text fails here: the empty-field mark counts as an answer.
    const std::tuple<const QString&, const char*, const char*> required[] = {
        {row.Title, "Enter Name for personal Info.", "txtsecondname"},
        {row.Address, "Enter Address for personal info.", "TxtAddress"},
        {row.Phone, "Enter phone.", "txtPhone"},
        {row.Remarks, "Enter remarks.", "TxtRemarks"}};
    // The first blank field in this order is the one reported: with Title and Phone both blank,
    // only Title's box gets the message.
    for (const auto& [text, message, box] : required) {
        if (text.trimmed().isEmpty())
            return InputCheck::Fail(message, box);
    }
    // This failure names no box to focus.
    if (row.AcType.trimmed().isEmpty())
        return InputCheck::Fail("Final Account not defined.");
    return InputCheck::Pass();
}

InputCheck CheckAccountGroup(const AccountRow& row)
{
    // A SubCode of 0 stands for no group picked from the list.
    if (row.SubCode == 0)
        return InputCheck::Fail("Select Account Groun from the list.", "TxtLhead");
    return InputCheck::Pass();
}

InputCheck CheckAccountUnit(const AccountRow& row, bool stockOrFixedGroup)
{
    // A unit is asked for only under a stock or fixed group, and here the empty-field mark counts
    // as blank, unlike the personal fields above.
    if (stockOrFixedGroup && IsBlankName(row.BigUnit))
        return InputCheck::Fail("Select Unit from the list.", "txtbigunit");
    return InputCheck::Pass();
}

BookSide SideOfType(const QString& type)
{
    // Any type other than exactly "PL" counts as the balance sheet, a blank one included.
    return type == "PL" ? BookSide::ProfitLoss : BookSide::BalanceSheet;
}

QString SideText(BookSide side)
{
    return side == BookSide::ProfitLoss ? QStringLiteral("profit and loss (PL)")
                                        : QStringLiteral("the balance sheet (BS)");
}

InputCheck CheckSideChange(const std::vector<SideTies>& accounts, const QString& newType,
                           const QString& change, const QString& box)
{
    const BookSide to = SideOfType(newType);
    // Accounts already on the new side, or with no ties, pass; the first one that would move with
    // a tie refuses the whole change, and the rest are not looked at.
    for (const SideTies& account : accounts) {
        const BookSide from = SideOfType(account.Type);
        if (from == to || !account.Any())
            continue;
        QStringList ties;
        // An applied opening line is named in place of stored opening figures, never both;
        // earlier-year lines are added to either.
        if (account.OpeningLine)
            ties << "an applied opening balance";
        else if (account.OpeningFigures)
            ties << "opening figures in the opening balances window";
        if (account.EarlierYears)
            ties << "lines of an earlier fiscal year";
        // The words describe the side the account would move to: moving to PL, the reports would
        // count only the year in use.
        const QString counted = to == BookSide::ProfitLoss
                                    ? QStringLiteral("only the year in use")
                                    : QStringLiteral("every year up to the one in use");
        // An account on BS with earlier-year lines moving to PL reads "...holds lines of an
        // earlier fiscal year, so it stays on the balance sheet (BS): <change> would put it on
        // profit and loss (PL)...".
        return InputCheck::Fail("The account " + LegacyInMessage(account.Name) + " holds " +
                                    ties.join(" and ") + ", so it stays on " + SideText(from) +
                                    ": " + change + " would put it on " + SideText(to) +
                                    ", where the reports count " + counted +
                                    ". Nothing was changed. Open a new account for its later "
                                    "postings.",
                                box);
    }
    return InputCheck::Pass();
}

namespace {

// A built-in account: its name, the groups under which that name makes it, what the program
// calls it and what finds it by its name.
struct BuiltInAccountRule {
    BuiltInAccount Account;
    QString Name;
    QStringList Groups;
    QString Called;
    QString Use;
};

const std::vector<BuiltInAccountRule>& BuiltInAccountRules()
{
    // Built once on first use. The cash and bank names make a built-in account only under their
    // own ledger; the two income names also do so under the profit-and-loss ledger.
    static const std::vector<BuiltInAccountRule> rules = {
        {BuiltInAccount::Cash,
         CashSubLedgerName,
         {CashSubLedgerName},
         "cash",
         "the day book, the loan receipts, the loan statement and the stock reports take the "
         "cash from the account of this name"},
        {BuiltInAccount::Bank,
         BankSubLedgerName,
         {BankSubLedgerName},
         "bank",
         "the stock reports find it by this name"},
        {BuiltInAccount::InterestIncome,
         InterestIncomeName,
         {InterestIncomeName, ProfitLossName},
         "interest income",
         "the loan receipts post their interest to the account of this name"},
        {BuiltInAccount::PenaltyIncome,
         PenaltyIncomeName,
         {PenaltyIncomeName, ProfitLossName},
         "penalty income",
         "the loan receipts post their penalty to the account of this name"},
    };
    return rules;
}

const BuiltInAccountRule* RuleOf(BuiltInAccount account)
{
    // The first rule of that account is returned; None matches no rule and gives null.
    for (const BuiltInAccountRule& rule : BuiltInAccountRules())
        if (rule.Account == account)
            return &rule;
    return nullptr;
}

const BuiltInAccountRule* RuleNamed(const QString& name)
{
    // The name is matched exactly, letter case included, unlike the row names in CheckGivenName.
    for (const BuiltInAccountRule& rule : BuiltInAccountRules())
        if (rule.Name == name)
            return &rule;
    return nullptr;
}

// The tree shuts the cash and bank accounts for good; the income accounts open from their
// right-click menu, where a rename takes them from the receipts.
bool ShutForGood(BuiltInAccount account)
{
    // Only cash and bank; the two income accounts stay open to their right-click menu.
    return account == BuiltInAccount::Cash || account == BuiltInAccount::Bank;
}

// "the ledger A or the ledger B", each name in the legacy font.
QString LedgersText(const QStringList& groups)
{
    QStringList named;
    for (const QString& group : groups)
        named << "the ledger " + LegacyInMessage(group);
    return named.join(" or ");
}

} // namespace

BuiltInAccount BuiltInAccountNamed(const QString& name, const QString& group)
{
    // Found by the exact name, as the windows and reports find it.
    const BuiltInAccountRule* rule = RuleNamed(name);
    // Both the exact name and a listed group are needed: the interest income name under the
    // profit-and-loss ledger gives InterestIncome, under any other group None.
    return rule && rule->Groups.contains(group) ? rule->Account : BuiltInAccount::None;
}

QStringList BuiltInAccountGroups(BuiltInAccount account)
{
    const BuiltInAccountRule* rule = RuleOf(account);
    // None, or any account without a rule, gets an empty list.
    return rule ? rule->Groups : QStringList();
}

QString BuiltInAccountQuestion(BuiltInAccount account)
{
    // The account must be one of the four in the table: RuleOf gives null for any other.
    const BuiltInAccountRule& rule = *RuleOf(account);
    const QString later =
        ShutForGood(account)
            ? QStringLiteral("It cannot be renamed or deleted later.")
            : QStringLiteral("The tree then keeps its name from a double click, F2 and the "
                             "menu key: only its right-click menu opens it, and renamed there "
                             "it is no longer the account the receipts post to.");
    return LegacyInMessage(rule.Name) + ", the name of the " + rule.Called +
           " ledger, makes this account the program's " + rule.Called + " account: " + rule.Use +
           ". " + later + " Save the account under this name?";
}

QString BuiltInAccountNote(BuiltInAccount account)
{
    // As in the question above, the account must be one the table holds.
    const BuiltInAccountRule& rule = *RuleOf(account);
    const QString kept =
        ShutForGood(account)
            ? QStringLiteral(", so it keeps its name: it cannot be edited, renamed or deleted.")
            : QStringLiteral(". A double click, F2 or the menu key does not open it; its "
                             "right-click menu edits or deletes it, and renamed there it is no "
                             "longer the account the receipts post to.");
    return LegacyInMessage(rule.Name) + " is the program's " + rule.Called +
           " account: " + rule.Use + kept;
}

InputCheck CheckGivenName(const QString& name, const QString& group, const QString& what,
                          const QString& box)
{
    // A built-in account's name saved under one of its own groups passes before the built-in rows
    // are searched, so it is not refused as a row name.
    if (BuiltInAccountNamed(name, group) != BuiltInAccount::None)
        return InputCheck::Pass();
    for (const BuiltInRow& row : BuiltInRows()) {
        // Row names are compared with letters folded, so a name that differs from a built-in row
        // only in case is refused too.
        if (!EqualsNoCase(name, row.Name))
            continue;
        // Any level other than a top group or a ledger group is called a ledger.
        const QString level = row.Level == ChartLevel::Group    ? QStringLiteral("top group")
                              : row.Level == ChartLevel::Ledger ? QStringLiteral("ledger group")
                                                                : QStringLiteral("ledger");
        // Said only of the names whose rows the tree shuts for good.
        const QString shut = IsPopupProtected(row.Name)
                                 ? QStringLiteral("; a row of this name cannot be edited, "
                                                  "renamed or deleted later")
                                 : QString();
        // A built-in account's own name is taken under its groups.
        const BuiltInAccountRule* account = what == "account" ? RuleNamed(name) : nullptr;
        const QString place =
            account ? ", or save it under " + LedgersText(account->Groups) : QString();
        return InputCheck::Fail(LegacyInMessage(row.Name) + " is the name of a built-in " + level +
                                    ", which the program finds by its name" + shut + ". Give the " +
                                    what + " another name" + place + '.',
                                box);
    }
    // No built-in row holds the name.
    return InputCheck::Pass();
}
