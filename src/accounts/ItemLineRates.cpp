// The default rates of the items as their lines leave them.
#include "accounts/ItemLineRates.h"

#include "accounts/AccountLookups.h"
#include "accounts/ItemUnits.h"
#include "accounts/OpeningBalances.h"
#include "db/Sql.h"

namespace {

// The voucher types whose lines set the rates (the voucher kinds are named above this library).
const QString kPurchaseLines = QStringLiteral("Purchase");
const QString kSaleLines = QStringLiteral("Sales");

// The rate per big unit of the item's latest line of that type whose rate is above 0; 0 when none.
double LatestLineRate(const QSqlDatabase& db, const ItemRateColumns& item, int code,
                      const QString& vtype)
{
    // Lines with a rate of 0 or below are skipped. Rows with no date sort after dated ones,
    // because the empty string is lowest. Ties are broken by fiscal year, then voucher number,
    // then record index, all newest first.
    const std::vector<SqlRow> line =
        RowsSql(db,
                "SELECT Rate, Unit FROM Master WHERE Code = ? AND Vtype = ? AND Rate > 0 ORDER BY "
                "coalesce(Date, '') DESC, Fyear DESC, Voucher_No DESC, Index_Rec DESC LIMIT 1",
                {code, vtype});
    if (line.empty())
        return 0;
    // BigUnitRate converts the line's rate, taken in the line's own unit, into a rate per big
    // unit.
    return BigUnitRate(item, line.front().at(1).toString(), line.front().at(0).toDouble());
}

// The stored opening debit and quantity are preferred when both are above zero, a null Qty
// counting as 0. Otherwise the rate comes from the latest opening-voucher line.
double OwnRate(const QSqlDatabase& db, const ItemRateColumns& item, int code)
{
    const std::vector<SqlRow> stored =
        RowsSql(db, "SELECT Opening_Dr, Qty FROM Acc WHERE Accode = ?", {code});
    if (!stored.empty()) {
        const Money debit = AmountOf(stored.front().at(0));
        const double qty = stored.front().at(1).isNull() ? 0.0 : stored.front().at(1).toDouble();
        if (debit > Money() && qty > 0)
            return OpeningLineRate(debit, qty);
    }
    return LatestLineRate(db, item, code, kOpeningVtype);
}

} // namespace

double OpeningOwnRate(const QSqlDatabase& db, int code)
{
    const std::optional<ItemRateColumns> item = ReadItemRateColumns(db, code);
    // This gives 0 when the item's rate columns cannot be read.
    return item ? OwnRate(db, *item, code) : 0.0;
}

void FollowLineRates(const QSqlDatabase& db, ItemRateKind kind, const std::vector<int>& codes)
{
    const bool purchase = kind == ItemRateKind::Purchase;
    const QString update = purchase ? QStringLiteral("UPDATE Acc SET Prate = ? WHERE Accode = ?")
                                    : QStringLiteral("UPDATE Acc SET Srate = ? WHERE Accode = ?");
    for (const int code : codes) {
        // Accounts that are neither stock nor fixed assets keep their rates untouched.
        if (!IsStockOrFixedAsset(db, code))
            continue;
        const std::optional<ItemRateColumns> item = ReadItemRateColumns(db, code);
        if (!item)
            continue;
        double rate = LatestLineRate(db, *item, code, purchase ? kPurchaseLines : kSaleLines);
        // Only the purchase rate falls back to the opening rate; the sale rate has no fallback.
        if (!(rate > 0) && purchase)
            rate = OwnRate(db, *item, code);
        // A rate is never overwritten with 0. The column keeps its old value when nothing gives a
        // rate.
        if (rate > 0)
            RunSql(db, update, {rate, code});
    }
}

void FollowLineRates(const QSqlDatabase& db, const std::vector<int>& codes)
{
    // Both columns are updated, purchase first. Each pass reads its own voucher lines.
    FollowLineRates(db, ItemRateKind::Purchase, codes);
    FollowLineRates(db, ItemRateKind::Sale, codes);
}
