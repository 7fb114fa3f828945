// The book builder writes what the program itself writes: fiscal years as the fiscal-year
// window adds them, users that log in, the applied branch, balanced vouchers only, and the
// opening voucher that the opening-balance window then finds and rewrites in place.
#include "support/BookBuilder.h"

#include "accounts/OpeningBalances.h"
#include "app/FiscalYears.h"
#include "app/Login.h"
#include "app/PanelLoaders.h"
#include "db/Sql.h"
#include "db/SqlName.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Every YearSetting row in Sn order, so that two books can be compared row by row; the Using
// column goes through QuoteName because USING is an SQL keyword.
std::vector<SqlRow> Years(const QSqlDatabase& db)
{
    return RowsSql(db, "SELECT Sn, FYear, Dfrom, Dto, " + QuoteName("Using") +
                           " FROM YearSetting ORDER BY Sn");
}

} // namespace

// One office gets its years from the builder and the other from AddFiscalYear, as the fiscal-year
// window adds them; equal tables show that the builder numbers the years and sets the current flag
// the same way.
TEST(BookBuilder, YearsUsersAndBranchesAreThoseTheProgramWrites)
{
    OfficeFixture built;
    BookBuilder book(built);
    // Sn counts up from one above the highest, so 1, 2, 3. The third call's current year clears
    // year 1's current flag again.
    EXPECT_EQ(book.FiscalYear(2080), 1);
    EXPECT_EQ(book.FiscalYear(2099, false), 2);
    EXPECT_EQ(book.FiscalYear(), 3);

    OfficeFixture added;
    const QSqlDatabase db = added.Db();
    // The names follow "first÷next": 2099 gives "2099÷00", the next year's last two digits.
    for (const auto& [name, current] :
         {std::pair{"2080\u00F781", true}, std::pair{"2099\u00F700", false},
          std::pair{"2081\u00F782", true}}) {
        const QString year = QString::fromUtf8(name);
        // An empty answer means the year was accepted.
        ASSERT_EQ(AddFiscalYear(db, {year, FyearFromDate(year), FyearToDate(year), current}), "");
    }
    EXPECT_EQ(Years(built.Db()), Years(db));
    // Year 3 was added current last, so it is the current year, and its start is kBookDate, the
    // first day of 2081/82.
    EXPECT_EQ(GetCurrentFyear(built.session()), 3);
    EXPECT_EQ(built.session().CurrentFyearFrom, kBookDate);

    // CheckLogin accepts the plain password only when the stored salted hash matches what the
    // program stores.
    book.User(2, "Ram", "ram-pw");
    book.User(3, "Sita", "sita-pw", true);
    const LoginResult ram = CheckLogin(built.Db(), "Ram", "ram-pw");
    EXPECT_EQ(ram.Outcome, LoginOutcome::Ok);
    EXPECT_FALSE(ram.IsSuper);
    const LoginResult sita = CheckLogin(built.Db(), "Sita", "sita-pw");
    EXPECT_EQ(sita.Outcome, LoginOutcome::Ok);
    EXPECT_EQ(sita.UserId, 3);
    EXPECT_TRUE(sita.IsSuper);

    // In a fresh office the ids start at 1. Applying branch 2 is what makes LoadBranch name it and
    // set the session's branch.
    EXPECT_EQ(book.Branch("k"), 1);
    EXPECT_EQ(book.Branch("v", true), 2);
    EXPECT_EQ(LoadBranch(built.session()), "v");
    EXPECT_EQ(built.session().CurrentBranchId, 2);
}

TEST(BookBuilder, AVoucherIsWrittenBalancedOrNotAtAll)
{
    OfficeFixture office;
    BookBuilder book(office);
    const QSqlDatabase db = office.Db();
    // Index_Rec 0 takes one above the highest, which is 1 in the empty table, so the voucher's
    // lines start at 2.
    book.Line({.VoucherNo = 1, .Code = 5, .Debit = 1});
    // 0.1 + 0.2 against 0.3: equal in paisa.
    const std::vector<int> lines = book.Voucher({.VoucherNo = 7, .Code = 99, .Debit = 50},
                                                {{11, 0.1, 0}, {12, 0.2, 0}, {31, 0, 0.3}});
    // The voucher's own Code 99 and Debit 50 are not written. Its empty Vno becomes VoucherNo 7 in
    // four digits, "0007".
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(RowsSql(db, "SELECT Index_Rec, Rec_No, Voucher_No, Vno, Code, Date FROM Master "
                          "WHERE Voucher_No = 7 ORDER BY Index_Rec"),
              (std::vector<SqlRow>{{2, 1, 7, "0007", 11, kBookDate},
                                   {3, 2, 7, "0007", 12, kBookDate},
                                   {4, 3, 7, "0007", 31, kBookDate}}));

    // 100 against 99.99 differs by one paisa, enough to refuse.
    EXPECT_THROW(book.Voucher({.VoucherNo = 8}, {{11, 100, 0}, {31, 0, 99.99}}),
                 std::invalid_argument);
    // A one-sided opening voucher is refused in the same way.
    EXPECT_THROW(book.OpeningVoucher({{11, 100, 0}}), std::invalid_argument);
    // Four rows, the single line and the three voucher lines, show that neither refused call wrote
    // anything.
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master").toInt(), 4);
}

TEST(BookBuilder, TheOpeningVoucherIsTheOneTheOpeningWindowRewrites)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    // Accounts 11 and 31, the codes the opening voucher posts to, are put in the chart under
    // sub-ledgers 1 and 3.
    book.SubLedger(1, 1, "Cash");
    book.SubLedger(3, 1, "Capital");
    book.Account(11, 1, "Cash in hand");
    book.Account(31, 3, "Share capital");
    book.OpeningVoucher({{11, 100, 0}, {31, 0, 100}});
    const QString written = "SELECT Index_Rec, Code, Debit, Credit, PQty, SQty, Unit, Rate, "
                            "AcType, Date, Voucher_No, VC, Vno, Particular, Remarks, Vtype, "
                            "Status, Fyear, UID, Bid FROM Master ORDER BY Index_Rec";
    const std::vector<SqlRow> built = RowsSql(db, written);
    ASSERT_EQ(built.size(), 2u);
    // GetOpDate finds the built opening voucher and reads its date.
    EXPECT_EQ(GetOpDate(s), kBookDate);

    // The same figures applied by the program: the rows are found and rewritten unchanged.
    RunSql(db, "UPDATE Acc SET Opening_Dr = 100, Opening_Cr = 0 WHERE Accode = 11");
    RunSql(db, "UPDATE Acc SET Opening_Dr = 0, Opening_Cr = 100 WHERE Accode = 31");
    // User 1 and branch 1 match the builder's default UID and Bid, so the rows the program
    // rewrites keep the same values.
    s.CurrentUserId = 1;
    s.CurrentBranchId = 1;
    ASSERT_EQ(ApplyOpeningBalances(s, kBookDate), "");
    const std::vector<SqlRow> applied = RowsSql(db, written);
    ASSERT_EQ(applied.size(), built.size());
    // Cells are compared as text one by one, so a failure names its row and column.
    for (size_t r = 0; r < built.size(); ++r)
        for (qsizetype c = 0; c < built[r].size(); ++c)
            EXPECT_EQ(applied[r][c].toString(), built[r][c].toString())
                << "row " << r << " column " << c;
}
