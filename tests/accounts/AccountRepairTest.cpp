// Account type repair: every level and every voucher line takes its top group's type; rows
// without a parent keep theirs; the repair waits for the posting lock and changes nothing
// when it cannot have it.
#include "accounts/AccountRepair.h"
#include "accounts/ChartNames.h"
#include "db/DbError.h"
#include "db/PostingLock.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

namespace {

QVariant Type(const QSqlDatabase& db, const QString& table, const QString& column,
              const QString& name)
{
    return ScalarSql(db, "SELECT " + column + " FROM " + table + " WHERE Name = ?", {name});
}

// The built-in rows under the income and expenditure groups that older copies seeded as "BS".
void SeedAsOlderCopiesDid(const QSqlDatabase& db)
{
    RunSql(db, "UPDATE Ledger SET Type = 'BS' WHERE Name IN (?, ?, ?)",
           {InternalIncomeLedgerName, OtherIncomeLedgerName, RepairExpenseLedgerName});
    RunSql(db, "UPDATE SubLedger SET Type = 'BS' WHERE Name IN (?, ?)",
           {StaffExpenseSubLedgerName, SalarySubLedgerName});
}

} // namespace

TEST(AccountRepair, EveryLevelAndVoucherLineTakesTheTypeOfItsTopGroup)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    Session& s = office.session();
    // A renamed group keeps its (wrong) type and passes it down; orphans keep theirs. The
    // income and expenditure rows that older copies seeded as "BS" become "PL".
    RunSql(db, "UPDATE " + QuoteName("Default") + " SET Type = 'PL' WHERE Name = ?",
           {AssetsGroupName});
    SeedAsOlderCopiesDid(db);
    BookBuilder book(office);
    book.Ledger(50, 99, "orphan", "XX");
    book.SubLedger(50, 99, "orphan", "XX");
    book.Account(50, 99, "orphan", "XX");
    const int interest =
        ScalarSql(db, "SELECT Accode FROM Acc WHERE Name = ?", {InterestIncomeName}).toInt();
    book.Line({.Code = interest, .Debit = 5, .AcType = "BS"});
    book.Line({.Code = 999, .Debit = 5, .AcType = "ZZ"}); // its account no longer exists
    s.ConfirmExit = true;

    RunAccountRepair(s);

    EXPECT_FALSE(s.ConfirmExit);
    EXPECT_EQ(Type(db, QuoteName("Default"), "Type", AssetsGroupName), "BS");
    for (const QString& ledger :
         {InternalIncomeLedgerName, OtherIncomeLedgerName, RepairExpenseLedgerName})
        EXPECT_EQ(Type(db, "Ledger", "Type", ledger), "PL");
    EXPECT_EQ(Type(db, "SubLedger", "Type", InterestIncomeName), "PL");
    EXPECT_EQ(Type(db, "SubLedger", "Type", SalarySubLedgerName), "PL");
    // The income accounts of loan receipts sit under the internal income, of the income
    // statement: they and their lines stay "PL".
    EXPECT_EQ(Type(db, "Acc", "ACTYPE", InterestIncomeName), "PL");
    EXPECT_EQ(Type(db, "Acc", "ACTYPE", PenaltyIncomeName), "PL");
    EXPECT_EQ(ScalarSql(db, "SELECT AcType FROM Master WHERE Code = ?", {interest}), "PL");
    EXPECT_EQ(ScalarSql(db, "SELECT AcType FROM Master WHERE Code = 999"), "ZZ");
    EXPECT_EQ(Type(db, "Ledger", "Type", "orphan"), "XX");
    EXPECT_EQ(Type(db, "SubLedger", "Type", "orphan"), "XX");
    EXPECT_EQ(Type(db, "Acc", "ACTYPE", "orphan"), "XX");
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM IsFree").toInt(), 0);

    // A second run changes nothing.
    const auto before = RowsSql(db, "SELECT Accode, ACTYPE FROM Acc ORDER BY Accode");
    RunAccountRepair(s);
    EXPECT_EQ(RowsSql(db, "SELECT Accode, ACTYPE FROM Acc ORDER BY Accode"), before);
}

TEST(AccountRepair, WhileAnotherWorkstationPostsNothingChanges)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    Session& s = office.session();
    s.PostingLockWaitMs = 200;
    SeedAsOlderCopiesDid(db);
    PostingLock other(office.OpenConnection("other"), "other", 1000);
    EXPECT_THROW(RunAccountRepair(s), PostingBusyError);
    EXPECT_EQ(Type(db, "Ledger", "Type", OtherIncomeLedgerName), "BS");
}
