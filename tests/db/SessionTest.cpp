// Loading the option flags into the session.
#include "db/Session.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

// The flags are set on first, so the expectations show that LoadOptions turns them off while
// Options has no row.
TEST(Session, LoadOptionsReadsTheFirstRowAndDefaultsToOff)
{
    OfficeFixture office;
    Session& s = office.session();
    s.OptionMergeAllBranches = true;
    s.OptionBudgeting = true;
    LoadOptions(s);
    EXPECT_FALSE(s.OptionMergeAllBranches);
    EXPECT_FALSE(s.OptionBudgeting);

    // Any value other than 0 is on; Null is off.
    RunSql(s.MainConnection(),
           "INSERT INTO Options (op1, op2, op3, op4, op5, op6) VALUES (?, ?, ?, ?, ?, ?)",
           {0, 1, QVariant(QMetaType::fromType<int>()), -1, 0, 1});
    // The columns map in order: op1 to BudgetRestriction (0, off), op2 to BalanceRestriction (1,
    // on), op3 to AutoBackup (Null, off), op4 to Budgeting (-1, on), op5 to InventoryAccounting
    // (0, off) and op6 to MergeAllBranches (1, on).
    LoadOptions(s);
    EXPECT_FALSE(s.OptionBudgetRestriction);
    EXPECT_TRUE(s.OptionBalanceRestriction);
    EXPECT_FALSE(s.OptionAutoBackup);
    EXPECT_TRUE(s.OptionBudgeting);
    EXPECT_FALSE(s.OptionInventoryAccounting);
    EXPECT_TRUE(s.OptionMergeAllBranches);
}
