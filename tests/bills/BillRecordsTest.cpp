// The bill tables in new and older books, and the look-ups the bill windows share.
#include "bills/BillRecords.h"

#include "bills/BillBook.h"
#include "db/CatalogueSnapshot.h"
#include "db/OfficeSchema.h"
#include "db/SchemaUpgrade.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

using namespace billbook;

namespace {

// The indexes the bill tables must carry; the upgrade test drops each one and expects it back.
const char* const kBillIndexes[] = {
    "IX_TblCIB_PADID",         "IX_TblCIB_ACID_Date",         "IX_tblTransaction_PadID_TranID",
    "IX_TblBill_TranID_Fyear", "IX_tblBillStock_PADID_Fyear", "IX_BillRecord_Accode_bFrom",
    "IX_BillRecord_Voucher"};

} // namespace

TEST(BillTables, NewBooksHoldThemWithTheirKeysAndIndexes)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    const CatalogueSnapshot catalogue = ReadCatalogue(db);
    for (const char* column : {"BillID", "BillName", "NOBPP", "SubCode", "Rate"})
        EXPECT_TRUE(catalogue.HasColumn("BillType", column)) << column;
    for (const char* column : {"Subcode", "Name", "MapIn"})
        EXPECT_TRUE(catalogue.HasColumn("MappingBill", column)) << column;
    EXPECT_TRUE(catalogue.HasColumn("TBLTRANSACTION", "VNO"));
    for (const char* index : kBillIndexes)
        EXPECT_TRUE(catalogue.HasIndex(index)) << index;
    // The pad remarks column is expected to be 30 wide.
    EXPECT_EQ(ColumnWidth("TblBill", "remarks"), 30);

    // The ids are keys: a second row of the same id is refused.
    Type(db, 1, "a", 50);
    // BillID is a key, so a second type of id 1 throws DbError.
    EXPECT_THROW(Type(db, 1, "b", 50), DbError);
    Mapping(db, 7, "a", "0");
    // A second mapping of sub code 7 is refused in the same way.
    EXPECT_THROW(Mapping(db, 7, "b", "0"), DbError);
    Pad(db, 1, 1, 1, 50);
    // A second pad of id 1 is refused even though its range 51..100 is new.
    EXPECT_THROW(Pad(db, 1, 1, 51, 100), DbError);
}

TEST(BillTables, OlderBooksGetTheTablesAndIndexesTheyLack)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    ExecSql(db, "DROP TABLE BillType");
    ExecSql(db, "DROP TABLE MappingBill");
    for (const char* index : kBillIndexes)
        ExecSql(db, QString("DROP INDEX ") + index);
    // UpgradeSecondGroup must recreate both dropped tables and every dropped index.
    UpgradeSecondGroup(db);
    const CatalogueSnapshot catalogue = ReadCatalogue(db);
    EXPECT_TRUE(catalogue.HasColumn("BillType", "NOBPP"));
    EXPECT_TRUE(catalogue.HasColumn("MappingBill", "MapIn"));
    for (const char* index : kBillIndexes)
        EXPECT_TRUE(catalogue.HasIndex(index)) << index;
}

TEST(BillLookups, AnswerAsTheWindowsExpect)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // With no issue yet, the next issue transaction id is 1.
    EXPECT_EQ(GetNextIssueTranId(db), 1) << "no issue yet";
    // Unknown type and pad ids give 0 rather than failing, and an empty pad list counts as free.
    EXPECT_EQ(GetBillTypeNOBPP(db, 9), 0);
    EXPECT_EQ(GetPadBillId(db, 9), 0);
    EXPECT_TRUE(IsPadListFree(db, {}, 0));

    Type(db, 1, "a", 50);
    // A type inserted without NOBPP leaves it Null, which the look-up reads as 0.
    RunSql(db, "INSERT INTO BillType (BillID, BillName) VALUES (2, 'no pads size')");
    EXPECT_EQ(GetBillTypeNOBPP(db, 1), 50);
    EXPECT_EQ(GetBillTypeNOBPP(db, 2), 0) << "a Null size";
    Pad(db, 1, 1, 1, 50);
    Pad(db, 2, 1, 51, 100);
    EXPECT_EQ(GetPadBillId(db, 2), 1);

    // Issues of an earlier year count for the next number.
    Issued(db, 1, 1, 4, 1, 1, 50, kDay2, 0);
    EXPECT_EQ(GetNextIssueTranId(db), 5);
    // The third argument is a transaction id: only movements above it count, so 0 catches pad 1's
    // issue while 4 leaves it out.
    EXPECT_FALSE(IsPadListFree(db, {2, 1}, 0));
    EXPECT_TRUE(IsPadListFree(db, {2, 1}, 4)) << "only movements after the issue count";
    EXPECT_TRUE(IsPadListFree(db, {2}, 0));

    EXPECT_TRUE(IsQueryEmpty(db, "SELECT padid FROM TblCIB WHERE padid = ?", {2}));
    EXPECT_FALSE(IsQueryEmpty(db, "SELECT padid FROM TblCIB WHERE padid = ?", {1}));
    // The issue written above left VNO Null, so a query whose first field is Null counts as empty
    // even though a row exists.
    EXPECT_TRUE(IsQueryEmpty(db, "SELECT VNO FROM TBLTRANSACTION")) << "a Null first field";
}

TEST(BillLookups, PickListsCarryTheirIds)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // Types are inserted out of id order; the picks come back ordered by number, 3 before 1234.
    Type(db, 1234, "big", 10);
    Type(db, 3, "small", 10);
    Counter(db, 2, "b");
    Counter(db, 1, "c");
    EXPECT_EQ(LoadBillTypePicks(db), (std::vector<BillPick>{{3, "small"}, {1234, "big"}}));
    // Counters come ordered by id by default; passing true orders them by name, "b" before "c".
    EXPECT_EQ(LoadCounterPicks(db), (std::vector<BillPick>{{1, "c"}, {2, "b"}}));
    EXPECT_EQ(LoadCounterPicks(db, true), (std::vector<BillPick>{{2, "b"}, {1, "c"}}));
}
