// The printed final reports: the title and date lines of each kind, and both layouts holding
// what a real office prints on them (long Nepali names, amounts in millions, several pages)
// with nothing outside its page, over another item or clipped by its box.
#include "reports/FinalReportLayouts.h"

#include "layout/ReportTexts.h"
#include "reports/FinalReports.h"
#include "reports/TrialBalance.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

namespace {

const QString kFrom = QStringLiteral("2081\u00F704\u00F701");
const QString kTo = QStringLiteral("2081\u00F709\u00F730");
const OfficeHeading kOffice{"gd'gf art tyf C0f ;xsf/L ;+:yf lnld6]*",
                            "sf7df8f}+ dxfgu/kflnsf j8f g+= !), sf7df8f}+", "041-520000"};
const QString kLongName = QStringLiteral("sd{rf/L ;+rosf]if sf]if s6f}tL lbg' kg]{");

Money Rupees(double rupees)
{
    return Money::FromRupeesChecked(rupees);
}

// Forty ledgers with three sub-ledgers each, in millions: several pages.
ReportRowList TrialRows()
{
    TrialFigures figures;
    for (int g = 1; g <= 40; ++g) {
        TrialGroup group{.Code = g, .Name = kLongName, .Balance = Rupees(g % 2 ? -98765432.1 : 1)};
        for (int l = 0; l < 3; ++l)
            group.Lines.push_back({.Code = g * 100 + l,
                                   .Name = kLongName,
                                   .Balance = Rupees(-9876543.21),
                                   .Count = 128});
        (group.Balance < Money() ? figures.SumDr : figures.SumCr) += Rupees(98765432.1);
        figures.Groups.push_back(group);
    }
    ReportRowList rows;
    AddTrialRows(rows, figures, TrialLevel::Ledger);
    return rows;
}

// Rows of the four-column reports, with the extra cells a heading row may carry.
ReportRowList BalanceSheetRows()
{
    ReportRowList rows;
    for (int g = 1; g <= 40; ++g) {
        rows.Add({{" ", kLongName, " ", AmountText(Rupees(98765432.1)), " ", " "},
                  ReportRowKind::Group,
                  GroupTarget(g)});
        rows.Add({{CodeText(g, 4), "  " + kLongName + CountMark(12),
                   SignedAmountText(Rupees(-9876543.21)), " "},
                  ReportRowKind::SubLedger,
                  SubLedgerTarget(g)});
        rows.Add({QStringList(4, kBlankCell), ReportRowKind::Blank});
    }
    rows.Add({{RuleText(11), RuleText(52), RuleText(22), RuleText(22)}, ReportRowKind::Rule});
    return rows;
}

QStringList Faults(ReportLayout layout, const ReportRows& rows, const ReportPrintRecipe& recipe)
{
    BindReportPrint(layout, recipe);
    const PagedReport paper = PageAsPrinted(layout, ReportPrintRecords(rows, recipe), kOffice);
    EXPECT_GT(paper.PageCount(), 1);
    return LayoutFaults(paper);
}

} // namespace

TEST(FinalPrint, TitleAndDateLinesOfEachReport)
{
    const QString trial = kTrialCaption, periodic = " -cfjlws_";
    const struct {
        FinalReportKind Kind;
        bool Periodic;
        QString Title;
        QString Date;
    } cases[] = {
        {FinalReportKind::Trial, false, trial, "ldltM " + kTo},
        {FinalReportKind::Trial, true, trial + periodic, "ldltM " + kTo},
        {FinalReportKind::BalanceSheet, true, "jf;nft" + periodic, "ldltM " + kTo},
        // The income statement always shows both dates, also for the whole year.
        {FinalReportKind::IncomeStatement, false, "cfo ljj/)F", "ldltM " + kFrom + " b]lv " + kTo},
        {FinalReportKind::ReceiptsPayments, true, kReceiptsPaymentsCaption + periodic + " lx;fa",
         "ldltM " + kFrom + " b]lv " + kTo},
        {FinalReportKind::ReceiptsPayments, false, kReceiptsPaymentsCaption + " lx;fa", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title.toStdString());
        EXPECT_EQ(FinalPrintTitle(c.Kind, c.Periodic), c.Title);
        EXPECT_EQ(FinalPrintDate(c.Kind, c.Periodic, kFrom, kTo), c.Date);
        const ReportPrintRecipe recipe = FinalPrintRecipe(c.Kind, c.Periodic, kFrom, kTo, "2081");
        EXPECT_EQ(recipe.Fields.size(), c.Kind == FinalReportKind::Trial ? 5 : 4);
        EXPECT_EQ(recipe.HeaderLabels,
                  (std::vector<std::pair<QString, QString>>{
                      {"lblcap", c.Title}, {"lbldate", c.Date}, {"lblYEar", "cf=a= 2081"}}));
        EXPECT_EQ(recipe.EmptyMessage, kRecordNotFound);
    }
}

TEST(FinalPrint, BothLayoutsHoldARealReportOnA4Portrait)
{
    const ReportRowList trial = TrialRows();
    const ReportPrintRecipe trialRecipe =
        FinalPrintRecipe(FinalReportKind::Trial, true, kFrom, kTo, "2081\u00F782");
    EXPECT_EQ(Faults(FReportsLayout(), trial, trialRecipe).join('\n').toStdString(), "");

    const ReportRowList sheet = BalanceSheetRows();
    const ReportPrintRecipe sheetRecipe =
        FinalPrintRecipe(FinalReportKind::BalanceSheet, true, kFrom, kTo, "2081\u00F782");
    EXPECT_EQ(Faults(FReportBSLayout(), sheet, sheetRecipe).join('\n').toStdString(), "");
    // The print takes the first four cells of a line; the extra ones stay out.
    const ReportRecordSet records = ReportPrintRecords(sheet, sheetRecipe);
    EXPECT_EQ(records.Value(0, "Balance"), AmountText(Rupees(98765432.1)));

    for (const ReportLayout& layout : {FReportsLayout(), FReportBSLayout()}) {
        SCOPED_TRACE(layout.Name.toStdString());
        EXPECT_EQ(layout.Recipe.Page, PageKind::PortraitA4);
        EXPECT_FALSE(layout.Recipe.HideMainMenus);
        EXPECT_EQ(layout.Caption, "Final Reports");
    }
}
