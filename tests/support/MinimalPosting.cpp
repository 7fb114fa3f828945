// A minimal posting routine for tests and benchmarks.
#include "support/MinimalPosting.h"

#include "db/PostingLock.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"

PostedVoucher PostMinimalVoucher(const QSqlDatabase& db, const QString& holder, int waitMs,
                                 int fyear, int lines, const std::function<void()>& whileLocked)
{
    PostingLock lock(db, holder, waitMs);
    PostedVoucher posted;
    posted.VoucherNo =
        ScalarSql(db, "SELECT coalesce(max(Voucher_No), 1) + 1 FROM Master WHERE Fyear = ?",
                  {fyear})
            .toInt();
    int index = GetNextId(db, "Master", "Index_Rec");
    for (int line = 1; line <= lines; ++line) {
        const double amount = 100.0 * line;
        RunSql(db,
               "INSERT INTO Master (Index_Rec, Rec_No, Voucher_No, Vno, VC, Vtype, Status, "
               "Date, Code, Debit, Credit, Fyear, Bid, UID) VALUES (?, ?, ?, ?, 'A', "
               "'Journal-A', 'JV', ?, ?, ?, ?, ?, 1, 1)",
               {index, line, posted.VoucherNo,
                QString("%1").arg(posted.VoucherNo, 4, 10, QChar('0')),
                QString::fromUtf8("2081\u00F704\u00F701"), line, line % 2 ? amount : 0.0,
                line % 2 ? 0.0 : amount, fyear});
        posted.IndexRecs.push_back(index++);
        if (line == 1 && whileLocked)
            whileLocked();
    }
    lock.Commit();
    return posted;
}
