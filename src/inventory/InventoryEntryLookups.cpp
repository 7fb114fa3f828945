// The look-ups behind the inventory voucher's header and entry boxes.
#include "inventory/InventoryEntryLookups.h"

#include "accounts/ChartNames.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventorySaveCheck.h"
#include "vouchers/VoucherKinds.h"

InputCheck CheckPurchaseOrder(const QSqlDatabase& db, int fyear, const QString& typed,
                              int exceptVoucherNo)
{
    // A text that is no whole number gets CheckFigure's refusal naming the box, not a not-found
    // message.
    const std::optional<qint64> poNo = WholeNumberIn(typed, kPurchaseOrderNoBox);
    if (!poNo)
        return CheckFigure(typed, kPurchaseOrderNoBox);
    // 0 stands for no order and is not looked up.
    if (*poNo == 0)
        return InputCheck::Pass();
    // The three queries run in this order so that an unknown order, a cancelled one and a used one
    // each get their own message.
    if (!ScalarSql(db, "SELECT PNo FROM PO WHERE PNo = ? AND Fyear = ? LIMIT 1", {*poNo, fyear})
             .isValid())
        return InputCheck::Fail(kPurchaseOrderNotFound, "TxtPONo", PromptIcon::Critical);
    // A cancelled order (every line's quantity and amount 0) is received no more.
    if (!ScalarSql(db,
                   "SELECT PNo FROM PO WHERE PNo = ? AND Fyear = ? AND (coalesce(Qty, 0) <> 0 OR "
                   "coalesce(Amount, 0) <> 0) LIMIT 1",
                   {*poNo, fyear})
             .isValid())
        return InputCheck::Fail(kPurchaseOrderCancelled, "TxtPONo", PromptIcon::Critical);
    // A cancelled voucher holds no order.
    const QVariant used = ScalarSql(db,
                                    "SELECT m.Voucher_No FROM Master m WHERE m.PONo = ? AND "
                                    "m.Fyear = ? AND m.Voucher_No <> ? AND " +
                                        VoucherHoldsAmount("m.Voucher_No", "m.Fyear") +
                                        " ORDER BY m.Voucher_No LIMIT 1",
                                    {*poNo, fyear, exceptVoucherNo});
    // Of several vouchers holding the order, the lowest number is named, so the message ends for
    // example in "VoucherNo: 42".
    if (used.isValid())
        return InputCheck::Fail(kPurchaseOrderUsed + QString::number(used.toInt()), "TxtPONo",
                                PromptIcon::Critical);
    return InputCheck::Pass();
}

QStringList LoadReference(const QSqlDatabase& db, const QString& text)
{
    const SqlCondition begins = BeginsWith("Acc.Name", ColumnWidth("Acc", "Name"), text);
    // The bound values follow the placeholders in order: the three ledger names, then the value of
    // the prefix condition.
    const std::vector<SqlRow> rows = RowsSql(
        db,
        "SELECT Acc.Name FROM Ledger INNER JOIN SubLedger ON Ledger.LCode = SubLedger.LCode "
        "INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
        "WHERE Ledger.Name IN (?, ?, ?) AND " +
            begins.Sql + " ORDER BY Acc.Name",
        {DebtorsLedgerName, CreditorsLedgerName, LoansAdvancesLedgerName, begins.Value});
    QStringList names;
    for (const SqlRow& row : rows)
        names << row[0].toString();
    return names;
}

std::optional<int> IsBillExist(const QSqlDatabase& db, int fyear, const QString& bill)
{
    const QString trimmed = bill.trimmed();
    // "0" is the bill a line stores when none was typed (BuildLine), so it never counts as used;
    // the trimmed text is what is looked up.
    if (trimmed.isEmpty() || trimmed == QLatin1String("0"))
        return std::nullopt;
    // Voucher numbers start again each year: a number of another year would name no voucher. A
    // cancelled sale holds no bill number.
    const QVariant voucher = ScalarSql(
        db,
        "SELECT m.Voucher_No FROM Master m WHERE m.Fyear = ? AND m.Vtype = ? AND "
        "m.BillNo = ? AND " +
            VoucherHoldsAmount("m.Voucher_No", "m.Fyear") + " ORDER BY m.Voucher_No LIMIT 1",
        {fyear, kSalesType, trimmed});
    // No such voucher gives none; of several, the lowest number is given.
    if (!voucher.isValid())
        return std::nullopt;
    return voucher.toInt();
}

ItemUnits ReadItemUnits(const QSqlDatabase& db, int code)
{
    ItemUnits units;
    // Code 0 names no item, so no query is made.
    if (code == 0)
        return units;
    const std::vector<SqlRow> rows =
        RowsSql(db, "SELECT BigUnit, SmallUnit FROM Acc WHERE Accode = ?", {code});
    if (rows.empty())
        return units;
    // The row's two columns are read in SELECT order, big unit then small. A Null unit is skipped,
    // and two equal units are both appended.
    for (const QVariant& unit : rows[0]) {
        if (unit.isNull())
            continue;
        if (unit.toString() == QLatin1String("==="))
            units.NoUnit = true;
        else
            units.Units << unit.toString();
    }
    return units;
}
