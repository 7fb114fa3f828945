// The inventory voucher and goods-receipt prints without the books: their rows (print order,
// quantities by type, separator and padding), the titles, and the forms' placed items.
#include "inventory/InventoryPrintLayouts.h"
#include "inventory/InventoryVoucherPrint.h"

#include "layout/LayoutPager.h"
#include "layout/PagedReport.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Builds VoucherPrintLine values in memory and checks the rows that InventoryVoucherPrintRows and
// GoodsReceiptPrintRows make, the titles by type, and the layouts once PageReport places the rows
// on a page. Line gives each line code 1500 + its index, the name Item n, unit Bag, rate 12.5 and
// the chosen amounts and quantities; DebitLines makes equal debit lines. Row reads a record's
// values in field order, and TextsOf gathers the placed texts of numbered items such as Heading1
// to Heading8.
VoucherPrintLine Line(int indexRec, double debit, double credit, double in = 0, double out = 0)
{
    VoucherPrintLine line;
    line.IndexRec = indexRec;
    line.Code = 1500 + indexRec;
    line.Name = QString("Item %1").arg(indexRec);
    line.Unit = "Bag";
    line.QtyIn = in;
    line.QtyOut = out;
    line.Rate = 12.5;
    line.Debit = Money::FromRupeesChecked(debit);
    line.Credit = Money::FromRupeesChecked(credit);
    return line;
}

// Every line is debited 25 with 2 in, so print order keeps line order.
std::vector<VoucherPrintLine> DebitLines(int count)
{
    std::vector<VoucherPrintLine> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(Line(i, 25, 0, 2));
    return lines;
}

QStringList Row(const ReportRecordSet& rs, int row)
{
    QStringList values;
    // Values follow the order of Fields(), so rows compare as whole lists.
    for (const QString& field : rs.Fields())
        values << rs.Value(row, field);
    return values;
}

QStringList TextsOf(const PlacedPage& page, const QString& prefix, int count)
{
    QStringList texts;
    // Each item may place several texts; all of them are appended in item order.
    for (int i = 1; i <= count; ++i)
        texts << page.Texts(prefix + QString::number(i));
    return texts;
}

// Purchase-only items that the voucher layout hides.
const char* const kPurchaseFields[] = {"LblAdeshNo", "TxtAdeshNo",  "LblBillNo",
                                       "TxtBillNo",  "LblBillDate", "TxtBilldate"};

} // namespace

TEST(InventoryVoucherPrint, DebitsFirstAndEqualDebitsInLineOrder)
{
    const std::vector<VoucherPrintLine> ordered = InVoucherPrintOrder(
        {Line(1, 0, 900), Line(2, 300, 0), Line(3, 500, 0), Line(4, 300, 0), Line(5, 0, 100)});
    std::vector<int> order;
    for (const VoucherPrintLine& line : ordered)
        order.push_back(line.IndexRec);
    // Debits first, largest first (500 before the two 300s), the equal debits 2 and 4 in line
    // order, then the credits, 1 before 5.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1, 5}));
}

TEST(InventoryVoucherPrint, RowsMarksAmountsAndTotals)
{
    const InventoryPrintRows rows = InventoryVoucherPrintRows(
        {Line(1, 1234.5, 0, 2.5), Line(2, 0, 1234.5, 0, 2.5)}, "Purchase");
    const ReportRecordSet& rs = rows.Records;
    EXPECT_EQ(rs.Fields(), kInventoryVoucherPrintFields);
    // Serial, code, name with its marker, quantity, rate, unit, debit to two decimals and an empty
    // credit.
    EXPECT_EQ(Row(rs, 0),
              QStringList({"1", "1501", "Item 1 *]=", "2.5", "12.5", "Bag", "1234.50", ""}));
    // A purchase prints the quantity in, also where it is 0.
    EXPECT_EQ(Row(rs, 1),
              QStringList({"2", "1502", "Item 2 qm]=", "0", "12.5", "Bag", "", "1234.50"}));
    // Both totals are 1234.50 rupees, 123450 paisa.
    EXPECT_EQ(rows.TotalDr, Money::FromPaisa(123450));
    EXPECT_EQ(rows.TotalCr, Money::FromPaisa(123450));
}

TEST(InventoryVoucherPrint, QuantityColumnFollowsTheLoadedType)
{
    // A line with no quantity in prints its quantity out unless the voucher is a purchase or a
    // sales return; a line with a quantity in always prints it.
    const struct {
        QString Type;
        QString OutLine;
        QString InLine;
    } cases[] = {
        {"Purchase", "0", "3"},        {"Sales Return", "0", "3"},  {"Sales", "5", "3"},
        {"Purchase Return", "5", "3"}, {"Stock Journal", "5", "3"}, {"", "5", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type.toStdString());
        const InventoryPrintRows rows =
            InventoryVoucherPrintRows({Line(1, 0, 10, 0, 5), Line(2, 10, 0, 3, 7)}, c.Type);
        EXPECT_EQ(rows.Records.Value(0, "qty"), c.OutLine);
        EXPECT_EQ(rows.Records.Value(1, "qty"), c.InLine);
    }
}

TEST(InventoryVoucherPrint, SeparatorAndPaddingRows)
{
    const QStringList empty(8);
    // The separator has dots under debit and credit only.
    const QStringList separator = {"", "", "", "", "", "", ".............", "............."};
    // Rows are padded up to 20: 3 lines give 3 + separator + 16 blanks, and 0 lines give the
    // separator and 19 blanks. From 20 lines up there is no padding: 20 lines give 21 rows.
    for (const auto& [lines, rowCount] :
         {std::pair{3, 20}, {0, 20}, {19, 20}, {20, 21}, {25, 26}}) {
        SCOPED_TRACE(lines);
        const ReportRecordSet rs = InventoryVoucherPrintRows(DebitLines(lines), "Sales").Records;
        ASSERT_EQ(rs.RowCount(), rowCount);
        if (lines > 0) {
            EXPECT_EQ(rs.Value(lines - 1, "SN"), QString::number(lines));
        }
        EXPECT_EQ(Row(rs, lines), separator);
        for (int i = lines + 1; i < rowCount; ++i)
            EXPECT_EQ(Row(rs, i), empty);
    }
}

TEST(GoodsReceiptPrint, DebitLinesInLineOrderThenSeparatorAndPadding)
{
    // Two goods and the supplier's credit: two rows, the separator and 21 blank rows.
    const InventoryPrintRows rows = GoodsReceiptPrintRows(
        {Line(1, 0, 800), Line(2, 300, 0, 6), Line(3, 500, 0, 4), Line(4, 0, 0, 1)});
    const ReportRecordSet& rs = rows.Records;
    EXPECT_EQ(rs.Fields(), kGoodsReceiptPrintFields);
    ASSERT_EQ(rs.RowCount(), 24);
    EXPECT_EQ(Row(rs, 0), QStringList({"1", "Item 2", "6", "Bag", "12.5", "300.00"}));
    EXPECT_EQ(Row(rs, 1), QStringList({"2", "Item 3", "4", "Bag", "12.5", "500.00"}));
    EXPECT_EQ(Row(rs, 2), QStringList({" ", " ", " ", " ", " ", "================"}));
    for (int i = 3; i < 24; ++i)
        EXPECT_EQ(Row(rs, i), QStringList(6, " "));
    // The total is the debits, 300 + 500.
    EXPECT_EQ(rows.TotalDr, Money::FromPaisa(80000));

    // Padding reaches 24 rows; 24 lines give 25, with the separator right after the last line.
    for (const auto& [lines, rowCount] : {std::pair{0, 24}, {23, 24}, {24, 25}}) {
        SCOPED_TRACE(lines);
        const ReportRecordSet padded = GoodsReceiptPrintRows(DebitLines(lines)).Records;
        ASSERT_EQ(padded.RowCount(), rowCount);
        EXPECT_EQ(padded.Value(lines, "Amount"), "================");
    }
}

TEST(InventoryVoucherPrint, TitlesByLoadedType)
{
    const struct {
        QString Type;
        QString Title;
    } cases[] = {
        {"Purchase", " lhG;L cfDbfgL"},
        {"Sales", QString::fromUtf8(" lhG;L lgsf;L ;\u00DArL")},
        {"Sales Return", "ljlqm lkmtf{"},
        {"Purchase Return", "v/Lb lkmtf{"},
        {"Stock Journal", ":^s hg{n"},
        {"Journal-A", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InventoryVoucherTitle(c.Type), c.Title) << c.Type.toStdString();
    EXPECT_EQ(kVoucherTitleEnd, " ef}r/");
}

TEST(InventoryVoucherPrint, LayoutAndPlacedItems)
{
    ReportLayout layout = InventoryVoucherLayout();
    EXPECT_EQ(layout.Name, "VchPrint_Item");
    EXPECT_EQ(layout.Caption, "Voucher_Print_Item");
    EXPECT_EQ(layout.Recipe.Header, HeaderLabels::NameAddress);
    EXPECT_EQ(layout.Recipe.Logo, LogoTest::AnyCase);
    EXPECT_EQ(layout.Recipe.Page, PageKind::PortraitA4);
    EXPECT_EQ(
        std::tuple(layout.MarginLeft, layout.MarginRight, layout.MarginTop, layout.MarginBottom),
        std::tuple(200, 10, 800, 800));
    EXPECT_EQ(layout.Band(LayoutBandKind::PageHeader)->Height, 2460);
    EXPECT_EQ(layout.Band(LayoutBandKind::Detail)->Height, 350);
    EXPECT_EQ(layout.Band(LayoutBandKind::ReportFooter)->Height, 4029);
    const char* boxes[] = {"text1", "Text2", "text3", "Text4", "Text5", "Text6", "text7", "text8"};
    // The eight boxes are bound to the print fields in field order.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(layout.FindItem(boxes[i])->DataField, kInventoryVoucherPrintFields[i]);
    // Left to right: serial, code, account, unit, quantity, rate, debit, credit.
    const char* leftToRight[] = {"text1", "Text2", "text3", "Text6",
                                 "Text4", "Text5", "text7", "text8"};
    // On the page, unit comes before quantity, although the field order puts quantity first.
    for (int i = 1; i < 8; ++i)
        EXPECT_LT(layout.FindItem(leftToRight[i - 1])->Left, layout.FindItem(leftToRight[i])->Left);
    for (const char* name : kPurchaseFields)
        EXPECT_FALSE(layout.FindItem(name)->Visible) << name;

    // The window sets the title caption, with the end text, before paging.
    layout.SetCaption("lblrp", InventoryVoucherTitle("Purchase") + kVoucherTitleEnd);
    std::vector<VoucherPrintLine> lines = {Line(1, 1234.5, 0, 2), Line(2, 0, 1234.5, 0, 2)};
    const PagedReport report =
        PageReport(layout, InventoryVoucherPrintRows(lines, "Purchase").Records);
    ASSERT_EQ(report.PageCount(), 1);
    const PlacedPage& page = report.Pages[0];
    EXPECT_EQ(page.Texts("lblrp"), QStringList{" lhG;L cfDbfgL ef}r/"});
    // The serial prints as three digits; the separator row has no serial.
    EXPECT_EQ(page.Texts("text1").mid(0, 3), QStringList({"001", "002", ""}));
    EXPECT_EQ(page.Texts("Text2").mid(0, 2), QStringList({"1501", "1502"}));
    EXPECT_EQ(page.Texts("Text5").at(0), "12.50");
    // Amounts print with thousands grouping; the credit line leaves the debit blank and the third
    // row is the separator.
    EXPECT_EQ(page.Texts("text7").mid(0, 3), QStringList({"1,234.50", "", "............."}));
    EXPECT_EQ(page.Texts("text8").mid(1, 2), QStringList({"1,234.50", "............."}));
    // Two lines, the separator and padding fill 20 rows.
    EXPECT_EQ(page.Texts("text3").size(), 20);
    // A hidden item places no text.
    EXPECT_TRUE(page.Texts("TxtBillNo").isEmpty()); // hidden
    EXPECT_EQ(TextsOf(page, "Heading", 8), QStringList({"l;=g+=", "sf]*", "ljj/)f", "OsfO{",
                                                        "kl/df)f", "b/", "*]= /sd", "qm]= /sd"}));
    EXPECT_EQ(QStringList({page.Texts("Label1").at(0), page.Texts("Label2").at(0),
                           page.Texts("Label3").at(0), page.Texts("Label4").at(0),
                           page.Texts("Label5").at(0), page.Texts("Label6").at(0)}),
              QStringList({"ef}r/ g+=", "ldlt", "hDdf", "s}lkmot", "cIf]/]kL", "r]s g+="}));
    EXPECT_EQ(TextsOf(page, "Sign", 3),
              QStringList({"cfDbfgL af+Wg]", "sfof{no k|d'v", ";b/ ug{]"}));
    EXPECT_EQ(layout.FindItem("LblAdeshNo")->Text, "v/Lb cfb]]z g+=");
    EXPECT_EQ(layout.FindItem("LblBillNo")->Text, "lan g+=");
    EXPECT_EQ(layout.FindItem("LblBillDate")->Text, "lan ldlt");
    EXPECT_EQ(layout.FindItem("lblvno")->Font.Family, "Arial");
    EXPECT_EQ(layout.FindItem("Text4")->Font.Family, "Arial Narrow");
    EXPECT_EQ(layout.FindItem("text3")->Font.Family, LegacyFontName);
}

TEST(GoodsReceiptPrint, LayoutAndPlacedItems)
{
    ReportLayout layout = GoodsReceiptLayout();
    EXPECT_EQ(layout.Name, "VchDakhila");
    EXPECT_EQ(layout.Caption, "Voucher_Print_Item");
    EXPECT_EQ(layout.Recipe.Header, HeaderLabels::NameAddress);
    EXPECT_EQ(layout.Recipe.MarginLeft, 600);
    EXPECT_EQ(layout.Recipe.MarginRight, 10);
    EXPECT_EQ(std::tuple(layout.MarginTop, layout.MarginBottom), std::tuple(800, 800));
    EXPECT_EQ(layout.Band(LayoutBandKind::PageHeader)->Height, 3006);
    EXPECT_EQ(layout.Band(LayoutBandKind::Detail)->Height, 303);
    EXPECT_EQ(layout.Band(LayoutBandKind::ReportFooter)->Height, 3453);
    const char* boxes[] = {"text1", "text2", "Text3", "Text4", "Text5", "text6"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(layout.FindItem(boxes[i])->DataField, kGoodsReceiptPrintFields[i]);
        if (i > 0) {
            EXPECT_LT(layout.FindItem(boxes[i - 1])->Left, layout.FindItem(boxes[i])->Left);
        }
    }

    const PagedReport report =
        PageReport(layout, GoodsReceiptPrintRows({Line(1, 0, 500), Line(2, 500, 0, 4)}).Records);
    ASSERT_EQ(report.PageCount(), 1);
    const PlacedPage& page = report.Pages[0];
    // Only the single debit line prints, so one serial and 23 rows of a space.
    QStringList sn(24, " ");
    sn[0] = "001";
    EXPECT_EQ(page.Texts("text1"), sn);
    // The amount, then the separator, then padding spaces.
    EXPECT_EQ(page.Texts("text6").mid(0, 3), QStringList({"500.00", "================", " "}));
    EXPECT_EQ(page.Texts("Text5").at(0), "12.50");
    EXPECT_EQ(page.Texts("lblrp"), QStringList{"lhG;L cfDbfgL ef}r/"});
    EXPECT_EQ(TextsOf(page, "Heading", 6),
              QStringList({"l;=g+=", "ljj/)f", "k|fKt kl/df)f", "OsfO{", "b/", "/sd ?="}));
    EXPECT_EQ(TextsOf(page, "Label", 7),
              QStringList({"kmd{sf] gfdM", "v/Lb cfb]z g+=M", "bflvnf ldltM", "bflvnf g+=M",
                           "lan g+= / ldltM", "s'n hDdf", "s}lkmot"}));
    EXPECT_EQ(page.Texts("lblcheque"),
              QStringList{"dfly pNn]lvt ;fdfgx? lgodfg\";f/ cfDbfgL af+lwPsf] % ."});
    EXPECT_EQ(TextsOf(page, "Sign", 4),
              QStringList({"cfDbfgL afWg]sf] ;lxM", "lhG;L k|d\"vsf] ;lxM", ";b/ ug{]sf] ;lxM",
                           "sfof{no k|d\"vsf] ;lxM"}));
    EXPECT_EQ(TextsOf(page, "Dots", 4), QStringList(4, "==========================="));
}
