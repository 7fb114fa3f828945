// The claim list of a receipt's credit line on a claim account: earlier debit lines of this
// and earlier years with their years, settled ones offered again, and the claims a loaded
// receipt settled.
#include "vouchers/ClaimSettlement.h"
#include "vouchers/JournalBook.h"

#include <gtest/gtest.h>

namespace {

using B = JournalBook;

QString Day(const char* monthDay, int year = 2081)
{
    return QString("%1\u00F7%2").arg(year).arg(QString::fromUtf8(monthDay));
}

} // namespace

TEST(ClaimSettlement, ListsEarlierDebitLinesOfEveryYearAndTicksTheClaimsTheReceiptSettled)
{
    OfficeFixture office;
    JournalBook book(office);
    BookBuilder& b = book.Builder();
    const QSqlDatabase db = office.Db();
    // The later year is the current one here, so that the first is an earlier year.
    Session& session = office.session();
    session.CurrentFyear = B::kNextYear;
    const int thisYear = B::kNextYear;
    const int lastYear = B::kThisYear;

    EXPECT_TRUE(IsClaimAc(db, B::kClaim));
    EXPECT_FALSE(IsClaimAc(db, B::kCash));
    EXPECT_FALSE(IsClaimAc(db, 999));

    auto claim = [&](int number, int fyear, const QString& date, double amount,
                     const QString& narration, int settledBy = 0) {
        const std::vector<int> rows =
            b.Voucher({.VoucherNo = number, .Date = date, .Particular = narration, .Fyear = fyear},
                      {{B::kClaim, amount}, {B::kCash, 0, amount}});
        for (int row : rows)
            book.SetColumns(row, {{"ClaimR", settledBy}});
    };
    claim(22, thisYear, Day("06\u00F701"), 300, "claim b", 30); // settled by receipt 30
    claim(14, thisYear, Day("05\u00F701"), 200, "claim a");
    claim(14, lastYear, Day("05\u00F701", 2080), 100, "old claim", 30); // another 30
    claim(9, thisYear, Day("07\u00F710"), 50, "on the receipt's day");
    claim(31, thisYear, Day("07\u00F711"), 50, "later");
    // A credit on the claim account and a debit on another account are no claims.
    b.Voucher({.VoucherNo = 8, .Date = Day("04\u00F710")}, {{B::kCash, 20}, {B::kClaim, 0, 20}});
    b.Voucher({.VoucherNo = 7, .Date = Day("04\u00F710")}, {{B::kFuel, 20}, {B::kCash, 0, 20}});

    std::vector<ClaimEntry> entries = LoadClaimVoucher(db, session, B::kClaim, Day("07\u00F710"));
    std::vector<QStringList> shown;
    std::vector<ClaimRef> refs;
    for (const ClaimEntry& e : entries) {
        shown.push_back(e.Columns());
        refs.push_back(e.Ref);
    }
    EXPECT_EQ(refs, (std::vector<ClaimRef>{{lastYear, 14}, {thisYear, 14}, {thisYear, 22}}));
    EXPECT_EQ(shown.front(), (QStringList{"14", Day("05\u00F701", 2080), "100.00", "old claim"}));
    EXPECT_EQ(shown.back(), (QStringList{"22", Day("06\u00F701"), "300.00", "claim b"}));

    // Receipt 30 of this year settled claim 22 of this year; the older year's mark 30 is
    // another year's receipt.
    const std::vector<ClaimRef> settled = ClaimSelected(db, session, B::kClaim, 30);
    EXPECT_EQ(settled, (std::vector<ClaimRef>{{thisYear, 22}}));
    EXPECT_TRUE(ClaimSelected(db, session, B::kClaim, 31).empty());
    EXPECT_TRUE(ClaimSelected(db, session, B::kCash, 30).empty());
    TickClaims(entries, settled);
    EXPECT_EQ(GetClaimSelected(entries), "22");
    EXPECT_EQ(TickedClaims(entries), settled);

    // An earlier year's claim is offered only up to the current year.
    session.CurrentFyear = lastYear;
    EXPECT_EQ(LoadClaimVoucher(db, session, B::kClaim, Day("07\u00F710")).size(), 1u);
}
