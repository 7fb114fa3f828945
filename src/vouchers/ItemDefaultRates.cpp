// The default rates of the items after an edit or a cancel.
#include "vouchers/ItemDefaultRates.h"

#include "accounts/ItemLineRates.h"
#include "db/Sql.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>

// Reads the voucher's rows in line order (Rec_No, Index_Rec). The type comes from the first row
// that has one, and each account code is kept once, where it first appears. No rows give an empty
// type and no codes.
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
        // The linear search keeps each code at its first appearance, so Codes stays in line order:
        // lines on accounts 12, 7, 12 give {12, 7}.
        if (std::find(items.Codes.begin(), items.Codes.end(), code) == items.Codes.end())
            items.Codes.push_back(code);
    }
    return items;
}

void FollowRemainingRates(const QSqlDatabase& db, const QString& vtype,
                          const std::vector<int>& codes)
{
    // Only the purchase and sales types lead to a rate update; any other type leaves every rate as
    // it is.
    if (vtype == kPurchaseType)
        FollowLineRates(db, ItemRateKind::Purchase, codes);
    else if (vtype == kSalesType)
        FollowLineRates(db, ItemRateKind::Sale, codes);
}

void FollowRemainingRates(const QSqlDatabase& db, const VoucherItems& before,
                          const VoucherItems& after)
{
    // Both passes work on the union of the two code lists, with before's order first and each code
    // once: before {3, 5} and after {5, 9} give {3, 5, 9}. An item dropped from the voucher is
    // therefore recomputed as well as one added to it.
    std::vector<int> codes = before.Codes;
    for (const int code : after.Codes)
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    FollowRemainingRates(db, before.Vtype, codes);
    // A changed type runs a second pass, so a voucher turned from purchase into sales recomputes
    // both Prate and Srate over the union.
    if (after.Vtype != before.Vtype)
        FollowRemainingRates(db, after.Vtype, codes);
}

void FollowRemainingRates(const QSqlDatabase& db, int fyear, int voucherNo)
{
    const VoucherItems items = ReadVoucherItems(db, fyear, voucherNo);
    FollowRemainingRates(db, items.Vtype, items.Codes);
}
