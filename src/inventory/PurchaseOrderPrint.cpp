// The printed purchase order. Positions and sizes in twips; texts in the Nepali display font.
#include "inventory/PurchaseOrderPrint.h"

#include "accounts/ChartNames.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/PurchaseOrders.h"
#include "layout/FormatMask.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"

namespace {

constexpr int kPageWidth = 10560;

// The column borders: serial, goods, specification, quantity, unit, remarks.
constexpr int kBorders[] = {0, 700, 5000, 7600, 8600, 9500, kPageWidth};

const QString kDottedLine = QStringLiteral("===========================");
const QString kSeparator = QStringLiteral("================");

LayoutItem Label(const QString& name, const QString& text, int left, int top, int width, int height,
                 LayoutAlign align = LayoutAlign::Left, double points = 9.75, bool bold = false)
{
    LayoutItem item = LayoutItem::MakeLabel(name, text, left, top, width, height, align);
    item.Font.PointSize = points;
    item.Font.Bold = bold;
    return item;
}

LayoutItem Rule(const QString& name, int left, int top, int width)
{
    return LayoutItem::MakeLine(name, left, top, width, 0);
}

void AddPageHeader(ReportLayout& layout)
{
    auto& items = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 3006).Items;
    items.push_back(LayoutItem::MakePicture("Image1", 135, 135, 1785, 1440));
    items.push_back(
        Label("lblcomname", {}, 0, 100, kPageWidth, 450, LayoutAlign::Centre, 18, true));
    items.push_back(Label("lblcomm", {}, 0, 570, kPageWidth, 320, LayoutAlign::Centre, 12));
    items.push_back(
        Label("lblrp", "v/Lb cfb]z", 0, 950, kPageWidth, 420, LayoutAlign::Centre, 15.75, true));

    items.push_back(Label("Label1", "kmd{sf] gfdM", 0, 1550, 1300, 300));
    items.push_back(Label("LblAcName", {}, 1300, 1550, 5500, 300, LayoutAlign::Left, 9.75, true));
    items.push_back(Label("Label2", "&]ufgf", 0, 1900, 1300, 300));
    items.push_back(Label("LblAddress", {}, 1300, 1900, 5500, 300));
    items.push_back(Label("Label3", "v/Lb cfb]z g+=M", 7000, 1550, 1700, 300));
    items.push_back(Label("LblPONo", {}, 8700, 1550, 1860, 300, LayoutAlign::Left, 9.75, true));
    items.push_back(Label("Label4", " ldltM", 7000, 1900, 1700, 300));
    items.push_back(Label("LblDate", {}, 8700, 1900, 1860, 300));

    // The column headings, framed by rules.
    items.push_back(Rule("Line1", 0, 2350, kPageWidth));
    const QString headings[] = {"l;=g+=",  ";fdfgsf] ljj/)f", "ljj/)f -s]xL eP_",
                                "kl/df)f", "OsfO{",           "s}lkmot"};
    for (int i = 0; i < 6; ++i)
        items.push_back(Label(QString("Heading%1").arg(i + 1), headings[i], kBorders[i], 2450,
                              kBorders[i + 1] - kBorders[i], 400, LayoutAlign::Centre));
    items.push_back(Rule("Line2", 0, 2950, kPageWidth));
    int n = 0;
    for (int x : kBorders)
        items.push_back(LayoutItem::MakeLine(QString("HeadRule%1").arg(++n), x, 2350, 0, 600));
}

void AddDetail(ReportLayout& layout)
{
    auto& items = layout.AddBand(LayoutBandKind::Detail, "Detail", 309).Items;
    items.push_back(
        LayoutItem::MakeField("text1", "SN", 0, 20, 700, 270, "000", LayoutAlign::Centre));
    items.push_back(LayoutItem::MakeField("text2", "Particular", 760, 20, 4180, 270));
    items.push_back(LayoutItem::MakeField("Text3", "Remarks", 5060, 20, 2480, 270));
    items.push_back(
        LayoutItem::MakeField("Text4", "Qty", 7600, 20, 940, 270, {}, LayoutAlign::Right));
    items.push_back(LayoutItem::MakeField("Text5", "Unit", 8660, 20, 780, 270, "0.00"));
}

void AddFooters(ReportLayout& layout)
{
    layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 60)
        .Items.push_back(Rule("Line3", 0, 0, kPageWidth));

    auto& items = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 3462).Items;
    items.push_back(Label("Label5", "s}lkmot", 0, 120, 1000, 300, LayoutAlign::Left, 9.75, true));
    items.push_back(Label("lblremarks", {}, 1000, 120, kPageWidth - 1000, 600));

    // The purchase committee at the left, the office's own signatures at the right; each
    // signature a caption and a dotted line.
    items.push_back(
        Label("Label6", "v/Lb OsfO{ ;ldlt", 0, 1000, 4500, 300, LayoutAlign::Left, 9.75, true));
    struct Signature {
        const char* Caption;
        int Left;
        int Top;
    };
    const Signature signatures[] = {{";+of]hsM", 0, 1500},     {";b:oM", 0, 2000},
                                    {";b:oM", 0, 2500},        {"k]z ug{]M", 5800, 1500},
                                    {";b/ ug{]M", 5800, 2000}, {"sfof{no k|d\"vM", 5800, 2500}};
    int n = 0;
    for (const Signature& s : signatures) {
        ++n;
        items.push_back(Label(QString("Sign%1").arg(n), QString::fromUtf8(s.Caption), s.Left, s.Top,
                              1300, 300));
        items.push_back(
            Label(QString("Dots%1").arg(n), kDottedLine, s.Left + 1300, s.Top, 3200, 300));
    }
}

} // namespace

ReportLayout PurchaseOrderLayout()
{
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

ReportRecordSet PurchaseOrderPrintRows(const std::vector<PurchaseOrderLine>& lines)
{
    ReportRecordSet rs(kPurchaseOrderPrintFields);
    int sn = 0;
    for (const PurchaseOrderLine& line : lines)
        rs.AddRow({QString::number(++sn), line.Item, line.Description,
                   FormatNumber(line.Qty, "0.##########"), line.Unit});
    rs.AddRow({" ", kSeparator, " ", " ", " "});
    while (rs.RowCount() < kPurchaseOrderPrintRows)
        rs.AddRow({" ", " ", " ", " ", " "});
    return rs;
}

std::optional<PurchaseOrderPrintout> BuildPurchaseOrderPrintout(const Session& session, int orderNo,
                                                                const QString& supplierBoxText)
{
    const QSqlDatabase db = session.MainConnection();
    const std::optional<PurchaseOrder> order = LoadPurchaseOrder(db, session.CurrentFyear, orderNo);
    if (!order)
        return std::nullopt;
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
    layout.SetCaption("lblremarks", order->Remarks);
    layout.SetCaption("LblDate", order->Date);
    layout.SetCaption("LblPONo", FormatNumber(orderNo, "00000"));
    if (party.empty()) {
        layout.SetCaption("LblAcName", supplierBoxText);
        layout.SetCaption("LblAddress", " ");
    } else {
        const SqlRow& p = party.front();
        layout.SetCaption("LblAcName", p.at(0).toString());
        layout.SetCaption("LblAddress", p.at(1).toString() + ", kfgM " + p.at(2).toString());
    }
    return out;
}
