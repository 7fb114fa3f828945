// The sub-ledger account balance report on both engines, driven directly: its records and
// footer worked out by hand on the final reports' small book, the year rule of its columns,
// its messages, and the three layouts on paper.
#include "reports/AccountBalanceReport.h"

#include "accounts/ChartNames.h"
#include "layout/ReportPrint.h"
#include "reports/FinalBook.h"
#include "support/LayoutCheck.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace FinalBook;

namespace {

const QString kWorkingDate = BsDay(2081, 9, 9);
constexpr int kThisYear = 2;

// The report's footer labels as the preview places them.
QStringList Footer(const AccountBalanceRun& run)
{
    const PagedReport paged =
        PageAsPrinted(run.Print.Layout, run.Print.Records, {"sfof{no", "sf7df*f}+", "01-4455"});
    EXPECT_TRUE(LayoutFaults(paged).isEmpty()) << LayoutFaults(paged).join('\n').toStdString();
    QStringList texts;
    for (const char* name : {"Function1", "Function2", "lblbal", "lbldrcr", "lblopbal"})
        texts << paged.Pages.back().Texts(name).join('|');
    return texts;
}

} // namespace

// The capital sub-ledger of FinalBook: the capital account holds 1000 of opening credit and
// 250 moved out of it into the profit-and-loss account. By name (byte order) the
// profit-and-loss account comes first: no opening, Cr 250. The capital account: the opening
// of 1000 on the credit side apart, so its credits show 0 beside its debits of 250. Totals:
// Dr 250, Cr 1250, a credit balance of 1000, the opening sum 1000 on the credit side; the
// footer's sums add the cells, the opening apart: 250 and 250.
TEST(AccountBalanceReport, AccountsOfASubLedger)
{
    OfficeFixture office;
    WriteFinalBook(office);
    const QSqlDatabase db = office.Db();
    const AccountBalanceRun run =
        ShowReport(db, kLedgerTag, SubOf(kCapital), kThisYear, false, {}, kWorkingDate);
    ASSERT_TRUE(run.Print.IsShown()) << run.Print.Message.toStdString();
    EXPECT_TRUE(MatchesReferenceFile(run.Print.Records, "fixtures/reports/account-balance.csv"));
    EXPECT_EQ(run.Print.Records.Value(1, "Opening"), "1000.00 qm]=");
    EXPECT_EQ(run.Print.Records.Value(1, "Credit"), "0.00");
    EXPECT_EQ(run.TotalDr, Money::FromPaisa(25000));
    EXPECT_EQ(run.TotalCr, Money::FromPaisa(125000));
    EXPECT_EQ(run.OpeningSum, Money::FromPaisa(100000));
    EXPECT_EQ(Footer(run), QStringList({"250.00", "250.00", "1,000.00", "qm]=", "1000.00 qm]="}));
    const ReportLayout& layout = run.Print.Layout;
    EXPECT_EQ(layout.FindItem("lblacname")->Text, CapitalAccountLedgerName + " sub");
    EXPECT_EQ(layout.FindItem("lbldate")->Text, "ldltM " + kWorkingDate);
    EXPECT_EQ(layout.FindItem("Text7")->DataField, "Status");
}

TEST(AccountBalanceReport, YearsMessagesAndOpenings)
{
    OfficeFixture office;
    WriteFinalBook(office);
    const QSqlDatabase db = office.Db();
    // Rows of every fiscal year up to the current one: the cash brings the opening and the year
    // before forward; the 1000 of the year after the current one counts nowhere.
    const AccountBalanceRun cash =
        ShowReport(db, kLedgerTag, SubOf(kCash), kThisYear, false, {}, {});
    EXPECT_EQ(cash.TotalDr, Money::FromPaisa(199500));
    EXPECT_EQ(cash.TotalCr, Money::FromPaisa(35000));
    EXPECT_EQ(cash.Print.Records.Value(0, "Opening"), "1207.00 *]=");
    EXPECT_EQ(cash.Print.Records.Value(0, "Debit"), "635.00");
    // An income account starts the year at nothing: up to a date of the year, its 500 alone
    // (not the year before's 300), no opening, which the footer says as nil.
    const AccountBalanceRun early =
        ShowReport(db, kLedgerTag, SubOf(kIncome), kThisYear, true, BsDay(2081, 6, 1), {});
    ASSERT_TRUE(early.Print.IsShown());
    EXPECT_EQ(Footer(early).last(), "0.00gLn");
    EXPECT_EQ(early.Print.Records.Value(0, "Opening"), "0.00 *]=");
    EXPECT_EQ(early.Print.Records.Value(0, "Credit"), "500.00");

    // The old income ledger has rows of the year before only: no account in this year.
    EXPECT_EQ(ShowReport(db, kLedgerTag, SubOf(kOldIncome), kThisYear, false, {}, {}).Print.Message,
              kRecordNotFound);
    EXPECT_EQ(ShowReport(db, "ledger", SubOf(kCash), kThisYear, false, {}, {}).Print.Message,
              kNoRecordsFound);
}

// The two layouts that nothing fills: their headings and page set-up, on an empty page; the
// family hides the main menus, and two of them open maximised.
TEST(AccountBalanceReport, FamilyLayouts)
{
    const ReportLayout layouts[] = {AcBalanceLayout(), MainReportLayout(),
                                    AccountsBalanceLayout(kWorkingDate)};
    for (const ReportLayout& layout : layouts) {
        const PagedReport paged =
            PageAsPrinted(layout, ReportRecordSet(), {"sfof{no", "sf7df*f}+", "01-4455"});
        EXPECT_TRUE(LayoutFaults(paged).isEmpty())
            << layout.Name.toStdString() << LayoutFaults(paged).join('\n').toStdString();
        EXPECT_EQ(paged.Pages.front().Texts("lblfund"), QStringList({"01-4455"}))
            << layout.Name.toStdString();
        EXPECT_TRUE(layout.Recipe.HideMainMenus);
        EXPECT_EQ(layout.Recipe.Page, PageKind::PortraitA4);
    }
    EXPECT_TRUE(layouts[0].Recipe.OpenMaximised);
    EXPECT_FALSE(layouts[1].Recipe.OpenMaximised);
    EXPECT_TRUE(layouts[2].Recipe.OpenMaximised);
    EXPECT_EQ(layouts[1].FindItem("LblMainHead")->Text, "d'Vo lzif{sM");
    EXPECT_EQ(layouts[2].FindItem("lbldate")->Text, "ldltM " + kWorkingDate);
}
