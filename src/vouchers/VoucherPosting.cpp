// The posting skeleton.
#include "vouchers/VoucherPosting.h"

#include "accounts/ChartNames.h"
#include "db/PostingLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "text/EmptyFieldMark.h"
#include "vouchers/PostingRefused.h"

#include <QList>

#include <algorithm>

namespace {

constexpr int kChequeNoWidth = 20;

// The voucher's own columns, the same on every row.
MasterRow HeadRow(const VoucherHead& h)
{
    MasterRow row;
    row.Date = h.Date;
    row.Vtype = h.Vtype;
    row.Status = h.Status;
    row.VC = QString(h.ClassLetter);
    row.Remarks = h.Remarks;
    row.PaidTo = h.PaidTo;
    row.ChequeNo = h.ChequeNo;
    row.Bid = h.Branch;
    row.CID = h.CounterId;
    row.ACode = h.AccountOf;
    row.UID = h.UserId;
    row.Fyear = h.Fyear;
    row.PaidUpto = h.PaidUpto;
    row.PONo = h.PONo;
    row.PurBillNo = h.PurBillNo;
    row.BillDate = h.BillDate;
    row.DartaNo = h.DartaNo;
    return row;
}

} // namespace

LineAccounts ReadLineAccounts(const QSqlDatabase& db, const std::vector<int>& codes)
{
    SqlParams params{IncomeGroupName, FixedAssetsLedgerName};
    const QString marks = BindList(params, QList<int>(codes.begin(), codes.end()));
    LineAccounts accounts;
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT a.Accode, a.ACTYPE, CASE WHEN a.BillRate > 0 AND d.Name = ? THEN 1 "
                 "ELSE 0 END, CASE WHEN l.Lcode IS NOT NULL AND (a.Stock <> 0 OR l.Name = ?) "
                 "THEN 1 ELSE 0 END, a.BigUnit, a.SmallUnit, a.BigUnitNo, a.SmallUnitNo "
                 "FROM Acc a LEFT JOIN SubLedger s ON s.SubCode = a.SubCode "
                 "LEFT JOIN Ledger l ON l.Lcode = s.LCode LEFT JOIN " +
                     QuoteName("Default") + " d ON d.DID = l.DID WHERE a.Accode IN (" + marks + ")",
                 params))
        accounts[r.at(0).toInt()] = {r.at(1).toString(),
                                     r.at(2).toInt() != 0,
                                     r.at(3).toInt() != 0,
                                     r.at(4),
                                     r.at(5),
                                     r.at(6),
                                     r.at(7)};
    for (size_t i = 0; i < codes.size(); ++i)
        if (!accounts.count(codes[i]))
            throw PostingRefused(kUnknownAccountMessage.arg(i + 1).arg(codes[i]));
    return accounts;
}

const StoredRow*
StoredVoucher::FirstInLineOrder(const std::function<bool(const StoredRow&)>& own) const
{
    const StoredRow* first = nullptr;
    for (const StoredRow& row : Rows)
        if (own(row) && (!first || row.RecNo < first->RecNo))
            first = &row;
    return first;
}

std::optional<StoredVoucher> ReadStoredVoucher(const QSqlDatabase& db, int fyear, int voucherNo)
{
    StoredVoucher stored;
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT m.Status, m.Vtype, m.VC, m.Bid, m.Vno, m.Rec_No, "
                 "CASE WHEN a.Accode IS NULL THEN 0 ELSE 1 END FROM Master m "
                 "LEFT JOIN Acc a ON a.Accode = m.Code WHERE m.Fyear = ? AND m.Voucher_No = ? "
                 "ORDER BY m.Index_Rec",
                 {fyear, voucherNo})) {
        const QString vc = r.at(2).toString().trimmed();
        stored.Rows.push_back({r.at(0).toString(), r.at(1).toString(),
                               vc.isEmpty() ? QChar() : vc.front().toUpper(), r.at(3).toInt(),
                               r.at(4).toString(), r.at(5).toInt(), r.at(6).toInt() != 0});
    }
    if (stored.Rows.empty())
        return std::nullopt;
    return stored;
}

QString KeptSerial(const QSqlDatabase& db, int fyear, const StoredRow& stored, QChar classLetter,
                   std::optional<int> serialBranch, SerialForm form)
{
    const bool moved =
        stored.ClassLetter != classLetter || (serialBranch && stored.Branch != *serialBranch);
    return moved ? NextSerialToWrite(db, fyear, classLetter, serialBranch, form) : stored.Vno;
}

LineTotals BalancedTotals(const LineTotals& totals, const QString& refusal)
{
    if (!totals.Balanced())
        throw PostingRefused(refusal);
    return totals;
}

QString ChequeNoToWrite(const QString& typed)
{
    return typed.trimmed().isEmpty() ? EmptyFieldMark : typed.left(kChequeNoWidth);
}

SavedVoucher PostVoucher(Session& session, const VoucherPosting& p)
{
    const VoucherHead& head = p.Head;
    const int fyear = head.Fyear;
    const std::optional<int> serialBranch =
        session.OptionMergeAllBranches ? std::nullopt : std::optional<int>(head.Branch);
    SavedVoucher posted;
    {
        PostingLock lock(session);
        const QSqlDatabase& db = lock.Db();
        const LineAccounts accounts = ReadLineAccounts(db, p.Codes);

        // An edit replaces the voucher it loaded, under its number.
        std::optional<VoucherNumbers> numbers;
        if (p.EditedVoucherNo != 0) {
            const std::optional<StoredVoucher> stored =
                ReadStoredVoucher(db, fyear, p.EditedVoucherNo);
            if (const StoredRow* kept = p.Replaces(stored)) {
                RefuseChangedRows(db, StoredRows::VoucherLines, fyear, p.EditedVoucherNo,
                                  p.LoadedRows);
                numbers =
                    VoucherNumbers{p.EditedVoucherNo,
                                   p.EditedSerial ? p.EditedSerial(db, *kept)
                                                  : KeptSerial(db, fyear, *kept, head.ClassLetter,
                                                               serialBranch, p.Serial)};
                if (p.Replacing)
                    p.Replacing(db, *numbers);
                RunSql(db, "DELETE FROM Master WHERE Voucher_No = ? AND Fyear = ?",
                       {p.EditedVoucherNo, fyear});
                posted.Replaced = true;
            }
        }

        posted.Numbers = InsertVoucherRows(db, fyear, head.ClassLetter, serialBranch, numbers,
                                           HeadRow(head), p.Lines(accounts), p.Serial);
        if (p.Written)
            p.Written(db, posted.Numbers);
        if (posted.Replaced)
            posted.Rows =
                ReadRowsFingerprint(db, StoredRows::VoucherLines, fyear, posted.Numbers.VoucherNo);
        lock.Commit();
    }
    posted.WorkingDateFailure = KeepWorkingDate(session, head.Date);
    return posted;
}
