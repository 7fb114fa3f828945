// The printed purchase order. Positions and sizes in twips; texts in the Nepali display font.
#include "inventory/PurchaseOrderPrint.h"

#include "accounts/ChartNames.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/PurchaseOrders.h"
#include "layout/FormItems.h"
#include "layout/FormatMask.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "text/EmptyFieldMark.h"

namespace {

constexpr int kPageWidth = 10560;

// The column borders: serial, goods, their description, quantity, unit, remarks.
constexpr int kBorders[] = {0, 700, 5000, 7600, 8600, 9500, kPageWidth};

const QString kSeparator = QStringLiteral("================");

void AddPageHeader(ReportLayout& layout)
{
    // Everything this function pushes lands in the page header band, which is 3006 tall; the
    // column headings placed at top 2350 with height 600 end at 2950, so they fit inside the band.
    auto& items = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 3006).Items;
    // The logo ends above the firm's name.
    items.push_back(LayoutItem::MakePicture("Image1", 135, 135, 1785, 1380));
    // The three centred rows are stacked without overlap: the top at 100 with height 450 ends at
    // 550, the next row starts at 570 and ends at 890, and the one at 950 ends at 1370, before the
    // party block at 1550.
    items.push_back(
        FormLabel("lblcomname", {}, 0, 100, kPageWidth, 450, LayoutAlign::Centre, 18, true));
    items.push_back(FormLabel("lblcomm", {}, 0, 570, kPageWidth, 320, LayoutAlign::Centre, 12));
    items.push_back(FormLabel("lblrp", "v/Lb cfb]z", 0, 950, kPageWidth, 420, LayoutAlign::Centre,
                              15.75, true));

    // The left block is a caption from 0 to 1300 with its value from 1300 to 6800. The right block
    // is a caption from 7000 to 8700 with its value from 8700 to 10560, which is exactly
    // kPageWidth.
    items.push_back(FormLabel("Label1", "kmd{sf] gfdM", 0, 1550, 1300, 300));
    items.push_back(
        FormLabel("LblAcName", {}, 1300, 1550, 5500, 300, LayoutAlign::Left, 9.75, true));
    items.push_back(FormLabel("Label2", "&]ufgf", 0, 1900, 1300, 300));
    items.push_back(FormLabel("LblAddress", {}, 1300, 1900, 5500, 300));
    items.push_back(FormLabel("Label3", "v/Lb cfb]z g+=M", 7000, 1550, 1700, 300));
    items.push_back(FormLabel("LblPONo", {}, 8700, 1550, 1860, 300, LayoutAlign::Left, 9.75, true));
    items.push_back(FormLabel("Label4", " ldltM", 7000, 1900, 1700, 300));
    items.push_back(FormLabel("LblDate", {}, 8700, 1900, 1860, 300));

    // There are six headings for the six columns that lie between kBorders' seven borders; adding
    // or removing a column means changing both lists together.
    const QStringList headings = {"l;=g+=",  ";fdfgsf] ljj/)f", "ljj/)f -s]xL eP_",
                                  "kl/df)f", "OsfO{",           "s}lkmot"};
    AddColumnHeadings(items, kBorders, headings, 2350, 600);
}

void AddDetail(ReportLayout& layout)
{
    // Each field sits at top 20 with height 270, ending at 290 inside the 309 band. Each field
    // stays inside its kBorders column: for example, text2 runs from 760 to 4940 inside the 700 to
    // 5000 column. The last column, from 9500, has no field and prints empty.
    auto& items = layout.AddBand(LayoutBandKind::Detail, "Detail", 309).Items;
    items.push_back(
        LayoutItem::MakeField("text1", "SN", 0, 20, 700, 270, "000", LayoutAlign::Centre));
    // A long item name goes on in more lines and the row grows with it.
    LayoutItem item = LayoutItem::MakeField("text2", "Particular", 760, 20, 4180, 270);
    item.CanGrow = true;
    items.push_back(item);
    // Text3 is bound to the record set's third field, "Remarks", into which PurchaseOrderPrintRows
    // puts the line's description.
    items.push_back(LayoutItem::MakeField("Text3", "Remarks", 5060, 20, 2480, 270));
    items.push_back(
        LayoutItem::MakeField("Text4", "Qty", 7600, 20, 940, 270, {}, LayoutAlign::Right));
    items.push_back(LayoutItem::MakeField("Text5", "Unit", 8660, 20, 780, 270, "0.00"));
}

void AddFooters(ReportLayout& layout)
{
    // The page footer is only a full-width rule, 60 tall, drawn under every page.
    layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 60)
        .Items.push_back(FormRule("Line3", 0, 0, kPageWidth));

    auto& items = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 3462).Items;
    items.push_back(
        FormLabel("Label5", "s}lkmot", 0, 120, 1000, 300, LayoutAlign::Left, 9.75, true));
    // The remarks box runs from 1000 to the page edge (width 10560 − 1000 = 9560) and is 600 tall,
    // two of the 300 rows.
    items.push_back(FormLabel("lblremarks", {}, 1000, 120, kPageWidth - 1000, 600));

    // The purchase committee at the left, the office's own signatures at the right; each
    // signature a caption and a dotted line.
    items.push_back(
        FormLabel("Label6", "v/Lb OsfO{ ;ldlt", 0, 1000, 4500, 300, LayoutAlign::Left, 9.75, true));
    struct Signature {
        const char* Caption;
        int Left;
        int Top;
    };
    // The captions are kept as UTF-8 literals and converted one by one below. The left signatures
    // sit at 0 and the right ones at 5800, on three rows at 1500, 2000 and 2500.
    const Signature signatures[] = {{";+of]hsM", 0, 1500},     {";b:oM", 0, 2000},
                                    {";b:oM", 0, 2500},        {"k]z ug{]M", 5800, 1500},
                                    {";b/ ug{]M", 5800, 2000}, {"sfof{no k|d\"vM", 5800, 2500}};
    // n numbers the signatures 1 to 6 in array order; each number is passed to AddSignature along
    // with its caption.
    int n = 0;
    for (const Signature& s : signatures)
        AddSignature(items, ++n, QString::fromUtf8(s.Caption), s.Left, s.Top, 1300);
}

} // namespace

ReportLayout PurchaseOrderLayout()
{
    // The layout's two names are both kPurchaseOrderLayout ("VchPO").
    ReportLayout layout(kPurchaseOrderLayout, kPurchaseOrderLayout);
    layout.MarginTop = 800;
    layout.MarginBottom = 800;
    layout.Recipe.Header = HeaderLabels::NameAddress;
    layout.Recipe.Logo = LogoTest::AnyCase;
    layout.Recipe.Page = PageKind::PortraitA4;
    layout.Recipe.MarginLeft = 600;
    layout.Recipe.MarginRight = 10;
    AddPageHeader(layout);
    AddDetail(layout);
    AddFooters(layout);
    return layout;
}

// For example, 3 lines give rows 1 to 3, the separator as row 4, and blank rows 5 to 24. With 23
// or more lines no blank rows are added, so 30 lines give 31 rows.
ReportRecordSet PurchaseOrderPrintRows(const std::vector<PurchaseOrderLine>& lines)
{
    ReportRecordSet rs(kPurchaseOrderPrintFields);
    int sn = 0;
    for (const PurchaseOrderLine& line : lines)
        rs.AddRow({QString::number(++sn), line.Item, FieldTextOrBlank(line.Description),
                   FormatNumber(line.Qty, "0.##########"), FieldTextOrBlank(line.Unit)});
    // The separator sits only in the Particular field, below the last item.
    rs.AddRow({" ", kSeparator, " ", " ", " "});
    while (rs.RowCount() < kPurchaseOrderPrintRows)
        rs.AddRow({" ", " ", " ", " ", " "});
    return rs;
}

std::optional<PurchaseOrderPrintout> BuildPurchaseOrderPrintout(const Session& session, int orderNo,
                                                                const QString& supplierBoxText)
{
    const QSqlDatabase db = session.MainConnection();
    // LoadPurchaseOrder gives none when the year holds no rows for the number, and the whole
    // printout is then none.
    const std::optional<PurchaseOrder> order = LoadPurchaseOrder(db, session.CurrentFyear, orderNo);
    if (!order)
        return std::nullopt;
    // Every line of an order stores the supplier in SID, so GROUP BY collapses the lines to one
    // row per supplier account, and only the first row by Accode is used. A supplier under none of
    // the three ledgers yields no row.
    const auto party = RowsSql(db,
                               "SELECT a.Name, a.Address, a.PAN FROM PO p "
                               "INNER JOIN Acc a ON a.Accode = p.SID "
                               "INNER JOIN SubLedger s ON s.SubCode = a.SubCode "
                               "INNER JOIN Ledger l ON l.Lcode = s.LCode "
                               "WHERE p.PNo = ? AND p.Fyear = ? AND l.Name IN (?, ?, ?) "
                               "GROUP BY a.Accode, a.Name, a.Address, a.PAN ORDER BY a.Accode",
                               {orderNo, session.CurrentFyear, DebtorsAltName,
                                CurrentLiabilitiesLedgerName, CreditorsLedgerName});

    PurchaseOrderPrintout out{PurchaseOrderLayout(), PurchaseOrderPrintRows(order->Lines),
                              order->Date};
    ReportLayout& layout = out.Layout;
    layout.SetCaption("lblremarks", FieldTextOrBlank(order->Remarks));
    layout.SetCaption("LblDate", order->Date);
    // For example, order 42 prints as "00042".
    layout.SetCaption("LblPONo", FormatNumber(orderNo, "00000"));
    layout.DocumentName = "Purchase order " + QString::number(orderNo);
    // With no party row, the name comes from the supplier box's text as passed in, and the address
    // line is a single blank.
    if (party.empty()) {
        layout.SetCaption("LblAcName", supplierBoxText);
        layout.SetCaption("LblAddress", " ");
    } else {
        const SqlRow& p = party.front();
        layout.SetCaption("LblAcName", p.at(0).toString());
        // For example, address "X" and PAN "123" give "X, kfgM 123"; a null address or PAN turns
        // into an empty text on either side of the separator.
        layout.SetCaption("LblAddress", p.at(1).toString() + ", kfgM " + p.at(2).toString());
    }
    return out;
}
