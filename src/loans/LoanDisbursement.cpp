// The disbursement of a member loan.
#include "loans/LoanDisbursement.h"

#include "accounts/ChartNames.h"
#include "app/FiscalYears.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "layout/FormatMask.h"
#include "loans/LoanFigures.h"
#include "loans/LoanRefused.h"
#include "text/EmptyFieldMark.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>

namespace {
constexpr int kDisbursementCounter = 1;
const QChar kDisbursementClass = 'B';

// The current loan's first debit line in the order of its lines, the disbursement a window
// edits: none when the account owes nothing (a loan repaid is lent again by a new disbursement).
std::optional<VoucherKey> DisbursementOfLoan(const LoanFigures& loan)
{
    if (loan.Run.empty() || loan.Balance() <= Money())
        return std::nullopt;
    const auto debit =
        std::ranges::find_if(loan.Run, [](const LoanLine& line) { return line.Debit > Money(); });
    if (debit == loan.Run.end())
        return std::nullopt;
    return debit->Voucher;
}

// The last day of the account's loans so far, on or after which a new loan's terms start ("" for
// an account with no line).
QString LastDayOfLoans(const LoanFigures& loan)
{
    return loan.LastLine.isEmpty() ? loan.EarlierLoanEnd : loan.LastLine;
}

LoanFigures EveryLineOf(const QSqlDatabase& db, int code)
{
    return ReadLoanFigure(db, {.Lines = LoanLines::Every, .Code = code});
}

// Under the lock: the loan not paid out since the window loaded it, and lent by terms of its
// own.
void CheckNewLoan(const QSqlDatabase& db, const LoanDisbursement& d)
{
    const LoanFigures loan = EveryLineOf(db, d.Code);
    if (const std::optional<VoucherKey> paid = DisbursementOfLoan(loan))
        throw PostingRefused(kAlreadyPaidOutMessage.arg(paid->VoucherNo));
    const QString lastDay = LastDayOfLoans(loan);
    if (d.Terms) {
        if (d.Terms->Start < lastDay)
            throw PostingRefused(kShownTermsTooEarlyMessage.arg(d.Terms->Start, lastDay));
        return;
    }
    const auto stored =
        RowsSql(db, "SELECT tDate FROM Amortization WHERE Accode = ? ORDER BY SN", {d.Code});
    if (!stored.empty() && stored.front().at(0).toString() < lastDay)
        throw PostingRefused(
            kTermsOfEarlierLoanMessage.arg(stored.front().at(0).toString(), lastDay));
}

} // namespace

LoanDisbursement LoadLoan(const Session& session, const LoanToDisburse& loan,
                          const DisbursementLoadProbe& afterFingerprint)
{
    const QSqlDatabase& db = session.MainConnection();
    LoanDisbursement d;
    d.Code = loan.Code;
    d.Name = loan.Name;
    d.Amount = loan.Amount;
    d.Date = loan.Date;
    d.ChequeNo = EmptyFieldMark;
    // The voucher first, then its fingerprint, then what is shown of it: a change committed
    // before the values are read refuses the save instead of being overwritten by it.
    std::vector<SqlRow> line;
    while (line.empty()) {
        const std::optional<VoucherKey> own = DisbursementOfLoan(EveryLineOf(db, loan.Code));
        if (!own) {
            d.VoucherNo = GetNextVoucherNo(session);
            return d;
        }
        d.VoucherNo = own->VoucherNo;
        d.Fyear = own->Fyear;
        d.LoadedRows = ReadRowsFingerprint(db, StoredRows::VoucherLines, d.Fyear, d.VoucherNo);
        if (afterFingerprint)
            afterFingerprint();
        // Empty when the voucher went meanwhile: the loan's disbursement is looked for again.
        line = RowsSql(db,
                       "SELECT Date, Debit, Vno, ChequeNo, Status FROM Master WHERE Code = ? AND "
                       "Voucher_No = ? AND Fyear = ? AND Debit > 0 ORDER BY Date, Index_Rec "
                       "LIMIT 1",
                       {loan.Code, d.VoucherNo, d.Fyear});
    }
    const SqlRow& r = line.front();
    d.Mode = VoucherMode::Edit;
    d.Date = r.at(0).toString();
    d.Amount = AmountOf(r.at(1));
    d.Vno = r.at(2).toString();
    d.ChequeNo = r.at(3).isNull() ? EmptyFieldMark : r.at(3).toString();
    d.SaveAllowed = r.at(4).toString() == kLoanStatus && d.Fyear == session.CurrentFyear;
    // The cash or bank account of the voucher (GetpaidBy), and its service-charge line.
    const auto paidBy =
        RowsSql(db,
                "SELECT Acc.Accode FROM Ledger INNER JOIN SubLedger ON "
                "Ledger.Lcode = SubLedger.Lcode INNER JOIN Acc ON SubLedger.SubCode "
                "= Acc.SubCode INNER JOIN Master ON Acc.Accode = Master.Code WHERE "
                "Ledger.Name = ? AND Master.Voucher_No = ? AND Master.Fyear = ? "
                "ORDER BY Master.Index_Rec LIMIT 1",
                {CurrentAssetsLedgerName, d.VoucherNo, d.Fyear});
    d.PaidBy = paidBy.empty() ? 0 : paidBy.front().at(0).toInt();
    d.ServiceCharge =
        AmountOf(ScalarSql(db,
                           "SELECT Master.Credit FROM Acc INNER JOIN Master ON "
                           "Acc.Accode = Master.Code WHERE Master.Voucher_No = ? AND "
                           "Acc.Name = ? AND Master.Vtype <> ? AND Master.Fyear = ? "
                           "ORDER BY Master.Index_Rec LIMIT 1",
                           {d.VoucherNo, ServiceChargeAccountName, kOpeningBalanceType, d.Fyear}));
    return d;
}

InputCheck CheckDisbursementSave(const Session& session, const LoanDisbursement& d)
{
    if (!IsDateInFyear(session, d.Date))
        return InputCheck::Fail(kInvalidDateMessage, "txtDate", PromptIcon::Critical);
    if (d.PaidBy == 0)
        return InputCheck::Fail(kNoCashBankMessage, "TxtPaidBy", PromptIcon::Critical);
    return InputCheck::Pass();
}

NewLoanTerms TermsForNewLoan(const Session& session, const LoanDisbursement& d,
                             const std::optional<LoanSetupTerms>& shown)
{
    if (d.Mode != VoucherMode::New)
        return {};
    const LoanFigures loan = EveryLineOf(session.MainConnection(), d.Code);
    const QString lastDay = LastDayOfLoans(loan);
    const LoadedLoanSetup stored = LoadLData(session, d.Code, {});
    const bool storedOwn = stored.Stored && stored.Terms.Start >= lastDay;
    if (storedOwn && (!shown || SameStoredTerms(*shown, stored.Terms)))
        return {};
    if (!shown) {
        if (!stored.Stored)
            return {}; // a loan with no schedule
        return {.Refusal = kTermsOfEarlierLoanMessage.arg(stored.Terms.Start, lastDay)};
    }
    if (shown->Start < lastDay)
        return {.Refusal = kShownTermsTooEarlyMessage.arg(shown->Start, lastDay)};
    std::vector<ScheduleRow> rows;
    try {
        rows = ScheduleToSave(*shown);
    } catch (const LoanRefused& e) {
        return {.Refusal = e.Message()};
    }
    const auto instalments =
        std::ranges::count_if(rows, [](const ScheduleRow& r) { return !r.tDate.isEmpty(); });
    return {.SaveShown = true,
            .Question = kSaveTermsQuestion.arg(
                shown->Loan.ToText("0.00"), shown->Start, FormatNumber(shown->Rate, "0.00"),
                QString::number(instalments), shown->FixedBy, shown->Payment.ToText("0.00"))};
}

SavedVoucher PostDisbursement(Session& session, const LoanDisbursement& d)
{
    VoucherPosting p;
    std::vector<ScheduleRow> terms; // the schedule of the terms saved with a new loan
    if (d.Mode == VoucherMode::New) {
        if (d.Terms)
            terms = ScheduleToSave(*d.Terms);
        p.Checks = [&](const QSqlDatabase& db) { CheckNewLoan(db, d); };
        p.Written = [&](const QSqlDatabase& db, const VoucherNumbers&) {
            if (d.Terms)
                WriteLoanSetup(db, *d.Terms, terms);
        };
    }
    p.Head = NewHead(session, kPaymentType, kLoanStatus, kDisbursementClass, d.Date);
    p.Head.Remarks = kDisbursementText;
    p.Head.PaidTo = d.Name;
    p.Head.ChequeNo = d.ChequeNo;
    p.Head.CounterId = kDisbursementCounter;
    p.Codes = {d.Code, d.PaidBy};
    if (d.Mode == VoucherMode::Edit) {
        p.EditedVoucherNo = d.VoucherNo;
        p.LoadedRows = d.LoadedRows;
        p.KeepsStoredBranch = true; // it stays in its branch, whichever is applied now
        p.Replaces = [&](const std::optional<StoredVoucher>& stored) {
            if (!stored)
                throw PostingRefused(kDisbursementGoneMessage.arg(d.VoucherNo));
            if (!std::ranges::all_of(stored->Rows,
                                     [](const StoredRow& r) { return r.Status == kLoanStatus; }))
                throw PostingRefused(kNotDisbursementMessage.arg(d.VoucherNo));
            return &stored->Rows.front();
        };
        p.EditedSerial = [&](const QSqlDatabase&, const StoredRow&) { return d.Vno; };
    }
    p.Lines = [&](const LineAccounts& accounts) {
        // Both lines carry the loan account's type.
        const QString loanType = accounts.at(d.Code).AcType;
        MasterRow loan{.RecNo = 1, .Debit = d.Amount, .Credit = Money(), .Code = d.Code};
        MasterRow paid{.RecNo = 2, .Debit = Money(), .Credit = d.Amount, .Code = d.PaidBy};
        std::vector<MasterRow> rows = {loan, paid};
        for (MasterRow& row : rows) {
            row.Particular = kDisbursementText;
            row.AcType = loanType;
            row.BillNo = QStringLiteral("0");
            row.CBillNo = QStringLiteral("0");
        }
        return rows;
    };
    return PostVoucher(session, p);
}
