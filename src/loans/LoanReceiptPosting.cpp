// A loan receipt voucher.
#include "loans/LoanReceiptPosting.h"

#include "accounts/ChartNames.h"
#include "app/FiscalYears.h"
#include "core/Prompt.h"
#include "db/PostingLock.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "loans/LoanFigures.h"
#include "loans/LoanLookups.h"
#include "money/TypedFigure.h"
#include "text/BsCalendar.h"
#include "text/BsDate.h"
#include "text/EmptyFieldMark.h"
#include "vouchers/LoanReceiptCancel.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>

namespace {

// The counter id stamped on the head of every receipt posted here.
constexpr int kReceiptCounter = 1;
const QChar kReceiptClass = 'A';
// The remark RemarksOrDefault returns when the box is empty or holds the empty-field mark.
const QString kDefaultRemark = QStringLiteral("ls:tf eÚQmfgL");

// Gives 0 when no account matches the name or alias; every caller here treats 0 as missing.
int AccountNamed(const QSqlDatabase& db, const QString& name)
{
    return GetCodeByNameOrAlias(db, name, "Acc", "Accode");
}

bool IsReceipt(const StoredVoucher& stored)
{
    // Every stored row must carry the loan-receipt status for the voucher to count as a receipt.
    // all_of is true on an empty list, so a voucher without rows passes.
    return std::ranges::all_of(stored.Rows,
                               [](const StoredRow& r) { return r.Status == kLoanReceiptStatus; });
}

void RefuseReadOnlyUser(const Session& session)
{
    // Called only on edit and delete, before any lock is taken or row read; new receipts are not
    // checked against this user.
    if (session.CurrentUserName == kReceiptReadOnlyUser)
        throw PostingRefused(kReceiptNoAuthorityMessage);
}

// The sum of the voucher's credits on the account of that name.
Money CreditOnAccountNamed(const QSqlDatabase& db, int voucherNo, int fyear, const QString& name)
{
    // The match is by account name, so credits on every account of that name within the voucher
    // add together. When none match, AmountOf is handed a Null sum.
    return AmountOf(ScalarSql(db,
                              "SELECT sum(Master.Credit) FROM Acc INNER JOIN Master ON "
                              "Acc.Accode = Master.Code WHERE Acc.Name = ? AND "
                              "Master.Voucher_No = ? AND Master.Fyear = ?",
                              {name, voucherNo, fyear}));
}

// The accounts editor takes the name under the income sub-ledger of the same name, where the
// next start puts it, or under the profit-and-loss sub-ledger, where older books keep it.
QString NoIncomeAccountMessage(const QString& refusal, const QString& name)
{
    // The name appears several times through LegacyInMessage, and the message ends with the name
    // as stored: the keys to type into the name box.
    return refusal + "\nThe receipt credits the account named " + LegacyInMessage(name) +
           ", wherever it stands. The next start of the program adds it; or add it in "
           "Ledgers/Accounts (Ctrl+L) under the ledger " +
           LegacyInMessage(name) + " of " + LegacyInMessage(InternalIncomeLedgerName) +
           " or under the ledger " + LegacyInMessage(ProfitLossName) + " of " +
           LegacyInMessage(SavingsFundLedgerName) +
           ", and say Yes when the editor asks about the name; in its name box type these "
           "keys:\n" +
           name;
}

// The loan's figures as they stand, against those the dues were shown from.
void RefuseChangedLoan(const QSqlDatabase& db, int code, const LoanFiguresSeen& seen)
{
    // It reads with the working date kept in the seen figures, so both sides are computed on the
    // same date.
    const LoanFigures loan = ReadLoanFigure(
        db, {.Lines = LoanLines::Every, .Code = code, .WorkingDate = seen.WorkingDate});
    // An empty PaidUpto is compared as NoDate, so the seen value must use that same form for a
    // loan with no paid-up-to date.
    const QString paidUpto = loan.PaidUpto.isEmpty() ? NoDate : loan.PaidUpto;
    // A change in either value throws LoanFiguresChanged, carrying the current paid-up-to date and
    // balance, and stops the posting from inside the Checks hook.
    if (paidUpto != seen.PaidUpto || loan.Balance() != seen.Balance)
        throw LoanFiguresChanged(
            kLoanFiguresChangedMessage.arg(paidUpto, loan.Balance().ToText("0.00")));
}

} // namespace

QString NoInterestAccountMessage()
{
    return NoIncomeAccountMessage("Interest Income account not opened.", InterestIncomeName);
}

QString NoPenaltyAccountMessage()
{
    return NoIncomeAccountMessage("Penalty Account income not opened.", PenaltyIncomeName);
}

InputCheck CheckReceiptBeforeDate(const LoanReceiptVoucher& v)
{
    // Code 0 means no account has been chosen.
    if (v.Code == 0)
        return InputCheck::Fail(kSelectAccountMessage, "TxtName");
    if (v.Total <= Money())
        return InputCheck::Fail(kNoAmountMessage, "TxtPrincipal");
    // The receipt number must pass CheckFigure; PostReceipt reuses this same check's message when
    // it refuses.
    return CheckFigure(v.ReceiptNo, kReceiptNumberBox);
}

InputCheck CheckReceiptAfterDate(const Session& session, const LoanReceiptVoucher& v)
{
    if (!IsDateInFyear(session, v.Date))
        return InputCheck::Fail("Enter valid transaction date.", "txtdate", PromptIcon::Critical);
    if (v.Remarks.trimmed().isEmpty())
        return InputCheck::Fail(kNoRemarksMessage, "TxtRemarks");
    // The comparison of principal with the loan due is made only for new receipts; edits skip it.
    if (v.Mode == VoucherMode::New && v.LoanDue < v.Principal)
        return InputCheck::Fail(kPrincipalOverDueMessage, "TxtPrincipal", PromptIcon::Critical);
    // Example: principal 1000, interest 150 and no penalty must total exactly 1150.
    if (v.Total != v.Principal + v.Interest + v.Penalty)
        return InputCheck::Fail(kReceiptUnbalancedMessage, "TxtTotal", PromptIcon::Critical);
    // Only the interest account is required here. The penalty account is looked up at posting, and
    // only when a penalty is entered.
    if (AccountNamed(session.MainConnection(), InterestIncomeName) == 0)
        return InputCheck::Fail(NoInterestAccountMessage(), {}, PromptIcon::Critical);
    return InputCheck::Pass();
}

SavedVoucher PostReceipt(Session& session, const LoanReceiptVoucher& v)
{
    const bool update = v.Mode == VoucherMode::Edit;
    if (update)
        RefuseReadOnlyUser(session);
    // The balance and receipt-number checks are repeated so that posting refuses them even when it
    // is called without the input checks.
    if (v.Total != v.Principal + v.Interest + v.Penalty)
        throw PostingRefused(kReceiptUnbalancedMessage);
    // WholeNumberIn gives none for text that is not a whole number. The refusal then carries
    // CheckFigure's message for the same box.
    const std::optional<qint64> receiptNo = WholeNumberIn(v.ReceiptNo, kReceiptNumberBox);
    if (!receiptNo)
        throw PostingRefused(CheckFigure(v.ReceiptNo, kReceiptNumberBox).Message);
    // The accounts of the lines, in the order the checks name them.
    const QSqlDatabase& db = session.MainConnection();
    const int interest = AccountNamed(db, InterestIncomeName);
    if (interest == 0)
        throw PostingRefused(NoInterestAccountMessage());
    // The penalty account is looked up only for a nonzero penalty, so a missing penalty account
    // blocks only receipts that charge one.
    const int penalty = v.Penalty.IsZero() ? 0 : AccountNamed(db, PenaltyIncomeName);
    if (!v.Penalty.IsZero() && penalty == 0)
        throw PostingRefused(NoPenaltyAccountMessage());
    // A chosen cash or bank account is used as it stands; 0 falls back to the account named
    // CashSubLedgerName.
    const int cash = v.CashBank != 0 ? v.CashBank : AccountNamed(db, CashSubLedgerName);
    if (cash == 0)
        throw PostingRefused(kNoCashAccountMessage);

    // mid(5, 2) takes the two month digits of a "YYYY÷MM÷DD" date text. GetMonthName turns them
    // into the month name used in both particulars.
    const QString month = GetMonthName(v.Date.mid(5, 2));
    const QString income = "Aofh, " + month;
    const QString received = ";jf, Aofh, xh{gf, " + month;
    const auto line = [](int recNo, int code, Money debit, Money credit, const QString& particular,
                         const QString& remarks) {
        return MasterRow{.RecNo = recNo,
                         .Particular = particular,
                         .Debit = debit,
                         .Credit = credit,
                         .Code = code,
                         .Remarks = remarks};
    };
    // Zero amounts get no line. Traced: interest and penalty both set give lines numbered 1
    // interest, 2 penalty, 2 principal, 3 cash. With no penalty they are 1 interest, 1 principal,
    // 2 cash. The one debit, on cash, equals Total, which was checked against the three credits.
    std::vector<MasterRow> rows;
    if (!v.Interest.IsZero())
        rows.push_back(line(1, interest, Money(), v.Interest, income, income));
    if (!v.Penalty.IsZero())
        rows.push_back(line(2, penalty, Money(), v.Penalty, income, income));
    const int principalNo = v.Penalty.IsZero() ? 1 : 2;
    rows.push_back(line(principalNo, v.Code, Money(), v.Principal, income, v.Remarks));
    rows.push_back(line(principalNo + 1, cash, v.Total, Money(), received, received));

    VoucherPosting p;
    p.Head = NewHead(session, kReceiptType, kLoanReceiptStatus, kReceiptClass, v.Date);
    // The head's PaidUpto records the date the receipt's interest runs to.
    p.Head.PaidUpto = v.InterestUpTo;
    p.Head.CounterId = kReceiptCounter;
    p.Serial = SerialForm::Digits;
    // Each line's account is listed in line order; Code is read through its optional, set by the
    // line builder above.
    for (const MasterRow& row : rows)
        p.Codes.push_back(*row.Code);
    // These hooks capture v, rows and billNo by reference, so they stay valid only during the
    // PostVoucher call below.
    if (v.Seen)
        p.Checks = [&](const QSqlDatabase& db) { RefuseChangedLoan(db, v.Code, *v.Seen); };
    if (update) {
        p.EditedVoucherNo = v.VoucherNo;
        p.LoadedRows = v.LoadedRows;
        p.KeepsStoredBranch = true; // it stays in its branch, whichever is applied now
        // On edit, the stored voucher must still exist and be a receipt. Its first row is returned
        // as the row being replaced, and the pointer lives only as long as stored.
        p.Replaces = [&](const std::optional<StoredVoucher>& stored) {
            if (!stored)
                throw PostingRefused(kReceiptGoneMessage.arg(v.VoucherNo));
            if (!IsReceipt(*stored))
                throw PostingRefused(kNotReceiptMessage.arg(v.VoucherNo));
            return &stored->Rows.front();
        };
        // An edited receipt keeps the Vno serial it was stored with.
        p.EditedSerial = [](const QSqlDatabase&, const StoredRow& stored) { return stored.Vno; };
    }
    const QString billNo = QString::number(*receiptNo);
    // The lines are completed only once PostVoucher supplies the accounts. Each gets its account
    // type, the same bill number and CBillNo "0", and is returned by value.
    p.Lines = [&](const LineAccounts& accounts) {
        for (MasterRow& row : rows) {
            row.AcType = accounts.at(*row.Code).AcType;
            row.BillNo = billNo;
            row.CBillNo = QStringLiteral("0");
        }
        return rows;
    };
    return PostVoucher(session, p);
}

std::vector<int> LoadVoucherNo(const Session& session)
{
    std::vector<int> numbers;
    // GROUP BY collapses a voucher's several lines into one number. The list holds the receipt
    // vouchers of the current fiscal year, in ascending order.
    for (const SqlRow& r : RowsSql(session.MainConnection(),
                                   "SELECT Voucher_No FROM Master WHERE Status = ? AND Fyear = ? "
                                   "GROUP BY Voucher_No ORDER BY Voucher_No",
                                   {kLoanReceiptStatus, session.CurrentFyear}))
        numbers.push_back(r.at(0).toInt());
    return numbers;
}

LoadedReceipt LoadRecord(const Session& session, int voucherNo)
{
    const QSqlDatabase& db = session.MainConnection();
    const int fyear = session.CurrentFyear;
    LoadedReceipt r;
    // The fingerprint is taken at load. It goes back as LoadedRows on save, or to DeleteReceipt,
    // so lines changed since loading are refused.
    r.LoadedRows = ReadRowsFingerprint(db, StoredRows::VoucherLines, fyear, voucherNo);
    const auto lines =
        RowsSql(db,
                "SELECT Code, Date, Credit, PaidUpto, Fyear, Remarks, Vno, BillNo FROM "
                "Master WHERE Voucher_No = ? AND Fyear = ? ORDER BY Index_Rec",
                {voucherNo, fyear});
    // Lines are read in entry order. The first line on a loan account gives the code, name, date,
    // principal (its credit), remarks and receipt number; later loan lines are ignored.
    for (const SqlRow& line : lines) {
        const int code = line.at(0).toInt();
        if (!IsLoanAccount(db, code))
            continue;
        r.Found = true;
        r.Code = code;
        r.Name = GetFieldValue(db, "Acc", "Name", "Accode", code);
        r.Date = line.at(1).toString();
        r.Principal = AmountOf(line.at(2));
        r.Remarks = line.at(5).toString();
        r.ReceiptNo = line.at(7).toString();
        break;
    }
    if (!lines.empty()) {
        const SqlRow& first = lines.front();
        // These fields come from the voucher's first line in entry order. A Null PaidUpto there
        // falls back to that line's date.
        r.InterestUpTo = first.at(3).isNull() ? first.at(1).toString() : first.at(3).toString();
        r.Fyear = first.at(4).toInt();
        r.Vno = first.at(6).toString();
    }
    r.Interest = CreditOnAccountNamed(db, voucherNo, fyear, InterestIncomeName);
    r.Penalty = CreditOnAccountNamed(db, voucherNo, fyear, PenaltyIncomeName);
    // The cash or bank account is the first debited line, in entry order, whose account lies under
    // the current-assets ledger; 0 when there is none.
    const auto cashBank = RowsSql(db,
                                  "SELECT Acc.Accode FROM Ledger INNER JOIN SubLedger ON "
                                  "Ledger.Lcode = SubLedger.Lcode INNER JOIN Acc ON "
                                  "SubLedger.SubCode = Acc.SubCode INNER JOIN Master ON "
                                  "Acc.Accode = Master.Code WHERE Ledger.Name = ? AND "
                                  "Master.Voucher_No = ? AND Master.Fyear = ? AND Master.Debit > 0 "
                                  "ORDER BY Master.Index_Rec LIMIT 1",
                                  {CurrentAssetsLedgerName, voucherNo, fyear});
    r.CashBank = cashBank.empty() ? 0 : cashBank.front().at(0).toInt();
    if (r.Found) {
        // The days of interest the receipt took, counted as its proposal counted them: from
        // the figures of the loan's lines saved before it, whatever their dates. A receipt
        // entered late, behind one that already paid its days, took none.
        const LoanFigures before = ReadLoanFigure(db, {.Lines = LoanLines::SavedBefore,
                                                       .Date = r.InterestUpTo,
                                                       .Code = r.Code,
                                                       .WorkingDate = session.WorkingDate,
                                                       .Before = {r.Fyear, voucherNo}});
        // The days counted are those owed up to InterestUpTo, taken from the figures as they stood
        // before this receipt.
        r.InterestDays = before.DaysOwed(r.InterestUpTo).Days;
    }
    return r;
}

void DeleteReceipt(Session& session, int voucherNo, const RowsFingerprint& loadedRows)
{
    RefuseReadOnlyUser(session);
    const int fyear = session.CurrentFyear;
    // All the checks run under the lock before the DELETE, so a refusal throws before anything is
    // removed. Commit is reached only after the delete.
    PostingLock lock(session);
    const std::optional<StoredVoucher> stored = ReadStoredVoucher(lock.Db(), fyear, voucherNo);
    if (!stored)
        throw PostingRefused(kReceiptGoneMessage.arg(voucherNo));
    if (!IsReceipt(*stored))
        throw PostingRefused(kNotReceiptMessage.arg(voucherNo));
    RefuseChangedRows(lock.Db(), StoredRows::VoucherLines, fyear, voucherNo, loadedRows);
    RefuseCancelBeforeLaterLoanReceipt(lock.Db(), fyear, voucherNo);
    // The status condition limits the delete to receipt lines, so lines of another status that
    // share the number and year are kept.
    RunSql(lock.Db(), "DELETE FROM Master WHERE Voucher_No = ? AND Fyear = ? AND Status = ?",
           {voucherNo, fyear, kLoanReceiptStatus});
    lock.Commit();
}

QString RemarksOrDefault(const QString& text)
{
    // Only an empty text or the empty-field mark is replaced. Any other text, even spaces alone,
    // is kept as typed.
    return text.isEmpty() || text == EmptyFieldMark ? kDefaultRemark : text;
}
