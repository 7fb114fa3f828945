// The voucher print without books: the detail rows and their blank rows, the marks and totals,
// the two layouts and the rule that picks one.
#include "vouchers/VoucherPrintLayout.h"
#include "vouchers/VoucherPrintout.h"

#include "layout/LayoutPager.h"

#include <gtest/gtest.h>

namespace {

// Builds a print line with only the fields the row builder reads. The default Particular "==="
// counts as no narration: the Fees line in the next test prints with no bracketed part behind its
// name.
VoucherPrintLine Line(int subCode, const QString& name, Money debit, Money credit,
                      const QString& particular = "===")
{
    VoucherPrintLine line;
    line.SubCode = subCode;
    line.Name = name;
    line.Debit = debit;
    line.Credit = credit;
    line.Particular = particular;
    return line;
}

// Whole rupees to Money through paisa, so Rs(1) is 100 paisa.
Money Rs(std::int64_t rupees)
{
    return Money::FromPaisa(rupees * 100);
}

} // namespace

// The record set is padded with blank rows up to 17, and at or above 17 lines it gets exactly one
// blank row: 1 line gives 17 rows (16 blank), 16 gives 17 (1 blank), 17 gives 18, and 20 gives 21.
TEST(VoucherPrintRows, BlankRowsFillTheTableAndOneAlwaysFollows)
{
    const struct {
        int Lines;
        int Rows;
    } cases[] = {{1, 17}, {2, 17}, {15, 17}, {16, 17}, {17, 18}, {20, 21}};
    for (const auto& c : cases) {
        // Every line is the same one-rupee debit, since only the row count and the blank rows are
        // checked.
        std::vector<VoucherPrintLine> lines(size_t(c.Lines), Line(5, "Cash", Rs(1), Money()));
        const ReportRecordSet rs = BuildVoucherPrintRows(lines).Records;
        ASSERT_EQ(rs.RowCount(), c.Rows) << c.Lines;
        // The record holds the serial as a plain number, "1" and not "001"; the zero padding comes
        // from the "000" mask in the layout.
        EXPECT_EQ(rs.Value(c.Lines - 1, "sn"), QString::number(c.Lines));
        // Blank rows hold a single space in sn, acname, Debit and Credit but an empty string in
        // lcode and Particular, and both forms are pinned.
        for (int r = c.Lines; r < c.Rows; ++r) {
            EXPECT_EQ(rs.Value(r, "sn"), " ");
            EXPECT_EQ(rs.Value(r, "lcode"), "");
            EXPECT_EQ(rs.Value(r, "acname"), " ");
            EXPECT_EQ(rs.Value(r, "Particular"), "");
            EXPECT_EQ(rs.Value(r, "Debit"), " ");
            EXPECT_EQ(rs.Value(r, "Credit"), " ");
        }
    }
}

TEST(VoucherPrintRows, DebitAndCreditLinesAndTheirTotals)
{
    // Amounts are in paisa: 123450 is 1234.50 and 123445 is 1234.45.
    const VoucherPrintRows rows = BuildVoucherPrintRows({
        Line(5, "Cash", Money::FromPaisa(123450), Money(), "May"),
        Line(9, "Fees", Money(), Money::FromPaisa(123445)),
        Line(9, "Round", Money(), Money()), // neither side: a credit line of 0
        Line(9, "Odd", Money::FromPaisa(5), Money::FromPaisa(5)),
    });
    const ReportRecordSet& rs = rows.Records;
    EXPECT_EQ(rs.Fields(), kVoucherPrintFields);
    // The narration is placed behind the account name in acname and is also kept on its own in
    // Particular.
    EXPECT_EQ(rs.Value(0, "acname"), "*]= Cash -May_");
    EXPECT_EQ(rs.Value(0, "Particular"), "May");
    EXPECT_EQ(rs.Value(0, "lcode"), "5");
    EXPECT_EQ(rs.Value(0, "Debit"), "1234.50");
    EXPECT_EQ(rs.Value(0, "Credit"), "");
    // Credit lines carry a different prefix from debit lines, indented by two spaces.
    EXPECT_EQ(rs.Value(1, "acname"), "  qm]= Fees"); // no narration, no brackets
    EXPECT_EQ(rs.Value(1, "Debit"), "");
    EXPECT_EQ(rs.Value(1, "Credit"), "1234.45");
    // With neither side set, the line is treated as a credit, so Credit shows "0.00" and Debit
    // stays empty.
    EXPECT_EQ(rs.Value(2, "acname"), "  qm]= Round");
    EXPECT_EQ(rs.Value(2, "Debit"), "");
    EXPECT_EQ(rs.Value(2, "Credit"), "0.00");
    // A line with both sides counts by its debit only.
    EXPECT_EQ(rs.Value(3, "Debit"), "0.05");
    EXPECT_EQ(rs.Value(3, "Credit"), "");
    // Totals follow the side each line printed on: TotalDr is 123450 + 5 = 123455 because the Odd
    // line counts by its debit, and TotalCr is 123445 + 0 = 123445 with Odd's credit dropped.
    EXPECT_EQ(rows.TotalDr, Money::FromPaisa(123455));
    EXPECT_EQ(rows.TotalCr, Money::FromPaisa(123445));
}

TEST(VoucherPrintLayout, TheTwoLayoutsDifferInTheLogoAndTheThirdSignature)
{
    // The cases show a case-sensitive match on a leading "Olvenorx": "OlvenorX" and the shorter
    // "Olvenor" fall back to the Pelq kind.
    EXPECT_EQ(VoucherLayoutFor("Olvenorx Co-op"), VoucherLayoutKind::Olvenor);
    EXPECT_EQ(VoucherLayoutFor("Olvenorx"), VoucherLayoutKind::Olvenor);
    EXPECT_EQ(VoucherLayoutFor("OlvenorX Co-op"), VoucherLayoutKind::Pelq);
    EXPECT_EQ(VoucherLayoutFor("Olvenor"), VoucherLayoutKind::Pelq);

    const ReportLayout pelq = VoucherPrintLayout(VoucherLayoutKind::Pelq);
    const ReportLayout olvenor = VoucherPrintLayout(VoucherLayoutKind::Olvenor);
    // The shared checks run over both layouts through a list of pointers, so each difference
    // between them is checked only after the loop.
    for (const ReportLayout* layout : {&pelq, &olvenor}) {
        EXPECT_EQ(layout->Caption, "Voucher_Print");
        EXPECT_EQ(layout->MarginLeft, 500);
        EXPECT_EQ(layout->MarginRight, 300);
        EXPECT_EQ(layout->MarginTop, 500);
        EXPECT_EQ(layout->MarginBottom, 300);
        const LayoutRecipe& recipe = layout->Recipe;
        EXPECT_EQ(recipe.Header, HeaderLabels::NameAddressPhone);
        EXPECT_EQ(recipe.Logo, LogoTest::AnyCase);
        EXPECT_EQ(recipe.Page, PageKind::PortraitA4);
        // The recipe sets no margins of its own; the margins checked are those on the layout.
        EXPECT_FALSE(recipe.MarginLeft || recipe.MarginRight || recipe.MarginTop ||
                     recipe.MarginBottom);
        EXPECT_TRUE(recipe.HideMainMenus);
        EXPECT_FALSE(recipe.OpenMaximised);
        EXPECT_EQ(layout->Band(LayoutBandKind::PageHeader)->Height, 3096);
        EXPECT_EQ(layout->Band(LayoutBandKind::Detail)->Height, 330);
        EXPECT_EQ(layout->Band(LayoutBandKind::ReportFooter)->Height, 5604);

        // The detail boxes: field, left, width, mask, shown. The sub-ledger code stands in
        // the ledger-folio column; the narration prints only in brackets behind the account.
        const struct {
            const char* Box;
            const char* Field;
            int Left, Width;
            const char* Format;
            // Visible defaults to true, so only the hidden Particular box has to spell it out.
            bool Visible = true;
        } boxes[] = {
            {"text1", "sn", 0, 570, "000"},
            {"Text2", "lcode", 5940, 1050, "000"},
            {"text3", "acname", 690, 5145, ""},
            {"Text4", "Particular", 6240, 207, "", false},
            {"text5", "Debit", 7110, 1770, "#,##0.00"},
            {"text6", "Credit", 8970, 1650, "#,##0.00"},
        };
        for (const auto& b : boxes) {
            const LayoutItem* item = layout->FindItem(b.Box);
            // ASSERT ends the test on a missing box, so the item is never dereferenced while null.
            ASSERT_NE(item, nullptr) << b.Box;
            EXPECT_EQ(item->Name, b.Box);
            EXPECT_EQ(item->DataField, b.Field);
            EXPECT_EQ(item->Left, b.Left);
            EXPECT_EQ(item->Width, b.Width);
            EXPECT_EQ(item->Format, b.Format);
            EXPECT_EQ(item->Visible, b.Visible) << b.Box;
        }
        const LayoutItem* vno = layout->FindItem("lblvno");
        EXPECT_EQ(vno->Font.Family, "Arial");
        EXPECT_TRUE(vno->Font.Bold);
        EXPECT_EQ(vno->Font.PointSize, 12);
        EXPECT_EQ(layout->FindItem("LblUser")->Font.Family, "Arial");
        // The office name uses the legacy font at 18 points, while the voucher number and the user
        // line use Arial.
        EXPECT_EQ(layout->FindItem("lblcomname")->Font.Family, LegacyFontName);
        EXPECT_EQ(layout->FindItem("lblcomname")->Font.PointSize, 18);
        // These label texts are compared exactly as stored.
        EXPECT_EQ(layout->FindItem("LblPaidTo")->Text, ">L ");
        EXPECT_EQ(layout->FindItem("lblrp")->Text, "hg{n ef}r/");
        // Both title pictures have their place and no picture.
        EXPECT_TRUE(layout->FindItem("ImgBank")->Picture.isNull());
        EXPECT_TRUE(layout->FindItem("ImgVoucher")->Picture.isNull());
    }
    EXPECT_EQ(pelq.Name, kVoucherLayoutPelq);
    EXPECT_EQ(olvenor.Name, kVoucherLayoutOlvenor);
    // The logo differs in place and size: at (135, 135) and 1785 by 1440 in Pelq, lower at top 567
    // and 1695 by 1320 in Olvenor.
    const LayoutItem* logo = pelq.FindItem("Image1");
    EXPECT_EQ(QRect(logo->Left, logo->Top, logo->Width, logo->Height), QRect(135, 135, 1785, 1440));
    logo = olvenor.FindItem("Image1");
    EXPECT_EQ(QRect(logo->Left, logo->Top, logo->Width, logo->Height), QRect(135, 567, 1695, 1320));
    // The third signature text is the other difference between the two layouts.
    EXPECT_EQ(pelq.FindItem("Sign3")->Text, "n]vf clws[t");
    EXPECT_EQ(olvenor.FindItem("Sign3")->Text, "n]vfkfn");
}
