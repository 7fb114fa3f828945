// Seeding the built-in chart: the codes of the first run with its three accounts, nothing
// after it, books that older copies seeded, and rows the user moved or deleted.
#include "accounts/ChartSeeding.h"
#include "accounts/AccountRepair.h"
#include "accounts/ChartNames.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/PostingLock.h"
#include "db/SchemaUpgrade.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "db/Transaction.h"
#include "support/OfficeFixture.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

QStringList Names(const QSqlDatabase& db, const QString& sql, const SqlParams& params = {})
{
    QStringList names;
    for (const SqlRow& r : RowsSql(db, sql, params))
        names << r.at(0).toString();
    return names;
}

long long Count(const QSqlDatabase& db, const QString& table)
{
    return ScalarSql(db, "SELECT count(*) FROM " + QuoteName(table)).toLongLong();
}

} // namespace

TEST(ChartSeeding, FirstRunBuildsTheCoreWithCodesInListOrder)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    EXPECT_EQ(DefaultAccount(office.session()), 38);

    EXPECT_EQ(Names(db, "SELECT Name FROM " + QuoteName("Default") + " ORDER BY DID"),
              QStringList({AssetsGroupName, CapitalLiabilitiesGroupName, IncomeGroupName,
                           ExpenseGroupName}));
    EXPECT_EQ(Names(db, "SELECT Type FROM " + QuoteName("Default") + " ORDER BY DID"),
              QStringList({"BS", "BS", "PL", "PL"}));

    // Ledgers 1-7 under the assets, 8-13 under capital, 14-15 under income, 16-18 under
    // expenditure.
    const auto ledgers =
        RowsSql(db, "SELECT Lcode, DID, Name, Type, Stock FROM Ledger ORDER BY Lcode");
    ASSERT_EQ(ledgers.size(), 18u);
    const int groupOf[18] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 4, 4, 4};
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(ledgers[i].at(0).toInt(), i + 1);
        EXPECT_EQ(ledgers[i].at(1).toInt(), groupOf[i]) << i;
    }
    EXPECT_EQ(ledgers[1].at(2).toString(), StockLedgerName);
    EXPECT_NE(ledgers[1].at(4).toInt(), 0);
    EXPECT_EQ(ledgers[0].at(4).toInt(), 0);
    EXPECT_EQ(ledgers[13].at(2).toString(), InternalIncomeLedgerName);
    EXPECT_EQ(ledgers[15].at(2).toString(), AdminExpenseLedgerName);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(ledgers[i].at(3).toString(), i < 13 ? "BS" : "PL") << i;

    EXPECT_EQ(Names(db, "SELECT Name FROM SubLedger ORDER BY SubCode"),
              QStringList({BankSubLedgerName, CashSubLedgerName, LoansGivenSubLedgerName,
                           TaxProvisionSubLedgerName, SurplusSavingsSubLedgerName, ProfitLossName,
                           InterestIncomeName, PenaltyIncomeName, StaffExpenseSubLedgerName,
                           IncomeTaxSubLedgerName, SalarySubLedgerName, TravelExpenseSubLedgerName,
                           DiscountGivenSubLedgerName}));
    EXPECT_EQ(
        Names(db, "SELECT LCode FROM SubLedger ORDER BY SubCode"),
        QStringList({"1", "1", "4", "11", "13", "13", "14", "14", "16", "16", "16", "16", "16"}));
    EXPECT_EQ(Names(db, "SELECT Type FROM SubLedger ORDER BY SubCode"),
              QStringList(
                  {"BS", "BS", "BS", "BS", "BS", "BS", "PL", "PL", "PL", "PL", "PL", "PL", "PL"}));

    // The profit-and-loss account under its sub-ledger of the savings fund; the interest and
    // penalty income under the internal income's sub-ledgers of their names, of the income
    // statement.
    EXPECT_EQ(RowsSql(db, "SELECT Accode, SubCode, Name, ACTYPE FROM Acc ORDER BY Accode"),
              (std::vector<SqlRow>{{1, 6, ProfitLossName, "BS"},
                                   {2, 7, InterestIncomeName, "PL"},
                                   {3, 8, PenaltyIncomeName, "PL"}}));
    EXPECT_EQ(DefaultAccount(office.session()), 0);
    EXPECT_EQ(Count(db, "IsFree"), 0);
}

// Older copies added one account a start under the profit-and-loss sub-ledger: the
// profit-and-loss account, then the interest income, then the penalty income. Their books keep
// those rows; only a missing account is added, at its own sub-ledger.
TEST(ChartSeeding, BooksOfOlderCopiesKeepTheirAccountsAndGetTheMissingOnes)
{
    const struct {
        int olderStarts;
        std::vector<SqlRow> accounts; // Accode, SubCode, Name after the next start
    } cases[] = {
        {1, {{1, 6, ProfitLossName}, {2, 7, InterestIncomeName}, {3, 8, PenaltyIncomeName}}},
        {2, {{1, 6, ProfitLossName}, {2, 6, InterestIncomeName}, {3, 8, PenaltyIncomeName}}},
        {3, {{1, 6, ProfitLossName}, {2, 6, InterestIncomeName}, {3, 6, PenaltyIncomeName}}},
    };
    for (const auto& c : cases) {
        OfficeFixture office(OfficeFixture::Contents::SeededChart);
        const QSqlDatabase db = office.Db();
        // The older copy's accounts: the first `olderStarts` of the three, all under the
        // profit-and-loss sub-ledger.
        RunSql(db, "DELETE FROM Acc WHERE Accode > ?", {c.olderStarts});
        RunSql(db, "UPDATE Acc SET SubCode = 6");

        EXPECT_EQ(DefaultAccount(office.session()), 3 - c.olderStarts) << c.olderStarts;
        EXPECT_EQ(RowsSql(db, "SELECT Accode, SubCode, Name FROM Acc ORDER BY Accode"), c.accounts)
            << c.olderStarts;
        // Every look-up by name finds one account.
        for (const QString& name : {ProfitLossName, InterestIncomeName, PenaltyIncomeName})
            EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Acc WHERE Name = ?", {name}), 1);
    }
}

TEST(ChartSeeding, RowsTheUserChangedAreKeptAndOnlyMissingNamesAdded)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    // The provisions ledger moved under the income group, its sub-ledger deleted; the other
    // income ledger renamed; the profit-and-loss account deleted.
    RunSql(db, "UPDATE Ledger SET DID = 3 WHERE Name = ?", {ProvisionsLedgerName});
    RunSql(db, "DELETE FROM SubLedger WHERE Name = ?", {TaxProvisionSubLedgerName});
    RunSql(db, "UPDATE Ledger SET Name = 'renamed' WHERE Name = ?", {OtherIncomeLedgerName});
    RunSql(db, "DELETE FROM Acc WHERE Name = ?", {ProfitLossName});

    EXPECT_EQ(DefaultAccount(office.session()), 3);
    EXPECT_EQ(ScalarSql(db, "SELECT DID FROM Ledger WHERE Name = ?", {ProvisionsLedgerName}), 3);
    EXPECT_EQ(ScalarSql(db, "SELECT s.LCode FROM SubLedger s WHERE s.Name = ?",
                        {TaxProvisionSubLedgerName}),
              ScalarSql(db, "SELECT Lcode FROM Ledger WHERE Name = ?", {ProvisionsLedgerName}));
    EXPECT_EQ(ScalarSql(db, "SELECT Lcode FROM Ledger WHERE Name = ?", {OtherIncomeLedgerName}),
              19);
    EXPECT_EQ(ScalarSql(db, "SELECT DID FROM Ledger WHERE Name = ?", {OtherIncomeLedgerName}), 3);
    EXPECT_EQ(ScalarSql(db, "SELECT Accode FROM Acc WHERE Name = ?", {ProfitLossName}), 4);
    EXPECT_EQ(DefaultAccount(office.session()), 0);
}

// Every seeded row has the type of its top group, as the account type repair sets it: the
// repair changes none of them, the two income accounts stay "PL". A sub-ledger seeded under a
// ledger the user moved to another group takes that group's type.
TEST(ChartSeeding, EveryRowTakesItsTopGroupsType)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    DefaultAccount(office.session());
    EXPECT_EQ(RowsSql(db, "SELECT Name, ACTYPE FROM Acc ORDER BY Accode"),
              (std::vector<SqlRow>{
                  {ProfitLossName, "BS"}, {InterestIncomeName, "PL"}, {PenaltyIncomeName, "PL"}}));
    for (const QString& name :
         {InternalIncomeLedgerName, OtherIncomeLedgerName, RepairExpenseLedgerName})
        EXPECT_EQ(ScalarSql(db, "SELECT Type FROM Ledger WHERE Name = ?", {name}), "PL");
    for (const QString& name : {StaffExpenseSubLedgerName, SalarySubLedgerName})
        EXPECT_EQ(ScalarSql(db, "SELECT Type FROM SubLedger WHERE Name = ?", {name}), "PL");

    const auto types = [&] {
        return RowsSql(db, "SELECT 'G', DID, Type FROM " + QuoteName("Default") +
                               " UNION ALL SELECT 'L', Lcode, Type FROM Ledger UNION ALL SELECT "
                               "'S', SubCode, Type FROM SubLedger UNION ALL SELECT 'A', Accode, "
                               "ACTYPE FROM Acc ORDER BY 1, 2");
    };
    const std::vector<SqlRow> seeded = types();
    ASSERT_EQ(seeded.size(), 4u + 18u + 13u + 3u);
    UpdateType(db);
    EXPECT_EQ(types(), seeded);

    RunSql(db, "UPDATE Ledger SET DID = 3 WHERE Name = ?", {ProvisionsLedgerName});
    RunSql(db, "DELETE FROM SubLedger WHERE Name = ?", {TaxProvisionSubLedgerName});
    EXPECT_EQ(DefaultAccount(office.session()), 1);
    EXPECT_EQ(
        ScalarSql(db, "SELECT Type FROM SubLedger WHERE Name = ?", {TaxProvisionSubLedgerName}),
        "PL");
    EXPECT_TRUE(MakeStock(StockLedgerName));
    EXPECT_FALSE(MakeStock(FixedAssetsLedgerName));
}

TEST(ChartSeeding, ASecondWorkstationSeedingMeanwhileWaitsAndFindsTheRows)
{
    OfficeFixture office;
    const ConnectionSettings settings = office.Settings();
    // Workstation A seeds and keeps its transaction open; B starts seeding meanwhile.
    PostingLock a(office.OpenConnection("a"), "a", 1000);
    EXPECT_EQ(SeedBuiltInChart(a.Db()), 38);
    int addedByB = -1;
    QString failure;
    QThread* b = QThread::create([&] {
        {
            const QSqlDatabase db = OpenOfficeConnection("seeding-b", settings);
            try {
                PostingLock lock(db, "b", 10000);
                addedByB = SeedBuiltInChart(db);
                lock.Commit();
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            }
        }
        CloseConnection("seeding-b");
    });
    b->start();
    QThread::msleep(300);
    a.Commit();
    ASSERT_TRUE(b->wait(20000));
    delete b;
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(addedByB, 0); // nothing twice
    EXPECT_EQ(Count(office.Db(), "Default"), 4);
    EXPECT_EQ(Count(office.Db(), "Acc"), 3);
}

TEST(ChartSeeding, AtStartALockRowLeftInIsFreeDoesNotStopTheSeeding)
{
    OfficeFixture office;
    RunSql(office.Db(), "INSERT INTO IsFree (Free, Holder) VALUES (0, 'old copy')");
    EXPECT_THROW(DefaultAccount(office.session()), PostingBusyError);
    EXPECT_EQ(SeedChartAtStart(office.session()), 38);
    EXPECT_EQ(Count(office.Db(), "IsFree"), 1); // left for Refresh to clear
}

TEST(ChartSeeding, ChartTablesOfTheOriginalFormAreSeededBeforeTheUpgrade)
{
    // Books of an older copy: the chart tables without the columns of the upgrade steps.
    OfficeFixture office(OfficeFixture::Contents::Empty);
    const QSqlDatabase db = office.Db();
    for (const char* table : {"Default", "Ledger", "SubLedger", "Acc"})
        ExecSql(db, CreateTableSql(DialectOf(db), *FindOfficeTable(table), true));
    {
        Transaction tx(db);
        EXPECT_EQ(SeedBuiltInChart(db), 38);
        tx.Commit();
    }
    UpgradeFirstGroup(db);
    UpgradeSecondGroup(db);
    // The steps gave the seeded rows the defaults of old rows.
    EXPECT_EQ(RowsSql(db, "SELECT count(*), min(SortNo), max(SortNo) FROM Ledger"),
              (std::vector<SqlRow>{{18, 0.0, 0.0}}));
    EXPECT_EQ(RowsSql(db, "SELECT DISTINCT ClaimAc, CareOf, Budget, SortNo, AcNum FROM SubLedger"),
              (std::vector<SqlRow>{{0, 0, 0, 0.0, "0"}}));
    EXPECT_EQ(Count(db, "SubLedger"), 13);
}
