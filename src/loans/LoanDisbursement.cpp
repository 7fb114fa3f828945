// The disbursement of a member loan.
#include "loans/LoanDisbursement.h"

#include "accounts/ChartNames.h"
#include "app/FiscalYears.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "loans/LoanFigures.h"
#include "text/EmptyFieldMark.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>

namespace {
constexpr int kDisbursementCounter = 1;
const QChar kDisbursementClass = 'B';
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
        // The current loan's first debit line, in the order of its lines; none when the account
        // owes nothing (a loan repaid is lent again by a new disbursement).
        const LoanFigures figures =
            ReadLoanFigure(db, {.Lines = LoanLines::Every, .Code = loan.Code});
        const auto debit = std::ranges::find_if(
            figures.Run, [](const LoanLine& line) { return line.Debit > Money(); });
        if (figures.Balance() <= Money() || debit == figures.Run.end()) {
            d.VoucherNo = GetNextVoucherNo(session);
            return d;
        }
        d.VoucherNo = debit->Voucher.VoucherNo;
        d.Fyear = debit->Voucher.Fyear;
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

SavedVoucher PostDisbursement(Session& session, const LoanDisbursement& d)
{
    VoucherPosting p;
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
