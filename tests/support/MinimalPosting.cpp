// A minimal posting routine for tests and benchmarks.
#include "support/MinimalPosting.h"

#include "db/PostingLock.h"
#include "db/Sql.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The voucher's lines as a table of (Rec_No, Code, Debit, Credit): every line but the last
// debits 100 times its number; the last credits their sum.
std::vector<SqlRow> Lines(int lines)
{
    std::vector<SqlRow> rows;
    double debits = 0;
    for (int line = 1; line <= lines; ++line) {
        const bool last = line == lines;
        const double debit = last ? 0.0 : 100.0 * line;
        const double credit = last ? debits : 0.0;
        debits += debit;
        rows.push_back({line, line, debit, credit});
    }
    return rows;
}

} // namespace

PostedVoucher PostMinimalVoucher(const QSqlDatabase& db, const QString& holder, int waitMs,
                                 int fyear, int lines, const std::function<void()>& whileLocked)
{
    if (lines < 2)
        throw std::invalid_argument("a balanced voucher needs two lines at least");
    SqlParams params{QString::fromUtf8("2081\u00F704\u00F701"), fyear, fyear};
    const QString values = ValuesTableSql(Lines(lines), params);

    PostingLock lock(db, holder, waitMs);
    // The numbers are read and every line written in one statement, under the lock: the
    // voucher number one above the year's highest, the row numbers counted up from the
    // highest, the serial the voucher number in four digits at least.
    const std::vector<SqlRow> written = RowsSql(
        db,
        "INSERT INTO Master (Index_Rec, Rec_No, Voucher_No, Vno, VC, Vtype, Status, Date, Code, "
        "Debit, Credit, Fyear, Bid, UID) "
        "SELECT n.LastIndex + l.column1, l.column1, n.VoucherNo, "
        "CASE WHEN n.VoucherNo < 10000 THEN substr(CAST(10000 + n.VoucherNo AS text), 2) "
        "ELSE CAST(n.VoucherNo AS text) END, 'A', 'Journal-A', 'JV', CAST(? AS text), "
        "l.column2, l.column3, l.column4, CAST(? AS integer), 1, 1 "
        "FROM (SELECT coalesce(max(Index_Rec), 0) AS LastIndex, "
        "(SELECT coalesce(max(Voucher_No), 1) + 1 FROM Master WHERE Fyear = ?) AS VoucherNo "
        "FROM Master) AS n CROSS JOIN " +
            values + " AS l RETURNING Voucher_No, Index_Rec",
        params);
    PostedVoucher posted;
    for (const SqlRow& row : written) {
        posted.VoucherNo = row.at(0).toInt();
        posted.IndexRecs.push_back(row.at(1).toInt());
    }
    std::sort(posted.IndexRecs.begin(), posted.IndexRecs.end());
    if (whileLocked)
        whileLocked();
    lock.Commit();
    return posted;
}
