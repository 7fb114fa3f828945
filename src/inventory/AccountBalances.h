// The balances the inventory voucher's entry row shows for the account being chosen: the
// balance tip up to the voucher's date and the balance label over all dates, in money for an
// ordinary account and in quantity (in big units) for a stock item. Every fiscal year counts,
// and the opening rows whatever their date. The sums are read through the index on (Code,
// Date) that carries the four summed columns.
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

struct AccountSums {
    long long Rows = 0;
    Money Debit;
    Money Credit;
    double QtyIn = 0;  // Sum(PQty)
    double QtyOut = 0; // Sum(SQty)
    double OnHand() const { return QtyIn - QtyOut; }
};
// The account's rows dated up to and including upToDate with the opening rows, or all of them;
// the quantities in big units (UnitPair::BigQty).
AccountSums ReadAccountSums(const QSqlDatabase& db, int code,
                            const std::optional<QString>& upToDate = std::nullopt);

// The stock on hand at the end of the date (GetCurrentStock): Sum(PQty) less Sum(SQty), in big
// units.
double GetCurrentStock(const QSqlDatabase& db, const QString& date, int code);

// Whether the account is a stock item (Acc.Stock), and its big unit ("" when Null).
struct StockKind {
    bool Stock = false;
    QString BigUnit;
};
StockKind ReadStockKind(const QSqlDatabase& db, int code);

// The balance tip (ShowInTips): "df}HbftM gLn" without rows or with a zero balance; a stock
// item's quantity on hand with its big unit; otherwise the balance with the mark of its side,
// the amount left blank for a user who is not a super user.
inline const QString kBalanceTipPrefix = QStringLiteral("df}HbftM ");
inline const QString kNilBalance = QStringLiteral("gLn");
QString BalanceTipText(const AccountSums& sums, const StockKind& kind, bool superUser);

// The balance label (BudgetCheck): its caption and its text.
struct BalanceLabel {
    QString Caption;
    QString Amount;
    friend bool operator==(const BalanceLabel&, const BalanceLabel&) = default;
};
inline const QString kHiddenBalance = QStringLiteral("cb[Zo");
BalanceLabel BalanceLabelOf(const AccountSums& sums, const StockKind& kind, bool superUser);
