// The balances of the inventory voucher's entry row.
#include "inventory/AccountBalances.h"

#include "accounts/ItemUnits.h"
#include "db/Sql.h"
#include "inventory/StockValuation.h"
#include "layout/FormatMask.h"
#include "text/LegacyText.h"
#include "vouchers/AccountPicker.h"

#include <cmath>

// Sums the account's Master lines in one query. With a convertible unit pair, each unit's group
// has its quantities turned into big units before they are added. Without upToDate, every date
// counts.
AccountSums ReadAccountSums(const QSqlDatabase& db, int code,
                            const std::optional<QString>& upToDate)
{
    // Only an item whose pair converts has its lines summed per unit: the sums of any other
    // account come from the index that carries them.
    const UnitPair pair = ReadUnitPair(db, code);
    const bool perUnit = pair.Converts();
    // Columns 0 to 4 are read by index below. Unit is added as column 5 only when grouping, so
    // r.at(5) is read only then.
    QString sql = QString("SELECT count(*), sum(Debit), sum(Credit), sum(PQty), sum(SQty)") +
                  (perUnit ? ", Unit" : "") + " FROM Master WHERE Code = ?";
    SqlParams params{code};
    if (upToDate) {
        // The opening-line test is ORed inside parentheses, so opening rows count whatever their
        // date, while the Code filter still holds for them.
        sql += " AND (Date <= ? OR " + OpeningLineSql() + ")";
        params << *upToDate;
    }
    if (perUnit)
        sql += " GROUP BY Unit";
    AccountSums sums;
    // Money is summed as doubles across the unit groups and converted to Money once, after the
    // loop.
    double debit = 0, credit = 0;
    for (const SqlRow& r : RowsSql(db, sql, params)) {
        // Without GROUP BY, one aggregate row comes back even when nothing matches: count 0, with
        // null sums read as 0.
        const QString unit = perUnit ? r.at(5).toString() : QString();
        sums.Rows += r.at(0).toLongLong();
        debit += r.at(1).toDouble();
        credit += r.at(2).toDouble();
        sums.QtyIn += pair.BigQty(r.at(3).toDouble(), unit);
        sums.QtyOut += pair.BigQty(r.at(4).toDouble(), unit);
    }
    sums.Debit = Money::FromRupeesChecked(debit);
    sums.Credit = Money::FromRupeesChecked(credit);
    return sums;
}

double GetCurrentStock(const QSqlDatabase& db, const QString& date, int code)
{
    // The date becomes upToDate, so the stock counts the opening rows and every line through the
    // end of that date.
    return ReadAccountSums(db, code, date).OnHand();
}

StockKind ReadStockKind(const QSqlDatabase& db, int code)
{
    const std::vector<SqlRow> rows =
        RowsSql(db, "SELECT Stock, BigUnit FROM Acc WHERE Accode = ?", {code});
    // An unknown code gives the default: not stock, with an empty big unit.
    if (rows.empty())
        return {};
    return {IsSet(rows[0][0]), rows[0][1].toString()};
}

namespace {
QString QuantityText(double qty)
{
    return FormatNumber(qty, "0.##");
}
} // namespace

QString BalanceTipText(const AccountSums& sums, const StockKind& kind, bool superUser)
{
    // Checked before the kind, so an account without lines shows nil even when it is a stock item.
    if (sums.Rows == 0)
        return kBalanceTipPrefix + kNilBalance;
    if (kind.Stock)
        return kBalanceTipPrefix + QuantityText(sums.OnHand()) + " " + kind.BigUnit;
    if (sums.Debit == sums.Credit)
        return kBalanceTipPrefix + kNilBalance;
    // For example, Debit 500 and Credit 200 give 300 with the debit mark.
    const bool debit = sums.Debit > sums.Credit;
    const Money balance = debit ? sums.Debit - sums.Credit : sums.Credit - sums.Debit;
    return kBalanceTipPrefix + (superUser ? balance.ToText("#,##0.00") : QString()) +
           (debit ? kDebitMark : kCreditMark);
}

BalanceLabel BalanceLabelOf(const AccountSums& sums, const StockKind& kind, bool superUser)
{
    if (sums.Rows == 0)
        return {QStringLiteral("Balance"), kNilBalance};
    if (kind.Stock) {
        // The side comes from the quantities, and the amount is the whole part of the absolute
        // stock on hand. For example, on hand -2.7 shows "2" under "(Cr)".
        const bool out = sums.QtyOut > sums.QtyIn;
        return {out ? QStringLiteral("Stock Balance (Cr)") : QStringLiteral("Stock Balance (Dr)"),
                FormatNumber(std::trunc(std::abs(sums.OnHand())), "0") + " " + kind.BigUnit};
    }
    // Unlike the tip, equal debit and credit fall to the Dr caption with a zero amount.
    const bool credit = sums.Credit > sums.Debit;
    const Money balance = credit ? sums.Credit - sums.Debit : sums.Debit - sums.Credit;
    return {credit ? QStringLiteral("Balance b/d [Cr]") : QStringLiteral("Balance b/d [Dr]"),
            superUser ? LegacyRupeeMark + balance.ToText("#,##0.00") : kHiddenBalance};
}
