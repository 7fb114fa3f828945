// Cancelling a posted voucher.
#include "vouchers/VoucherCancel.h"

#include "accounts/StockMoves.h"
#include "db/OfficeSchema.h"
#include "db/PostingLock.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "vouchers/ItemDefaultRates.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/LoanReceiptCancel.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherLoading.h"
#include "vouchers/VoucherPosting.h"

int CancelVoucher(Session& session, const VoucherCancellation& c)
{
    // The callers open the window only for a super user; the cancellation does not rely on it.
    if (!session.IsSuperUser)
        throw PostingRefused(kNoEditAuthorityMessage);
    PostingLock lock(session);
    const QSqlDatabase& db = lock.Db();
    RefuseDeletedUser(db, session);
    RefuseChangedRows(db, StoredRows::VoucherLines, session.CurrentFyear, c.VoucherNo,
                      c.LoadedRows);
    RefuseCancelBeforeLaterLoanReceipt(db, session.CurrentFyear, c.VoucherNo);
    // The audit row is numbered inside the lock, as the edit save's is.
    RunSql(db,
           "INSERT INTO CurVoucher (SN, tDate, Vno, Debit, Credit, UID, Fyear) "
           "VALUES (?, ?, ?, 0, 0, ?, ?)",
           {GetNextId(db, "CurVoucher", "SN"), c.Date, c.Vno.left(ColumnWidth("CurVoucher", "Vno")),
            session.CurrentUserId, session.CurrentFyear});
    const QString lines = QStringLiteral("Voucher_No = ? AND Fyear = ?");
    const SqlParams voucher{c.VoucherNo, session.CurrentFyear};
    const std::vector<StockLine> before = ReadStockLines(db, lines, voucher);
    const QSqlQuery zeroed = RunSql(db,
                                    "UPDATE Master SET PQty = 0, SQty = 0, Debit = 0, Credit = 0, "
                                    "Rate = 0 WHERE Voucher_No = ? AND Fyear = ?",
                                    {c.VoucherNo, session.CurrentFyear});
    if (zeroed.numRowsAffected() <= 0)
        throw PostingRefused(kVoucherNotFoundMessage); // the lock's transaction rolls back
    // A purchase's or sale's items take the rates of the vouchers that remain.
    FollowRemainingRates(db, session.CurrentFyear, c.VoucherNo);
    // The bill ranges a receipt took in go with it, as an edit's do.
    RunSql(db, "DELETE FROM BillRecord WHERE Vno = ? AND Fyear = ?",
           {c.VoucherNo, session.CurrentFyear});
    // The issues that took the stock it held are priced again.
    const IssuesPricedAgain priced =
        PriceIssuesAgain(db, StockMovedBetween(before, ReadStockLines(db, lines, voucher)));
    if (!priced.Refusal.isEmpty())
        throw PostingRefused(priced.Refusal); // the lock's transaction rolls back
    lock.Commit();
    return priced.Count;
}

QString CancelledVoucherRef(const Session& session, int voucherNo)
{
    const QString number = QString::number(voucherNo);
    const std::vector<SqlRow> first =
        RowsSql(session.MainConnection(),
                "SELECT VC, Vno FROM Master WHERE Voucher_No = ? AND Fyear = ? "
                "ORDER BY Index_Rec LIMIT 1",
                {voucherNo, session.CurrentFyear});
    if (first.empty())
        return number;
    const QString vc = first[0].at(0).toString().trimmed();
    const QString vno = first[0].at(1).toString().trimmed();
    return vc.isEmpty() ? vno : VoucherRef(vc.front(), vno);
}
