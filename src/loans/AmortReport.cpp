// The printed repayment schedule of a loan. Positions and sizes in twips.
#include "loans/AmortReport.h"

#include "accounts/AccountLookups.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "layout/FormatMask.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"
#include "layout/ReportTexts.h"

namespace {

constexpr int kWidth = 10800;
constexpr int kColumns = 7;
// Each column ends 100 twips before the next begins (0 + 800 = 800, next at 900), and the last
// ends at 9100 + 1700 = 10800, which is kWidth.
constexpr int kColumnLeft[kColumns] = {0, 900, 2500, 4200, 5900, 7500, 9100};
constexpr int kColumnWidth[kColumns] = {800, 1500, 1600, 1600, 1500, 1500, 1700};
// The record set's fields in column order. Text1 to Text7 and each record's values follow this
// order, and the footer sums take entries 3 to 5.
const QStringList kFields = {"SN",        "tDate",    "BegBalance",   "Installment",
                             "Principal", "Interest", "EndingBalance"};

LayoutItem Figure(LayoutItem item)
{
    // Puts the item in the Latin script; it is used for every box that shows a figure.
    return InScript(std::move(item), TextScript::Latin);
}

} // namespace

ReportLayout AmortReportLayout()
{
    ReportLayout layout =
        ListReportLayout(kAmortReportLayout, "Loan Amortization", PageKind::PortraitA4);
    // The page header stacks, top to bottom in twips: the office lines, lblfund and lbldate, the
    // title, the loan terms and the column captions between two lines.
    auto& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 4300).Items;
    AddOfficeLines(head, kWidth);
    head.push_back(ListLabel("lblfund", "kf]=a=g+=M ", 0, 720, kWidth / 2));
    // This label is created without a caption; BuildAmortPrint sets it.
    head.push_back(ListLabel("lbldate", {}, kWidth / 2, 720, kWidth / 2, LayoutAlign::Right));
    head.push_back(ListLabel("LblTitle", ";fjf+ tyf Aofh e'QmfgL ljj/)f", 0, 1080, kWidth,
                             LayoutAlign::Centre, 12, true));
    // The terms: caption and value, two columns of five lines.
    const struct {
        const char* Caption;
        const char* Value;
    } terms[] = {{"gfd M", "LblAcName"},           {"&]ufgf M", "LblAddress"},
                 {";d'x M", "LblGroup"},           {"C)f g+ M", "LblLoanNo"},
                 {"p@]Zo M", "LblObject"},         {"C)f lnPsf] ldlt M", "LblLoanDate"},
                 {"hDdf C)f /sd M", "LblLoanAmt"}, {";dofjlw M", "LblPeriod"},
                 {"Aofhb/ M", "LblIntRate"}};
    // Terms 0 to 4 fill the left half and terms 5 to 8 the right, each 320 twips below the one
    // before: term 7 is in the right half at top 1500 + 2 x 320 = 2140. The right half's fifth
    // line is left for LKista.
    for (int i = 0; i < 9; ++i) {
        const int left = i < 5 ? 0 : kWidth / 2;
        const int top = 1500 + (i % 5) * 320;
        head.push_back(ListLabel(QString("Label%1").arg(i + 1), terms[i].Caption, left, top, 1900));
        // Value labels start empty after their 1900-twip caption and fill the rest of their half:
        // 5400 - 1900 = 3500 twips.
        head.push_back(ListLabel(terms[i].Value, {}, left + 1900, top, kWidth / 2 - 1900));
    }
    // Takes the fifth right-hand line, at top 1500 + 4 x 320 = 2780; BuildAmortPrint picks its
    // caption.
    head.push_back(ListLabel("LKista", {}, kWidth / 2, 1500 + 4 * 320, 1900));
    head.push_back(
        Figure(ListLabel("LblKista", {}, kWidth / 2 + 1900, 1500 + 4 * 320, kWidth / 2 - 1900)));
    head.push_back(LayoutItem::MakeLine("Line1", 0, 3200, kWidth, 0));
    const QString captions[kColumns] = {"qm+;+=",   "df}Hbft ldlt", "C)f df}Hbft", "ls:tf /sd",
                                        ";fjf /sd", "Aofh /sd",     "df}Hbft C)f"};
    // The serial and date captions align left and the five figure captions align right, matching
    // the detail boxes below them.
    for (int c = 0; c < kColumns; ++c)
        head.push_back(ListLabel(QString("Caption%1").arg(c + 1), captions[c], kColumnLeft[c], 3300,
                                 kColumnWidth[c], c < 2 ? LayoutAlign::Left : LayoutAlign::Right,
                                 9.75, true));
    head.push_back(LayoutItem::MakeLine("Line2", 0, 3700, kWidth, 0));

    // One detail line per record, 300 twips high. Box Textn is bound here to the nth entry of
    // kFields, so the records built in BuildAmortPrint must keep that order.
    auto& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 300).Items;
    for (int c = 0; c < kColumns; ++c) {
        const QString name = QString("Text%1").arg(c + 1);
        detail.push_back(
            Figure(LayoutItem::MakeField(name, {}, kColumnLeft[c], 0, kColumnWidth[c], 300, {},
                                         c < 2 ? LayoutAlign::Left : LayoutAlign::Right)));
        layout.BindField(name, kFields[c]);
    }

    // Function1 to Function3 stand under columns 3 to 5 and add up Installment, Principal and
    // Interest.
    auto& foot = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 1900).Items;
    foot.push_back(LayoutItem::MakeLine("Line3", 0, 60, kWidth, 0));
    // The total caption starts at the date column and ends at 900 + 2900 = 3800, before the first
    // summed column at 4200.
    foot.push_back(ListLabel("LblTotal", "hDdf /sd ?=", kColumnLeft[1], 120, 2900));
    for (int f = 0; f < 3; ++f) {
        const int c = 3 + f;
        const QString name = QString("Function%1").arg(f + 1);
        foot.push_back(Figure(
            LayoutItem::MakeSum(name, {}, kColumnLeft[c], 120, kColumnWidth[c], 300, "0.00")));
        layout.BindField(name, kFields[c]);
    }
    // The four lower footer labels share two rows, at 600 and 960 twips, split at half the width.
    foot.push_back(ListLabel("LblTPaid", {}, 0, 600, kWidth / 2));
    foot.push_back(ListLabel("lblAgDate", {}, kWidth / 2, 600, kWidth / 2));
    foot.push_back(ListLabel("LblAgLoan", {}, 0, 960, kWidth / 2));
    foot.push_back(ListLabel("LblAgInt", {}, kWidth / 2, 960, kWidth / 2));
    return layout;
}

AmortPrint BuildAmortPrint(const Session& session, const LoanSetupTerms& t,
                           const std::optional<ScheduleAgeing>& ageing)
{
    AmortPrint print{AmortReportLayout(), ReportRecordSet(kFields)};
    // One record per schedule row, in kFields order, with every amount as "0.00";
    // ListedScheduleType picks the schedule type from the loan type.
    for (const ScheduleRow& r : SetupSchedule(t, ListedScheduleType(t.LoanType)))
        print.Records.AddRow({QString::number(r.SN), r.tDate, r.BegBalance.ToText("0.00"),
                              r.Installment.ToText("0.00"), r.Principal.ToText("0.00"),
                              r.Interest.ToText("0.00"), r.EndingBalance.ToText("0.00")});
    ReportLayout& layout = print.Layout;
    const QSqlDatabase& db = session.MainConnection();
    // The header date is the session's working date, not the loan's start date.
    layout.SetCaption("lbldate", "ldltM " + session.WorkingDate);
    layout.SetCaption("LblAcName", t.Name);
    // The object label is read from the database, starting from the sub-ledger code of the loan's
    // account.
    layout.SetCaption("LblObject", GetFieldValue(db, "SubLedger", "Name", "SubCode",
                                                 GetAccountSubcode(db, t.Code)));
    layout.SetCaption("LblLoanDate", t.Start);
    layout.SetCaption("LblLoanAmt", t.Loan.ToText("0.00"));
    layout.SetCaption("LblKista", t.Payment.ToText("0.00"));
    // The instalment line's caption depends on whether FixedBy equals kFixedByPrincipal.
    layout.SetCaption("LKista", t.FixedBy == kFixedByPrincipal ? "ls:tf /sd -;fjf+_ M"
                                                               : "ls:tf /sd -ls:tf_ M");
    // The period goes through GeneralNumber, so 12 prints as "12" and 2.5 as "2.5"; the unit after
    // it depends on whether the loan type is kMonthlyLoanType.
    layout.SetCaption("LblPeriod", GeneralNumber(t.Period) +
                                       (t.LoanType == kMonthlyLoanType ? " dlxgf" : " jif{"));
    layout.SetCaption("LblIntRate", FormatNumber(t.Rate, "0.00") + " k|ltzt");
    // Without ageing, the four lower footer labels keep the empty captions they were made with.
    if (ageing) {
        layout.SetCaption("LblTPaid", "hDdf lt/]sf] ;fjf+M " + ageing->Repaid.ToText("0.00"));
        layout.SetCaption("lblAgDate", "ltg{ %f]*]sf] ldltM " + ageing->Discontinued);
        layout.SetCaption("LblAgLoan",
                          "efsf gf#]sf] hDdf ;fjf+M " + ageing->OverduePrincipal.ToText("0.00"));
        layout.SetCaption("LblAgInt", "ltg{ af+sL Aofh /sdM " + ageing->InterestDue.ToText("0.00"));
    }
    // The document name is "Loan schedule " followed by t.Name.
    layout.DocumentName = "Loan schedule " + t.Name;
    return print;
}
