// The balances of the inventory voucher's entry row.
#include "inventory/AccountBalances.h"

#include "db/Sql.h"
#include "layout/FormatMask.h"
#include "text/LegacyText.h"
#include "vouchers/AccountPicker.h"

#include <cmath>

AccountSums ReadAccountSums(const QSqlDatabase& db, int code,
                            const std::optional<QString>& upToDate)
{
    QString sql = "SELECT count(*), sum(Debit), sum(Credit), sum(PQty), sum(SQty) FROM Master "
                  "WHERE Code = ?";
    SqlParams params{code};
    if (upToDate) {
        sql += " AND Date <= ?";
        params << *upToDate;
    }
    QSqlQuery q = RunSql(db, sql, params);
    AccountSums sums;
    if (!NextRow(q))
        return sums;
    sums.Rows = q.value(0).toLongLong();
    sums.Debit = AmountOf(q.value(1));
    sums.Credit = AmountOf(q.value(2));
    sums.QtyIn = q.value(3).toDouble();
    sums.QtyOut = q.value(4).toDouble();
    return sums;
}

double GetCurrentStock(const QSqlDatabase& db, const QString& date, int code)
{
    return ReadAccountSums(db, code, date).OnHand();
}

StockKind ReadStockKind(const QSqlDatabase& db, int code)
{
    const std::vector<SqlRow> rows =
        RowsSql(db, "SELECT Stock, BigUnit FROM Acc WHERE Accode = ?", {code});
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
    if (sums.Rows == 0)
        return kBalanceTipPrefix + kNilBalance;
    if (kind.Stock)
        return kBalanceTipPrefix + QuantityText(sums.OnHand()) + " " + kind.BigUnit;
    if (sums.Debit == sums.Credit)
        return kBalanceTipPrefix + kNilBalance;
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
        const bool out = sums.QtyOut > sums.QtyIn;
        return {out ? QStringLiteral("Stock Balance (Cr)") : QStringLiteral("Stock Balance (Dr)"),
                FormatNumber(std::trunc(std::abs(sums.OnHand())), "0") + " " + kind.BigUnit};
    }
    const bool credit = sums.Credit > sums.Debit;
    const Money balance = credit ? sums.Credit - sums.Debit : sums.Debit - sums.Credit;
    return {credit ? QStringLiteral("Balance b/d [Cr]") : QStringLiteral("Balance b/d [Dr]"),
            superUser ? LegacyRupeeMark + balance.ToText("#,##0.00") : kHiddenBalance};
}
