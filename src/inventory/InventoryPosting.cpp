// Posting an inventory voucher.
#include "inventory/InventoryPosting.h"

#include "accounts/ChartNames.h"
#include "db/PostingLock.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventorySaveCheck.h"
#include "inventory/ItemRates.h"
#include "text/BsDate.h"
#include "text/EmptyFieldMark.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherRows.h"

#include <QStringList>

#include <cmath>
#include <map>
#include <optional>

namespace {

constexpr int kChequeNoWidth = 20;

struct LineAccount {
    QString AcType;
    bool StockOrFixedAsset = false; // IsStockOrFixedAsset
    ItemRateColumns Units;          // its units and their conversion pair (no rates)
};

// The type of every account the lines name, whether it is a stock item or fixed asset, and its
// units, in one query.
std::map<int, LineAccount> ReadLineAccounts(const QSqlDatabase& db,
                                            const std::vector<InventoryLine>& lines)
{
    SqlParams params{FixedAssetsLedgerName};
    QList<int> codes;
    for (const InventoryLine& line : lines)
        codes << line.Code;
    const QString marks = BindList(params, codes);
    std::map<int, LineAccount> accounts;
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT a.Accode, a.ACTYPE, CASE WHEN l.Lcode IS NOT NULL AND (a.Stock <> 0 OR "
                 "l.Name = ?) THEN 1 ELSE 0 END, a.BigUnit, a.SmallUnit, a.BigUnitNo, "
                 "a.SmallUnitNo FROM Acc a LEFT JOIN SubLedger s "
                 "ON s.SubCode = a.SubCode LEFT JOIN Ledger l ON l.Lcode = s.LCode "
                 "WHERE a.Accode IN (" +
                     marks + ")",
                 params))
        accounts[r.at(0).toInt()] = {
            r.at(1).toString(), r.at(2).toInt() != 0, {r.at(3), r.at(4), {}, {}, r.at(5), r.at(6)}};
    return accounts;
}

// The five types as bound values, with the "?" marks that take them.
QString InventoryTypeMarks(SqlParams& params)
{
    return BindList(params, kInventoryTypes);
}

// What the year holds of the voucher being edited, as its first row that loading would show
// gives it; nothing when loading would show none.
struct StoredVoucher {
    QChar ClassLetter;
    int Branch = 0;
    QString Vno;
};

std::optional<StoredVoucher> ReadStoredVoucher(const QSqlDatabase& db, int fyear, int voucherNo)
{
    SqlParams params{voucherNo, fyear};
    const QString types = InventoryTypeMarks(params);
    params << kInventoryStatus << kLoanStatus;
    const auto rows = RowsSql(db,
                              "SELECT m.VC, m.Bid, m.Vno FROM Master m INNER JOIN Acc a "
                              "ON a.Accode = m.Code WHERE m.Voucher_No = ? AND m.Fyear = ? "
                              "AND m.Vtype IN (" +
                                  types +
                                  ") AND m.Status IN (?, ?) ORDER BY m.Rec_No, m.Index_Rec "
                                  "LIMIT 1",
                              params);
    if (rows.empty())
        return std::nullopt;
    const QString vc = rows.front().at(0).toString().trimmed();
    return StoredVoucher{vc.isEmpty() ? QChar() : vc.front().toUpper(), rows.front().at(1).toInt(),
                         rows.front().at(2).toString()};
}

// The number a box's text begins with (blanks before it passed over); 0 when none.
int BoxNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    while (end < t.size() && t[end].isDigit() && end < 9)
        ++end;
    return end == 0 ? 0 : t.left(end).toInt();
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

PostedInventory PostInventoryVoucher(Session& session, const InventoryVoucher& v)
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
    Money totalDebit;
    Money totalCredit;
    for (const InventoryLine& line : v.Lines) {
        totalDebit += line.Debit;
        totalCredit += line.Credit;
    }
    if (totalDebit != totalCredit)
        throw PostingRefused(kVoucherNotCompletedMessage);

    const int fyear = session.CurrentFyear;
    const int branch = session.CurrentBranchId;
    const QChar letter = InventoryClassLetter(v.Vtype);
    const std::optional<int> serialBranch =
        session.OptionMergeAllBranches ? std::nullopt : std::optional<int>(branch);
    PostedInventory posted;
    posted.ClassLetter = letter;
    {
        PostingLock lock(session);
        const QSqlDatabase& db = lock.Db();
        const auto accounts = ReadLineAccounts(db, v.Lines);
        for (size_t i = 0; i < v.Lines.size(); ++i)
            if (!accounts.count(v.Lines[i].Code))
                throw PostingRefused(kUnknownAccountMessage.arg(i + 1).arg(v.Lines[i].Code));
        const int referenceCode = GetCodeByName(db, "Acc", "Accode", v.ReferenceName);

        // An edit replaces the voucher the window loaded while the year still holds it; it
        // keeps its serial unless it moved to another class (or, counted per branch, branch).
        std::optional<VoucherNumbers> numbers;
        if (v.Mode == VoucherMode::Edit && v.VoucherNo != 0) {
            if (const auto stored = ReadStoredVoucher(db, fyear, v.VoucherNo)) {
                RefuseChangedRows(db, StoredRows::VoucherLines, fyear, v.VoucherNo, v.LoadedRows);
                const bool moved =
                    stored->ClassLetter != letter || (serialBranch && stored->Branch != branch);
                numbers = VoucherNumbers{v.VoucherNo,
                                         moved ? NextSerialToWrite(db, fyear, letter, serialBranch)
                                               : stored->Vno};
                RunSql(db, "DELETE FROM Master WHERE Voucher_No = ? AND Fyear = ?",
                       {v.VoucherNo, fyear});
                posted.Replaced = true;
            }
        }

        std::vector<SqlRow> lines;
        std::map<int, double> rates; // the last rate of each item per big unit, for UpdateRate
        for (const InventoryLine& line : v.Lines) {
            const LineAccount& account = accounts.at(line.Code);
            const StockQuantities qty = SplitQuantity(v.Vtype, line);
            lines.push_back({line.SN, line.BillNo, qty.PQty, qty.SQty, line.Rate, line.Unit,
                             line.Debit.ToRupees(), line.Credit.ToRupees(), line.Code, line.Remarks,
                             account.AcType});
            // A rate that is not above 0 (one pasted into the rate box) is no default rate.
            if (v.Vtype != kStockJournalType && account.StockOrFixedAsset)
                if (const double rate = BigUnitRate(account.Units, line.Unit, line.Rate); rate > 0)
                    rates[line.Code] = rate;
        }
        const QString chequeNo =
            v.ChequeNo.trimmed().isEmpty() ? EmptyFieldMark : v.ChequeNo.left(kChequeNoWidth);
        const VoucherRowValues values{
            {"Date", "ChequeNo", "Remarks", "Bid", "aCode", "CID", "PaidTo", "CBillNo", "Bill2",
             "Vtype", "Fyear", "Status", "VC", "DartaNo", "UID", "PaidUpto", "PONo", "PurBillNo",
             "BillDate"},
            {v.Date, chequeNo, v.Remarks, branch, referenceCode, 0, v.ReferenceName,
             QStringLiteral("0"), 0, v.Vtype, fyear, kInventoryStatus, QString(letter),
             BoxNumber(v.Darta), session.CurrentUserId, NoDate, BoxNumber(TextOrZero(v.PONo)),
             TextOrZero(v.BillNo), v.BillDate},
            {"Rec_No", "BillNo", "PQty", "SQty", "Rate", "Unit", "Debit", "Credit", "Code",
             "Particular", "AcType"},
            std::move(lines)};
        const VoucherNumbers written =
            InsertVoucherRows(db, fyear, letter, serialBranch, numbers, values);
        posted.VoucherNo = written.VoucherNo;
        posted.Vno = written.Vno;
        UpdateRates(db, v.Vtype, rates);
        if (posted.Replaced)
            posted.Rows =
                ReadRowsFingerprint(db, StoredRows::VoucherLines, fyear, posted.VoucherNo);
        lock.Commit();
    }
    posted.WorkingDateFailure = KeepWorkingDate(session, v.Date);
    return posted;
}
