// The account picker of the journal voucher.
#include "vouchers/AccountPicker.h"

#include "accounts/ChartNames.h"
#include "admin/BranchLines.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "text/LegacyText.h"
#include "text/TextMatch.h"
#include "vouchers/VoucherKinds.h"

// Narrows FirstBegunBy's index to int; -1 still means that the text begins no item.
int GetItem(const QString& text, const QStringList& list)
{
    return int(FirstBegunBy(text, list));
}

// A blank text gives no type, and any other text that begins no type snaps to the list's first
// type. The text is matched as typed, so leading blanks make it begin none.
QString SnapVoucherType(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return {};
    const int at = GetItem(typed, kJournalTypes);
    return at >= 0 ? kJournalTypes.at(at) : kJournalTypes.first();
}

// Removes every debit and credit mark, so that a picked entry's text typed back into the search
// still finds its account by name.
QString StripSideMarks(const QString& text)
{
    QString out = text;
    return out.remove(kDebitMark).remove(kCreditMark);
}

QString SideEntryText(const QString& accountName, LineSide side)
{
    return accountName + (side == LineSide::Debit ? kDebitMark : kCreditMark);
}

// Without a voucher type there are no entries. Each account gives one or two entries, in name and
// then code order: an expense account gives only its debit and an income account only its credit,
// unless bothSides adds the other side. Any other account gives debit, then credit. With bothSides
// false, an expense account "Rent" gives just "Rent" with the debit mark.
std::vector<PickerEntry> ValidItem(const QSqlDatabase& db, const QString& vtype,
                                   const QString& search, bool bothSides)
{
    std::vector<PickerEntry> entries;
    if (vtype.trimmed().isEmpty())
        return entries;
    // A flag is set when it is not 0 (the editor writes 1, older copies -1); Null is not set.
    const SqlCondition begins =
        BeginsWith("a.Name", ColumnWidth("Acc", "Name"), StripSideMarks(search), true);
    QSqlQuery q = RunSql(db,
                         "SELECT a.Accode, a.Name, d.Name FROM " + QuoteName("Default") +
                             " d INNER JOIN Ledger l ON d.DID = l.DID "
                             "INNER JOIN SubLedger s ON l.Lcode = s.LCode "
                             "INNER JOIN Acc a ON s.SubCode = a.SubCode "
                             "WHERE coalesce(a.Stock, 0) = 0 AND coalesce(a.Disable, 0) = 0 AND " +
                             begins.Sql + " ORDER BY a.Name, a.Accode",
                         {begins.Value});
    while (NextRow(q)) {
        const int code = q.value(0).toInt();
        const QString name = q.value(1).toString();
        const QString group = q.value(2).toString();
        auto add = [&](LineSide side) {
            entries.push_back({SideEntryText(name, side), code, side});
        };
        if (EqualsNoCase(group, ExpenseGroupName)) {
            add(LineSide::Debit);
            if (bothSides)
                add(LineSide::Credit);
        } else if (EqualsNoCase(group, IncomeGroupName)) {
            add(LineSide::Credit);
            if (bothSides)
                add(LineSide::Debit);
        } else {
            add(LineSide::Debit);
            add(LineSide::Credit);
        }
    }
    return entries;
}

// Keeps the entries' order, so an index into this list is also an index into entries.
QStringList EntryTexts(const std::vector<PickerEntry>& entries)
{
    QStringList texts;
    texts.reserve(qsizetype(entries.size()));
    for (const PickerEntry& e : entries)
        texts << e.Text;
    return texts;
}

std::optional<LineSide> SideOf(const QString& text)
{
    if (text.endsWith(DebitSideWord))
        return LineSide::Debit;
    if (text.endsWith(CreditSideWord))
        return LineSide::Credit;
    return std::nullopt;
}

// When the debit side opens, a credit amount above zero moves over, formatted. Credit "250" with
// an empty debit becomes debit "250.00" and credit "0.00". A credit text that is no positive
// figure counts as zero, and the debit text stays as it was.
AmountBoxes ApplySide(LineSide side, const QString& debitText, const QString& creditText)
{
    const QString zero = QStringLiteral("0.00");
    // An amount moves to the side opened; a text of the closed side that is no figure goes.
    if (side == LineSide::Debit) {
        const Money credit = AmountIn(creditText, kCreditAmountBox).value_or(Money());
        return {true, false, credit > Money() ? credit.ToText("0.00") : debitText, zero};
    }
    const Money debit = AmountIn(debitText, kDebitAmountBox).value_or(Money());
    return {false, true, zero, debit > Money() ? debit.ToText("0.00") : creditText};
}

// Compares exact type names: a receipt enables the bill boxes, a payment disables them at zero,
// and any other type leaves them as they are.
JournalTypeRule::BillBoxes BillBoxesOnLeaving(const QString& vtype)
{
    using B = JournalTypeRule::BillBoxes;
    if (vtype == kReceiptType)
        return B::Enabled;
    if (vtype == kPaymentType)
        return B::DisabledZero;
    return B::Unchanged;
}

bool OpensClaimList(const QString& vtype, const QString& entryText, bool claimAccount)
{
    return vtype == kReceiptType && SideOf(entryText) == LineSide::Credit && claimAccount;
}

// Proposes the difference only for an accepted new line while credits exceed debits, so debit 100
// against credit 250 proposes 150. ProposeCredit mirrors this but has no editing case.
std::optional<Money> ProposeDebit(Money totalDebit, Money totalCredit, bool accepted,
                                  bool editingLine)
{
    if (editingLine || !accepted || totalCredit <= totalDebit)
        return std::nullopt;
    return totalCredit - totalDebit;
}

std::optional<Money> ProposeCredit(Money totalDebit, Money totalCredit, bool accepted)
{
    if (!accepted || totalDebit <= totalCredit)
        return std::nullopt;
    return totalDebit - totalCredit;
}

AccountBalance BudgetCheck(const QSqlDatabase& db, const Session& session, int code)
{
    // Every fiscal year counts: the balance is the account's whole history in the books.
    QString sql = "SELECT count(*), sum(Debit), sum(Credit) FROM Master WHERE Code = ?";
    SqlParams params{code};
    if (!session.OptionMergeAllBranches)
        sql += BranchLinesOf(db, session.CurrentBranchId).Condition("Bid", params);
    QSqlQuery q = RunSql(db, sql, params);
    // count(*) tells an account with no lines apart from one with lines. With no lines, the
    // caption is blank and the amount is "0.00".
    if (!NextRow(q) || q.value(0).toLongLong() == 0)
        return {QString(), QStringLiteral("0.00")};
    const Money debit = AmountOf(q.value(1));
    const Money credit = AmountOf(q.value(2));
    // A balance of exactly zero shows under the debit caption.
    if (credit <= debit)
        return {kDebitBalanceCaption, LegacyRupeeMark + (debit - credit).ToText("#,##0.00")};
    return {kCreditBalanceCaption, LegacyRupeeMark + (credit - debit).ToText("#,##0.00")};
}
