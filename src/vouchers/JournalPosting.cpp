// Posting a journal voucher.
#include "vouchers/JournalPosting.h"

#include "accounts/ChartNames.h"
#include "db/PostingLock.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "text/BsDate.h"
#include "text/EmptyFieldMark.h"
#include "vouchers/BillTexts.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherRows.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr int kChequeNoWidth = 20;

// Statuses of rows that other windows wrote: saving them here would lose what they carry.
const QStringList kForeignStatuses = {kInventoryStatus, kLoanStatus, kLoanReceiptStatus,
                                      kOpeningStatus};

struct LineAccount {
    QString AcType;
    bool Billable = false;
};

// The type and billability of every account the lines name, in one query. Billable as
// IsBillableIncomeAccount: a bill rate above 0 under the income group.
std::map<int, LineAccount> ReadLineAccounts(const QSqlDatabase& db,
                                            const std::vector<JournalLine>& lines)
{
    SqlParams params{IncomeGroupName};
    QList<int> codes;
    for (const JournalLine& line : lines)
        codes << line.Code;
    const QString marks = BindList(params, codes);
    std::map<int, LineAccount> accounts;
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT a.Accode, a.ACTYPE, CASE WHEN a.BillRate > 0 AND d.Name = ? THEN 1 "
                 "ELSE 0 END FROM Acc a LEFT JOIN SubLedger s ON s.SubCode = a.SubCode "
                 "LEFT JOIN Ledger l ON l.Lcode = s.LCode LEFT JOIN " +
                     QuoteName("Default") + " d ON d.DID = l.DID WHERE a.Accode IN (" + marks + ")",
                 params))
        accounts[r.at(0).toInt()] = {r.at(1).toString(), r.at(2).toInt() != 0};
    return accounts;
}

// What the year holds of the voucher being edited, as its first row shows it.
struct StoredVoucher {
    QChar ClassLetter;
    int Branch = 0;
    QString Vno;
    bool Journal = true; // every row is a journal voucher's
};

std::optional<StoredVoucher> ReadStoredVoucher(const QSqlDatabase& db, int fyear, int voucherNo)
{
    const auto rows = RowsSql(db,
                              "SELECT Status, Vtype, VC, Bid, Vno FROM Master WHERE Fyear = ? "
                              "AND Voucher_No = ? ORDER BY Index_Rec",
                              {fyear, voucherNo});
    if (rows.empty())
        return std::nullopt;
    const SqlRow& first = rows.front();
    const QString vc = first.at(2).toString();
    StoredVoucher stored{vc.isEmpty() ? QChar('A') : vc.front().toUpper(), first.at(3).toInt(),
                         first.at(4).toString()};
    for (const SqlRow& r : rows)
        if (kForeignStatuses.contains(r.at(0).toString()) || !IsJournalType(r.at(1).toString()))
            stored.Journal = false;
    return stored;
}

bool IsDigits(const QString& text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// The serial an edited voucher is saved with (see PostJournalVoucher).
QString EditedSerial(const QSqlDatabase& db, const Session& session, const JournalVoucher& v,
                     const StoredVoucher& stored, QChar letter, std::optional<int> branch)
{
    const QString typed = RetypedSerial(v);
    const bool retyped = !typed.isEmpty();
    if (retyped && !IsDigits(typed))
        throw PostingRefused(kBadSerialMessage.arg(typed));
    if (retyped && !TypedSerialFits(typed))
        throw PostingRefused(SerialTooLongMessage(typed));
    if (retyped && SerialValue(typed) != SerialValue(v.LoadedVno)) {
        const qint64 value = SerialValue(typed);
        if (const int other =
                VoucherWithSerial(db, session.CurrentFyear, letter, branch, value, v.VoucherNo))
            throw PostingRefused(
                kSerialTakenMessage.arg(VoucherRef(letter, FormatSerial(value))).arg(other));
        return FormatSerial(value);
    }
    const bool moved = stored.ClassLetter != letter || (branch && stored.Branch != *branch);
    if (moved)
        return NextSerialToWrite(db, session.CurrentFyear, letter, branch);
    return stored.Vno;
}

} // namespace

PostedJournal PostJournalVoucher(Session& session, const JournalVoucher& v)
{
    const bool edit = v.Mode == VoucherMode::Edit;
    if (edit && !session.IsSuperUser)
        throw PostingRefused(kNoEditAuthorityMessage);
    if (edit && v.VoucherNo == 0)
        throw PostingRefused(kNothingLoadedMessage);
    if (!IsJournalType(v.Vtype))
        throw PostingRefused(kNotJournalMessage);
    Money totalDebit;
    Money totalCredit;
    for (const JournalLine& line : v.Lines) {
        totalDebit += line.Debit;
        totalCredit += line.Credit;
    }
    if (v.Lines.empty() || totalDebit != totalCredit)
        throw PostingRefused(kUnbalancedMessage);

    const int fyear = session.CurrentFyear;
    const QChar letter = ClassLetterOf(v.Vtype);
    const std::optional<int> serialBranch =
        session.OptionMergeAllBranches ? std::nullopt : std::optional<int>(v.BranchId);
    PostedJournal posted;
    posted.ClassLetter = letter;
    {
        PostingLock lock(session);
        const QSqlDatabase& db = lock.Db();
        const auto accounts = ReadLineAccounts(db, v.Lines);
        for (size_t i = 0; i < v.Lines.size(); ++i)
            if (!accounts.count(v.Lines[i].Code))
                throw PostingRefused(kUnknownAccountMessage.arg(i + 1).arg(v.Lines[i].Code));

        if (edit) {
            const auto stored = ReadStoredVoucher(db, fyear, v.VoucherNo);
            if (!stored)
                throw PostingRefused(kVoucherGoneMessage.arg(v.VoucherNo));
            if (!stored->Journal)
                throw PostingRefused(kNotJournalMessage);
            RefuseChangedRows(db, StoredRows::VoucherLines, fyear, v.VoucherNo, v.LoadedRows);
            posted.VoucherNo = v.VoucherNo;
            posted.Vno = EditedSerial(db, session, v, *stored, letter, serialBranch);
            RunSql(db,
                   "INSERT INTO CurVoucher (SN, tDate, Vno, Debit, Credit, UID, Fyear, aCode) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {GetNextId(db, "CurVoucher", "SN"), v.Date, posted.Vno, totalDebit.ToRupees(),
                    totalCredit.ToRupees(), session.CurrentUserId, fyear, v.AccountOf});
            RunSql(db, "DELETE FROM Master WHERE Voucher_No = ? AND Fyear = ?",
                   {v.VoucherNo, fyear});
            RunSql(db, "DELETE FROM BillRecord WHERE Vno = ? AND Fyear = ?", {v.VoucherNo, fyear});
        }

        // The lines go in one statement that also numbers them: for a new voucher the voucher
        // number and the class serial are the year's highest plus one, read inside the lock.
        const QString chequeNo =
            v.ChequeNo.trimmed().isEmpty() ? EmptyFieldMark : v.ChequeNo.left(kChequeNoWidth);
        std::vector<SqlRow> rows;
        std::vector<std::vector<BillRange>> lineRanges;
        for (size_t i = 0; i < v.Lines.size(); ++i) {
            const JournalLine& line = v.Lines[i];
            const LineAccount& account = accounts.at(line.Code);
            // Only a billable account's line carries bills, whatever the boxes showed.
            std::vector<BillRange> ranges;
            BillTexts texts;
            if (account.Billable) {
                const auto split = SplitBillRanges(line.BillNo, line.CBillNo);
                if (!split)
                    throw PostingRefused(kBadBillsMessage.arg(i + 1));
                ranges = *split;
                texts = {line.BillNo, line.CBillNo};
            }
            lineRanges.push_back(ranges);
            rows.push_back({int(i + 1), FieldTextOrMark(line.Particular), line.Debit.ToRupees(),
                            line.Credit.ToRupees(), line.Code, account.AcType, texts.Bills,
                            texts.Cancelled, line.CareOf, edit ? line.StoredClaimR : 0});
        }
        VoucherRowValues values{
            {"Date", "Vtype", "Remarks", "PaidTo", "Bid", "CID", "Status", "UID", "Fyear", "VC",
             "PaidUpto", "PONo", "PurBillNo", "BillDate", "ChequeNo", "DartaNo", "aCode"},
            {v.Date, v.Vtype, v.Remarks, FieldTextOrMark(v.PaidTo), v.BranchId, v.CounterId,
             kJournalStatus, session.CurrentUserId, fyear, QString(letter), NoDate, 0,
             QStringLiteral("0"), NoDate, chequeNo, 0, v.AccountOf},
            {"Rec_No", "Particular", "Debit", "Credit", "Code", "AcType", "BillNo", "CBillNo",
             "CareOf", "ClaimR"},
            std::move(rows)};
        const VoucherNumbers written = InsertVoucherRows(
            db, fyear, letter, serialBranch,
            edit ? std::optional<VoucherNumbers>({posted.VoucherNo, posted.Vno}) : std::nullopt,
            values);
        posted.VoucherNo = written.VoucherNo;
        posted.Vno = written.Vno;

        for (size_t i = 0; i < v.Lines.size(); ++i) {
            const JournalLine& line = v.Lines[i];
            const std::vector<BillRange>& ranges = lineRanges[i];
            for (const BillRange& r : ranges)
                RunSql(db,
                       "INSERT INTO BillRecord (Vno, Accode, bDate, bFrom, bTo, bCancel, Fyear) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {posted.VoucherNo, line.Code, v.Date, r.First, r.Last, r.Cancelled, fyear});
            // A claim voucher is settled on every row; the opening-balance voucher holds the
            // opening rows of every account, so only the claim account's row is settled there.
            for (const ClaimRef& claim : line.SettledClaims)
                RunSql(
                    db,
                    "UPDATE Master SET ClaimR = ? WHERE Fyear = ? AND Voucher_No = ? "
                    "AND (Voucher_No <> ? OR Code = ?)",
                    {posted.VoucherNo, claim.Fyear, claim.VoucherNo, kOpeningVoucherNo, line.Code});
        }
        lock.Commit();
    }
    posted.WorkingDateFailure = KeepWorkingDate(session, v.Date);
    return posted;
}
