// Posting an inventory voucher.
#include "inventory/InventoryPosting.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventorySaveCheck.h"
#include "inventory/ItemRates.h"
#include "money/TypedFigure.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/ItemDefaultRates.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPosting.h"

#include <cmath>
#include <map>
#include <optional>

namespace {

// The whole number a box holds, as its int column takes it: any other text is refused, never
// read as 0, its leading digits or cut.
int ColumnNumber(const QString& text, const FigureBox& box)
{
    const std::optional<qint64> number = WholeNumberIn(text, box);
    if (!number)
        throw PostingRefused(CheckFigure(text, box).Message);
    return int(*number);
}

QString TextOrZero(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// UpdateRate: a sale sets the items' Srate, a purchase their Prate (rates per big unit); other
// types none.
void UpdateRates(const QSqlDatabase& db, const QString& vtype, const std::map<int, double>& rates)
{
    QString sql;
    if (vtype == kSalesType)
        sql = QStringLiteral("UPDATE Acc SET Srate = ? WHERE Accode = ?");
    else if (vtype == kPurchaseType)
        sql = QStringLiteral("UPDATE Acc SET Prate = ? WHERE Accode = ?");
    else
        return;
    for (const auto& [code, rate] : rates)
        RunSql(db, sql, {rate, code});
}

} // namespace

StockQuantities SplitQuantity(const QString& vtype, const InventoryLine& line)
{
    if (line.Qty <= 0)
        return {};
    if (line.Debit > Money{}) {
        if (line.Particulars.endsWith(kDebitMark.trimmed()) || vtype == kPurchaseType ||
            vtype == kSalesReturnType)
            return {line.Qty, 0};
        return {0, line.Qty};
    }
    if (line.Particulars.endsWith(kCreditMark.trimmed()) || vtype == kSalesType ||
        vtype == kPurchaseReturnType)
        return {0, line.Qty};
    return {line.Qty, 0};
}

SavedVoucher PostInventoryVoucher(Session& session, const InventoryVoucher& v)
{
    if (!session.IsSuperUser)
        throw PostingRefused(kNoSaveAuthorityMessage);
    if (!IsInventoryType(v.Vtype))
        throw PostingRefused(kNotInventoryTypeMessage.arg(v.Vtype));
    if (v.Lines.empty())
        throw PostingRefused(kAddTransactionFirstMessage);
    for (size_t i = 0; i < v.Lines.size(); ++i)
        if (!std::isfinite(v.Lines[i].Qty) || !std::isfinite(v.Lines[i].Rate))
            throw PostingRefused(kNotANumberMessage.arg(i + 1));
    BalancedTotals(v.Lines, kVoucherNotCompletedMessage);

    const QChar letter = InventoryClassLetter(v.Vtype);
    VoucherPosting p;
    p.Head = NewHead(session, v.Vtype, kInventoryStatus, letter, v.Date);
    p.Head.Remarks = v.Remarks;
    p.Head.ChequeNo = v.ChequeNo;
    // The reference account: its name as typed, its code as the chart has that name.
    p.Head.PaidTo = v.ReferenceName;
    p.Head.AccountOf = GetCodeByName(session.MainConnection(), "Acc", "Accode", v.ReferenceName);
    // The purchase's boxes.
    p.Head.PONo = ColumnNumber(v.PONo, kPurchaseOrderNoBox);
    p.Head.PurBillNo = TextOrZero(v.BillNo);
    p.Head.BillDate = v.BillDate;
    p.Head.DartaNo = ColumnNumber(v.Darta, kDartaNoBox);
    for (const InventoryLine& line : v.Lines)
        p.Codes.push_back(line.Code);
    p.EditedVoucherNo = v.Mode == VoucherMode::Edit ? v.VoucherNo : 0;
    p.LoadedRows = v.LoadedRows;
    // An edited voucher stays in its branch, whichever branch is applied now.
    p.KeepsStoredBranch = true;
    // An edit replaces the voucher the window loaded while the year still holds rows of it that
    // loading would show; without them it is saved as a new voucher.
    p.Replaces = [](const std::optional<StoredVoucher>& stored) -> const StoredRow* {
        if (!stored)
            return nullptr;
        return stored->FirstInLineOrder([](const StoredRow& r) {
            return r.InChart && kInventoryTypes.contains(r.Vtype) &&
                   (r.Status == kInventoryStatus || r.Status == kLoanStatus);
        });
    };
    std::map<int, double> rates; // the last rate of each item per big unit, for UpdateRate
    p.Lines = [&](const LineAccounts& accounts) {
        std::vector<MasterRow> rows;
        for (const InventoryLine& line : v.Lines) {
            const LineAccount& account = accounts.at(line.Code);
            const StockQuantities qty = SplitQuantity(v.Vtype, line);
            MasterRow row = LineRow(line, line.SN, line.Remarks, accounts);
            row.BillNo = line.BillNo;
            row.CBillNo = QStringLiteral("0");
            row.Bill2 = 0;
            row.PQty = qty.PQty;
            row.SQty = qty.SQty;
            row.Rate = line.Rate;
            row.Unit = line.Unit;
            rows.push_back(row);
            // A rate that is not above 0 (one pasted into the rate box) is no default rate.
            const ItemRateColumns units{account.BigUnit,   account.SmallUnit,  {}, {},
                                        account.BigUnitNo, account.SmallUnitNo};
            if (v.Vtype != kStockJournalType && account.StockOrFixedAsset)
                if (const double rate = BigUnitRate(units, line.Unit, line.Rate); rate > 0)
                    rates[line.Code] = rate;
        }
        return rows;
    };
    // An edit's items take the rates of the vouchers that remain; a new voucher sets its own.
    std::optional<VoucherItems> replaced;
    p.Replacing = [&](const QSqlDatabase& db, const VoucherNumbers& numbers) {
        replaced = ReadVoucherItems(db, p.Head.Fyear, numbers.VoucherNo);
    };
    p.Written = [&](const QSqlDatabase& db, const VoucherNumbers&) {
        if (replaced)
            FollowRemainingRates(db, *replaced, {v.Vtype, p.Codes});
        else
            UpdateRates(db, v.Vtype, rates);
    };
    return PostVoucher(session, p);
}
