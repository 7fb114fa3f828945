// Two workstations on one set of books, the second keeping what it loaded at its login: its
// posting checks under the posting lock the books as they stand (the voucher's date in its
// year's dates, its branch still listed, its user still there), refusing in words with nothing
// written, and Refresh reads again the settings its figures depend on (the year's dates, the
// valuation method, the penalty rates).
#include "admin/Branches.h"
#include "admin/Options.h"
#include "admin/Users.h"
#include "app/FiscalYears.h"
#include "app/PanelLoad.h"
#include "app/UserLookups.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/ValuationSetting.h"
#include "vouchers/JournalBook.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPosting.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using B = JournalBook;

QString Day(int month, int day)
{
    const QChar d(0x00F7);
    return QStringLiteral("2081") + d + QString::number(month).rightJustified(2, '0') + d +
           QString::number(day).rightJustified(2, '0');
}

class TwoWorkstations : public ::testing::Test {
protected:
    void SetUp() override
    {
        Session& s = office.session();
        book.Builder().User(1, "Admin", "secret", true);
        s.CurrentUserId = 1;
        s.CurrentUserName = "Admin";
        s.IsSuperUser = true;
        s.CurrentFyear = GetCurrentFyear(s);
        s.WorkingDate = Day(4, 1);
    }

    // A receipt dated `date` from the workstation; the refusal's words, or "" when saved.
    QString Post(Session& s, const QString& date)
    {
        JournalVoucher v;
        v.Vtype = kReceiptType;
        v.Date = date;
        v.Remarks = "fees";
        v.BranchId = s.CurrentBranchId;
        v.Lines = {{.Code = B::kCash, .Debit = Money::FromPaisa(10000)},
                   {.Code = B::kFees, .Credit = Money::FromPaisa(10000)}};
        try {
            PostJournalVoucher(s, v);
            return {};
        } catch (const PostingRefused& refused) {
            return refused.Message();
        }
    }

    int Lines() { return ScalarSql(office.Db(), "SELECT count(*) FROM Master").toInt(); }

    OfficeFixture office;
    JournalBook book{office};
};

} // namespace

// One workstation ends year 1 on 12/10: the other, which loaded the year's dates at its login,
// saves no voucher of 12/20 into it; after Refresh it reads the new dates, as the one
// workstation does at once.
TEST_F(TwoWorkstations, AVoucherDateIsCheckedAgainstTheYearAsItStands)
{
    Session& other = office.OtherWorkstation("ws-b");
    FiscalYearInput year = *LoadFiscalYear(office.Db(), B::kThisYear);
    year.To = Day(12, 10);
    ASSERT_EQ(UpdateFiscalYear(office.Db(), B::kThisYear, year), "");
    Session& s = office.session();
    s.CurrentFyear = GetCurrentFyear(s); // as the fiscal-year window does when it closes
    EXPECT_FALSE(IsDateInFyear(s, Day(12, 20)));

    EXPECT_TRUE(IsDateInFyear(other, Day(12, 20))); // as loaded at the login
    EXPECT_EQ(Post(other, Day(12, 20)),
              kDateOutsideYearMessage.arg(Day(12, 20), year.Name, Day(4, 1), Day(12, 10)));
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(Post(other, Day(12, 5)), "");
    RefreshConnection(other);
    EXPECT_EQ(other.CurrentFyearTo, Day(12, 10));
    EXPECT_FALSE(IsDateInFyear(other, Day(12, 20)));
}

// A branch that another workstation still works in is deleted (nothing is posted in it yet, and
// it is not the applied one): that workstation's next voucher is refused in words; an edit of a
// voucher stored under a branch no longer listed stays where it is.
TEST_F(TwoWorkstations, AVoucherOfADeletedBranchIsRefused)
{
    Session& other = office.OtherWorkstation("ws-b");
    other.CurrentBranchId = B::kOtherBranch;
    ASSERT_EQ(DeleteListEntry(office.Db(), kBranchTable, B::kOtherBranch), "");
    EXPECT_EQ(Post(other, Day(5, 1)), kDeletedBranchMessage.arg(B::kOtherBranch));
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(Post(office.session(), Day(5, 1)), "");
}

// A user deleted while still logged in on another workstation (it had only taken an order)
// saves nothing there, and the next user added takes a number above every number a table holds;
// a number given again (as an older copy gave it) does not let the old login save either.
TEST_F(TwoWorkstations, ADeletedUserSavesNothingAndItsNumberIsNotGivenAgain)
{
    Session& s = office.session();
    int cashier = 0;
    ASSERT_EQ(AddUserAccount(s, "Cashier", "pw", false, &cashier), "");
    Session& other = office.OtherWorkstation("ws-b");
    other.CurrentUserId = cashier;
    other.CurrentUserName = "Cashier";
    other.IsSuperUser = false;
    RunSql(office.Db(),
           "INSERT INTO PO (SN, PNo, Date, Code, UID, Fyear) VALUES (1, 1, ?, 0, ?, ?)",
           {Day(5, 1), cashier, B::kThisYear});
    ASSERT_EQ(DeleteUserAccount(s, cashier), "");

    EXPECT_EQ(Post(other, Day(5, 2)), kDeletedUserMessage.arg(cashier));
    EXPECT_EQ(Lines(), 0);
    int next = 0;
    ASSERT_EQ(AddUserAccount(s, "Clerk", "pw", false, &next), "");
    EXPECT_EQ(next, cashier + 1);
    RunSql(office.Db(), "UPDATE Password SET UID = ? WHERE UID = ?", {cashier, next});
    EXPECT_EQ(Post(other, Day(5, 2)), kDeletedUserMessage.arg(cashier));
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(Post(s, Day(5, 2)), "");
}

// Refresh reads again what another workstation changed: the valuation method, the penalty
// rates and the option flags (every branch numbered together), which figures depend on, and the
// year's dates.
TEST_F(TwoWorkstations, RefreshReadsTheSettingsAgain)
{
    Session& s = office.session();
    Session& other = office.OtherWorkstation("ws-b");
    other.ValuationMethod = kCurrentValueMethod;
    SaveValuationMethod(s, ValuationCaption("CV"));
    RunSql(office.Db(), "DELETE FROM OtherSetting");
    RunSql(office.Db(),
           "INSERT INTO OtherSetting (Monthly, P1, p2, p3, p4) VALUES (1, 2, 3, 4, 5)");
    FiscalYearInput year = *LoadFiscalYear(office.Db(), B::kThisYear);
    year.To = Day(12, 10);
    ASSERT_EQ(UpdateFiscalYear(office.Db(), B::kThisYear, year), "");
    SaveOptionFlags(office.Db(), {false, false, false, false, false, true});

    EXPECT_EQ(other.ValuationMethod, kCurrentValueMethod);
    EXPECT_FALSE(other.OptionMergeAllBranches);
    RefreshConnection(other);
    EXPECT_EQ(other.ValuationMethod, s.ValuationMethod);
    EXPECT_EQ(other.PenaltyRate1, 2);
    EXPECT_EQ(other.PenaltyRate4, 5);
    EXPECT_TRUE(other.OptionMergeAllBranches);
    EXPECT_EQ(other.CurrentFyearTo, Day(12, 10));
    EXPECT_EQ(other.CurrentFyear, B::kThisYear);
}
