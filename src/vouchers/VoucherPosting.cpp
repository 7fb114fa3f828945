// The posting skeleton.
#include "vouchers/VoucherPosting.h"

#include "accounts/ChartNames.h"
#include "admin/BranchLines.h"
#include "app/FiscalYears.h"
#include "app/UserLookups.h"
#include "db/PostingLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "text/EmptyFieldMark.h"
#include "vouchers/PostingRefused.h"

#include <QList>

#include <algorithm>

namespace {

// HeadRow writes at most this many characters of a cheque number; a longer one is cut to its first
// 20.
constexpr int kChequeNoWidth = 20;

// The voucher's own columns, the same on every row; the cheque number as written.
MasterRow HeadRow(const VoucherHead& h)
{
    // Every field is copied from the head except ChequeNo. It is trimmed only to test for
    // blankness, so a cheque number of spaces becomes EmptyFieldMark, while " 123 " is written as
    // typed, spaces included.
    return {.VC = QString(h.ClassLetter),
            .Date = h.Date,
            .Vtype = h.Vtype,
            .Status = h.Status,
            .Remarks = h.Remarks,
            .PaidTo = h.PaidTo,
            .ChequeNo =
                h.ChequeNo.trimmed().isEmpty() ? EmptyFieldMark : h.ChequeNo.left(kChequeNoWidth),
            .Bid = h.Branch,
            .CID = h.CounterId,
            .UID = h.UserId,
            .Fyear = h.Fyear,
            .ACode = h.AccountOf,
            .PaidUpto = h.PaidUpto,
            .PONo = h.PONo,
            .PurBillNo = h.PurBillNo,
            .BillDate = h.BillDate,
            .DartaNo = h.DartaNo};
}

} // namespace

LineAccounts ReadLineAccounts(const QSqlDatabase& db, const std::vector<int>& codes)
{
    // The two names are bound before the codes because their two ? marks come first in the query;
    // BindList then adds one mark per code for the IN list.
    SqlParams params{IncomeGroupName, FixedAssetsLedgerName};
    const QString marks = BindList(params, QList<int>(codes.begin(), codes.end()));
    LineAccounts accounts;
    // Billable and StockOrFixedAsset are worked out in SQL. An account reached through no
    // sub-ledger and ledger gets 0 for both, and a repeated code fills one map entry.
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
    // The strict < keeps the earlier row on a tie, so for Rec_No 2, 1, 1 the second row wins; this
    // relies on Rows being in Index_Rec order.
    for (const StoredRow& row : Rows)
        if (own(row) && (!first || row.RecNo < first->RecNo))
            first = &row;
    return first;
}

std::optional<StoredVoucher> ReadStoredVoucher(const QSqlDatabase& db, int fyear, int voucherNo)
{
    StoredVoucher stored;
    // The LEFT JOIN keeps rows whose code has no account and marks them InChart false, so a
    // replaced voucher is seen whole.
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
    // A voucher with no rows in the year gives nullopt, so Replaces can tell a voucher that is
    // gone from one that is stored.
    if (stored.Rows.empty())
        return std::nullopt;
    return stored;
}

QString KeptSerial(const QSqlDatabase& db, int fyear, const StoredRow& stored, QChar classLetter,
                   std::optional<int> serialBranch, SerialForm form)
{
    // A line of no listed branch is the head office's (BranchLines): no move between the two.
    const bool moved =
        stored.ClassLetter != classLetter ||
        (serialBranch && BranchOfLine(db, stored.Branch) != BranchOfLine(db, *serialBranch));
    // When nothing moved, the stored serial text is kept unchanged.
    return moved ? NextSerialToWrite(db, fyear, classLetter, serialBranch, form) : stored.Vno;
}

LineTotals BalancedTotals(const LineTotals& totals, const QString& refusal)
{
    if (!totals.Balanced())
        throw PostingRefused(refusal);
    return totals;
}

void RefuseVoucherDateOutsideYear(const QSqlDatabase& db, int fyear, const QString& date)
{
    if (const QString refusal = DateOutsideYearRefusal(db, fyear, date); !refusal.isEmpty())
        throw PostingRefused(refusal);
}

void RefuseDeletedUser(const QSqlDatabase& db, const Session& session)
{
    if (const QString refusal =
            DeletedUserRefusal(db, session.CurrentUserId, session.CurrentUserName);
        !refusal.isEmpty())
        throw PostingRefused(refusal);
}

void RefuseDeletedBranch(const QSqlDatabase& db, int branch)
{
    if (!IsPostableBranch(db, branch))
        throw PostingRefused(kDeletedBranchMessage.arg(branch));
}

VoucherHead NewHead(const Session& session, const QString& vtype, const QString& status,
                    QChar classLetter, const QString& date)
{
    VoucherHead head;
    head.Date = date;
    head.Vtype = vtype;
    head.Status = status;
    head.ClassLetter = classLetter;
    head.Branch = session.CurrentBranchId;
    head.UserId = session.CurrentUserId;
    head.Fyear = session.CurrentFyear;
    return head;
}

SavedVoucher PostVoucher(Session& session, const VoucherPosting& p)
{
    VoucherHead head = p.Head;
    const int fyear = head.Fyear;
    // With branches merged, serials are counted across all branches; otherwise the head's branch
    // is used, which a kept stored branch may replace below.
    std::optional<int> serialBranch =
        session.OptionMergeAllBranches ? std::nullopt : std::optional<int>(head.Branch);
    SavedVoucher posted;
    {
        // The block bounds the lock: every read, check and write down to Commit runs under it, and
        // an exception leaves before Commit.
        PostingLock lock(session);
        const QSqlDatabase& db = lock.Db();
        // The checks run in this order before anything is written: the date, the user, the line
        // accounts, and then the posting's own Checks.
        RefuseVoucherDateOutsideYear(db, fyear, head.Date);
        RefuseDeletedUser(db, session);
        const LineAccounts accounts = ReadLineAccounts(db, p.Codes);
        if (p.Checks)
            p.Checks(db);

        // An edit replaces the voucher it loaded, under its number.
        std::optional<VoucherNumbers> numbers;
        std::optional<int> keptBranch;
        // 0 means a new voucher. A null from Replaces also leaves numbers empty, so the voucher is
        // posted as a new one and the old rows stay.
        if (p.EditedVoucherNo != 0) {
            const std::optional<StoredVoucher> stored =
                ReadStoredVoucher(db, fyear, p.EditedVoucherNo);
            if (const StoredRow* kept = p.Replaces(stored)) {
                // The rows are compared with their fingerprint as loaded before anything is
                // deleted or numbered.
                RefuseChangedRows(db, StoredRows::VoucherLines, fyear, p.EditedVoucherNo,
                                  p.LoadedRows);
                if (p.KeepsStoredBranch) {
                    head.Branch = kept->Branch;
                    if (serialBranch)
                        serialBranch = head.Branch;
                }
                // This is recorded even without KeepsStoredBranch, so the branch check below can
                // tell whether the voucher stays where it was stored.
                keptBranch = kept->Branch;
                numbers =
                    VoucherNumbers{p.EditedVoucherNo,
                                   p.EditedSerial ? p.EditedSerial(db, *kept)
                                                  : KeptSerial(db, fyear, *kept, head.ClassLetter,
                                                               serialBranch, p.Serial)};
                // Replacing runs before the DELETE, so it still sees the old rows.
                if (p.Replacing)
                    p.Replacing(db, *numbers);
                RunSql(db, "DELETE FROM Master WHERE Voucher_No = ? AND Fyear = ?",
                       {p.EditedVoucherNo, fyear});
                posted.Replaced = true;
            }
        }

        // A voucher staying in the branch it was stored in stays there, listed or not.
        if (keptBranch != head.Branch)
            RefuseDeletedBranch(db, head.Branch);
        // With numbers empty, the rows go in under a new Voucher_No and the next class serial;
        // otherwise under the kept numbers.
        const VoucherNumbers written =
            InsertVoucherRows(db, fyear, head.ClassLetter, serialBranch, numbers, HeadRow(head),
                              p.Lines(accounts), p.Serial);
        if (p.Written)
            p.Written(db, written);
        // The fingerprint is read back only for a replace, from the rows just written.
        if (posted.Replaced)
            posted.Rows =
                ReadRowsFingerprint(db, StoredRows::VoucherLines, fyear, written.VoucherNo);
        posted.VoucherNo = written.VoucherNo;
        posted.Vno = written.Vno;
        posted.ClassLetter = head.ClassLetter;
        lock.Commit();
    }
    // This runs after the lock's block, so a failure to store the working date is reported in
    // WorkingDateFailure and does not undo the saved voucher.
    posted.WorkingDateFailure = KeepWorkingDate(session, head.Date);
    return posted;
}
