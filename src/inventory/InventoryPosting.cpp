// Posting an inventory voucher.
#include "inventory/InventoryPosting.h"

#include "accounts/StockMoves.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/InventoryEntryLookups.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventorySaveCheck.h"
#include "inventory/IssueRepricing.h"
#include "money/TypedFigure.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/ItemDefaultRates.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPosting.h"

#include <cmath>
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

// The lines of one voucher of a year (its number and year bound in that order).
const QString kVoucherLinesCondition = QStringLiteral("Voucher_No = ? AND Fyear = ?");

// What the window checked when the line or box was left, checked again under the posting lock
// against the books as they stand: a new sale's bill numbers (IsBillExist, as the window checks
// them in New mode), and a purchase order the voucher did not carry before (CheckPurchaseOrder).
void CheckAgainAtSave(const QSqlDatabase& db, int fyear, const InventoryVoucher& v)
{
    if (v.Mode == VoucherMode::New && v.Vtype == kSalesType)
        for (const InventoryLine& line : v.Lines)
            if (const std::optional<int> voucher = IsBillExist(db, fyear, line.BillNo))
                throw PostingRefused(kBillExists + QString::number(*voucher));
    const int editedNo = v.Mode == VoucherMode::Edit ? v.VoucherNo : 0;
    const QVariant carried =
        editedNo == 0 ? QVariant()
                      : ScalarSql(db,
                                  "SELECT PONo FROM Master WHERE Voucher_No = ? AND Fyear = ? "
                                  "ORDER BY Index_Rec LIMIT 1",
                                  {editedNo, fyear});
    const std::optional<qint64> order = WholeNumberIn(v.PONo, kPurchaseOrderNoBox);
    if (order && *order != 0 && (!carried.isValid() || carried.toLongLong() != *order))
        if (const InputCheck check = CheckPurchaseOrder(db, fyear, v.PONo, editedNo);
            !check.Passed())
            throw PostingRefused(check.Message);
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
    p.Lines = [&](const LineAccounts& accounts) {
        std::vector<MasterRow> rows;
        for (const InventoryLine& line : v.Lines) {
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
        }
        return rows;
    };
    p.Checks = [&](const QSqlDatabase& db) { CheckAgainAtSave(db, p.Head.Fyear, v); };
    // The items of a purchase or a sale take the rate of their latest line, this voucher's or,
    // when it is dated before another, that one's; an edit's items (before and after it) take
    // the rates of the vouchers that remain.
    std::optional<VoucherItems> replaced;
    std::vector<StockLine> before; // the stock lines an edit replaces
    p.Replacing = [&](const QSqlDatabase& db, const VoucherNumbers& numbers) {
        replaced = ReadVoucherItems(db, p.Head.Fyear, numbers.VoucherNo);
        before = ReadStockLines(db, kVoucherLinesCondition, {numbers.VoucherNo, p.Head.Fyear});
    };
    int pricedAgain = 0;
    p.Written = [&](const QSqlDatabase& db, const VoucherNumbers& numbers) {
        if (replaced)
            FollowRemainingRates(db, *replaced, {v.Vtype, p.Codes});
        else
            FollowRemainingRates(db, v.Vtype, p.Codes);
        // The issues the voucher's stock lines move are priced again.
        const IssuesPricedAgain priced = PriceStockJournalIssuesAgain(
            db, StockMovedBetween(before, ReadStockLines(db, kVoucherLinesCondition,
                                                         {numbers.VoucherNo, p.Head.Fyear})));
        if (!priced.Refusal.isEmpty())
            throw PostingRefused(priced.Refusal);
        pricedAgain = priced.Count;
    };
    SavedVoucher saved = PostVoucher(session, p);
    saved.PricedAgain = pricedAgain;
    return saved;
}
