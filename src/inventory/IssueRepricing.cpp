// Stock-journal issues priced again when a change moves the stock of their item.
#include "inventory/IssueRepricing.h"

#include "accounts/AccountLookups.h"
#include "core/Prompt.h"
#include "db/Sql.h"
#include "inventory/StockIssuePricing.h"
#include "money/DecimalRounding.h"
#include "vouchers/VoucherKinds.h"

namespace {

// The issue as a refusal names it: its item, and its voucher with its number and date.
QString Named(const QString& message, const QSqlDatabase& db, int code, const SqlRow& issue)
{
    // The issue row's columns follow the SELECT in PriceStockJournalIssuesAgain: 5 Voucher_No, 7
    // VC, 8 Vno, 1 Date. A blank VC falls back to the letter 'S'.
    const QString vc = issue[7].toString().trimmed();
    const QString ref = VoucherRef(vc.isEmpty() ? QChar('S') : vc.front(), issue[8].toString());
    return message.arg(LegacyInMessage(GetAccountName(db, code)),
                       QStringLiteral("%1 (voucher No. %2 of %3)")
                           .arg(ref, issue[5].toString(), issue[1].toString()));
}

} // namespace

IssuesPricedAgain PriceStockJournalIssuesAgain(const QSqlDatabase& db, const MovedStock& moved)
{
    IssuesPricedAgain priced;
    // Each moved item is priced on its own, from the date it moved. The first refusal returns a
    // count of 0 and stops every remaining item.
    for (const auto& [code, since] : moved.Since) {
        // Read first: the loop writes.
        const std::vector<SqlRow> issues =
            RowsSql(db,
                    "SELECT Index_Rec, Date, SQty, Rate, Credit, Voucher_No, Fyear, VC, Vno, Unit "
                    "FROM Master WHERE Code = ? AND Vtype = ? AND SQty > 0 AND "
                    "coalesce(Debit, 0) = 0 AND Date >= ? ORDER BY Date, Fyear, Voucher_No, "
                    "Index_Rec",
                    {code, kStockJournalType, since});
        for (const SqlRow& issue : issues) {
            const qint64 line = issue[0].toLongLong();
            const double qty = issue[2].toDouble();
            const StockIssuePrice price =
                PriceStoredIssue(db, issue[1].toString(), code, qty, line, issue[9].toString());
            if (!price.Sufficient)
                return {0, Named(kIssueShortMessage, db, code, issue)};
            const double rate = IssueLineRate(price);
            const Money amount = IssueLineAmount(qty, price);
            const Money stored = AmountOf(issue[4]);
            // An issue is left alone when its amount already equals the new amount and its stored
            // rate, rounded to two decimals half away from zero, equals the new rate.
            if (amount == stored && RoundHalfAway(issue[3].toDouble(), 2) == rate)
                continue;
            // A change in rate alone rewrites only this line; the other side is touched only when
            // the amount moves.
            if (amount != stored) {
                const std::vector<SqlRow> other =
                    RowsSql(db,
                            "SELECT Index_Rec, Debit, PQty, SQty FROM Master WHERE Voucher_No = "
                            "? AND Fyear = ? AND (coalesce(Debit, 0) <> 0 OR PQty > 0)",
                            {issue[5], issue[6]});
                // Exactly one row must have a debit or a quantity in, and that row must carry no
                // quantity in and no quantity out.
                if (other.size() != 1 || other[0][2].toDouble() != 0 || other[0][3].toDouble() != 0)
                    return {0, Named(kIssueOtherSideMessage, db, code, issue)};
                // The debit line absorbs the change. For example, debit 1000, stored credit 400
                // and new amount 450 give a debit of 1050, so the voucher stays balanced.
                RunSql(db, "UPDATE Master SET Debit = ? WHERE Index_Rec = ?",
                       {(AmountOf(other[0][1]) + amount - stored).ToRupees(), other[0][0]});
            }
            RunSql(db, "UPDATE Master SET Rate = ?, Credit = ? WHERE Index_Rec = ?",
                   {rate, amount.ToRupees(), line});
            ++priced.Count;
        }
    }
    return priced;
}

void RegisterIssueRepricing()
{
    RegisterIssuePricing(PriceStockJournalIssuesAgain);
}
