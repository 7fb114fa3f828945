// A minimal posting routine for tests and benchmarks.
#include "support/MinimalPosting.h"

#include "db/PostingLock.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"

#include <stdexcept>

PostedVoucher PostMinimalVoucher(const QSqlDatabase& db, const QString& holder, int waitMs,
                                 int fyear, int lines, const std::function<void()>& whileLocked)
{
    if (lines < 2)
        throw std::invalid_argument("a balanced voucher needs two lines at least");
    PostingLock lock(db, holder, waitMs);
    PostedVoucher posted;
    posted.VoucherNo =
        ScalarSql(db, "SELECT coalesce(max(Voucher_No), 1) + 1 FROM Master WHERE Fyear = ?",
                  {fyear})
            .toInt();
    int index = GetNextId(db, "Master", "Index_Rec");
    // Every line but the last debits 100 times its number; the last credits their sum.
    double debits = 0;
    for (int line = 1; line <= lines; ++line) {
        const bool last = line == lines;
        const double debit = last ? 0.0 : 100.0 * line;
        const double credit = last ? debits : 0.0;
        debits += debit;
        RunSql(db,
               "INSERT INTO Master (Index_Rec, Rec_No, Voucher_No, Vno, VC, Vtype, Status, "
               "Date, Code, Debit, Credit, Fyear, Bid, UID) VALUES (?, ?, ?, ?, 'A', "
               "'Journal-A', 'JV', ?, ?, ?, ?, ?, 1, 1)",
               {index, line, posted.VoucherNo,
                QString("%1").arg(posted.VoucherNo, 4, 10, QChar('0')),
                QString::fromUtf8("2081\u00F704\u00F701"), line, debit, credit, fyear});
        posted.IndexRecs.push_back(index++);
    }
    if (whileLocked)
        whileLocked();
    lock.Commit();
    return posted;
}
