// The starting schema of a new office: every table and column, keys, seed rows, byte-wise text.
#include "db/OfficeSchema.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/Probes.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "shell/SchemaRegistration.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

TEST(OfficeSchema, NewOfficeHasEveryTableAndColumn)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // ASSERT stops at the first missing table, so the columns of an absent table are never probed.
    for (const TableDef& t : OfficeTables()) {
        ASSERT_TRUE(IsTableExist(db, t.Name)) << t.Name.toStdString();
        for (const ColumnDef& c : t.Columns)
            EXPECT_TRUE(IsColumnExist(db, t.Name, c.Name))
                << t.Name.toStdString() << '.' << c.Name.toStdString();
    }
    // A new office seeds exactly one Valuation row: SN 1, method "CMV".
    EXPECT_EQ(RowsSql(db, "SELECT SN, Method FROM Valuation"), (std::vector<SqlRow>{{1, "CMV"}}));
    // Running it again changes nothing.
    CreateStartingSchema(db);
    // Running the schema step again must not seed a second Valuation row.
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Valuation").toInt(), 1);
}

TEST(OfficeSchema, NumberedKeysAreUnique)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    const struct {
        const char* table;
        const char* key;
    } keys[] = {{"Master", "Index_Rec"}, {"YearSetting", "Sn"}, {"Password", "UID"},
                {"Default", "DID"},      {"Ledger", "Lcode"},   {"SubLedger", "SubCode"},
                {"Acc", "Accode"},       {"tblBranch", "SN"},   {"tblCounter", "SN"}};
    // The value 7 goes into each numbered key twice; the second insert must throw DbError, which
    // shows the key is unique.
    for (const auto& k : keys) {
        // Names such as Default and Password are SQL reserved words, so each name goes through
        // QuoteName.
        const QString insert =
            "INSERT INTO " + QuoteName(k.table) + " (" + QuoteName(k.key) + ") VALUES (?)";
        RunSql(db, insert, {7});
        EXPECT_THROW(RunSql(db, insert, {7}), DbError) << k.table;
    }
}

TEST(OfficeSchema, TextComparesAndSortsByteWise)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // The list mixes upper and lower case, a non-ASCII letter, and the LIKE wildcards % and _.
    const QStringList names = {"b", "a", "B", "A", QString::fromUtf8("\u00e9"), "%x", "_y", "Z"};
    int code = 1;
    for (const QString& n : names)
        RunSql(db, "INSERT INTO Acc (Accode, Name) VALUES (?, ?)", {code++, n});
    QStringList sorted;
    for (const SqlRow& r : RowsSql(db, "SELECT Name FROM Acc ORDER BY Name"))
        sorted << r.at(0).toString();
    // Byte order puts '%' (0x25) first, then A–Z (0x41–0x5A), then '_' (0x5F), then a–z; é's UTF-8
    // lead byte 0xC3 sorts last.
    EXPECT_EQ(sorted,
              (QStringList{"%x", "A", "B", "Z", "_y", "a", "b", QString::fromUtf8("\u00e9")}));
    // Equality is case-sensitive, so "a" matches only "a" and not "A".
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Acc WHERE Name = ?", {"a"}).toInt(), 1);
    // LIKE is case-sensitive too: "a%" matches "a" alone.
    EXPECT_EQ(
        ScalarSql(db, "SELECT count(*) FROM Acc WHERE Name LIKE ? ESCAPE '\\'", {"a%"}).toInt(), 1);
}

TEST(OfficeSchema, ReservedNamesAndWideColumnsWorkOnEveryEngine)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    RunSql(db,
           "INSERT INTO YearSetting (Sn, FYear, Dfrom, Dto, " + QuoteName("Using") +
               ") VALUES (?, ?, ?, ?, ?)",
           {1, "2081/82", "2081÷04÷01", "2082÷03÷32", 1});
    // The lower-case spelling must still reach the Using column through QuoteName.
    EXPECT_EQ(
        ScalarSql(db, "SELECT Sn FROM YearSetting WHERE " + QuoteName("using") + " <> 0").toInt(),
        1);

    // A 97-character value fits the Password column's width of 128 and must come back whole.
    const QString hash(97, QChar('$'));
    RunSql(db, "INSERT INTO Password (UID, UName, Password, Super) VALUES (?, ?, ?, ?)",
           {1, "Administrator", hash, -1});
    EXPECT_EQ(ScalarSql(db, "SELECT Password FROM Password WHERE UID = ?", {1}).toString(), hash);

    // Width lookups ignore the letter case of both table and column.
    EXPECT_EQ(ColumnWidth("Acc", "Name"), 60);
    EXPECT_EQ(ColumnWidth("acc", "NAME"), 60);
    EXPECT_EQ(ColumnWidth("Password", "Password"), 128);
    // A column with no text width gives 0, and so does an unknown table.
    EXPECT_EQ(ColumnWidth("Master", "Debit"), 0);
    EXPECT_EQ(ColumnWidth("NoSuchTable", "Name"), 0);
}

TEST(OfficeSchema, LibrariesAddTheirTablesOnceAndNewBooksGetThem)
{
    OfficeFixture office(OfficeFixture::Contents::Empty); // registers the program's libraries
    for (const char* t : {"tblBranch", "tblCounter", "TblBillSetting", "tblunit"})
        EXPECT_NE(FindOfficeTable(t), nullptr) << t;
    const size_t tables = OfficeTables().size();
    const size_t indexes = OfficeIndexes().size();
    // Each of the two runs registers everything again, and the second run repeats the
    // differently-cased duplicates, yet the totals grow by only one table and one index.
    for (int run = 0; run < 2; ++run) {
        RegisterProgramSchema();
        RegisterSchemaTables({{"LibraryTest", {KeyColumn("SN"), PlainColumn("Name", "text(12)")}}},
                             {{"IX_LibraryTest_Name", "LibraryTest", {"Name"}}});
        // The same names in other letter cases leave the first registration as it was.
        RegisterSchemaTables({{"librarytest", {KeyColumn("Other")}}},
                             {{"ix_librarytest_name", "LibraryTest", {"SN"}}});
    }
    EXPECT_EQ(OfficeTables().size(), tables + 1);
    EXPECT_EQ(OfficeIndexes().size(), indexes + 1);
    EXPECT_EQ(ColumnWidth("LibraryTest", "Name"), 12);
    // The second registration's column was dropped with it.
    EXPECT_EQ(FindOfficeColumn("LibraryTest", "Other"), nullptr);

    const QSqlDatabase db = office.Db();
    // Re-running the schema step on an existing office creates the newly registered table and
    // index.
    CreateStartingSchema(db);
    EXPECT_TRUE(IsColumnExist(db, "LibraryTest", "Name"));
    EXPECT_TRUE(IsColumnExist(db, "tblBranch", "Head"));
    bool index = false;
    // Catalogue rows carry a type and a name; the index name is compared in lower case.
    for (const SqlRow& row : RowsSql(db, DialectOf(db).CatalogueSql()))
        index = index || (row.at(0).toString() == "index" &&
                          row.at(1).toString().toLower() == "ix_librarytest_name");
    EXPECT_TRUE(index);
}
