// The bill reports' layouts. Positions and sizes in twips; texts in the Nepali display font.
#include "bills/BillLayouts.h"

#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"

#include <span>

namespace {

// Full printed width in twips; each form's column widths add up to it, e.g. the received view's
// 2200+1300+2300+1400+1400+2200 = 10800.
constexpr int kWidth = 10800;
// Height of a detail row and of each detail box.
constexpr int kRowHeight = 270;

struct ListFormSpec {
    QString Name;
    QString Title;
    QString Heading;
    QStringList Captions;
    std::vector<int> Widths; // one per printed field
    QStringList Fields;      // the record set's fields; those past the widths are not printed
    QStringList Labels;      // page-header labels below the office's lines
};

// The shared form: the office's lines, the labels, the heading, the captions between rules and
// one detail box per printed field, each column as wide as given.
ReportLayout MakeListForm(const ListFormSpec& form)
{
    ReportLayout layout = ListReportLayout(form.Name, form.Title, PageKind::PortraitA4);
    auto& top = layout.AddBand(LayoutBandKind::ReportHeader, "ReportHeader", 60).Items;
    top.push_back(LayoutItem::MakeLine("LineTop", 0, 0, kWidth, 0));

    // Inside the page header, labels start at 760 and sit 320 apart, followed by the heading and
    // the captions; two labels give headingTop 1400, captionsTop 1780 and a page header 2200 high.
    const int labelsTop = 760;
    const int headingTop = labelsTop + 320 * int(form.Labels.size());
    const int captionsTop = headingTop + 380;
    std::vector<LayoutItem> head;
    AddOfficeLines(head, kWidth);
    for (int i = 0; i < form.Labels.size(); ++i)
        head.push_back(ListLabel(form.Labels[i], " ", 0, labelsTop + 320 * i, kWidth));
    head.push_back(ListLabel("lblHeading", form.Heading, 0, headingTop, kWidth, LayoutAlign::Centre,
                             11, true));
    head.push_back(LayoutItem::MakeLine("Line1", 0, captionsTop, kWidth, 0));
    std::vector<LayoutItem> detail;
    int left = 0;
    // Captions and Fields are indexed by the widths' positions, so each spec needs at least as
    // many of them as widths; every spec shown has one caption per width.
    for (size_t c = 0; c < form.Widths.size(); ++c) {
        const int width = form.Widths[c];
        // Numbering starts at 1, so the first column's caption is Label1 and its box is Text1.
        const QString number = QString::number(c + 1);
        head.push_back(ListLabel("Label" + number, form.Captions[int(c)], left, captionsTop + 40,
                                 width, LayoutAlign::Left, 9.75, true));
        // The detail boxes start unbound; BindField below links each one to its field.
        detail.push_back(LayoutItem::MakeField("Text" + number, {}, left, 0, width, kRowHeight));
        left += width;
    }
    head.push_back(LayoutItem::MakeLine("Line2", 0, captionsTop + 380, kWidth, 0));
    // Bands are added once their items are made: adding a band moves the bands before it.
    layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", captionsTop + 420).Items = head;
    layout.AddBand(LayoutBandKind::Detail, "Detail", kRowHeight).Items = detail;
    // Only the first Widths.size() fields are bound, so the issued view's sixth field, Receipt, is
    // not printed.
    for (size_t c = 0; c < form.Widths.size(); ++c)
        layout.BindField("Text" + QString::number(c + 1), form.Fields[int(c)]);
    auto& foot = layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 350).Items;
    foot.push_back(LayoutItem::MakeLine("LineFoot", 0, 0, kWidth, 0));
    foot.push_back(PageNumberLabel(kWidth));
    auto& end = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 60).Items;
    end.push_back(LayoutItem::MakeLine("LineEnd", 0, 0, kWidth, 0));
    return layout;
}

ListFormSpec LedgerForm(BillLedgerView view)
{
    switch (view) {
    case BillLedgerView::Received:
        return {"RDetails",
                "Received Bill Details",
                "k|fKt ePsf lanx?M",
                {"/=g+=", "ef}=g+=", "/$ ul/Psf]", "ldlt", "/sd", "af^ k|fKt"},
                {2200, 1300, 2300, 1400, 1400, 2200},
                {"Rno", "Vno", "Cancel", "Date", "Amount", "From"},
                {"lblacname", "lbldate"}};
    // Five widths for six fields: Receipt is in the list but has no box.
    case BillLedgerView::Issued:
        return {"Issue",
                "Bill Issue Details",
                "hf/L ul/Psf ljn",
                {"/=g+=", "hf/L ldlt", "lan g+= b]lv", "lan g+= ;Dd", ";+Vof -Kof*_"},
                {1200, 3600, 2000, 2000, 2000},
                {"Rno", "No", "Vno", "Date", "From", "Receipt"},
                {"lblacname", "lbldate"}};
    // NotReceived breaks out to the form below, which also serves any other value.
    case BillLedgerView::NotReceived:
        break;
    }
    // With three labels, this form's heading and captions sit 320 twips lower than those of the
    // other views.
    return {"NDetails",
            "Not Received Bill Details",
            "k|fKt gePsf lanx?M",
            {"/=g+=", "yfg", "cl#kl%sf] ef}r/", "cl#kl%sf] ldlt", "af^ k|fKt x\"g\"kg{]"},
            {1500, 3300, 1500, 2500, 2000},
            {"Rno", "No", "Vno", "Date", "From"},
            {"lblacname", "lbldate", "lblcounter"}};
}

} // namespace

ReportLayout BillLedgerLayout(BillLedgerView view)
{
    // Layout and recipe both come from LedgerForm, so the boxes and the recipe's fields line up in
    // order.
    return MakeListForm(LedgerForm(view));
}

ReportPrintRecipe BillLedgerRecipe(BillLedgerView view, const QString& accountNames,
                                   const QString& from, const QString& to,
                                   const QString& counterText)
{
    const ListFormSpec form = LedgerForm(view);
    // Fields past the printed boxes are left out (the issued view's last cell).
    ReportPrintRecipe recipe{.Fields = form.Fields.mid(0, qsizetype(form.Widths.size())),
                             .OpenEmpty = true};
    // The account names follow a © mark, and the date line puts from and to between its fixed
    // words.
    recipe.HeaderLabels = {{"lblacname", QStringLiteral(u"\u00A9 ") + accountNames},
                           {"lbldate", "ldltM " + from + " b]lv " + to}};
    if (view == BillLedgerView::NotReceived)
        recipe.HeaderLabels.push_back({"lblcounter", counterText});
    return recipe;
}

ReportLayout BillStatementLayout()
{
    // With its single label, lbldate, the statement's heading sits at 1080 and its captions at
    // 1460.
    return MakeListForm(
        {"BStatement",
         "Bill Statement",
         "%fkf tyf hf/L ljn ljj/)f",
         {"/=g+=", QStringLiteral(u"ldlt\u00F7sfpG^/"), "lan g+= b]lv", ";+Vof -Kof*_"},
         {1000, 4800, 3400, 1600},
         {"SN", "Date", "Desc", "Rem"},
         {"lbldate"}});
}

ReportPrintRecipe BillStatementRecipe(const QString& workingDate)
{
    // The fields repeat those of BillStatementLayout's spec in the same order.
    ReportPrintRecipe recipe{.Fields = {"SN", "Date", "Desc", "Rem"}, .OpenEmpty = true};
    recipe.HeaderLabels = {{"lbldate", "ldltM " + workingDate}};
    return recipe;
}
