// A loan receipt is cancelled or deleted only while no later receipt of its loan stands.
#include "vouchers/LoanReceiptCancel.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherKinds.h"

// The query starts from the rows of this voucher (c) that carry the loan-receipt status on an
// account of the loans-given subledger. It then finds rows (l) of the same account with that
// status in a later year, or with a later number in the same year. EXISTS keeps only vouchers
// holding a nonzero debit or credit, and the descending order with LIMIT 1 keeps only the latest.
void RefuseCancelBeforeLaterLoanReceipt(const QSqlDatabase& db, int fyear, int voucherNo)
{
    const std::vector<SqlRow> later = RowsSql(
        db,
        "SELECT l.Voucher_No, l.VC, l.Vno, l.Date FROM Master c "
        "INNER JOIN Acc ON Acc.Accode = c.Code "
        "INNER JOIN SubLedger ON SubLedger.SubCode = Acc.SubCode "
        "INNER JOIN Master l ON l.Code = c.Code "
        "WHERE c.Fyear = ? AND c.Voucher_No = ? AND c.Status = ? AND SubLedger.Name = ? "
        "AND l.Status = ? AND (l.Fyear > c.Fyear OR (l.Fyear = c.Fyear AND l.Voucher_No > "
        "c.Voucher_No)) AND EXISTS (SELECT 1 FROM Master v WHERE v.Fyear = l.Fyear AND "
        "v.Voucher_No = l.Voucher_No AND (v.Debit <> 0 OR v.Credit <> 0)) "
        "ORDER BY l.Fyear DESC, l.Voucher_No DESC LIMIT 1",
        {fyear, voucherNo, kLoanReceiptStatus, LoansGivenSubLedgerName, kLoanReceiptStatus});
    if (later.empty())
        return;
    const SqlRow& r = later.front();
    // A blank class letter leaves the serial alone in the message; otherwise VoucherRef joins the
    // letter's first character to the serial.
    const QString vc = r.at(1).toString().trimmed();
    const QString serial = r.at(2).toString().trimmed();
    throw PostingRefused(
        kLaterLoanReceiptMessage.arg(vc.isEmpty() ? serial : VoucherRef(vc.front(), serial))
            .arg(r.at(0).toInt())
            .arg(r.at(3).toString()));
}
