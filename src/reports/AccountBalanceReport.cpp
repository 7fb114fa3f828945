// The sub-ledger account balance report and its layouts. Positions and sizes in twips; texts
// in the Nepali display font unless marked Latin.
#include "reports/AccountBalanceReport.h"

#include "accounts/AccountLookups.h"
#include "db/Sql.h"
#include "layout/ListReport.h"
#include "layout/ReportPrint.h"
#include "layout/ReportTexts.h"
#include "reports/BalanceQueries.h"
#include "vouchers/VoucherKinds.h"

#include <vector>

namespace {

// Printable width in twips. Rules and office lines span all of it, the header splits it into
// halves of 5400, and each column list below adds up to it (900+3000+1700+1450×3+850 = 10800), so
// the boxes fill exactly the width of the rules.
constexpr int kWidth = 10800;
const QString kDatePrefix = QStringLiteral("ldltM ");
const QString kGrandTotalCaption = QStringLiteral("s'n hDdf");
// ShowReport appends kCreditMark to an opening above zero (Cr - Dr, so a credit) and kDebitMark to
// one of zero or below; the pair also marks the footer's opening sum.
const QString kCreditMark = QStringLiteral(" qm]=");
const QString kDebitMark = QStringLiteral(" *]=");

// A heading over a detail box: its caption and its box's width and alignment.
struct Column {
    QString Heading;
    int Width;
    // Text columns keep the default left alignment; amount columns set Right so figures line up
    // under right-aligned captions.
    LayoutAlign Align = LayoutAlign::Left;
};

// Each column's left edge is the sum of the widths before it: kAcBalanceColumns gives 0, 900,
// 3900, 5600, 7050, 8500 and 9950.
std::vector<int> Lefts(const std::vector<Column>& columns)
{
    std::vector<int> left;
    int x = 0;
    for (const Column& c : columns) {
        left.push_back(x);
        x += c.Width;
    }
    return left;
}

// A layout of the family: A4 portrait, the main menus hidden while its preview is open, the
// office's name, address and telephone filled in by its recipe.
ReportLayout FamilyLayout(const QString& name, const QString& caption, bool maximised)
{
    ReportLayout layout = ListReportLayout(name, caption, PageKind::PortraitA4);
    layout.Recipe.Header = HeaderLabels::NameAddressPhone;
    layout.Recipe.HideMainMenus = true;
    layout.Recipe.OpenMaximised = maximised;
    return layout;
}

// The office's name, address and telephone at the top of a heading band.
void AddOfficeHeading(std::vector<LayoutItem>& items)
{
    AddOfficeLines(items, kWidth);
    // A full-width centred label at 700 twips, below the office lines, drawn in the Latin script
    // and with no caption of its own here.
    items.push_back(
        InScript(ListLabel("lblfund", {}, 0, 700, kWidth, LayoutAlign::Centre), TextScript::Latin));
}

// The column captions between two rules at `top`, then the detail band with the boxes Text1,
// Text2, ... under them with the formats given (none where the list is short). The detail band
// comes last: adding a band moves the items of the others.
void AddColumns(ReportLayout& layout, std::vector<LayoutItem>& head, int top,
                const std::vector<Column>& columns, const QStringList& formats = {})
{
    const std::vector<int> left = Lefts(columns);
    // The captions sit 40 twips under this rule and the bottom rule 380 under it. At top 1500 that
    // puts the bottom rule at 1880, inside the 1950-twip page header; at top 0 it is at 380,
    // inside the 450-twip one.
    head.push_back(LayoutItem::MakeLine("LineTop", 0, top, kWidth, 0));
    std::vector<LayoutItem> boxes;
    // Captions are named Label1, Label2, ... and boxes Text1, Text2, ..., counting from 1.
    // ShowReport binds its fields by these box names, so the column order must follow the record
    // set's field order.
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        head.push_back(ListLabel(QString("Label%1").arg(i + 1), c.Heading, left[i], top + 40,
                                 c.Width, c.Align, 9.75, true));
        // Boxes stand at 0 in the 270-twip detail band, one per record. formats.value gives an
        // empty format past the end of the list, so a missing entry means unformatted text.
        boxes.push_back(LayoutItem::MakeField(QString("Text%1").arg(i + 1), {}, left[i], 0, c.Width,
                                              270, formats.value(int(i)), c.Align));
    }
    head.push_back(LayoutItem::MakeLine("LineBottom", 0, top + 380, kWidth, 0));
    layout.AddBand(LayoutBandKind::Detail, "Detail", 270).Items = std::move(boxes);
}

// The grand-total caption, with the sums Function1 and Function2 under two columns.
std::vector<LayoutItem>& AddGrandTotal(ReportLayout& layout, const std::vector<Column>& columns,
                                       int captionColumn, int debitColumn, int creditColumn)
{
    const std::vector<int> left = Lefts(columns);
    // The footer's rule is at 20; the caption and both sums are at 80, and the 300-high sums end
    // at 380, inside the 450-twip band.
    auto& foot = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 450).Items;
    foot.push_back(LayoutItem::MakeLine("LineTotal", 0, 20, kWidth, 0));
    // The caption is right-aligned in its column so it ends against the sums on its right.
    foot.push_back(ListLabel("LblGrandTotal", kGrandTotalCaption, left[captionColumn], 80,
                             columns[captionColumn].Width, LayoutAlign::Right, 9.75, true));
    for (const auto& [name, column] :
         {std::pair{"Function1", debitColumn}, {"Function2", creditColumn}})
        foot.push_back(LayoutItem::MakeSum(name, {}, left[column], 80, columns[column].Width, 300,
                                           kAmountMask));
    // The reference stays good only until another band is added, so callers push their items
    // before any further AddBand.
    return foot;
}

// The page caption "k]h" and the page number at the foot of each page.
void AddPageFooter(ReportLayout& layout, std::vector<LayoutItem> more = {})
{
    auto& page = layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 350).Items;
    page.push_back(ListLabel("LblPage", "k]h", kWidth - 1400, 40, 600));
    page.push_back(InScript(ListLabel("LblPageNo", "%p", kWidth - 800, 40, 800, LayoutAlign::Right),
                            TextScript::Latin));
    // Extra items, such as Accounts_Balance's date, join the page caption and number in the same
    // band.
    for (LayoutItem& item : more)
        page.push_back(std::move(item));
}

// Seven columns, one per field of kAccountBalanceFields and so one per box, Text1 to Text7, in
// that order.
const std::vector<Column> kAcBalanceColumns = {{"l;=g+=", 900},
                                               {"ljj/)F", 3000},
                                               {";Ú/ df}Hbft", 1700, LayoutAlign::Right},
                                               {"*]lj^ ?=", 1450, LayoutAlign::Right},
                                               {"qm]l*^ ?=", 1450, LayoutAlign::Right},
                                               {"df}Hbft ?=", 1450, LayoutAlign::Right},
                                               {"*]÷qm]=", 850, LayoutAlign::Right}};

} // namespace

AccountBalanceRun ShowReport(const QSqlDatabase& db, const QString& tag, int subCode, int fyear,
                             bool periodic, const QString& endDate, const QString& workingDate)
{
    AccountBalanceRun run;
    const QString subName = GetSubLedgerName(db, subCode);
    // Any tag but kLedgerTag returns a run holding only the message, with zero totals.
    if (tag != kLedgerTag) {
        run.Print.Message = kNoRecordsFound;
        return run;
    }
    // Without periodic the range has no end date, so the whole year is read; with it, To is
    // endDate.
    const YearRange range{.Fyear = fyear, .To = periodic ? std::optional(endDate) : std::nullopt};
    std::vector<AccountYearColumns> accounts = ReadSubLedgerYearColumns(db, subCode, range);
    // Accounts whose TotalDr equals TotalCr have no balance and are dropped, so the Status cell
    // below never meets a tie.
    std::erase_if(accounts, [](const AccountYearColumns& a) { return a.TotalDr() == a.TotalCr(); });
    if (accounts.empty()) {
        run.Print.Message = kRecordNotFound;
        return run;
    }

    ReportRecordSet& records = run.Print.Records = ReportRecordSet(kAccountBalanceFields);
    for (const AccountYearColumns& a : accounts) {
        const Money opening = a.Opening();
        const Money dr = a.TotalDr();
        const Money cr = a.TotalCr();
        // The cells follow the field order. Opening shows its size and side; for example, an
        // Opening of -300 prints as 300 with kDebitMark. The Debit and Credit cells are a.Dr and
        // a.Cr, while Balance and Status come from TotalDr and TotalCr.
        records.AddRow({QString::number(a.Code), a.Name,
                        AmountText(opening.Abs()) + (opening > Money() ? kCreditMark : kDebitMark),
                        AmountText(a.Dr), AmountText(a.Cr), AmountText((dr - cr).Abs()),
                        cr > dr ? kCreditMarkerEq : kDebitMarkerEq});
        // The run sums TotalDr and TotalCr, whereas the footer's Function1 and Function2 sum the
        // Debit and Credit cells, which hold a.Dr and a.Cr.
        run.TotalDr += dr;
        run.TotalCr += cr;
        run.OpeningSum += opening;
    }

    ReportLayout& layout = run.Print.Layout = AcBalanceLayout();
    // Text1 to Text7 are bound to the fields in order, matching the boxes AddColumns made from
    // kAcBalanceColumns.
    for (int i = 0; i < kAccountBalanceFields.size(); ++i)
        layout.BindField(QString("Text%1").arg(i + 1), kAccountBalanceFields[i]);
    layout.BindField("Function1", "Debit");
    layout.BindField("Function2", "Credit");
    layout.SetCaption("lblacname", subName);
    // The footer's balance is the size of TotalDr - TotalCr in the wide mask; lbldrcr gives its
    // side, which is credit when the two are equal.
    layout.SetCaption("lblbal", AmountText((run.TotalDr - run.TotalCr).Abs(), kWideAmountMask));
    layout.SetCaption("lbldrcr", run.TotalDr > run.TotalCr ? kDebitMarkerEq : kCreditMarkerEq);
    layout.SetCaption("lbldate", kDatePrefix + workingDate);
    layout.SetCaption("lblopbal", MarkedBalance(run.OpeningSum, kCreditMark, kDebitMark));
    return run;
}

ReportLayout AcBalanceLayout()
{
    ReportLayout layout = FamilyLayout("Ac_Balance", "Accounts Balance", true);
    // The page header holds the office heading, the sub-ledger's name (left half, 12 pt bold) and
    // the date (right half) at 1050, and the captions from 1500.
    auto& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 1950).Items;
    AddOfficeHeading(head);
    head.push_back(ListLabel("lblacname", {}, 0, 1050, kWidth / 2, LayoutAlign::Left, 12, true));
    head.push_back(ListLabel("lbldate", {}, kWidth / 2, 1050, kWidth / 2, LayoutAlign::Right));
    // Only the Debit, Credit and Balance boxes get the amount mask; Opening and Status receive
    // finished text with its marks.
    AddColumns(layout, head, 1500, kAcBalanceColumns,
               {"", "", "", kAmountMask, kAmountMask, kAmountMask, ""});
    // Bands go detail, page footer, then report footer. The foot reference below stays usable
    // because no band is added after AddGrandTotal.
    AddPageFooter(layout);
    const std::vector<int> left = Lefts(kAcBalanceColumns);
    // The grand-total caption goes under Name (1), and the sums under Debit (3) and Credit (4).
    auto& foot = AddGrandTotal(layout, kAcBalanceColumns, 1, 3, 4);
    // The footer's other labels share the sums' 80-twip line: the opening sum under Opening, the
    // balance under Balance and its side under Status.
    foot.push_back(
        ListLabel("lblopbal", {}, left[2], 80, kAcBalanceColumns[2].Width, LayoutAlign::Right));
    foot.push_back(
        ListLabel("lblbal", {}, left[5], 80, kAcBalanceColumns[5].Width, LayoutAlign::Right));
    foot.push_back(
        ListLabel("lbldrcr", {}, left[6], 80, kAcBalanceColumns[6].Width, LayoutAlign::Right));
    return layout;
}

ReportLayout MainReportLayout()
{
    // Five columns adding up to kWidth (1000+4800+1400+1800+1800); only the last two get the
    // amount mask.
    const std::vector<Column> columns = {{"qm=;+=", 1000},
                                         {"pklzif{sM", 4800},
                                         {"p=lz=g+=", 1400},
                                         {"*]lj^ /sd ?=", 1800, LayoutAlign::Right},
                                         {"qm]l*^ /sd ?=", 1800, LayoutAlign::Right}};
    ReportLayout layout = FamilyLayout("MainReport", "Main Account Report", false);
    auto& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 1950).Items;
    AddOfficeHeading(head);
    head.push_back(
        ListLabel("LblMainHead", "d'Vo lzif{sM", 0, 1050, 1400, LayoutAlign::Left, 9.75, true));
    head.push_back(ListLabel("lblledger", {}, 1400, 1050, 4400, LayoutAlign::Left, 9.75, true));
    head.push_back(ListLabel("lbldate", {}, kWidth / 2, 1050, kWidth / 2, LayoutAlign::Right));
    AddColumns(layout, head, 1500, columns, {"", "", "", kAmountMask, kAmountMask});
    AddPageFooter(layout);
    // The caption goes under column 1 and the sums under 3 and 4, with nothing else in the footer.
    AddGrandTotal(layout, columns, 1, 3, 4);
    return layout;
}

ReportLayout AccountsBalanceLayout(const QString& workingDate)
{
    const std::vector<Column> columns = {{"ldlt", 1100},
                                         {"ef}=g+=", 1000},
                                         {"ljj/)f", 3500},
                                         {"*]lj^ ?=", 1350, LayoutAlign::Right},
                                         {"qm]l*^ ?=", 1350, LayoutAlign::Right},
                                         {"df}Hbft ?=", 1500, LayoutAlign::Right},
                                         {"*]÷qm]", 1000, LayoutAlign::Right}};
    ReportLayout layout = FamilyLayout("Accounts_Balance", "Accounts Balance", true);
    // The office heading, title, account name and page number sit in a 1450-twip report header,
    // leaving the page header only the column captions from 0.
    auto& top = layout.AddBand(LayoutBandKind::ReportHeader, "ReportHeader", 1450).Items;
    AddOfficeHeading(top);
    top.push_back(
        ListLabel("LblHead", "vftf lzif{s", 0, 1050, 1400, LayoutAlign::Left, 9.75, true));
    top.push_back(ListLabel("lblacname", {}, 1400, 1050, 5600, LayoutAlign::Left, 12, true));
    top.push_back(ListLabel("LblPageCaption", "k]h g+=", kWidth - 1600, 1050, 800));
    top.push_back(
        InScript(ListLabel("LblFirstPage", "%p", kWidth - 800, 1050, 800, LayoutAlign::Right),
                 TextScript::Latin));
    auto& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 450).Items;
    // With captions at top 0, the rules fall at 0 and 380 in the 450-twip page header; columns 4
    // to 6 get the amount mask.
    AddColumns(layout, head, 0, columns, {"", "", "", kAmountMask, kAmountMask, kAmountMask, ""});
    // The date text is fixed from workingDate when the layout is built, and it prints at the left
    // of each page footer.
    AddPageFooter(layout, {ListLabel("lbldate", kDatePrefix + workingDate, 0, 40, kWidth / 2)});
    // The caption goes under the wide text column (2), and the sums under 3 and 4.
    AddGrandTotal(layout, columns, 2, 3, 4);
    return layout;
}
