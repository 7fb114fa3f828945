// Account look-ups on the seeded chart: exact built-in names decide, missing rows give the
// empty results, codes above 32767 work, and the account searches take texts of any length.
#include "accounts/AccountLookups.h"
#include "accounts/ChartEditing.h"
#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "db/OfficeSchema.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

namespace {

// Reads the code column of the row with that name; a missing name gives a null value, which toInt
// turns into 0, and the table and column are pasted into the SQL text.
int Code(const QSqlDatabase& db, const QString& table, const QString& column, const QString& name)
{
    return ScalarSql(db, "SELECT " + column + " FROM " + table + " WHERE Name = ?", {name}).toInt();
}

// Adds an account of type 'BS' under the given sub-ledger; stock and bill rate default to 0.
void AddAccount(const QSqlDatabase& db, int accode, int subCode, const QString& name, int stock = 0,
                double billRate = 0)
{
    RunSql(db,
           "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, BillRate) "
           "VALUES (?, ?, ?, 'BS', ?, ?)",
           {accode, subCode, name, stock, billRate});
}

// Adds a 'PL' sub-ledger with stock 0 under ledger lcode.
void AddSubLedger(const QSqlDatabase& db, int subCode, int lcode, const QString& name)
{
    RunSql(db,
           "INSERT INTO SubLedger (SubCode, LCode, Name, Type, Stock) VALUES (?, ?, ?, 'PL', 0)",
           {subCode, lcode, name});
}

} // namespace

TEST(AccountLookups, AnswerFromTheChartAndGiveEmptyResultsForMissingRows)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    // The built-in rows' codes are read by their names from the seeded chart rather than written
    // into the test.
    const int bank = Code(db, "SubLedger", "SubCode", BankSubLedgerName);
    const int fixed = Code(db, "Ledger", "Lcode", FixedAssetsLedgerName);
    const int stock = Code(db, "Ledger", "Lcode", StockLedgerName);
    const int otherIncome = Code(db, "Ledger", "Lcode", OtherIncomeLedgerName);

    // The name is close to the bank's but not the same, so account 40001 under it must not count
    // as a bank account.
    AddSubLedger(db, 40, 1, BankSavingsSubLedgerName); // under current assets
    AddSubLedger(db, 41, fixed, "furniture");
    AddSubLedger(db, 42, stock, "goods");
    AddSubLedger(db, 43, otherIncome, "fees");
    AddSubLedger(db, 44, otherIncome, "rent");
    AddAccount(db, 40000, bank, "bank one");
    AddAccount(db, 40001, 40, "bank savings");
    AddAccount(db, 40002, 41, "chairs");
    // Its own Stock flag of 1 makes it a stock account, though its sub-ledger is under neither the
    // stock nor the fixed assets ledger.
    AddAccount(db, 40003, 2, "stock item elsewhere", 1); // under the cash sub-ledger
    // A bill rate of 25 makes this income account billable; 40005 below, at rate 0, is not.
    AddAccount(db, 40004, 43, "form fee", 0, 25);
    AddAccount(db, 40005, 43, "other fee", 0, 0);

    EXPECT_EQ(GetAccountName(db, 40000), "bank one");
    EXPECT_EQ(GetAccountSubcode(db, 40000), bank);
    EXPECT_EQ(GetAcType(db, 40000), "BS");
    EXPECT_DOUBLE_EQ(GetBillRate(db, 40004), 25.0);
    EXPECT_TRUE(IsBankAc(db, 40000));
    EXPECT_FALSE(IsBankAc(db, 40001)); // only the exact name counts

    EXPECT_TRUE(IsStockOrFixedAsset(db, 40002));
    EXPECT_TRUE(IsStockOrFixedAsset(db, 40003));
    EXPECT_FALSE(IsStockOrFixedAsset(db, 40000));
    EXPECT_TRUE(IsStockOrFixedSubLedger(db, 41));
    EXPECT_TRUE(IsStockOrFixedSubLedger(db, 42));
    EXPECT_FALSE(IsStockOrFixedSubLedger(db, 43));

    EXPECT_TRUE(IsBillableIncomeAccount(db, 40004));
    EXPECT_FALSE(IsBillableIncomeAccount(db, 40005));
    EXPECT_TRUE(IsIncomeSubLedger(db, 43));
    // A sub-ledger under an income ledger counts as an income sub-ledger only once it holds an
    // account, which 40006 then adds.
    EXPECT_FALSE(IsIncomeSubLedger(db, 44)); // no account yet
    AddAccount(db, 40006, 44, "rent one");
    EXPECT_TRUE(IsIncomeSubLedger(db, 44));

    EXPECT_EQ(GetLedgerType(db, otherIncome), "PL");
    EXPECT_EQ(GetSubLedgerType(db, 43), "PL");
    EXPECT_EQ(GetSubLedgerName(db, bank), BankSubLedgerName);
    EXPECT_EQ(GetLedgerNameByCode(db, fixed), FixedAssetsLedgerName);
    EXPECT_TRUE(IsExpAc(db, Code(db, "Ledger", "Lcode", AdminExpenseLedgerName)));
    EXPECT_FALSE(IsExpAc(db, otherIncome));

    // Missing rows and Null values.
    RunSql(db, "INSERT INTO Acc (Accode, SubCode) VALUES (40007, NULL)");
    // The row from the insert above has a NULL name and sub-ledger, which come back as "" and 0;
    // code 777 names no row at all.
    EXPECT_EQ(GetAccountName(db, 40007), "");
    EXPECT_EQ(GetAccountSubcode(db, 40007), 0);
    EXPECT_EQ(GetAcType(db, 777), "");
    EXPECT_DOUBLE_EQ(GetBillRate(db, 777), 0.0);
    EXPECT_FALSE(IsBankAc(db, 777));
    EXPECT_FALSE(IsStockOrFixedAsset(db, 777));
    EXPECT_EQ(GetLedgerType(db, 777), "");
    EXPECT_EQ(GetSubLedgerName(db, 777), "");
    EXPECT_EQ(GetLedgerNameByCode(db, 777), "");
}

TEST(AccountLookups, EveryAccountSearchTakesATextLongerThanItsField)
{
    // SQLite refuses a LIKE pattern of more than 50,000 bytes as "too complex"; a text longer
    // than its field finds nothing on either engine, and a name of the field's width is found.
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    // A name exactly as wide as the Name column, so the longest text that can still match.
    const QString wide(ColumnWidth("Acc", "Name"), 'g');
    AddAccount(db, 90001, Code(db, "SubLedger", "SubCode", CashSubLedgerName), wide);
    const struct {
        QString Text;
        size_t Found;
    } cases[] = {{wide, 1}, {wide + 'g', 0}, {QString(100000, 'g'), 0}, {QString(100000, '%'), 0}};
    for (const auto& c : cases) {
        // The trace shows the text's length, so a failure names its case.
        SCOPED_TRACE(c.Text.size());
        EXPECT_EQ(size_t(AccountNamesBeginningWith(db, c.Text).size()), c.Found);
        EXPECT_EQ(SearchOpeningAccounts(db, c.Text, false, QString()).size(), c.Found);
        // The ledger list is expected to stay empty at each of the three levels for every case,
        // the exact-width name included.
        for (const char* level : {"A", "S", "L"})
            EXPECT_EQ(ListLedger(db, level, c.Text).size(), 0);
    }
}
