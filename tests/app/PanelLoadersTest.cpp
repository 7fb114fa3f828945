// The panel's loaders: branch, penalty rates, valuation method.
#include "app/PanelLoaders.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

// No Branch row gives no value and an id of 0. A row with a null name gives kNoBranchText and
// still resets the id from 5 to 0. Once the row is named, its text is returned and CurrentBranchId
// takes the row's SN of 2.
TEST(PanelLoaders, Branch)
{
    OfficeFixture office;
    Session& s = office.session();
    s.CurrentBranchId = 0;
    EXPECT_FALSE(LoadBranch(s).has_value());
    EXPECT_EQ(s.CurrentBranchId, 0);

    RunSql(s.MainConnection(), "INSERT INTO Branch (SN, Name) VALUES (2, NULL)");
    s.CurrentBranchId = 5;
    EXPECT_EQ(LoadBranch(s), kNoBranchText);
    EXPECT_EQ(s.CurrentBranchId, 0);

    RunSql(s.MainConnection(), "UPDATE Branch SET Name = ?", {"sf7df08f}+"});
    EXPECT_EQ(LoadBranch(s), "sf7df08f}+");
    EXPECT_EQ(s.CurrentBranchId, 2);
}

TEST(PanelLoaders, PenaltyRatesAndValuation)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = s.MainConnection();
    s.PenaltyRate1 = 9;
    // With no OtherSetting row the rates are reset, so 9 becomes 0. A row then supplies P1 to p4
    // as rates one to four.
    LoadPenaltyRates(s);
    EXPECT_EQ(s.PenaltyRate1, 0);
    RunSql(db, "INSERT INTO OtherSetting (Monthly, P1, p2, p3, p4) VALUES (0, 1.5, 2, 3, 4)");
    LoadPenaltyRates(s);
    EXPECT_EQ(s.PenaltyRate1, 1.5);
    EXPECT_EQ(s.PenaltyRate4, 4);

    LoadValuationMethod(s);
    EXPECT_EQ(s.ValuationMethod, "CMV"); // a new office starts with CMV
    const struct {
        const char* stored;
        const char* method;
    } cases[] = {{"Cost Value", "CV"}, {"Current Value", "CMV"}, {"CV", "CV"}};
    for (const auto& c : cases) {
        RunSql(db, "UPDATE Valuation SET Method = ?", {c.stored});
        LoadValuationMethod(s);
        EXPECT_EQ(s.ValuationMethod, c.method) << c.stored;
    }
    RunSql(db, "DELETE FROM Valuation");
    LoadValuationMethod(s);
    EXPECT_EQ(s.ValuationMethod, "CV");
}
