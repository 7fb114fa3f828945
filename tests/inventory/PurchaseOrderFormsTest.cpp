// Purchase orders without the books: the save's checks in their order, the typed rate and the
// line amount, and the printed order's rows and placed items.
#include "inventory/PurchaseOrderPrint.h"
#include "inventory/PurchaseOrders.h"

#include "inventory/InventoryLineEntry.h"
#include "layout/FormatMask.h"
#include "layout/LayoutPager.h"
#include "layout/PagedReport.h"
#include "text/BsDate.h"

#include <gtest/gtest.h>

namespace {

// Filled builds an order that passes CheckPurchaseOrderSave, with order number 4 only in Edit
// mode, and each table case breaks it in one way; Lines makes count plain lines for the print
// rows. The save test shows which refusal wins when several apply and which box takes the focus.
// The rate test traces RateOfText, CheckRate and OrderLineAmount over typed texts. The print tests
// check the separator and padding rows from PurchaseOrderPrintRows and what PageReport places from
// PurchaseOrderLayout.
PurchaseOrder Filled(VoucherMode mode)
{
    PurchaseOrder order;
    order.Mode = mode;
    order.OrderNo = mode == VoucherMode::Edit ? 4 : 0;
    order.Date = QString::fromUtf8("2081\u00F704\u00F710");
    order.SupplierCode = 2001;
    order.Lines = {{.Code = 1501, .Item = "Rice", .Unit = "Bag", .Qty = 2}};
    return order;
}

// Each line has no code, a quantity of 1.25 and a Description of "===", which the rows print as an
// empty Remarks.
std::vector<PurchaseOrderLine> Lines(int count)
{
    std::vector<PurchaseOrderLine> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({.Item = QString("Item %1").arg(i + 1),
                         .Description = "===",
                         .Unit = "Bag",
                         .Qty = 1.25});
    return lines;
}

} // namespace

TEST(PurchaseOrderSaveCheck, RefusalsInTheirOrder)
{
    using M = VoucherMode;
    // The cases fix the precedence. In New mode the supplier is checked before the lines; in Edit
    // mode the lines come first, then the supplier, then the loaded order number. The date is
    // checked only after those pass, and an empty Message and Box mean the save passes.
    const struct {
        M Mode;
        bool NoSupplier, NoLines, NoOrder;
        QString Date;
        QString Message;
        QString Box;
    } cases[] = {
        {M::New, true, true, false, {}, kSelectSupplierMessage, kOrderSupplierBox},
        {M::New, false, true, false, {}, kInsertItemsMessage, kOrderItemBox},
        {M::Edit, true, true, false, {}, kInsertItemsMessage, kOrderItemBox},
        {M::Edit, true, false, true, {}, kSelectSupplierMessage, kOrderSupplierBox},
        {M::Edit, false, false, true, {}, kNoOrderLoadedMessage, kOrderPickBox},
        {M::New, false, false, false, BlankDateMask, "Enter valid date.", kOrderDateBox},
        {M::New, false, false, false, " ", "Enter valid date.", kOrderDateBox},
        // Day 32 of Asar 2084 (31 days): no day of the calendar.
        {M::New, false, false, false, QString::fromUtf8("2084\u00F703\u00F732"),
         "The order date 2084/03/32 is no day of the calendar: month 03 of 2084 has 31 days.",
         kOrderDateBox},
        {M::New, false, false, false, {}, {}, {}},
        {M::Edit, false, false, false, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        PurchaseOrder order = Filled(c.Mode);
        if (c.NoSupplier)
            order.SupplierCode = 0;
        if (c.NoLines)
            order.Lines.clear();
        if (c.NoOrder)
            order.OrderNo = 0;
        // A null Date keeps Filled's date; " " is not null, so it is set and refused like
        // BlankDateMask.
        if (!c.Date.isNull())
            order.Date = c.Date;
        const InputCheck check = CheckPurchaseOrderSave(order);
        EXPECT_EQ(check.Message, c.Message);
        EXPECT_EQ(check.Box, c.Box);
    }
    // Any other wrong date gets the date check's own message and the focus.
    PurchaseOrder badDay = Filled(VoucherMode::New);
    // Month 13 is refused by the date check itself, whose wording this test leaves open; only the
    // failure and the focused box are fixed.
    badDay.Date = QString::fromUtf8("2081\u00F713\u00F710");
    const InputCheck check = CheckPurchaseOrderSave(badDay);
    EXPECT_FALSE(check.Passed());
    EXPECT_EQ(check.Box, kOrderDateBox);
}

TEST(PurchaseOrderSaveCheck, TypedRatesAndLineAmounts)
{
    // Worked: "=1,000" gives 1130, and "0.335" times 3 is 1.005, which rounds to 1.01 like the
    // typed 1.005. Misplaced grouping in "=1,0000" is refused, while an empty text is a rate of 0.
    const struct {
        QString Typed;
        double Qty;
        std::optional<double> Rate; // none: refused
        double Amount;
    } cases[] = {
        {"=100", 2, 113, 226}, // 13 % added
        {"12.345", 2, 12.345, 24.69},
        {"1.005", 1, 1.005, 1.01}, // half away on the decimal value
        {"0.335", 3, 0.335, 1.01}, // 1.005 as the product
        {"=1,000", 1, 1130, 1130},
        {"abc", 5, std::nullopt, 0},
        {"=1,0000", 5, std::nullopt, 0},
        {"", 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        const std::optional<double> rate = RateOfText(c.Typed);
        EXPECT_EQ(rate, c.Rate);
        // CheckRate passes exactly when RateOfText yields a rate, so the two never disagree on a
        // text.
        EXPECT_EQ(CheckRate(c.Typed).Passed(), c.Rate.has_value());
        if (rate) {
            EXPECT_DOUBLE_EQ(OrderLineAmount(c.Qty, *rate), c.Amount);
        }
    }
}

TEST(PurchaseOrderPrint, SeparatorAndPaddingRows)
{
    // The rows are the lines, one separator row, then blank padding up to 24. So 3 lines give 24
    // rows, 23 give 24, 0 give 24, and 24 give 25, since the separator alone goes past 24.
    for (const auto& [lines, rows] : {std::pair{3, 24}, {23, 24}, {24, 25}, {0, 24}}) {
        SCOPED_TRACE(lines);
        const ReportRecordSet rs = PurchaseOrderPrintRows(Lines(lines));
        ASSERT_EQ(rs.RowCount(), rows);
        EXPECT_EQ(rs.Fields(), kPurchaseOrderPrintFields);
        for (int i = 0; i < lines; ++i) {
            EXPECT_EQ(rs.Value(i, "SN"), QString::number(i + 1));
            EXPECT_EQ(rs.Value(i, "Qty"), "1.25");
            EXPECT_EQ(rs.Value(i, "Remarks"), ""); // no item description: not the empty mark
        }
        // The separator row sits right after the last line, at index lines, with " " in SN and
        // Unit.
        EXPECT_EQ(rs.Value(lines, "SN"), " ");
        EXPECT_EQ(rs.Value(lines, "Particular"), "================");
        EXPECT_EQ(rs.Value(lines, "Unit"), " ");
        // Every padding row holds " " in each field.
        for (int i = lines + 1; i < rows; ++i)
            for (const QString& field : kPurchaseOrderPrintFields)
                EXPECT_EQ(rs.Value(i, field), " ");
    }
}

TEST(PurchaseOrderPrint, LayoutAndPlacedItems)
{
    // The expected recipe, margins and band heights pin the layout to a portrait A4 page.
    ReportLayout layout = PurchaseOrderLayout();
    EXPECT_EQ(layout.Name, "VchPO");
    EXPECT_EQ(layout.Recipe.Header, HeaderLabels::NameAddress);
    EXPECT_EQ(layout.Recipe.Logo, LogoTest::AnyCase);
    EXPECT_EQ(layout.Recipe.Page, PageKind::PortraitA4);
    EXPECT_EQ(layout.Recipe.MarginLeft, 600);
    EXPECT_EQ(layout.Recipe.MarginRight, 10);
    EXPECT_EQ(layout.MarginTop, 800);
    EXPECT_EQ(layout.MarginBottom, 800);
    EXPECT_FALSE(layout.Recipe.HideMainMenus);
    EXPECT_EQ(layout.Band(LayoutBandKind::PageHeader)->Height, 3006);
    EXPECT_EQ(layout.Band(LayoutBandKind::Detail)->Height, 309);
    EXPECT_EQ(layout.Band(LayoutBandKind::ReportFooter)->Height, 3462);
    // The detail boxes in field order, the serial as "000" and the unit as "0.00".
    const char* boxes[] = {"text1", "text2", "Text3", "Text4", "Text5"};
    // The five detail boxes bind to kPurchaseOrderPrintFields in order.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(layout.FindItem(boxes[i])->DataField, kPurchaseOrderPrintFields[i]);
    EXPECT_EQ(layout.FindItem("text1")->Format, "000");
    EXPECT_EQ(layout.FindItem("Text5")->Format, "0.00");

    std::vector<PurchaseOrderLine> lines = Lines(2);
    lines[1].Unit = "12"; // a unit name of digits is a number to the mask
    // Each caption set on the layout comes out once on the page.
    layout.SetCaption("LblAcName", "Shree Traders");
    layout.SetCaption("LblAddress", "Butwal, kfgM 301");
    layout.SetCaption("LblPONo", "00007");
    const PagedReport report = PageReport(layout, PurchaseOrderPrintRows(lines));
    ASSERT_EQ(report.PageCount(), 1);
    const PlacedPage& page = report.Pages[0];
    // Only line rows get the "000" serial; the separator and padding rows keep " " across the 24
    // rows of the one page.
    QStringList sn(24, " ");
    sn[0] = "001";
    sn[1] = "002";
    EXPECT_EQ(page.Texts("text1"), sn);
    // Text5 shows "Bag" as it is, "12" as 12.00, and the separator row's " ".
    EXPECT_EQ(page.Texts("Text5").mid(0, 3), QStringList({"Bag", "12.00", " "}));
    // With two lines, the separator is row 2 of text2.
    EXPECT_EQ(page.Texts("text2").at(2), "================");
    EXPECT_EQ(page.Texts("lblrp"), QStringList{"v/Lb cfb]z"});
    EXPECT_EQ(page.Texts("LblAcName"), QStringList{"Shree Traders"});
    EXPECT_EQ(page.Texts("LblAddress"), QStringList{"Butwal, kfgM 301"});
    EXPECT_EQ(page.Texts("LblPONo"), QStringList{"00007"});
    // The headings and signatures are fixed captions, checked in their order 1 to 6.
    QStringList headings;
    for (int i = 1; i <= 6; ++i)
        headings << page.Texts(QString("Heading%1").arg(i));
    EXPECT_EQ(headings, QStringList({"l;=g+=", ";fdfgsf] ljj/)f", "ljj/)f -s]xL eP_", "kl/df)f",
                                     "OsfO{", "s}lkmot"}));
    QStringList signatures;
    for (int i = 1; i <= 6; ++i)
        signatures << page.Texts(QString("Sign%1").arg(i));
    EXPECT_EQ(signatures, QStringList({";+of]hsM", ";b:oM", ";b:oM", "k]z ug{]M", ";b/ ug{]M",
                                       "sfof{no k|d\"vM"}));
    EXPECT_EQ(page.Texts("Dots1"), QStringList{"==========================="});
    EXPECT_EQ(page.Texts("Label6"), QStringList{"v/Lb OsfO{ ;ldlt"});
}
