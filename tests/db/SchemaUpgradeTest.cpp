// Bringing older books up to date: exact defaults, the steps' own guards, what a guard hid,
// steps that fail half-way, and no statement at all but one catalogue read on books already
// up to date.
#include "db/SchemaUpgrade.h"
#include "core/AppFolder.h"
#include "db/CatalogueSnapshot.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/Probes.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/TestPaths.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The text the steps put in date columns of old rows, compared as text.
const QString kNoDate = QString::fromUtf8("0000\u00F700\u00F700");

// Books as an older copy of the program left them: the office's own tables in their original
// form, no table that an upgrade step creates, and one row in each table that steps alter.
void MakeOlderBooks(OfficeFixture& office, const QStringList& leaveOut = {})
{
    // Creates each original table in its first form, except those in leaveOut; tables that a step
    // creates are left for the upgrade.
    const QSqlDatabase db = office.Db();
    for (const TableDef& t : OfficeTables())
        if (t.CreatedByStep == 0 && !leaveOut.contains(t.Name))
            ExecSql(db, CreateTableSql(DialectOf(db), t, true));
    BookBuilder book(office);
    book.Line({.VoucherNo = 2, .Code = 5, .Debit = 100, .Fyear = 1});
    book.Ledger(1, 1, "x");
    book.SubLedger(1, 1, "x");
    book.Account(5, 1, "x");
    // The bill tables and the key column each needs so a row can be inserted; a table left out
    // gets no row, because it does not exist.
    const std::pair<const char*, const char*> bills[] = {
        {"TblBill", "PADID"}, {"tblBillStock", "ID"}, {"TBLTRANSACTION", "ID"}, {"TblCIB", "ID"}};
    for (const auto& [table, key] : bills)
        if (!leaveOut.contains(table))
            RunSql(db, QString("INSERT INTO %1 (%2) VALUES (1)").arg(table, key));
}

// Runs the two groups in this order, as a start does.
void UpgradeAll(const QSqlDatabase& db)
{
    UpgradeFirstGroup(db);
    UpgradeSecondGroup(db);
}

QVariant Value(const QSqlDatabase& db, const QString& table, const QString& column)
{
    // Both names are quoted because some of them are reserved; each table here holds one row, so
    // this reads that row's value.
    return ScalarSql(db, "SELECT " + QuoteName(column) + " FROM " + QuoteName(table));
}

} // namespace

// On books already up to date, each group sends exactly one statement, the catalogue read.
TEST(SchemaUpgrade, UpToDateBooksRunNothingButOneCatalogueRead)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    long long before = StatementCount();
    UpgradeFirstGroup(db);
    EXPECT_EQ(StatementCount() - before, 1);
    before = StatementCount();
    UpgradeSecondGroup(db);
    EXPECT_EQ(StatementCount() - before, 1);
}

TEST(SchemaUpgrade, OlderBooksEndWithExactlyTheDefaults)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    const QSqlDatabase db = office.Db();
    MakeOlderBooks(office);
    UpgradeAll(db);

    // Checks every table and column of the current schema exists after the upgrade.
    for (const TableDef& t : OfficeTables()) {
        ASSERT_TRUE(IsTableExist(db, t.Name)) << t.Name.toStdString();
        for (const ColumnDef& c : t.Columns) {
            ASSERT_TRUE(IsColumnExist(db, t.Name, c.Name))
                << t.Name.toStdString() << '.' << c.Name.toStdString();
            // Only an original table that has a row can show what a step gave old rows; tables a
            // step creates start empty.
            if (t.CreatedByStep == 0 && c.AddedByStep != 0 &&
                ScalarSql(db, "SELECT count(*) FROM " + QuoteName(t.Name)).toInt() > 0) {
                EXPECT_EQ(Value(db, t.Name, c.Name).toString(), c.OldRowsValue.toString())
                    << t.Name.toStdString() << '.' << c.Name.toStdString();
            }
        }
    }
    // The values the steps give, spelled out.
    EXPECT_EQ(Value(db, "Master", "PaidUpto").toString(), kNoDate);
    EXPECT_EQ(Value(db, "Master", "BillDate").toString(), kNoDate);
    EXPECT_EQ(Value(db, "Master", "PurBillNo").toString(), "0");
    EXPECT_EQ(Value(db, "Acc", "AcNum").toString(), "0");
    EXPECT_EQ(Value(db, "TblCIB", "Fyear").toInt(), 1);
    EXPECT_EQ(Value(db, "Master", "ClaimR").toInt(), 0);
    EXPECT_DOUBLE_EQ(Value(db, "Ledger", "SortNo").toDouble(), 0.0);
    // The upgrade also fills Valuation with a single row, SN 1 and Method "CMV".
    EXPECT_EQ(RowsSql(db, "SELECT SN, Method FROM Valuation"), (std::vector<SqlRow>{{1, "CMV"}}));
    EXPECT_EQ(Value(db, "Master", "Debit").toDouble(), 100.0); // old data untouched

    const long long before = StatementCount();
    UpgradeAll(db);
    // A second run of both groups sends one statement each, the two catalogue reads.
    EXPECT_EQ(StatementCount() - before, 2);
}

TEST(SchemaUpgrade, ClaimColumnsAreAddedByWhicheverStepFindsThemMissing)
{
    // SubLedger.ClaimAc present, Master.ClaimR missing: step 13 adds ClaimR.
    {
        OfficeFixture office(OfficeFixture::Contents::Empty);
        const QSqlDatabase db = office.Db();
        MakeOlderBooks(office);
        // ClaimAc added by hand and left NULL, so only step 13 has work to do.
        ExecSql(db, "ALTER TABLE SubLedger ADD COLUMN ClaimAc smallint");
        UpgradeAll(db);
        EXPECT_EQ(Value(db, "Master", "ClaimR").toInt(), 0);
        EXPECT_TRUE(Value(db, "SubLedger", "ClaimAc").isNull()); // step 3 did not run
    }
    // Master.ClaimR present with real links, SubLedger.ClaimAc missing: step 3 adds ClaimAc
    // and leaves the links alone.
    {
        OfficeFixture office(OfficeFixture::Contents::Empty);
        const QSqlDatabase db = office.Db();
        MakeOlderBooks(office);
        // ClaimR added by hand with the value 7 standing for a real link, which step 3 must leave
        // alone.
        ExecSql(db, "ALTER TABLE Master ADD COLUMN ClaimR integer");
        RunSql(db, "UPDATE Master SET ClaimR = ?", {7});
        UpgradeAll(db);
        EXPECT_EQ(Value(db, "SubLedger", "ClaimAc").toInt(), 0);
        EXPECT_EQ(Value(db, "Master", "ClaimR").toInt(), 7);
    }
}

TEST(SchemaUpgrade, TheStepsAloneLetTheGuardOfTblBillStandForAllBillTables)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    const QSqlDatabase db = office.Db();
    MakeOlderBooks(office);
    ExecSql(db, "ALTER TABLE TblBill ADD COLUMN Fyear integer");
    RunSql(db, "UPDATE TblBill SET Fyear = ?", {4});
    // Running steps 1 to 24 alone, TblBill.Fyear already being there makes step 16 skip; its value
    // 4 stays and the other bill tables get no Fyear. UpgradeAll adds those afterwards, as the
    // later test shows.
    RunUpgradeSteps(db, 1, 24);
    EXPECT_EQ(Value(db, "TblBill", "Fyear").toInt(), 4);
    for (const char* t : {"tblBillStock", "TBLTRANSACTION", "TblCIB"})
        EXPECT_FALSE(IsColumnExist(db, t, "Fyear")) << t;
}

TEST(SchemaUpgrade, AStepThatFailsHalfWayIsUndoneAndCompletedNextTime)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    const QSqlDatabase db = office.Db();
    MakeOlderBooks(office);
    UpgradeFirstGroup(db);
    // Throws when called for the PONo item of step 19, so the step fails after part of its work is
    // done.
    const UpgradeProbe failAfterPONo = [](int step, const UpgradeItem& item) {
        if (step == 19 && item.Column == "PONo")
            throw DbError("0", "power cut");
    };
    EXPECT_THROW(UpgradeSecondGroup(db, failAfterPONo), DbError);
    // Each step is undone as a whole: step 18 stays done, step 19 leaves no PONo column behind.
    EXPECT_TRUE(IsColumnExist(db, "Master", "PaidUpto")); // step 18 finished before
    EXPECT_FALSE(IsColumnExist(db, "Master", "PONo"));    // step 19 rolled back whole

    // The next run repeats step 19 from the start and finishes the group.
    UpgradeSecondGroup(db);
    EXPECT_EQ(Value(db, "Master", "PONo").toInt(), 0);
    EXPECT_EQ(Value(db, "Master", "PurBillNo").toString(), "0");
    EXPECT_EQ(Value(db, "Master", "BillDate").toString(), kNoDate);
    EXPECT_TRUE(IsTableExist(db, "CustomerOB"));
}

TEST(SchemaUpgrade, MissingOfficeTablesAreCreatedSoNoStepFailsAtEveryStart)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    const QSqlDatabase db = office.Db();
    // TblCIB and IsFree are not created; the upgrade must make them before the steps that alter
    // them run.
    MakeOlderBooks(office, {"TblCIB", "IsFree"});
    UpgradeAll(db);
    EXPECT_TRUE(IsColumnExist(db, "TblCIB", "Fyear"));
    EXPECT_TRUE(IsColumnExist(db, "IsFree", "Holder"));
    // tblBillStock existed with a row, so the step gives that old row Fyear 1.
    EXPECT_EQ(Value(db, "tblBillStock", "Fyear").toInt(), 1);
}

TEST(SchemaUpgrade, WhatAGuardThatExistsHidIsAddedAfterTheSteps)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    const QSqlDatabase db = office.Db();
    MakeOlderBooks(office);
    // Each guard exists, but not its siblings: Master.CareOf (step 6), SubLedger.AcNum (15),
    // the other bill tables' Fyear (16), Amortization and OtherSetting (17).
    ExecSql(db, "ALTER TABLE SubLedger ADD COLUMN CareOf integer");
    ExecSql(db, "ALTER TABLE Acc ADD COLUMN AcNum varchar(15)");
    ExecSql(db, "ALTER TABLE TblBill ADD COLUMN Fyear integer");
    RunSql(db, "UPDATE TblBill SET Fyear = ?", {4});
    // AmDetails is created in its current form so that step 17 sees it and skips.
    ExecSql(db, CreateTableSql(DialectOf(db), *FindOfficeTable("AmDetails"), true));
    UpgradeAll(db);

    // The column the skipped step 6 would have added is given 0 on the old row, not NULL.
    EXPECT_FALSE(Value(db, "Master", "CareOf").isNull());
    EXPECT_EQ(Value(db, "Master", "CareOf").toInt(), 0);
    EXPECT_EQ(Value(db, "SubLedger", "AcNum").toString(), "0");
    EXPECT_EQ(Value(db, "TblBill", "Fyear").toInt(), 4);
    for (const char* t : {"tblBillStock", "TBLTRANSACTION", "TblCIB"})
        EXPECT_EQ(Value(db, t, "Fyear").toInt(), 1) << t;
    EXPECT_TRUE(IsTableExist(db, "Amortization"));
    EXPECT_TRUE(IsTableExist(db, "OtherSetting"));
    // What the books had is left as it was.
    EXPECT_TRUE(Value(db, "SubLedger", "CareOf").isNull());
    EXPECT_TRUE(Value(db, "Acc", "AcNum").isNull());

    const long long before = StatementCount();
    UpgradeAll(db);
    // Once everything is added, a second run is back to one catalogue read per group.
    EXPECT_EQ(StatementCount() - before, 2);
}

TEST(SchemaUpgrade, WorkstationsStartingTogetherOnBooksLackingTheIndexesAllStart)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    const ConnectionSettings& settings = office.Settings();
    // Enough lines that building an index takes a moment, as it does in real books.
    RunSql(db,
           "INSERT INTO Master (Index_Rec, Voucher_No, Code, Date, Debit, Credit, Fyear) "
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
           "SELECT i, i / 2, i % 97, '2081', i, 0, 1 FROM n",
           {50000});
    // Three rounds repeat the race, each starting from books with every office index dropped.
    for (int round = 1; round <= 3; ++round) {
        for (const IndexDef& index : OfficeIndexes())
            ExecSql(db, "DROP INDEX " + index.Name);

        // Four workstations open the books, then all start their upgrade at one signal.
        std::vector<std::unique_ptr<QProcess>> workstations;
        for (int w = 0; w < 4; ++w) {
            auto p = std::make_unique<QProcess>();
            // Each worker is a separate process that connects with the test's settings and is told
            // to upgrade.
            p->start(PostingWorkerProgram(),
                     {AppFolder(), settings.Server, settings.Login, settings.Password,
                      settings.Database, "ws", "0", "0", "upgrade"});
            ASSERT_TRUE(p->waitForStarted(10000));
            workstations.push_back(std::move(p));
        }
        for (auto& p : workstations) {
            // Waits until a whole line is in, or 20 seconds pass with no data; each worker then
            // has to have written "ready".
            while (!p->canReadLine() && p->waitForReadyRead(20000)) {
            }
            ASSERT_EQ(p->readLine().trimmed(), "ready") << p->readAllStandardError().constData();
        }
        // "go" is sent only after all four are ready, so their upgrades start at almost the same
        // time.
        for (auto& p : workstations) {
            p->write("go\n");
            p->waitForBytesWritten(1000);
        }
        for (auto& p : workstations) {
            // Every worker must finish with code 0 and print "upgraded"; its error output is shown
            // on failure.
            ASSERT_TRUE(p->waitForFinished(60000));
            EXPECT_EQ(p->exitCode(), 0)
                << "round " << round << ": " << p->readAllStandardError().constData();
            EXPECT_EQ(p->readAllStandardOutput().trimmed(), "upgraded");
        }
        // After each round every office index exists again.
        const CatalogueSnapshot catalogue = ReadCatalogue(db);
        for (const IndexDef& index : OfficeIndexes())
            EXPECT_TRUE(catalogue.HasIndex(index.Name)) << index.Name.toStdString();
    }
}
