// The printed layouts of the periodic and budget reports: each holding what a real office
// prints on it (long Nepali names, amounts in millions, several pages) with nothing outside
// its page, over another item or clipped by its box; their pages, margins and menus; and what
// PReports shows at its head and foot.
#include "reports/PeriodicLayouts.h"

#include "layout/LayoutBand.h"
#include "layout/ReportPrint.h"
#include "layout/ReportTexts.h"
#include "reports/BudgetComparison.h"
#include "reports/MonthlyComparison.h"
#include "reports/PeriodReport.h"
#include "support/LayoutCheck.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

const OfficeHeading kOffice{"gd'gf art tyf C0f ;xsf/L ;+:yf lnld6]*",
                            "sf7df8f}+ dxfgu/kflnsf j8f g+= !), sf7df8f}+", "041-520000"};
const QString kLongName = QStringLiteral("sd{rf/L ;+rosf]if sf]if s6f}tL");
// The period's from and to dates, in the same form that the date label is expected to repeat
// between its fixed prefix and joining word.
const PeriodRange kRange{"2081\u00F704\u00F701", "2081\u00F704\u00F732"};

Money Rupees(double rupees)
{
    return Money::FromRupeesChecked(rupees);
}

// Sixty lines of the store report, with a heading and group total every ten.
ReportRowList StoreRows()
{
    ReportRowList rows;
    for (int i = 0; i < 60; ++i) {
        if (i % 10 == 0)
            rows.Add(PeriodHeadingRow(kLongName, i));
        // Each line carries a negative opening and amounts in the tens of millions, so the amount
        // columns are filled at their widest.
        rows.Add(PeriodRow(ReportRowKind::Account, i, PeriodLineText(kLongName),
                           OpeningText(Rupees(-98765432.1)), Rupees(9876543.21), Rupees(9876543.21),
                           AmountText(Rupees(98765432.1)), EndMarker(false)));
    }
    rows.Add(PeriodRuleRow());
    // The grand total is ten times the line figures and is marked as the end, so the widest
    // amounts sit in the report's last row.
    rows.Add(PeriodRow(ReportRowKind::Total, 0, "   hDdf ;DkltM",
                       OpeningText(Rupees(-987654321.1), true), Rupees(98765432.1),
                       Rupees(98765432.1), AmountText(Rupees(987654321.1)), EndMarker(true)));
    return rows;
}

PagedReport Paper(ReportLayout layout, const ReportRecordSet& records,
                  const ReportPrintRecipe& recipe)
{
    // The recipe is bound to the layout before paging; PageAsPrinted then places the records under
    // the office heading.
    BindReportPrint(layout, recipe);
    return PageAsPrinted(layout, records, kOffice);
}

// The faults as one text: empty when all fits.
std::string FaultText(const PagedReport& paper)
{
    // Each fault goes on its own line, so a failing expectation shows all of them and not just the
    // first.
    return LayoutFaults(paper).join('\n').toStdString();
}

QStringList TextsOf(const PagedReport& paper, const QString& item)
{
    QStringList texts;
    // Texts are gathered page by page in order, so their count equals the number of pages that
    // print the item.
    for (const PlacedPage& page : paper.Pages)
        texts << page.Texts(item);
    return texts;
}

} // namespace

TEST(PeriodicLayouts, PReportsHoldsTheStoreReport)
{
    const ReportRowList rows = StoreRows();
    const ReportPrintRecipe recipe =
        PeriodPrintRecipe(kRange, "2081\u00F782",
                          {.LeaveOutRules = true, .Caption = "dfl;s k|ltj]bg", .Month = "efb|"});
    const PagedReport paper = Paper(PReportsLayout(), ReportPrintRecords(rows, recipe), recipe);
    // The test stops here if everything fits on one page, because the per-page and last-page
    // checks below would then prove nothing.
    ASSERT_GT(paper.PageCount(), 1);
    EXPECT_EQ(FaultText(paper), "");
    EXPECT_EQ(paper.Page, PageKind::PortraitA4);

    const PlacedPage& first = paper.Pages.front();
    EXPECT_EQ(first.Texts("lblcomname"), QStringList{kOffice.OfficeName});
    EXPECT_EQ(first.Texts("lblcomm"), QStringList{kOffice.OfficeAddress});
    // The fund label is the fiscal-year text given to PeriodPrintRecipe, placed after the layout's
    // fixed prefix.
    EXPECT_EQ(first.Texts("lblfund"), QStringList{"cf=a= 2081\u00F782"});
    EXPECT_EQ(first.Texts("LblDate"),
              QStringList{"ldltM 2081\u00F704\u00F701 b]lv 2081\u00F704\u00F732"});
    EXPECT_EQ(first.Texts("LblMonth"), QStringList{"efb|"});
    // The printing date on every page, the signatures once at the end.
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    // Label8 holds today's date in the locale's long format, once per page: a three-page report
    // gives three equal entries.
    EXPECT_EQ(TextsOf(paper, "Label8"), QStringList(paper.PageCount(), today));
    // Across all pages, Sign3 is printed exactly once.
    EXPECT_EQ(TextsOf(paper, "Sign3"), QStringList{";b/ ug{]"});
    EXPECT_EQ(paper.Pages.back().Texts("Sign1"), QStringList{"tof/ ug{]"});

    const ReportLayout layout = PReportsLayout();
    EXPECT_EQ(layout.Recipe.Logo, LogoTest::AnyCase);
    EXPECT_FALSE(layout.Recipe.HideMainMenus);
    EXPECT_EQ(layout.Caption, "Periodic Reports");
    // The layout's own title and month, when the caller leaves them.
    const ReportPrintRecipe trial = PeriodPrintRecipe(kRange, "2081\u00F782", {});
    const PagedReport own = Paper(PReportsLayout(), ReportPrintRecords(rows, trial), trial);
    EXPECT_EQ(own.Pages.front().Texts("LblCaption"), QStringList{"cfjlws k|ltj]bg"});
    EXPECT_EQ(own.Pages.front().Texts("LblMonth"), QStringList{"dlxgf"});
}

TEST(PeriodicLayouts, MReportHoldsTheComparison)
{
    ReportRowList rows;
    // Eighty rows push the comparison past one page; CodeText(i, 3) pads the code, so row 1 prints
    // as "001".
    for (int i = 1; i <= 80; ++i)
        rows.Add({{"12345", CodeText(i, 3), kLongName, AmountText(Rupees(-98765432.1)),
                   AmountText(Rupees(98765432.1)), AmountText(Rupees(-98765432.1))},
                  ReportRowKind::Account,
                  AccountTarget(12345)});
    const ReportPrintRecipe recipe = MonthlyComparisonPrintRecipe("2081\u00F704\u00F732");
    const PagedReport paper = Paper(MReportLayout(), ReportPrintRecords(rows, recipe), recipe);
    ASSERT_GT(paper.PageCount(), 1);
    EXPECT_EQ(FaultText(paper), "");
    const PlacedPage& first = paper.Pages.front();
    // In this layout the fund label shows the office phone, not a fiscal year.
    EXPECT_EQ(first.Texts("lblfund"), QStringList{kOffice.OfficePhone});
    EXPECT_EQ(first.Texts("lbldate"), QStringList{"ldltM 2081\u00F704\u00F732"});
    EXPECT_EQ(first.Texts("Text1").first(), "001");

    const ReportLayout layout = MReportLayout();
    EXPECT_TRUE(layout.Recipe.HideMainMenus);
    EXPECT_EQ(layout.Recipe.Page, PageKind::PortraitA4);
    EXPECT_EQ(layout.MarginLeft, 400);
    EXPECT_EQ(layout.MarginTop, 400);
}

TEST(PeriodicLayouts, ComparisionsAndMonthlyReport)
{
    ReportRecordSet records(kComparisionsFields);
    for (int i = 1; i <= 60; ++i)
        records.AddRow({QString::number(i), kLongName, "98765432.10", "-98765432.10", "98765432.10",
                        "98765432.10", "-98765432.10", "98765432.10"});
    // The records are handed over directly rather than built from report rows, so the recipe names
    // the fields itself.
    ReportPrintRecipe recipe{.Fields = kComparisionsFields};
    for (int i = 0; i < 6; ++i)
        recipe.FooterSums.emplace_back(QString("Function%1").arg(i + 1),
                                       kComparisionsFields[i + 2]);
    const PagedReport paper = Paper(ComparisionsLayout(), records, recipe);
    EXPECT_EQ(FaultText(paper), "");
    EXPECT_EQ(paper.Page, PageKind::LandscapeLegal);
    // The office's labels stay blank; the report footer adds up each amount.
    EXPECT_EQ(paper.Pages.front().Texts("lblcomname"), QStringList{" "});
    // Function1 totals the first amount field: 60 × 98,765,432.10 = 5,925,925,926.00, printed once
    // for the whole report.
    EXPECT_EQ(TextsOf(paper, "Function1"), QStringList{"5,925,925,926.00"});
    EXPECT_EQ(TextsOf(paper, "Text1").first(), "001");
    const ReportLayout comparisions = ComparisionsLayout();
    EXPECT_FALSE(comparisions.Recipe.HideMainMenus);
    EXPECT_EQ(comparisions.MarginLeft, 800);

    QStringList fields;
    // There are eleven fields, F1 to F11: a number, a name and nine amounts.
    for (int i = 1; i <= 11; ++i)
        fields << QString("F%1").arg(i);
    ReportRecordSet monthly(fields);
    for (int i = 1; i <= 60; ++i) {
        QStringList values{QString::number(i), kLongName};
        for (int a = 0; a < 9; ++a)
            values << "9876543.21";
        monthly.AddRow(values);
    }
    ReportPrintRecipe monthlyRecipe{.Fields = fields};
    for (int i = 0; i < 9; ++i)
        monthlyRecipe.FooterSums.emplace_back(QString("t%1").arg(i + 1), fields[i + 2]);
    const PagedReport monthlyPaper = Paper(MonthlyReportLayout(), monthly, monthlyRecipe);
    EXPECT_EQ(FaultText(monthlyPaper), "");
    EXPECT_EQ(monthlyPaper.Page, PageKind::LandscapeLegal);
    EXPECT_TRUE(MonthlyReportLayout().Recipe.HideMainMenus);
}
