// The two voucher page layouts. Positions and sizes in twips; texts in the Nepali display font
// unless an item sets another.
#include "vouchers/VoucherPrintLayout.h"

#include "layout/FormItems.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"

namespace {

// The full width of every centred label and rule, and the last column border.
constexpr int kPageWidth = 10695;

// The column borders of the line table: serial, particulars, ledger folio, debit, credit.
constexpr int kBorders[] = {0, 630, 5880, 7050, 8925, kPageWidth};

// Puts a box in the Latin script instead of the display font; used for the voucher number and the
// user.
LayoutItem Arial(LayoutItem item)
{
    return InScript(std::move(item), TextScript::Latin);
}

void AddPageHeader(ReportLayout& layout, VoucherLayoutKind kind)
{
    // The band is 3096 high, so Line2 at 3090 is its bottom edge.
    LayoutBand& band = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 3096);
    auto& items = band.Items;
    // Only the logo differs between the kinds: Olvenor puts it at 135, 567 and sizes it 1695 by
    // 1320; the default puts it at 135, 135 and sizes it 1785 by 1440.
    if (kind == VoucherLayoutKind::Olvenor)
        items.push_back(LayoutItem::MakePicture("Image1", 135, 567, 1695, 1320));
    else
        items.push_back(LayoutItem::MakePicture("Image1", 135, 135, 1785, 1440));
    items.push_back(
        FormLabel("lblcomname", {}, 0, 100, kPageWidth, 450, LayoutAlign::Centre, 18, true));
    items.push_back(FormLabel("lblcomm", {}, 0, 570, kPageWidth, 320, LayoutAlign::Centre, 12));
    // The office's telephone, typed in a Latin box.
    items.push_back(
        InScript(FormLabel("lblfund", {}, 0, 900, kPageWidth, 320, LayoutAlign::Centre, 12),
                 TextScript::Latin));
    items.push_back(
        FormLabel("lblrp", "hg{n ef}r/", 0, 1240, kPageWidth, 450, LayoutAlign::Centre, 18, true));
    // Two title pictures at one place: one is hidden, the other shown.
    items.push_back(LayoutItem::MakePicture("ImgBank", 3848, 1720, 3000, 480));
    items.push_back(LayoutItem::MakePicture("ImgVoucher", 3848, 1720, 3000, 480));

    items.push_back(FormLabel("Label1", "ef}r/ g+=", 7700, 1760, 1100, 300));
    items.push_back(
        Arial(FormLabel("lblvno", {}, 8800, 1730, 1895, 330, LayoutAlign::Left, 12, true)));
    items.push_back(FormLabel("Label2", "ldltM", 7700, 2110, 1100, 300));
    items.push_back(FormLabel("lbldate", {}, 8800, 2110, 1895, 300));
    items.push_back(FormLabel("LblPaidTo", ">L ", 0, 2110, 7500, 300));

    // The column headings, framed by rules.
    items.push_back(FormRule("Line1", 0, 2520, kPageWidth));
    // Each heading spans one column between two borders: 630, 5250, 1170, 1875 and 1770 wide,
    // which is, for example, 5880 - 630 for the particulars.
    items.push_back(FormLabel("Label3", "qm=;+=", 0, 2620, 630, 380, LayoutAlign::Centre));
    items.push_back(FormLabel("Label4", "ljj/)f", 630, 2620, 5250, 380, LayoutAlign::Centre));
    items.push_back(FormLabel("Label5", "vf=kf=g+=", 5880, 2620, 1170, 380, LayoutAlign::Centre));
    items.push_back(FormLabel("Label6", "*]lj^ ?=", 7050, 2620, 1875, 380, LayoutAlign::Centre));
    items.push_back(FormLabel("Label7", "qm]l*^ ?=", 8925, 2620, 1770, 380, LayoutAlign::Centre));
    items.push_back(FormRule("Line2", 0, 3090, kPageWidth));
    // Six vertical rules, one at each border, run from y 2520 down 570 to 3090, joining Line1 and
    // Line2.
    int n = 0;
    for (int x : kBorders)
        items.push_back(LayoutItem::MakeLine(QString("HeadRule%1").arg(++n), x, 2520, 0, 570));
}

void AddDetail(ReportLayout& layout)
{
    // The row rules are as tall as the band (330), so the rules of one row meet those of the next.
    LayoutBand& band = layout.AddBand(LayoutBandKind::Detail, "Detail", 330);
    auto& items = band.Items;
    items.push_back(
        LayoutItem::MakeField("text1", "sn", 0, 30, 570, 270, "000", LayoutAlign::Centre));
    // The sub-ledger code stands in the ledger-folio column. The account with its narration
    // wraps onto more lines and the row grows with it; the narration, already in brackets
    // behind the account, has no column of its own.
    items.push_back(LayoutItem::MakeField("Text2", "lcode", kBorders[2] + 60, 30,
                                          kBorders[3] - kBorders[2] - 120, 270, "000",
                                          LayoutAlign::Centre));
    // The account box starts at x 690 and is 5145 wide, ending at 5835 inside the particulars
    // column (630 to 5880); CanGrow lets the row get taller for wrapped text.
    LayoutItem account = LayoutItem::MakeField("text3", "acname", 690, 30, 5145, 270);
    account.CanGrow = true;
    items.push_back(account);
    // It is hidden but kept, so the six detail boxes still bind to kVoucherPrintFields in order.
    LayoutItem narration = LayoutItem::MakeField("Text4", "Particular", 6240, 30, 207, 270);
    narration.Visible = false;
    items.push_back(narration);
    // The debit box, at 7110 plus 1770, ends at 8880 inside 7050 to 8925; the credit box, at 8970
    // plus 1650, ends at 10620 inside 8925 to 10695.
    items.push_back(LayoutItem::MakeField("text5", "Debit", 7110, 30, 1770, 270, "#,##0.00",
                                          LayoutAlign::Right));
    items.push_back(LayoutItem::MakeField("text6", "Credit", 8970, 30, 1650, 270, "#,##0.00",
                                          LayoutAlign::Right));
    int n = 0;
    for (int x : kBorders)
        items.push_back(LayoutItem::MakeLine(QString("RowRule%1").arg(++n), x, 0, 0, 330));
}

void AddReportFooter(ReportLayout& layout, VoucherLayoutKind kind)
{
    LayoutBand& band = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 5604);
    auto& items = band.Items;
    items.push_back(FormRule("Line3", 0, 0, kPageWidth));
    items.push_back(FormLabel("Label8", "r]s g+=M", 0, 60, 900, 300));
    items.push_back(FormLabel("LblCheque", {}, 900, 60, 4900, 300));
    items.push_back(
        FormLabel("Label9", "hDdf", 5880, 60, 1170, 300, LayoutAlign::Centre, 9.75, true));
    // The totals sit at the same x and width as the detail amounts, so each lines up under its
    // column.
    items.push_back(FormLabel("lbldebit", {}, 7110, 60, 1770, 300, LayoutAlign::Right, 9.75, true));
    items.push_back(
        FormLabel("lblcredit", {}, 8970, 60, 1650, 300, LayoutAlign::Right, 9.75, true));
    items.push_back(FormRule("Line4", 0, 420, kPageWidth));

    // Narration at the left, the credit total in words at the right, each a box of lines.
    items.push_back(FormLabel("Label10", "ljj/)FM", 0, 520, 1400, 300));
    LayoutItem remarks = FormLabel("lblremarks", {}, 0, 840, 5200, 900);
    remarks.CanGrow = true;
    items.push_back(remarks);
    items.push_back(FormLabel("Label11", "cIf]/]kLM", 5500, 520, 1600, 300));
    // Both text boxes can grow, so a long narration or total in words pushes down what follows.
    LayoutItem words = FormLabel("lblinwords", {}, 5500, 840, 5195, 900);
    words.CanGrow = true;
    items.push_back(words);

    items.push_back(Arial(FormLabel("LblUser", "User", 0, 1900, 6000, 280)));

    // Four signatures, each caption under its rule.
    const QString accounts = kind == VoucherLayoutKind::Olvenor ? "n]vfkfn" : "n]vf clws[t";
    const QString captions[] = {"tof/ ug]{", "r]s ug]{", accounts, ":jLs[t ug]{"};
    AddRuledSignatures(items, {captions[0], captions[1], captions[2], captions[3]}, 3300,
                       kPageWidth, 2200);

    // The rule is 4200 wide, the same as the label under it.
    items.push_back(FormRule("Line5", 0, 4950, 4200));
    items.push_back(FormLabel("Label12", QString::fromUtf8("a\"lemlng]sf] gfd\u00F7;xL\u00F7%fk"),
                              0, 5010, 4200, 300));
}

} // namespace

VoucherLayoutKind VoucherLayoutFor(const QString& officeName)
{
    // Only the first eight characters are compared, with letter case; a name shorter than eight,
    // such as "Olvenor", gets the default layout.
    return officeName.left(8) == QStringLiteral("Olvenorx") ? VoucherLayoutKind::Olvenor
                                                            : VoucherLayoutKind::Pelq;
}

ReportLayout VoucherPrintLayout(VoucherLayoutKind kind)
{
    // The kind picks the layout's name; both kinds share one caption.
    ReportLayout layout(kind == VoucherLayoutKind::Olvenor ? kVoucherLayoutOlvenor
                                                           : kVoucherLayoutPelq,
                        kVoucherPrintCaption);
    layout.MarginLeft = 500;
    layout.MarginRight = 300;
    layout.MarginTop = 500;
    layout.MarginBottom = 300;
    layout.Recipe.Header = HeaderLabels::NameAddressPhone;
    layout.Recipe.Logo = LogoTest::AnyCase;
    layout.Recipe.Page = PageKind::PortraitA4;
    layout.Recipe.HideMainMenus = true;
    layout.Recipe.OpenMaximised = false;

    // The bands are added header first, then detail, then footer.
    AddPageHeader(layout, kind);
    AddDetail(layout);
    AddReportFooter(layout, kind);
    return layout;
}
