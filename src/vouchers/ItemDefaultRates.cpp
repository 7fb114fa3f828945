// The default rates of the items after an edit or a cancel.
#include "vouchers/ItemDefaultRates.h"

#include "accounts/AccountLookups.h"
#include "accounts/ItemUnits.h"
#include "db/Sql.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>

VoucherItems ReadVoucherItems(const QSqlDatabase& db, int fyear, int voucherNo)
{
    VoucherItems items;
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT Vtype, Code FROM Master WHERE Voucher_No = ? AND "
                                   "Fyear = ? ORDER BY Rec_No, Index_Rec",
                                   {voucherNo, fyear})) {
        if (items.Vtype.isEmpty())
            items.Vtype = r.at(0).toString();
        const int code = r.at(1).toInt();
        if (std::find(items.Codes.begin(), items.Codes.end(), code) == items.Codes.end())
            items.Codes.push_back(code);
    }
    return items;
}

void FollowRemainingRates(const QSqlDatabase& db, const QString& vtype,
                          const std::vector<int>& codes)
{
    QString column;
    QStringList lineTypes;
    if (vtype == kPurchaseType) {
        column = QStringLiteral("Prate");
        lineTypes = {kPurchaseType, kOpeningBalanceType};
    } else if (vtype == kSalesType) {
        column = QStringLiteral("Srate");
        lineTypes = {kSalesType};
    } else {
        return;
    }
    SqlParams params;
    const QString types = BindList(params, lineTypes);
    const QString latest = "SELECT Rate, Unit FROM Master WHERE Code = ? AND Vtype IN (" + types +
                           ") AND Rate > 0 ORDER BY coalesce(Date, '') DESC, Fyear DESC, "
                           "Voucher_No DESC, Index_Rec DESC LIMIT 1";
    for (const int code : codes) {
        if (!IsStockOrFixedAsset(db, code))
            continue;
        const std::vector<SqlRow> line = RowsSql(db, latest, SqlParams{code} << params);
        const std::optional<ItemRateColumns> item = ReadItemRateColumns(db, code);
        if (line.empty() || !item)
            continue;
        const double rate =
            BigUnitRate(*item, line.front().at(1).toString(), line.front().at(0).toDouble());
        if (rate > 0)
            RunSql(db, "UPDATE Acc SET " + column + " = ? WHERE Accode = ?", {rate, code});
    }
}

void FollowRemainingRates(const QSqlDatabase& db, const VoucherItems& before,
                          const VoucherItems& after)
{
    std::vector<int> codes = before.Codes;
    for (const int code : after.Codes)
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    FollowRemainingRates(db, before.Vtype, codes);
    if (after.Vtype != before.Vtype)
        FollowRemainingRates(db, after.Vtype, codes);
}

void FollowRemainingRates(const QSqlDatabase& db, int fyear, int voucherNo)
{
    const VoucherItems items = ReadVoucherItems(db, fyear, voucherNo);
    FollowRemainingRates(db, items.Vtype, items.Codes);
}
