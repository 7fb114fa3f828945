// The loan indexes: one set-up row per loan in new books; older books, whose rows may repeat a
// loan, get a plain index of the same name from the upgrade.
#include "db/CatalogueSnapshot.h"
#include "db/DbError.h"
#include "db/OfficeSchema.h"
#include "db/SchemaUpgrade.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

namespace {

void AddSetUpRow(const QSqlDatabase& db, int sn)
{
    RunSql(db, "INSERT INTO Amortization (SN, Accode, Loan) VALUES (?, 301, 1000)", {sn});
}

} // namespace

TEST(LoansSchema, NewBooksHoldOneSetUpRowPerLoan)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    const CatalogueSnapshot catalogue = ReadCatalogue(db);
    for (const char* index :
         {"IX_Amortization_Accode", "IX_AmDetails_Accode_Date", "IX_Master_Code_PaidUpto",
          "IX_Master_Status_Date", "IX_Master_Code_Fyear_Voucher_Date"})
        EXPECT_TRUE(catalogue.HasIndex(index)) << index;
    EXPECT_TRUE(catalogue.HasColumn("LocalGroup", "LocalID"));
    EXPECT_TRUE(catalogue.HasColumn("LocalGroup", "Name"));
    AddSetUpRow(db, 1);
    EXPECT_THROW(AddSetUpRow(db, 2), DbError);

    // A line that writes no PaidUpto keeps a Null there, apart from NoDate.
    BookBuilder(office).Line({.Code = 301, .Debit = 5});
    EXPECT_TRUE(ScalarSql(db, "SELECT PaidUpto FROM Master").isNull());
}

TEST(LoansSchema, OlderBooksWithRepeatedLoansGetAPlainIndex)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    ExecSql(db, "DROP INDEX IX_Amortization_Accode");
    ExecSql(db, "DROP INDEX IX_Master_Code_Fyear_Voucher_Date");
    AddSetUpRow(db, 1);
    AddSetUpRow(db, 2);
    ExecSql(db, "DROP TABLE LocalGroup");
    UpgradeSecondGroup(db);
    EXPECT_TRUE(ReadCatalogue(db).HasIndex("IX_Amortization_Accode"));
    EXPECT_TRUE(ReadCatalogue(db).HasIndex("IX_Master_Code_Fyear_Voucher_Date"));
    EXPECT_TRUE(ReadCatalogue(db).HasTable("LocalGroup"));
    AddSetUpRow(db, 3);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Amortization").toInt(), 3);
}
