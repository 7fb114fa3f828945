// The minimal posting routine writes balanced vouchers for any number of lines of two or more.
#include "support/MinimalPosting.h"

#include "db/PostingLock.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(MinimalPosting, EveryVoucherIsBalancedWhateverItsLineCount)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // Each line count goes through the same posting, and its debit and credit totals must come out
    // equal and above zero.
    for (const int lines : {2, 3, 5}) {
        const PostedVoucher v = PostMinimalVoucher(db, "ws1", 1000, 1, lines);
        EXPECT_EQ(int(v.IndexRecs.size()), lines);
        const auto sums = RowsSql(db,
                                  "SELECT count(*), sum(Debit), sum(Credit) FROM Master "
                                  "WHERE Fyear = 1 AND Voucher_No = ?",
                                  {v.VoucherNo});
        EXPECT_EQ(sums.front().at(0).toInt(), lines);
        EXPECT_GT(sums.front().at(1).toDouble(), 0.0) << lines;
        EXPECT_EQ(sums.front().at(1).toDouble(), sums.front().at(2).toDouble()) << lines;
    }
    EXPECT_THROW(PostMinimalVoucher(db, "ws1", 1000, 1, 1), std::invalid_argument);
    // Ten rows are the 2 + 3 + 5 lines of the three vouchers, so the refused one-line call wrote
    // none.
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master").toInt(), 10);
    // Neither the postings nor the refused call leave the posting lock held.
    EXPECT_TRUE(IsPostingFree(db));
}
