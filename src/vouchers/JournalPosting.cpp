// Posting a journal voucher.
#include "vouchers/JournalPosting.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "text/EmptyFieldMark.h"
#include "vouchers/BillTexts.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPosting.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// Statuses of rows that other windows wrote: saving them here would lose what they carry.
const QStringList kForeignStatuses = {kInventoryStatus, kLoanStatus, kLoanReceiptStatus,
                                      kOpeningStatus};

// Every row is a journal voucher's: a journal type, and no other writer's status.
bool IsJournalVoucher(const StoredVoucher& stored)
{
    // Every row must pass both tests, so a single inventory, loan or opening row, or a single row
    // of a non-journal type, refuses the whole voucher.
    return std::ranges::all_of(stored.Rows, [](const StoredRow& r) {
        return !kForeignStatuses.contains(r.Status) && IsJournalType(r.Vtype);
    });
}

// The serial an edited voucher is saved with (see PostJournalVoucher).
QString EditedSerial(const QSqlDatabase& db, const Session& session, const JournalVoucher& v,
                     StoredRow stored, QChar letter, std::optional<int> branch)
{
    // RetypedSerial gives "" while the box still holds the loaded serial, so only a changed serial
    // is checked and looked up.
    const QString typed = RetypedSerial(v);
    const bool retyped = !typed.isEmpty();
    // The digits check runs before the length check, so a text that fails both gets the bad-serial
    // message.
    if (retyped && !TypedSerialIsDigits(typed))
        throw PostingRefused(kBadSerialMessage.arg(typed));
    if (retyped && !TypedSerialFits(typed))
        throw PostingRefused(SerialTooLongMessage(typed));
    // The serials are compared through SerialValue. A retyped text with the same value as the
    // loaded serial counts as unchanged and falls through to KeptSerial.
    if (retyped && SerialValue(typed) != SerialValue(v.LoadedVno)) {
        const qint64 value = SerialValue(typed);
        // A nonzero result is the number of another voucher of this year, class and branch that
        // holds the value. The branch is none while branches are merged. The edited voucher's own
        // number is passed along so that it does not count against itself.
        if (const int other =
                VoucherWithSerial(db, session.CurrentFyear, letter, branch, value, v.VoucherNo))
            throw PostingRefused(
                kSerialTakenMessage.arg(VoucherRef(letter, FormatSerial(value))).arg(other));
        // The formatted value is saved, not the text as typed.
        return FormatSerial(value);
    }
    // A row without a class letter counts as class A.
    if (stored.ClassLetter.isNull())
        stored.ClassLetter = 'A';
    return KeptSerial(db, session.CurrentFyear, stored, letter, branch);
}

} // namespace

SavedVoucher PostJournalVoucher(Session& session, const JournalVoucher& v)
{
    // The refusals come before any database work, in this order: authority, a loaded voucher, the
    // type, an empty voucher, then the balance.
    const bool edit = v.Mode == VoucherMode::Edit;
    if (edit && !session.IsSuperUser)
        throw PostingRefused(kNoEditAuthorityMessage);
    if (edit && v.VoucherNo == 0)
        throw PostingRefused(kNothingLoadedMessage);
    if (!IsJournalType(v.Vtype))
        throw PostingRefused(kNotJournalMessage);
    // An empty voucher gets the same message as an unbalanced one, which BalancedTotals is also
    // given.
    if (v.Lines.empty())
        throw PostingRefused(kUnbalancedMessage);
    const LineTotals totals = BalancedTotals(v.Lines, kUnbalancedMessage);

    const int fyear = session.CurrentFyear;
    const QChar letter = ClassLetterOf(v.Vtype);
    // The posting is assembled as fields plus callbacks for PostVoucher to call. The lambdas
    // capture v, session, totals, letter, serialBranch and lineRanges by reference, so they may
    // run only during the PostVoucher call at the end.
    VoucherPosting p;
    p.Head = NewHead(session, v.Vtype, kJournalStatus, letter, v.Date);
    p.Head.Remarks = v.Remarks;
    p.Head.PaidTo = FieldTextOrMark(v.PaidTo);
    p.Head.ChequeNo = v.ChequeNo;
    p.Head.Branch = v.BranchId;
    p.Head.CounterId = v.CounterId;
    p.Head.AccountOf = v.AccountOf;
    for (const JournalLine& line : v.Lines)
        p.Codes.push_back(line.Code);
    // 0 when not editing; otherwise the loaded voucher that is replaced.
    p.EditedVoucherNo = edit ? v.VoucherNo : 0;
    p.LoadedRows = v.LoadedRows;
    p.Replaces = [&](const std::optional<StoredVoucher>& stored) {
        // A voucher that has left the year, or that holds a row some other window wrote, refuses
        // the edit. Otherwise the first stored row is handed back.
        if (!stored)
            throw PostingRefused(kVoucherGoneMessage.arg(v.VoucherNo));
        if (!IsJournalVoucher(*stored))
            throw PostingRefused(kNotJournalMessage);
        return &stored->Rows.front();
    };
    // With branches merged, serials are counted across all branches (nullopt); otherwise within
    // the voucher's branch.
    const std::optional<int> serialBranch =
        session.OptionMergeAllBranches ? std::nullopt : std::optional<int>(v.BranchId);
    p.EditedSerial = [&](const QSqlDatabase& db, const StoredRow& stored) {
        return EditedSerial(db, session, v, stored, letter, serialBranch);
    };
    // The audit row of the edit, and the bill rows that go with the old lines.
    p.Replacing = [&](const QSqlDatabase& db, const VoucherNumbers& numbers) {
        // The audit row takes the next SN of CurVoucher, the voucher's new Vno and both totals in
        // rupees.
        RunSql(db,
               "INSERT INTO CurVoucher (SN, tDate, Vno, Debit, Credit, UID, Fyear, aCode) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {GetNextId(db, "CurVoucher", "SN"), v.Date, numbers.Vno, totals.Debit.ToRupees(),
                totals.Credit.ToRupees(), session.CurrentUserId, fyear, v.AccountOf});
        // The old bill rows are removed by the loaded VoucherNo; Written inserts the new ones.
        RunSql(db, "DELETE FROM BillRecord WHERE Vno = ? AND Fyear = ?", {v.VoucherNo, fyear});
    };
    // One entry per line, filled by Lines and read by Written at the same index, so Lines must run
    // before Written.
    std::vector<std::vector<BillRange>> lineRanges;
    p.Lines = [&](const LineAccounts& accounts) {
        std::vector<MasterRow> rows;
        for (size_t i = 0; i < v.Lines.size(); ++i) {
            const JournalLine& line = v.Lines[i];
            const LineAccount& account = accounts.at(line.Code);
            // Only a billable account's line carries bills, whatever the boxes showed.
            std::vector<BillRange> ranges;
            BillTexts texts;
            // A line whose boxes show "101M150" under an account that is not billable gets no
            // ranges and no BillRecord rows.
            if (account.Billable) {
                const auto split = SplitBillRanges(line.BillNo, line.CBillNo);
                if (!split)
                    throw PostingRefused(kBadBillsMessage.arg(i + 1));
                ranges = *split;
                texts = {line.BillNo, line.CBillNo};
            }
            lineRanges.push_back(ranges);
            // The line's number is i + 1, and a blank particular is written as the empty-field
            // mark.
            MasterRow row = LineRow(line, int(i + 1), FieldTextOrMark(line.Particular), accounts);
            row.BillNo = texts.Bills;
            row.CBillNo = texts.Cancelled;
            row.CareOf = line.CareOf;
            // A new voucher's lines start unsettled (0); an edit writes back the ClaimR each line
            // was loaded with.
            row.ClaimR = edit ? line.StoredClaimR : 0;
            rows.push_back(row);
        }
        return rows;
    };
    p.Written = [&](const QSqlDatabase& db, const VoucherNumbers& numbers) {
        for (size_t i = 0; i < v.Lines.size(); ++i) {
            const JournalLine& line = v.Lines[i];
            // Each bill range of the line becomes a row with the voucher's number, the line's
            // account and the voucher date.
            for (const BillRange& r : lineRanges[i])
                RunSql(db,
                       "INSERT INTO BillRecord (Vno, Accode, bDate, bFrom, bTo, bCancel, Fyear) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {numbers.VoucherNo, line.Code, v.Date, r.First, r.Last, r.Cancelled, fyear});
            // A claim voucher is settled on every row; the opening-balance voucher holds the
            // opening rows of every account, so only the claim account's row is settled there.
            for (const ClaimRef& claim : line.SettledClaims)
                RunSql(db,
                       "UPDATE Master SET ClaimR = ? WHERE Fyear = ? AND Voucher_No = ? "
                       "AND (Voucher_No <> ? OR Code = ?)",
                       {numbers.VoucherNo, claim.Fyear, claim.VoucherNo, kOpeningVoucherNo,
                        line.Code});
        }
    };
    return PostVoucher(session, p);
}
