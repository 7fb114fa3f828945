// The inventory voucher and goods-receipt forms. Positions and sizes in twips; texts in the
// Nepali display font unless an item sets another.
#include "inventory/InventoryPrintLayouts.h"

#include "inventory/InventoryKinds.h"
#include "layout/FormItems.h"
#include "layout/LayoutBand.h"

#include <span>

namespace {

// The right edge of the voucher's last column, and the width of its full-width rules, title and
// heading labels.
constexpr int kVoucherWidth = 10665;
// The receipt's counterpart of kVoucherWidth, used the same way for its columns, rules and labels.
constexpr int kReceiptWidth = 11088;

// The voucher's columns: serial, code, particulars, unit, quantity, rate, debit, credit. The rate
// holds five digits before the decimals and the amounts seven.
constexpr int kVoucherBorders[] = {0, 600, 1300, 4600, 5500, 6500, 7600, 9130, kVoucherWidth};
// The receipt's columns: serial, particulars, quantity received, unit, rate, amount. The amount
// column is wide enough for the separator's sixteen signs in a Latin font without narrow faces.
constexpr int kReceiptBorders[] = {0, 700, 4600, 6200, 7200, 8300, kReceiptWidth};

// Takes the item by value and returns the copy with only its font family changed, so a label can
// be wrapped where it is pushed; the figure boxes and the totals use it.
LayoutItem Narrow(LayoutItem item)
{
    item.Font.Family = QStringLiteral("Arial Narrow");
    return item;
}

// The detail boxes: each field box sits between two borders, in the order given.
struct DetailBox {
    const char* Name;
    const char* Field;
    const char* Format;
    LayoutAlign Align;
    bool Number;        // printed in "Arial Narrow"
    // Initialisers that give five values leave this false.
    bool Wraps = false; // a long name goes on in more lines and the row grows with it
};

// Box i fills the gap from borders[i] to borders[i+1], inset 40 twips at each side and 20 at top
// and bottom, so there must be no more boxes than gaps. For example, the voucher's particulars (i
// = 2) start at 1300 + 40 = 1340 and are 4600 − 1300 − 80 = 3220 wide and 350 − 40 = 310 high.
void AddDetail(ReportLayout& layout, int height, std::span<const int> borders,
               std::span<const DetailBox> boxes)
{
    auto& items = layout.AddBand(LayoutBandKind::Detail, "Detail", height).Items;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const DetailBox& b = boxes[i];
        LayoutItem box =
            LayoutItem::MakeField(b.Name, b.Field, borders[i] + 40, 20,
                                  borders[i + 1] - borders[i] - 80, height - 40, b.Format, b.Align);
        box.CanGrow = b.Wraps;
        items.push_back(b.Number ? Narrow(box) : box);
    }
    // One vertical rule per border, each the full row height. They are named from RowRule1 because
    // n is raised before use, so the voucher's nine borders give RowRule1 to RowRule9.
    int n = 0;
    for (int x : borders)
        items.push_back(LayoutItem::MakeLine(QString("RowRule%1").arg(++n), x, 0, 0, height));
}

void AddPageFooter(ReportLayout& layout, int width)
{
    // The page footer holds only a rule across the full width at its top, which closes the row
    // rules at the foot of each page.
    layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 60)
        .Items.push_back(FormRule("LinePageEnd", 0, 0, width));
}

// Shared by both headers: the picture at the left, then two labels centred across the full width.
// Only the second label's point size differs: 12 on the voucher and 11.25 on the receipt.
void AddHeading(std::vector<LayoutItem>& items, int width, double addressPoints)
{
    items.push_back(LayoutItem::MakePicture("Image1", 135, 60, 1400, 1150));
    items.push_back(FormLabel("lblcomname", {}, 0, 60, width, 420, LayoutAlign::Centre, 18, true));
    items.push_back(
        FormLabel("lblcomm", {}, 0, 480, width, 300, LayoutAlign::Centre, addressPoints));
}

void AddVoucherHeader(ReportLayout& layout)
{
    // The band is 2460 high, so the column headings, placed at 1960 and 500 high, end exactly at
    // its bottom edge.
    auto& items = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 2460).Items;
    AddHeading(items, kVoucherWidth, 12);
    items.push_back(
        FormLabel("lblrp", {}, 0, 800, kVoucherWidth, 420, LayoutAlign::Centre, 18, true));
    // Starting at 3000 with width 10665 − 6000 = 4665, the rule ends at 7665 and sits centred
    // under the title.
    items.push_back(FormRule("LineTitle", 3000, 1240, kVoucherWidth - 6000));

    // The voucher number, its date and the purchase-order number at the right; the supplier's
    // bill at the left.
    constexpr int kRight = 7800;
    items.push_back(FormLabel("Label1", "ef}r/ g+=", kRight, 1290, 1200, 220));
    // Each value box starts where its 1200-wide caption ends and runs to the right edge: 7800 +
    // 1200 = 9000, so it is 10665 − 9000 = 1665 wide. Only the number is bold and in the Latin
    // family.
    LayoutItem vno = FormLabel("lblvno", {}, kRight + 1200, 1270, kVoucherWidth - kRight - 1200,
                               240, LayoutAlign::Left, 11.25, true);
    vno.Font.Family = PrintFamilyFor(TextScript::Latin);
    items.push_back(vno);
    items.push_back(FormLabel("Label2", "ldlt", kRight, 1510, 1200, 220));
    items.push_back(
        FormLabel("lbldate", {}, kRight + 1200, 1510, kVoucherWidth - kRight - 1200, 220));
    // This caption is 1400 wide, so its value box starts at 9200 and is 1465 wide.
    items.push_back(FormLabel("LblAdeshNo", "v/Lb cfb]]z g+=", kRight, 1730, 1400, 220));
    items.push_back(
        FormLabel("TxtAdeshNo", {}, kRight + 1400, 1730, kVoucherWidth - kRight - 1400, 220));
    items.push_back(FormLabel("LblBillNo", "lan g+=", 0, 1290, 1000, 220));
    items.push_back(FormLabel("TxtBillNo", {}, 1000, 1290, 2500, 220));
    items.push_back(FormLabel("LblBillDate", "lan ldlt", 0, 1510, 1000, 220));
    items.push_back(FormLabel("TxtBilldate", {}, 1000, 1510, 2500, 220));
    // Item finds these by name, so this loop must come after they are pushed. The order and bill
    // boxes and their captions start hidden in the layout.
    for (const char* name :
         {"LblAdeshNo", "TxtAdeshNo", "LblBillNo", "TxtBillNo", "LblBillDate", "TxtBilldate"})
        layout.Item(name).Visible = false;

    // Eight captions, one for each gap between the nine borders.
    AddColumnHeadings(items, kVoucherBorders,
                      {"l;=g+=", "sf]*", "ljj/)f", "OsfO{", "kl/df)f", "b/", "*]= /sd", "qm]= /sd"},
                      1960, 500);
}

void AddVoucherFooter(ReportLayout& layout)
{
    auto& items = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 4029).Items;
    // The totals sit under the debit and credit columns, each 40 narrower than its column so the
    // right-aligned figure clears the rule: 9130 − 7600 − 40 = 1490 and 10665 − 9130 − 40 = 1495.
    // Their caption fills the rate column from 6500 to 7600.
    const int debitLeft = kVoucherBorders[6];
    const int creditLeft = kVoucherBorders[7];
    items.push_back(FormLabel("Label3", "hDdf", kVoucherBorders[5], 60,
                              debitLeft - kVoucherBorders[5], 300, LayoutAlign::Centre, 9.75,
                              true));
    items.push_back(Narrow(FormLabel("lbldebit", {}, debitLeft, 60, creditLeft - debitLeft - 40,
                                     300, LayoutAlign::Right, 9.75, true)));
    items.push_back(
        Narrow(FormLabel("lblcredit", {}, creditLeft, 60, kVoucherWidth - creditLeft - 40, 300,
                         LayoutAlign::Right, 9.75, true)));
    items.push_back(FormRule("LineTotal", 0, 400, kVoucherWidth));

    items.push_back(
        FormLabel("Label4", "s}lkmot", 0, 480, 1300, 300, LayoutAlign::Left, 9.75, true));
    LayoutItem remarks = FormLabel("lblremarks", {}, 1300, 480, kVoucherWidth - 1300, 300);
    // The remarks and the amount in words may run to more lines. The rows under them are placed
    // 400 apart.
    remarks.CanGrow = true;
    items.push_back(remarks);
    items.push_back(
        FormLabel("Label5", "cIf]/]kL", 0, 880, 1300, 300, LayoutAlign::Left, 9.75, true));
    LayoutItem words = FormLabel("lblinwords", {}, 1300, 880, kVoucherWidth - 1300, 300);
    words.CanGrow = true;
    items.push_back(words);
    items.push_back(
        FormLabel("Label6", "r]s g+=", 0, 1280, 1300, 300, LayoutAlign::Left, 9.75, true));
    items.push_back(FormLabel("lblcheque", {}, 1300, 1280, 4000, 300));

    // Three signatures, each caption under its rule.
    AddRuledSignatures(items, {"cfDbfgL af+Wg]", "sfof{no k|d'v", ";b/ ug{]"}, 3300, kVoucherWidth,
                       2400);
}

void AddReceiptHeader(ReportLayout& layout)
{
    // 2406 + 600 = 3006, so here too the headings end at the band's bottom edge.
    auto& items = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 3006).Items;
    AddHeading(items, kReceiptWidth, 11.25);
    // Unlike the voucher, whose lblrp is left empty, the receipt's title text is fixed here.
    items.push_back(FormLabel("lblrp", "lhG;L cfDbfgL ef}r/", 0, 850, kReceiptWidth, 380,
                              LayoutAlign::Centre, 14.25, true));

    items.push_back(FormLabel("Label1", "kmd{sf] gfdM", 0, 1450, 1300, 300));
    items.push_back(
        FormLabel("LblAcName", {}, 1300, 1450, 5700, 300, LayoutAlign::Left, 9.75, true));
    items.push_back(FormLabel("Label2", "v/Lb cfb]z g+=M", 7600, 1450, 1700, 300));
    items.push_back(FormLabel("LblPONo", {}, 9300, 1450, kReceiptWidth - 9300, 300));

    // The entry's date and number and the supplier's bill, on one line.
    items.push_back(FormLabel("Label3", "bflvnf ldltM", 0, 1850, 1300, 300));
    items.push_back(FormLabel("lbldate", {}, 1300, 1850, 1900, 300));
    items.push_back(FormLabel("Label4", "bflvnf g+=M", 3400, 1850, 1300, 300));
    items.push_back(FormLabel("lblvno", {}, 4700, 1850, 1500, 300));
    items.push_back(FormLabel("Label5", "lan g+= / ldltM", 6400, 1850, 1600, 300));
    items.push_back(FormLabel("LblBillNo", {}, 8000, 1850, kReceiptWidth - 8000, 300));

    AddColumnHeadings(items, kReceiptBorders,
                      {"l;=g+=", "ljj/)f", "k|fKt kl/df)f", "OsfO{", "b/", "/sd ?="}, 2406, 600);
}

void AddReceiptFooter(ReportLayout& layout)
{
    auto& items = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 3453).Items;
    // The total box runs from 8300 to 40 short of the edge, 11088 − 8300 − 40 = 2748 wide. Its
    // caption spans the rate column, from 7200 to 8300.
    const int amountLeft = kReceiptBorders[5];
    items.push_back(FormLabel("Label6", "s'n hDdf", kReceiptBorders[4], 60,
                              amountLeft - kReceiptBorders[4], 300, LayoutAlign::Centre, 9.75,
                              true));
    items.push_back(
        Narrow(FormLabel("lbldebit", {}, amountLeft, 60, kReceiptWidth - amountLeft - 40, 300,
                         LayoutAlign::Right, 9.75, true)));
    LayoutItem words = FormLabel("lblinwords", {}, 0, 420, kReceiptWidth, 300);
    words.CanGrow = true;
    items.push_back(words);
    items.push_back(
        FormLabel("Label7", "s}lkmot", 0, 800, 1000, 300, LayoutAlign::Left, 9.75, true));
    // Unlike the voucher's remarks, this box is not set to grow.
    items.push_back(FormLabel("lblremarks", {}, 1000, 800, kReceiptWidth - 1000, 300));
    // The receiving certificate keeps its designed caption.
    items.push_back(FormLabel(
        "lblcheque", QString::fromUtf8("dfly pNn]lvt ;fdfgx? lgodfg\";f/ cfDbfgL af+lwPsf] % ."), 0,
        1250, kReceiptWidth, 300));

    // Four signatures on dotted lines: receiver and store chief, approver and office chief.
    AddSignature(items, 1, QString::fromUtf8("cfDbfgL afWg]sf] ;lxM"), 0, 2000, 1900);
    // Two signatures a row, at x 0 and 5800, with the rows 700 apart.
    AddSignature(items, 2, QString::fromUtf8("lhG;L k|d\"vsf] ;lxM"), 5800, 2000, 1900);
    AddSignature(items, 3, ";b/ ug{]sf] ;lxM", 0, 2700, 1900);
    AddSignature(items, 4, QString::fromUtf8("sfof{no k|d\"vsf] ;lxM"), 5800, 2700, 1900);
}

// Both forms share these top and bottom margins of 800 twips; each layout sets its own side
// margins after this call.
void SetRecipe(ReportLayout& layout)
{
    layout.MarginTop = 800;
    layout.MarginBottom = 800;
    layout.Recipe.Header = HeaderLabels::NameAddress;
    layout.Recipe.Logo = LogoTest::AnyCase;
    layout.Recipe.Page = PageKind::PortraitA4;
}

} // namespace

// An exact match on the stored type text. Any other text, including the "" that LoadedVoucherType
// gives when nothing was loaded, yields an empty title.
QString InventoryVoucherTitle(const QString& loadedType)
{
    if (loadedType == kPurchaseType)
        return QStringLiteral(" lhG;L cfDbfgL");
    if (loadedType == kSalesType)
        return QStringLiteral(" lhG;L lgsf;L ;ÚrL");
    if (loadedType == kSalesReturnType)
        return QStringLiteral("ljlqm lkmtf{");
    if (loadedType == kPurchaseReturnType)
        return QStringLiteral("v/Lb lkmtf{");
    if (loadedType == kStockJournalType)
        return QStringLiteral(":^s hg{n");
    return {};
}

ReportLayout InventoryVoucherLayout()
{
    ReportLayout layout(kInventoryVoucherLayout, kInventoryPrintCaption);
    SetRecipe(layout);
    layout.MarginLeft = 200;
    layout.MarginRight = 10;
    AddVoucherHeader(layout);
    using A = LayoutAlign;
    // Each box takes its column from its place in this list, so the order must follow
    // kVoucherBorders. Only the particulars are set to wrap.
    const DetailBox boxes[] = {
        {"text1", "SN", "000", A::Centre, true},
        {"Text2", "Code", "000", A::Centre, true},
        {"text3", "AcName", "", A::Left, false, true},
        {"Text6", "Unit", "", A::Left, false},
        {"Text4", "qty", "", A::Right, true},
        {"Text5", "Rate", "0.00", A::Right, true},
        {"text7", "Debit", "#,##0.00", A::Right, true},
        {"text8", "Credit", "#,##0.00", A::Right, true},
    };
    // Rows are 350 twips high, so each box is 310 high.
    AddDetail(layout, 350, kVoucherBorders, boxes);
    AddPageFooter(layout, kVoucherWidth);
    AddVoucherFooter(layout);
    return layout;
}

ReportLayout GoodsReceiptLayout()
{
    ReportLayout layout(kGoodsReceiptLayout, kInventoryPrintCaption);
    SetRecipe(layout);
    layout.Recipe.MarginLeft = 600;
    layout.Recipe.MarginRight = 10;
    AddReceiptHeader(layout);
    using A = LayoutAlign;
    // As with the voucher, each box's column follows its place in the list, matching
    // kReceiptBorders.
    const DetailBox boxes[] = {
        {"text1", "SN", "000", A::Centre, true},
        {"text2", "Particular", "", A::Left, false, true},
        {"Text3", "Qty", "", A::Right, true},
        {"Text4", "Unit", "", A::Left, false},
        {"Text5", "Rate", "0.00", A::Right, true},
        {"text6", "Amount", "#,##0.00", A::Right, true},
    };
    // Receipt rows are 303 high, so each box is 263 high.
    AddDetail(layout, 303, kReceiptBorders, boxes);
    AddPageFooter(layout, kReceiptWidth);
    AddReceiptFooter(layout);
    return layout;
}
