// Lines posted before the office had branches belong to the head office in every read that
// keeps branches apart: an office with 1,000 in cash, then two branches added and the first
// applied. Each branch's day book closes on its own cash, the branches sum to the merged one,
// which is the cash in hand of the cash and bank balances; the class serials go on after the
// earlier voucher, which the head office opens, finds and saves again, and the journal's
// balance label and the serial check count it there.
#include "admin/Branches.h"
#include "app/PanelLoaders.h"
#include "reports/CashBankBalance.h"
#include "reports/DayBook.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/Numbering.h"
#include "vouchers/SerialGapCheck.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherLoading.h"
#include "vouchers/VoucherSearch.h"

#include "accounts/ChartNames.h"
#include "layout/ReportTexts.h"
#include "reports/FinalBook.h"
#include "support/BookBuilder.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCashSub = 101, kCash = 1010, kFees = 3010;
const QString kDay = BsDay(2081, 4, 5);
const QString kLater = BsDay(2081, 4, 10);

class BranchOffice : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteYearsAndGroups(office);
        BookBuilder book(office);
        book.Ledger(10, 1, CurrentAssetsLedgerName);
        book.SubLedger(kCashSub, 10, CashSubLedgerName);
        book.Account(kCash, kCashSub, "cash");
        book.Ledger(30, 3, OtherIncomeLedgerName, "PL");
        book.SubLedger(301, 30, "fees", "PL");
        book.Account(kFees, 301, "fees", "PL");
        Session& s = office.session();
        s.CurrentBranchId = 0;
        s.CurrentUserId = 1;
        s.IsSuperUser = true;
        s.WorkingDate = kDay;
    }

    // A receipt of fees into the cash, under the session's branch.
    SavedVoucher Receive(Session& s, int rupees)
    {
        JournalVoucher v;
        v.Vtype = kReceiptType;
        v.Date = kDay;
        v.Remarks = "fees";
        v.BranchId = s.CurrentBranchId;
        v.Lines = {{.Code = kCash, .Debit = Money::FromPaisa(rupees * 100)},
                   {.Code = kFees, .Credit = Money::FromPaisa(rupees * 100)}};
        return PostJournalVoucher(s, v);
    }

    // The cash a day book closes on, of one branch or (none) of every branch.
    QString DayBookCash(std::optional<int> branch)
    {
        Report day;
        BuildDayBook(office.Db(), {kLater, branch.value_or(0), !branch, DayBookMode::Details}, day);
        return DayBookClosingText(day);
    }

    // The cash in hand as the cash and bank balances give it.
    QString CashInHand()
    {
        Report balances;
        BuildCashBankBalance(office.Db(), {kLater}, balances);
        const ReportRows& rows = balances.RowsOrNone();
        for (int r = 0; r < rows.RowCount(); ++r)
            if (rows.Kind(r) == ReportRowKind::Total)
                return AmountText(*Money::FromText(rows.Cell(r, 6)) -
                                  *Money::FromText(rows.Cell(r, 7)));
        return {};
    }

    OfficeFixture office;
};

} // namespace

TEST_F(BranchOffice, LinesOfNoBranchBelongToTheHeadOffice)
{
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    const int first = Receive(s, 1000).VoucherNo;
    EXPECT_EQ(DayBookCash(0), "1000.00");
    EXPECT_EQ(DayBookCash(std::nullopt), "1000.00");
    EXPECT_EQ(CashInHand(), "1000.00");
    EXPECT_EQ(GetNextVno(s, 'A'), 2);

    // Two branches added, the first applied, nothing else done.
    int head = 0, second = 0;
    ASSERT_EQ(AddListEntry(db, kBranchTable, "Head office", &head), "");
    ASSERT_EQ(AddListEntry(db, kBranchTable, "Second office", &second), "");
    ASSERT_TRUE(ApplyBranch(db, head));
    LoadBranch(s);
    ASSERT_EQ(s.CurrentBranchId, head);
    Session& other = office.OtherWorkstation("second");
    other.CurrentBranchId = second;

    EXPECT_EQ(DayBookCash(head), "1000.00");
    EXPECT_EQ(DayBookCash(second), "0.00");
    EXPECT_EQ(DayBookCash(std::nullopt), "1000.00");
    EXPECT_EQ(CashInHand(), "1000.00");
    EXPECT_EQ(BudgetCheck(db, s, kCash).Amount, LegacyRupeeMark + "1,000.00");
    EXPECT_EQ(GetNextVno(s, 'A'), 2);
    EXPECT_EQ(GetNextVno(other, 'A'), 1);
    EXPECT_EQ(ClassSerialValues(db, SerialScopeOf(s), 'A'), std::vector<qint64>{1});
    EXPECT_TRUE(ClassSerialValues(db, SerialScopeOf(other), 'A').empty());
    EXPECT_EQ(LoadVno(db, s, SearchField::AcName, "fees").size(), 1u);
    EXPECT_TRUE(LoadVno(db, other, SearchField::AcName, "fees").empty());
    EXPECT_FALSE(LoadVoucher(db, other, first));

    // The head office opens the earlier voucher and saves it again under its serial; the next
    // receipt takes the serial after it.
    std::optional<LoadedVoucher> loaded = LoadVoucher(db, s, first);
    ASSERT_TRUE(loaded);
    loaded->Voucher.Remarks = "fees, corrected";
    EXPECT_EQ(PostJournalVoucher(s, loaded->Voucher).Vno, "0001");
    EXPECT_EQ(Receive(s, 100).Vno, "0002");

    // The second branch's own cash: every branch's day book its own, the branches summing to
    // the merged one, which is the cash in hand.
    Receive(other, 300);
    EXPECT_EQ(DayBookCash(head), "1100.00");
    EXPECT_EQ(DayBookCash(second), "300.00");
    EXPECT_EQ(DayBookCash(std::nullopt), "1400.00");
    EXPECT_EQ(CashInHand(), "1400.00");
}
