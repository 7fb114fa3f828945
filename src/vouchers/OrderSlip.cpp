// The advertisement order slip and its layout. Positions and sizes in twips; texts in the
// Nepali display font unless an item sets another.
#include "vouchers/OrderSlip.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "vouchers/CounterName.h"

namespace {

// The slip's full width in twips; labels that start at an offset take the rest of it (kWidth -
// left).
constexpr int kWidth = 10530;
// Each caption is kValueLeft wide, so its value label starts exactly where the caption ends.
constexpr int kValueLeft = 3168;

LayoutItem Label(const QString& name, const QString& text, int left, int top, int width, int height,
                 double points = 12, LayoutAlign align = LayoutAlign::Left)
{
    // The size is set after the label is made, so every label is 12 points unless the caller gives
    // another size.
    LayoutItem item = LayoutItem::MakeLabel(name, text, left, top, width, height, align);
    item.Font.PointSize = points;
    return item;
}

LayoutItem Arial(LayoutItem item)
{
    // Switches the item's text to the Latin script, for the date and time printed at the foot.
    return InScript(std::move(item), TextScript::Latin);
}

} // namespace

ReportLayout AdOrderLayout()
{
    ReportLayout layout(kAdOrderLayout);
    layout.MarginBottom = 1440;
    layout.Recipe.Header = HeaderLabels::NameAddress;
    layout.Recipe.Logo = LogoTest::ExactCase;
    layout.Recipe.Page = PageKind::PortraitA4;
    layout.Recipe.MarginLeft = 800;
    layout.Recipe.MarginRight = 40;
    layout.Recipe.MarginTop = 800;
    layout.Recipe.HideMainMenus = false;

    // Every printed item sits in this one header band of height 5901; the lowest, the signature
    // caption at 5340 + 330, ends inside it.
    LayoutBand& header = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 5901);
    auto& items = header.Items;
    items.push_back(LayoutItem::MakePicture("Image1", 0, 0, 1440, 1080));
    // The name and address labels start at 1560, right of the 1440-wide picture, leaving a gap of
    // 120.
    LayoutItem name = Label("lblcomname", {}, 1560, 120, kWidth - 1560, 450, 18);
    name.Font.Bold = true;
    items.push_back(name);
    items.push_back(Label("lblcomm", {}, 1560, 600, kWidth - 1560, 330));

    items.push_back(LayoutItem::MakeBox("BoxCap", 0, 1200, kWidth, 480));
    LayoutItem caption =
        Label("LblCap", "lj!fkg cg\"dlt kq", 0, 1260, kWidth, 380, 14.25, LayoutAlign::Centre);
    caption.Font.Bold = true;
    items.push_back(caption);

    items.push_back(Label("Label1", "/]s*{ g+=", 0, 1860, 1200, 330));
    items.push_back(Label("LblVNO", {}, 1200, 1860, 3600, 330));
    items.push_back(Label("Label2", "ldltM", 7200, 1860, 800, 330));
    items.push_back(Label("lbldate", {}, 8000, 1860, kWidth - 8000, 330));

    // The four caption and value lines.
    const struct {
        const char* Caption;
        const char* Value;
    } lines[] = {{"lj!fkg bftfsf] gfdM", "LblCustomer"},
                 {"lj!fkgsf] lsl;dM", "LblAcType"},
                 {"lj!fkgsf] /sd ?=", "LblAmount"},
                 {"ahf/ k|ltlgwLsf] gfdM", "LblCounter"}};
    // The captions become Label3 to Label6 at tops 2400, 2880, 3360 and 3840; the loop leaves top
    // at 4320, where Label7 and the remarks follow.
    int top = 2400;
    int n = 3;
    for (const auto& line : lines) {
        items.push_back(Label(QString("Label%1").arg(n++), line.Caption, 0, top, kValueLeft, 330));
        items.push_back(Label(line.Value, {}, kValueLeft, top, kWidth - kValueLeft, 330));
        top += 480;
    }
    items.push_back(Label("Label7", "s}lkmotM", 0, top, kValueLeft, 330));
    LayoutItem remarks = Label("LblRemarks", {}, kValueLeft, top, kWidth - kValueLeft, 660);
    // The remarks label is two lines high and may grow, since its caption joins the particulars
    // and the remarks with a line break.
    remarks.CanGrow = true;
    items.push_back(remarks);

    // The date and time of printing at the left, the signature under its rule at the right.
    items.push_back(Arial(Label("LblPrintDate", {}, 0, 5280, 2400, 280, 9.75)));
    items.push_back(Arial(Label("LblPrintTime", {}, 0, 5560, 2400, 280, 9.75)));
    items.push_back(LayoutItem::MakeLine("Line1", 7530, 5280, 3000, 0));
    items.push_back(Label("Label8", "x:tfIf/", 7530, 5340, 3000, 330, 12, LayoutAlign::Centre));

    // An empty detail band of height 0: the slip's content is all in the header.
    layout.AddBand(LayoutBandKind::Detail, "Detail", 0);
    return layout;
}

std::optional<OrderSlip> BuildOrderSlip(const Session& session, const OrderSlipInput& input,
                                        const QDateTime& printedAt)
{
    const QSqlDatabase& db = session.MainConnection();
    // The first income line in line order, the same on both engines.
    const auto income = RowsSql(db,
                                "SELECT Acc.Name, Master.Vno, Master.Credit, Master.Particular, "
                                "Master.Remarks, Master.CID FROM Master INNER JOIN Acc ON "
                                "Acc.Accode = Master.Code WHERE Acc.ACTYPE = 'PL' AND "
                                "Master.Credit > 0 AND Master.Voucher_No = ? AND Master.Fyear = ? "
                                "ORDER BY Master.Index_Rec LIMIT 1",
                                {input.VoucherNo, session.CurrentFyear});
    // Without a credit on a profit-and-loss account in this voucher and year, the caller gets no
    // slip.
    if (income.empty())
        return std::nullopt;
    const SqlRow& line = income.front();
    // The telephone comes from the party's account (AccountOfCode), not from the income line's
    // account.
    const QString phone = GetFieldValue(db, "Acc", "Phone", "Accode", input.AccountOfCode);

    // One record row, so that the layout's header prints once.
    OrderSlip slip{AdOrderLayout(), ReportRecordSet({"Sn"})};
    slip.Records.AddRow({"1"});
    ReportLayout& layout = slip.Layout;
    layout.SetCaption("lbldate", input.DateText);
    // The record number and the year text, written as the serial, " -", the year and "_"; for
    // serial "0012" this is "0012 -" + year + "_".
    layout.SetCaption("LblVNO", line.at(1).toString() + " -" + session.CurrentFyearText + "_");
    layout.DocumentName = "Order slip " + line.at(1).toString();
    layout.SetCaption("LblCustomer", input.AccountOfName + " -" + phone + "_");
    layout.SetCaption("LblAcType", line.at(0).toString());
    // The income line's credit, written with two decimals.
    layout.SetCaption("LblAmount", AmountOf(line.at(2)).ToText("0.00"));
    // The income line's Particular and Remarks fields, separated by a line break.
    layout.SetCaption("LblRemarks",
                      line.at(3).toString() + QStringLiteral("\r\n") + line.at(4).toString());
    layout.SetCaption("LblCounter", GetCounterName(db, line.at(5).toInt()));
    // The foot's date and time come from printedAt.
    layout.SetCaption("LblPrintDate", printedAt.date().toString("dd/MM/yyyy"));
    layout.SetCaption("LblPrintTime", printedAt.time().toString("hh:mm:ss"));
    return slip;
}
