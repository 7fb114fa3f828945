// The advertisement order slip: its income line (the first in line order), its refusal, and
// the placed items of the layout "AdOrder".
#include "vouchers/OrderSlip.h"
#include "vouchers/windows/OrderSlipPrinting.h"

#include "db/Session.h"
#include "db/Sql.h"
#include "support/RecordingPrompt.h"
#include "vouchers/JournalBook.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using B = JournalBook;

// The one date shared by every line and by the slip input; the slip's "lbldate" label must show it
// unchanged.
const QString kDate = QString::fromUtf8("2081\u00F704\u00F710");

class OrderSlipBook : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The probe reports a printer, so PrintOrder goes on to the preview; TearDown puts back an
        // empty probe so later tests do not inherit it.
        SetPrinterProbe([] { return true; });
        // This year text follows the Vno in the voucher-number label, giving "0007 -2081/82_".
        office.session().CurrentFyearText = "2081/82";
        office.session().OfficeName = "gd'gf ;xsf/L";
        office.session().OfficeAddress = "sf7df08f}+";
        // The claim account's phone ends the customer label: "Claim advance" + " -" + phone + "_".
        RunSql(office.Db(), "UPDATE Acc SET Phone = '01-4400000' WHERE Accode = ?", {B::kClaim});
    }
    void TearDown() override
    {
        // Pending deferred deletions run here, while the fixture's office and session still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetPrinterProbe({});
    }
    // Every line shares Vno "0007", the particular, the remarks and counter 3; only the index,
    // voucher, account, amounts and year vary, and the year defaults to this one.
    void Line(int indexRec, int voucherNo, int code, double debit, double credit,
              int fyear = B::kThisYear)
    {
        book.Builder().Line({.IndexRec = indexRec,
                             .VoucherNo = voucherNo,
                             .Vno = "0007",
                             .Date = kDate,
                             .Code = code,
                             .Debit = debit,
                             .Credit = credit,
                             .Particular = "Quarter page",
                             .Remarks = "Two weeks",
                             .Counter = 3,
                             .Fyear = fyear});
    }
    // The advertiser is the claim account, whatever account the income line is on.
    OrderSlipInput Input(int voucherNo) const
    {
        // The fields are the voucher number, date, customer name and the account whose phone
        // closes the customer label; the second test overrides that account.
        return {voucherNo, kDate, "Claim advance", B::kClaim};
    }

    OfficeFixture office;
    // Declared after office because it is built from it, and members are constructed in
    // declaration order.
    JournalBook book{office};
};

} // namespace

TEST_F(OrderSlipBook, TheFirstIncomeLineInLineOrderFillsTheSlip)
{
    // Written out of line order: the fuel credit comes first by Index_Rec.
    Line(30, 5, B::kFees, 0, 600);
    // Index_Rec 10 is the lowest, so this fuel credit is chosen over the fees credit at 30; 400.5
    // is shown with two decimals as "400.50".
    Line(10, 5, B::kFuel, 0, 400.5);
    // The cash debit of 1000.5 balances 600 + 400.5; it is not an income line, so its index of 20
    // plays no part.
    Line(20, 5, B::kCash, 1000.5, 0);
    RecordingPrompt prompt;
    ReportPreviewWindow* preview = PrintOrder(office.session(), Input(5));
    ASSERT_NE(preview, nullptr);
    // An empty prompt record means no refusal was shown on the way to the preview.
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_EQ(preview->objectName(), kAdOrderLayout);
    const PagedReport& report = preview->Report();
    ASSERT_EQ(report.PageCount(), 1);
    const PlacedPage& page = report.Pages[0];
    EXPECT_EQ(page.Texts("LblAcType"), QStringList{"Fuel"});
    EXPECT_EQ(page.Texts("LblAmount"), QStringList{"400.50"});
    EXPECT_EQ(page.Texts("LblVNO"), QStringList{"0007 -2081/82_"});
    EXPECT_EQ(page.Texts("lbldate"), QStringList{kDate});
    EXPECT_EQ(page.Texts("LblCustomer"), QStringList{"Claim advance -01-4400000_"});
    // The line's particular and remarks are joined by CR LF into one label.
    EXPECT_EQ(page.Texts("LblRemarks"), QStringList{"Quarter page\r\nTwo weeks"});
    EXPECT_EQ(page.Texts("LblCounter"), QStringList{"Counter three"});
    EXPECT_EQ(page.Texts("lblcomname"), QStringList{office.session().OfficeName});
    EXPECT_EQ(page.Texts("lblcomm"), QStringList{office.session().OfficeAddress});
    // Fixed captions of the layout, compared as stored.
    EXPECT_EQ(page.Texts("LblCap"), QStringList{"lj!fkg cg\"dlt kq"});
    EXPECT_EQ(page.Texts("Label8"), QStringList{"x:tfIf/"});
    // The recipe's left and top margins place the header.
    EXPECT_EQ(page.Named("LblCap").at(0)->Rect.left(), 800);
    preview->close();
}

TEST_F(OrderSlipBook, AdvertiserWithoutAccountOrPhoneAndUnknownCounter)
{
    // Both lines have index 0, which is harmless here because there is only one income line to
    // choose.
    Line(0, 5, B::kFees, 0, 600);
    Line(0, 5, B::kCash, 600, 0);
    RunSql(office.Db(), "UPDATE Master SET CID = 99");
    const struct {
        int Code;
        QString Customer;
    } cases[] = {{B::kClaim, "Claim advance -01-4400000_"},
                 {B::kBank, "Claim advance - _"}, // Null phone
                 {999, "Claim advance -_"}};      // no such account
    // A NULL phone leaves a space between the dash and the underscore, while an account that does
    // not exist (999) leaves nothing between them.
    RunSql(office.Db(), "UPDATE Acc SET Phone = NULL WHERE Accode = ?", {B::kBank});
    for (const auto& c : cases) {
        OrderSlipInput input = Input(5);
        input.AccountOfCode = c.Code;
        // The slip is built directly, without a preview, and with an empty third argument.
        const std::optional<OrderSlip> slip = BuildOrderSlip(office.session(), input, {});
        ASSERT_TRUE(slip);
        EXPECT_EQ(slip->Layout.FindItem("LblCustomer")->Text, c.Customer);
        // The lines still carry counter 3, yet this build leaves the counter label empty.
        EXPECT_EQ(slip->Layout.FindItem("LblCounter")->Text, "");
        // The records hold only the one income line, the fees credit.
        EXPECT_EQ(slip->Records.RowCount(), 1);
    }
}

TEST_F(OrderSlipBook, AVoucherWithoutIncomeLineIsRefused)
{
    // Voucher 5 has a credit, but only on a balance-sheet account.
    Line(0, 5, B::kBank, 0, 600); // a credit on a balance-sheet account
    Line(0, 5, B::kCash, 600, 0);
    // In voucher 6 the income account is debited, and that is not taken as an income line.
    Line(0, 6, B::kFees, 600, 0); // an income debit
    Line(0, 6, B::kCash, 0, 600);
    // Voucher 8 has a proper income credit, but in the next year, outside the session's year.
    Line(0, 8, B::kFees, 0, 600, B::kNextYear); // income of another year
    Line(0, 8, B::kCash, 600, 0, B::kNextYear);
    // Voucher 0 has no lines at all.
    for (int voucherNo : {5, 6, 8, 0}) {
        SCOPED_TRACE(voucherNo);
        RecordingPrompt prompt;
        EXPECT_EQ(PrintOrder(office.session(), Input(voucherNo)), nullptr);
        // Exactly one prompt, carrying the not-found message, is expected for each refusal.
        EXPECT_EQ(prompt.Shown, QStringList{kOrderSlipNotFoundMessage});
    }
}

TEST(OrderSlipLayout, RecipeAndPlacedLabels)
{
    const ReportLayout layout = AdOrderLayout();
    EXPECT_EQ(layout.Name, "AdOrder");
    EXPECT_EQ(layout.Recipe.Header, HeaderLabels::NameAddress);
    EXPECT_EQ(layout.Recipe.Logo, LogoTest::ExactCase);
    EXPECT_EQ(layout.Recipe.Page, PageKind::PortraitA4);
    EXPECT_EQ(layout.Recipe.MarginLeft, 800);
    EXPECT_EQ(layout.Recipe.MarginRight, 40);
    EXPECT_EQ(layout.Recipe.MarginTop, 800);
    // The bottom margin is held on the layout itself, not on its recipe.
    EXPECT_EQ(layout.MarginBottom, 1440);
    EXPECT_FALSE(layout.Recipe.HideMainMenus);
    ASSERT_NE(layout.Band(LayoutBandKind::PageHeader), nullptr);
    EXPECT_EQ(layout.Band(LayoutBandKind::PageHeader)->Height, 5901);
    // Captions at the left margin, values from 3,168 twips, in caption order.
    const char* values[] = {"LblCustomer", "LblAcType", "LblAmount", "LblCounter", "LblRemarks"};
    // Starting at 0 means the first value must have a positive Top, and each later one must sit
    // strictly lower than the one before.
    int lastTop = 0;
    for (const char* name : values) {
        const LayoutItem* item = layout.FindItem(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->Left, 3168) << name;
        EXPECT_GT(item->Top, lastTop) << name;
        lastTop = item->Top;
    }
    // These items are checked only for being present, not for their place.
    for (const char* name :
         {"Image1", "lblcomname", "lblcomm", "LblVNO", "lbldate", "LblPrintDate", "LblPrintTime"})
        EXPECT_NE(layout.FindItem(name), nullptr) << name;
}
