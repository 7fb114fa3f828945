// The budget procedures on both engines: each side's budget set against its own postings in
// the comparison's records and in the remainder of one account.
#include "reports/BudgetComparison.h"

#include "db/Sql.h"
#include "reports/BudgetBook.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace BudgetBook;

namespace {

// Fees: budgets 1000 (income) and 50 (expenditure), 300 earned and 20 debited. Interest:
// 250.50 and 75, no postings. Salary: 800 (expenditure), 200 paid, and 100 at branch 2.
void WriteProceduresBook(OfficeFixture& office)
{
    WriteBudgetBook(office);
    SetBudget(office, kFees, 1000, 50);
    SetBudget(office, kInterest, 250.5, 75);
    SetBudget(office, kSalary, 0, 800);
    BookBuilder book(office);
    book.Branch("Head office");
    book.Branch("Branch 2");
    Post(book, kCurrentYear, BsDay(2081, 4, 15), kCash, kFees, 300);
    Post(book, kCurrentYear, BsDay(2081, 4, 16), kFees, kCash, 20);
    Post(book, kCurrentYear, BsDay(2081, 5, 10), kSalary, kCash, 200);
    Post(book, kCurrentYear, BsDay(2081, 5, 11), kSalary, kCash, 100, 2);
}

QStringList Record(const ReportRecordSet& records, int row)
{
    QStringList values;
    for (int f = 0; f < records.Fields().size(); ++f)
        values << records.Value(row, f);
    return values;
}

} // namespace

// By hand: fees 300 credited against the income budget of 1000 (-700 left to earn) and 20
// debited against the expenditure budget of 50 (30 left); interest without postings keeps
// minus its income budget and its expenditure budget; salary 300 against 800.
TEST(BudgetComparison, EachSideAgainstItsOwnPostings)
{
    OfficeFixture office;
    WriteProceduresBook(office);
    const ReportRecordSet records = BudgetComparisonRecords(office.Db(), kCurrentYear);
    EXPECT_EQ(records.Fields(), kComparisionsFields);
    ASSERT_EQ(records.RowCount(), 14);
    EXPECT_EQ(Record(records, 4), QStringList({"5", "vftf 310", "1000.00", "300.00", "-700.00",
                                               "50.00", "20.00", "30.00"}));
    EXPECT_EQ(Record(records, 5), QStringList({"6", "vftf 311", "250.50", "0.00", "-250.50",
                                               "75.00", "0.00", "75.00"}));
    EXPECT_EQ(Record(records, 8),
              QStringList({"9", "vftf 410", "0.00", "0.00", "0.00", "800.00", "300.00", "500.00"}));

    // Postings are found by the account's name: a second account of the salary's name shows
    // the salary's.
    RunSql(office.Db(), "UPDATE Acc SET Name = ? WHERE Accode = ?", {"vftf 410", kTravel});
    EXPECT_EQ(Record(BudgetComparisonRecords(office.Db(), kCurrentYear), 9).mid(5),
              QStringList({"0.00", "300.00", "-300.00"}));
}

// A credit balance is set against the income budget, a debit balance (or none) against the
// expenditure budget; the branch counts unless every branch is merged.
TEST(BudgetComparison, BudgetRemainder)
{
    OfficeFixture office;
    WriteProceduresBook(office);
    const QSqlDatabase db = office.Db();
    const BudgetRemainder fees = GetBudgetRemainder(db, kFees, kCurrentYear, false, 1);
    EXPECT_EQ(fees.TotalCr, Money::FromPaisa(28000));
    EXPECT_EQ(fees.TotalDr, Money());
    EXPECT_EQ(fees.Remainder, Money::FromPaisa(-72000));
    EXPECT_EQ(GetBudgetRemainder(db, kSalary, kCurrentYear, false, 1).Remainder,
              Money::FromPaisa(60000));
    const BudgetRemainder merged = GetBudgetRemainder(db, kSalary, kCurrentYear, true, 1);
    EXPECT_EQ(merged.TotalDr, Money::FromPaisa(30000));
    EXPECT_EQ(merged.Remainder, Money::FromPaisa(50000));
    EXPECT_EQ(GetBudgetRemainder(db, kInterest, kCurrentYear, false, 1).Remainder,
              Money::FromPaisa(7500));
    EXPECT_THROW(GetBudgetRemainder(db, 999, kCurrentYear, false, 1), std::invalid_argument);
}
