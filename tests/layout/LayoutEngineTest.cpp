// The layout engine: what lands on which page, formatted numbers, sums, page breaks and page
// numbers, the pages of a PDF, and the preview window.
#include "db/Session.h"
#include "layout/LayoutPager.h"
#include "layout/LayoutPainter.h"
#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"
#include "support/LayoutTestSupport.h"
#include "support/RecordingPrompt.h"
#include "widgets/ReportMenuHide.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"

#include <QFile>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Height of portrait A4 in twips. With the 1440 margin and the 300-twip page footer, the footer on
// such a page starts at 16838 - 1440 - 300 = 15098, the limit that the paging tests below count
// against.
constexpr int kA4Height = 16838;

// Every item goes through WithFixtureFont, so it carries the fixture's font family; the first test
// checks that this family is present.
void Add(LayoutBand& band, LayoutItem item)
{
    band.Items.push_back(WithFixtureFont(std::move(item)));
}

// A report header, a page header, a detail row of three boxes and a rule, a page footer with
// the page number and the page's sum, and a report footer with the grand total.
ReportLayout MemberList()
{
    // The second argument is the caption. The preview tests read it back as the window title and,
    // when no document name is set, as the PDF file name.
    ReportLayout layout("MemberList", "Member List");
    // Heights are in twips. On page 1 the detail rows begin at 1440 + 500 + 1000 = 2940, because
    // this band prints only once; on later pages they begin at 2440.
    LayoutBand& rh = layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 500);
    Add(rh, LayoutItem::MakeLabel("lblcomname", "Office", 0, 0, 9000, 400, LayoutAlign::Centre));
    LayoutBand& ph = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 1000);
    Add(ph, LayoutItem::MakeLabel("LblCap", "Members", 0, 0, 5000, 300));
    // %p and %P are filled in per page. With 50 rows the label reads "Page 1 of 2" on the first
    // page, so the total count is already known when page 1 is placed.
    Add(ph,
        LayoutItem::MakeLabel("Label5", "Page %p of %P", 7000, 0, 2000, 240, LayoutAlign::Right));
    Add(ph, LayoutItem::MakeLine("Line19", 0, 900, 9000, 0));
    LayoutBand& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 300);
    // The "00000" mask pads SN to five digits, so row 1 shows "00001". A blank " " value is not a
    // number and stays " ".
    Add(detail, LayoutItem::MakeField("text1", "SN", 0, 15, 800, 240, "00000"));
    Add(detail, LayoutItem::MakeField("text2", "Name", 1000, 15, 4000, 240));
    Add(detail, LayoutItem::MakeField("text3", "Amount", 5200, 15, 2000, 240, "#,##0.00",
                                      LayoutAlign::Right));
    Add(detail, LayoutItem::MakeLine("Line1", 7300, 0, 0, 300));
    LayoutBand& pf = layout.AddBand(LayoutBandKind::PageFooter, "Section3", 300);
    // This sum covers only the rows placed on the current page: 82,205.00 on page 1, which is
    // 100.25 x 820.
    Add(pf, LayoutItem::MakeSum("PageTotal", "Amount", 5200, 0, 2000, 240, "#,##0.00"));
    LayoutBand& rf = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 400);
    Add(rf, LayoutItem::MakeLabel("LblTotal", "Total", 1000, 0, 2000, 240));
    // This sums the same column over every row, and the report footer holding it is placed only
    // once, after the last row.
    Add(rf, LayoutItem::MakeSum("Function1", "Amount", 5200, 0, 2000, 240, "#,##0.00"));
    return layout;
}

// Rows 1 to n: SN, "Member i", i x 100.25; the last row is a blank row (" ").
ReportRecordSet Members(int n, bool blankLast)
{
    // These are the column names that MakeField and MakeSum refer to.
    ReportRecordSet records({"SN", "Name", "Amount"});
    for (int i = 1; i <= n; ++i) {
        // When blankLast is set, the n-th row holds single spaces, so only n - 1 rows carry
        // amounts; Members(50, true) sums rows 1 to 49.
        if (blankLast && i == n)
            records.AddRow({" ", " ", " "});
        else
            records.AddRow({QString::number(i), QString("Member %1").arg(i),
                            QString::number(i * 100.25, 'f', 2)});
    }
    return records;
}

// Returns the top edge, in page twips, of the index-th placed item with that name. at() throws if
// the page has fewer such items, which fails the test instead of reading past the end.
int TopOf(const PlacedPage& page, const QString& name, int index = 0)
{
    return page.Named(name).at(size_t(index))->Rect.top();
}

QByteArray ReadAll(const QString& path)
{
    // A file that cannot be opened yields an empty array, so PdfPages finds no pages and the size
    // assertions fail.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Width and height of every page of a PDF, in points.
std::vector<QSizeF> PdfPages(const QByteArray& pdf)
{
    std::vector<QSizeF> pages;
    // Only MediaBox entries whose origin is 0 0 are counted, and the two captures are width and
    // height. The pattern is static, so it is built once for all calls.
    static const QRegularExpression box(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])");
    // fromLatin1 maps each byte to one character, so binary streams inside the PDF cannot break
    // the search.
    auto it = box.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const auto m = it.next();
        pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return pages;
}

} // namespace

TEST(LayoutEngine, PagesARecordSetWithSumsAndPageNumbers)
{
    // The test stops here, before any placement is checked, if the fixture font family is not
    // found.
    ASSERT_FALSE(FixtureFontFamily().isEmpty());
    ReportLayout layout = MemberList();
    const PagedReport report = PageReport(layout, Members(50, true));
    // 11906 by 16838 twips is portrait A4, the page used when the recipe names none.
    EXPECT_EQ(report.PageWidth, 11906);
    EXPECT_EQ(report.PageHeight, kA4Height);
    ASSERT_EQ(report.PageCount(), 2);
    const PlacedPage& one = report.Pages[0];
    const PlacedPage& two = report.Pages[1];

    // The report header only on the first page, the page header on both.
    EXPECT_EQ(one.Texts("lblcomname"), QStringList{"Office"});
    EXPECT_TRUE(two.Texts("lblcomname").isEmpty());
    // The report header sits at the 1440 top margin and pushes page 1's page header down by 500,
    // to 1940. On page 2 the page header returns to 1440.
    EXPECT_EQ(TopOf(one, "lblcomname"), 1440);
    EXPECT_EQ(TopOf(one, "LblCap"), 1940);
    EXPECT_EQ(TopOf(two, "LblCap"), 1440);
    EXPECT_EQ(one.Texts("Label5"), QStringList{"Page 1 of 2"});
    EXPECT_EQ(two.Texts("Label5"), QStringList{"Page 2 of 2"});

    // Page 1 holds rows 1 to 40: the 41st would reach into the page footer.
    const QStringList sn1 = one.Texts("text1");
    ASSERT_EQ(sn1.size(), 40);
    EXPECT_EQ(sn1.first(), "00001");
    EXPECT_EQ(sn1.last(), "00040");
    // This is the 1440 margin, plus the 500 report header, plus the 1000 page header, plus the
    // field's 15-twip offset inside its band.
    EXPECT_EQ(TopOf(one, "text1"), 1440 + 500 + 1000 + 15);
    EXPECT_EQ(TopOf(one, "text1", 1) - TopOf(one, "text1"), 300);
    EXPECT_EQ(one.Named("text1")[0]->Rect.left(), 1440);
    EXPECT_EQ(one.Named("text3")[0]->Rect.left(), 1440 + 5200);
    EXPECT_EQ(one.Texts("text3")[19], "2,005.00");
    EXPECT_EQ(one.Texts("text2")[19], "Member 20");

    const QStringList sn2 = two.Texts("text1");
    ASSERT_EQ(sn2.size(), 10);
    EXPECT_EQ(sn2.first(), "00041");
    EXPECT_EQ(sn2.last(), " "); // a blank row stays blank
    EXPECT_EQ(TopOf(two, "text1"), 1440 + 1000 + 15);

    // Page footers at the bottom margin with the page's sum; the total after the last row.
    EXPECT_EQ(TopOf(one, "PageTotal"), kA4Height - 1440 - 300);
    EXPECT_EQ(TopOf(two, "PageTotal"), kA4Height - 1440 - 300);
    // Page 2 holds rows 41 to 49: 100.25 x 405 = 40,601.25. The blank row adds nothing.
    EXPECT_EQ(one.Texts("PageTotal"), QStringList{"82,205.00"});
    EXPECT_EQ(two.Texts("PageTotal"), QStringList{"40,601.25"});
    EXPECT_TRUE(one.Texts("Function1").isEmpty());
    // This is 82,205.00 + 40,601.25, and only the last page carries the report footer.
    EXPECT_EQ(two.Texts("Function1"), QStringList{"122,806.25"});
    // Page 2's rows start at 2440 and are followed by its ten 300-twip rows, including the blank
    // one.
    EXPECT_EQ(TopOf(two, "Function1"), 1440 + 1000 + 10 * 300);
}

TEST(LayoutEngine, ReportFooterThatDoesNotFitGoesToANewPage)
{
    ReportLayout layout = MemberList();
    // With the report header hidden, every page's rows start at 1440 + 1000 = 2440.
    layout.Band(LayoutBandKind::ReportHeader)->Visible = false;
    // 42 rows fill page 1 (2440 + 42 x 300 = 15040); the 400-twip footer does not fit.
    PagedReport report = PageReport(layout, Members(42, false));
    ASSERT_EQ(report.PageCount(), 2);
    EXPECT_EQ(report.Pages[0].Texts("text1").size(), 42);
    EXPECT_TRUE(report.Pages[1].Texts("text1").isEmpty());
    // This is 100.25 x (1 + ... + 42) = 100.25 x 903.
    EXPECT_EQ(report.Pages[1].Texts("Function1"), QStringList{"90,525.75"});
    // On the new page the footer comes straight after the page header, at 2440.
    EXPECT_EQ(TopOf(report.Pages[1], "Function1"), 2440);
    EXPECT_EQ(report.Pages[1].Texts("Label5"), QStringList{"Page 2 of 2"});

    // 40 rows leave room for the footer (14440 + 400 <= 15098), 41 do not.
    EXPECT_EQ(PageReport(layout, Members(40, false)).PageCount(), 1);
    // 41 rows end at 14740, and 14740 + 400 = 15140 runs past 15098, so the footer moves to page
    // 2.
    EXPECT_EQ(PageReport(layout, Members(41, false)).PageCount(), 2);

    // No rows: one page with the headings and a zero total.
    report = PageReport(layout, ReportRecordSet({"SN", "Name", "Amount"}));
    ASSERT_EQ(report.PageCount(), 1);
    EXPECT_TRUE(report.Pages[0].Texts("text1").isEmpty());
    // A sum over no rows still prints, as zero through its mask.
    EXPECT_EQ(report.Pages[0].Texts("Function1"), QStringList{"0.00"});
}

TEST(LayoutEngine, GroupsSumTheirOwnRows)
{
    ReportLayout layout("Groups");
    LayoutBand& gh = layout.AddBand(LayoutBandKind::GroupHeader, "GroupHeader", 300);
    // Groups break when consecutive Ledger values change, so the later "Cash" row opens a third
    // group; rows are not sorted by the group field.
    gh.GroupField = "Ledger";
    // "ledger" here and "AMOUNT" below differ in case from the column names, yet both are filled,
    // so columns match regardless of case.
    Add(gh, LayoutItem::MakeField("LblLedger", "ledger", 0, 0, 3000, 240));
    LayoutBand& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 300);
    Add(detail, LayoutItem::MakeField("text1", "Amount", 0, 0, 2000, 240, "0.00"));
    LayoutBand& gf = layout.AddBand(LayoutBandKind::GroupFooter, "GroupFooter", 300);
    Add(gf, LayoutItem::MakeSum("GroupSum", "Amount", 0, 0, 2000, 240, "#,##0.00"));
    LayoutBand& rf = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 300);
    Add(rf, LayoutItem::MakeSum("Function1", "AMOUNT", 0, 0, 2000, 240, "#,##0.00"));

    ReportRecordSet records({"Ledger", "Amount"});
    for (const auto& [ledger, amount] : std::vector<std::pair<QString, QString>>{{"Cash", "1000"},
                                                                                 {"Cash", "250.5"},
                                                                                 {"Bank", "2000"},
                                                                                 {"Bank", "-500"},
                                                                                 {"Cash", "1"}})
        records.AddRow({ledger, amount});
    const PagedReport report = PageReport(layout, records);
    ASSERT_EQ(report.PageCount(), 1);
    const PlacedPage& page = report.Pages[0];
    EXPECT_EQ(page.Texts("LblLedger"), (QStringList{"Cash", "Bank", "Cash"}));
    // The three sums are Cash 1000 + 250.5, Bank 2000 - 500, and the lone Cash row of 1. Each
    // group footer starts its sum afresh.
    EXPECT_EQ(page.Texts("GroupSum"), (QStringList{"1,250.50", "1,500.00", "1.00"}));
    EXPECT_EQ(page.Texts("Function1"), QStringList{"2,751.50"});
    // Bands follow each other: header, two rows, footer, next header.
    EXPECT_EQ(TopOf(page, "LblLedger", 1) - TopOf(page, "LblLedger"), 4 * 300);
}

TEST(LayoutEngine, AmountSumsAreExactInPaisa)
{
    ReportLayout layout("Sums");
    LayoutBand& rf = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 300);
    // The four sums share one spot in the band; only their texts are checked.
    Add(rf, LayoutItem::MakeSum("Amount", "Amount", 0, 0, 3000, 240, "#,##0.00"));
    Add(rf, LayoutItem::MakeSum("Small", "Small", 0, 0, 3000, 240, "0.00"));
    Add(rf, LayoutItem::MakeSum("Qty", "Qty", 0, 0, 3000, 240, "0.000"));
    Add(rf, LayoutItem::MakeSum("Plain", "Amount", 0, 0, 3000, 240));

    // A large first amount and a thousand 0.1-ish ones: the total has 16 significant digits,
    // more than a double sum keeps.
    ReportRecordSet records({"Amount", "Small", "Qty"});
    // The grouped text is read as a number despite its commas.
    records.AddRow({"9,999,999,999,999.99", "0.004", "0.0005"});
    for (int i = 0; i < 1000; ++i)
        records.AddRow({i % 2 ? "0.1" : "0.30", "0.004", "0.0005"});
    // The blank and "===" cells are not numbers and add nothing to their sums.
    records.AddRow({"-0.2", " ", "==="});
    const PagedReport report = PageReport(layout, records);
    ASSERT_EQ(report.PageCount(), 1);
    const PlacedPage& page = report.Pages[0];
    // This is 9,999,999,999,999.99 + 200 - 0.2, exact to the paisa.
    EXPECT_EQ(page.Texts("Amount"), QStringList{"10,000,000,000,199.79"});
    // Each amount counts as shown (0.00), so the total is the rows' total.
    EXPECT_EQ(page.Texts("Small"), QStringList{"0.00"});
    // Quantities and sums without a mask keep adding the doubles.
    EXPECT_EQ(page.Texts("Qty"), QStringList{"0.501"});
    // Without a mask the total has no separators and keeps fewer decimals than the money sum
    // above.
    EXPECT_EQ(page.Texts("Plain"), QStringList{"10000000000199.8"});
}

TEST(LayoutEngine, CanGrowTextMakesItsRowTaller)
{
    ReportLayout layout("Grow");
    LayoutBand& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 300);
    LayoutItem text = LayoutItem::MakeField("text2", "Name", 0, 0, 1500, 240);
    // CanGrow lets the field grow taller to fit wrapped text, and its row grows by the same
    // amount.
    text.CanGrow = true;
    Add(detail, text);
    Add(detail, LayoutItem::MakeLine("Line1", 1600, 0, 0, 300));
    Add(detail, LayoutItem::MakeLine("Line2", 0, 0, 1500, 0)); // a horizontal rule never grows

    ReportRecordSet records({"Name"});
    records.AddRow({"A narration long enough to need several lines in a narrow column"});
    records.AddRow({"Short"});
    const PagedReport report = PageReport(layout, records);
    const PlacedPage& page = report.Pages.at(0);
    const auto texts = page.Named("text2");
    const auto rules = page.Named("Line1");
    ASSERT_EQ(texts.size(), 2u);
    const int firstRow = texts[1]->Rect.top() - texts[0]->Rect.top();
    // One 9.75 pt line is 195 twips at 20 twips per point, so more than 390 means the text took at
    // least three lines.
    EXPECT_GT(texts[0]->Rect.height(), 2 * 195); // at least three lines of 9.75 pt
    // The row grows by exactly what the text gained over its designed 240 twips.
    EXPECT_EQ(firstRow, 300 + texts[0]->Rect.height() - 240);
    // The full-height vertical rule stretches to the grown row, while the short row keeps the
    // band's 300.
    EXPECT_EQ(rules[0]->Rect.height(), firstRow);
    EXPECT_EQ(rules[1]->Rect.height(), 300);
    EXPECT_EQ(texts[1]->Rect.height(), 240);
    EXPECT_EQ(page.Named("Line2")[0]->Rect.height(), 0);
}

TEST(LayoutEngine, PdfPagesHaveTheLayoutsPaper)
{
    QTemporaryDir dir;
    ReportLayout layout = MemberList();
    const QString a4 = dir.filePath("a4.pdf");
    ASSERT_TRUE(WriteReportPdf(a4, PageReport(layout, Members(50, true))));
    std::vector<QSizeF> pages = PdfPages(ReadAll(a4));
    ASSERT_EQ(pages.size(), 2u);
    // 11906 / 20 = 595.3 and 16838 / 20 = 841.9 points.
    EXPECT_NEAR(pages[0].width(), 595.3, 0.5);
    EXPECT_NEAR(pages[0].height(), 841.9, 0.5);

    layout.Recipe.Page = PageKind::LandscapeLegal;
    const PagedReport wide = PageReport(layout, Members(50, true));
    // Landscape legal is 20160 by 12240 twips.
    EXPECT_EQ(wide.PageWidth, 20160);
    EXPECT_EQ(wide.PageHeight, 12240);
    ASSERT_EQ(wide.PageCount(), 2);
    // The footer top is 12240 - 1440 - 300 = 10500. Rows start at 2940, and (10500 - 2940) / 300 =
    // 25.2, so 25 rows fit on page 1.
    EXPECT_EQ(wide.Pages[0].Texts("text1").size(), 25); // fewer rows fit on the lower page
    const QString legal = dir.filePath("legal.pdf");
    ASSERT_TRUE(WriteReportPdf(legal, wide));
    pages = PdfPages(ReadAll(legal));
    ASSERT_EQ(int(pages.size()), wide.PageCount());
    // 20160 / 20 = 1008 and 12240 / 20 = 612 points.
    EXPECT_NEAR(pages[0].width(), 1008, 0.5);
    EXPECT_NEAR(pages[0].height(), 612, 0.5);

    // A folder that does not exist makes the write return false.
    EXPECT_FALSE(WriteReportPdf(dir.filePath("missing/folder/x.pdf"), wide));
}

TEST(LayoutEngine, PreviewReplaysPagesPrintsAndHidesTheMenus)
{
    RecordingPrompt prompt;
    // The probe reports that no printer is present.
    SetPrinterProbe([] { return false; });
    // The spy records each SetMainMenuVisible emission; its first argument is the visibility.
    QSignalSpy menus(&ReportMenuHide::Instance(), &ReportMenuHide::SetMainMenuVisible);
    ReportLayout layout = MemberList();
    layout.Recipe.Page = PageKind::LandscapeLegal;
    layout.Recipe.HideMainMenus = true;
    layout.Recipe.OpenMaximised = true;
    layout.Recipe.Header = HeaderLabels::NameAddress;
    Session session;
    session.OfficeName = "gd'gf ;xsf/L";

    QPointer<ReportPreviewWindow> preview =
        ReportPreviewWindow::Show(layout, Members(50, true), session);
    // Show fills lblcomname from the session's office name, as the NameAddress header asks.
    EXPECT_EQ(preview->Report().Pages[0].Texts("lblcomname"), QStringList{session.OfficeName});
    // No printer: nothing said, since the preview and the PDF need none; printing says so.
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_EQ(preview->windowTitle(), "Member List");
    EXPECT_TRUE(preview->isMaximized());
    // Opening a preview whose recipe hides the main menus emits exactly one hide.
    ASSERT_EQ(menus.count(), 1);
    EXPECT_FALSE(menus.takeFirst().at(0).toBool());

    // The preview asks for the pages again and again; the pages stay the same.
    const int pages = preview->Report().PageCount();
    preview->PreviewWidget()->updatePreview();
    preview->PreviewWidget()->updatePreview();
    EXPECT_EQ(preview->PreviewWidget()->pageCount(), pages);

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    // The printer gets a different paper here, but the width checked below is the legal landscape
    // 1008 points.
    SetPortraitA4(printer); // the preview sets the layout's own page
    ASSERT_TRUE(preview->PrintTo(printer));
    const std::vector<QSizeF> printed = PdfPages(ReadAll(dir.filePath("printed.pdf")));
    ASSERT_EQ(int(printed.size()), pages);
    EXPECT_NEAR(printed[0].width(), 1008, 0.5);
    // The printed job has duplex turned off.
    EXPECT_EQ(printer.duplex(), QPrinter::DuplexNone);

    // Print consults the probe and, finding no printer, shows the message checked below.
    preview->Print();
    EXPECT_EQ(prompt.Shown, QStringList{"Printer may not be installed."});
    EXPECT_EQ(preview->DocumentName(), "Member List"); // the caption, when no name is given
    EXPECT_EQ(preview->PdfFileName(), "Member List.pdf");

    preview->close();
    // close may delete the window at once or defer it; the QPointer becomes null when the window
    // is deleted.
    EXPECT_TRUE(preview.isNull() || !preview->isVisible());
    // This runs pending deferred deletions, so the window is gone by now and the menus' true
    // emission has arrived.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
    ASSERT_EQ(menus.count(), 1);
    EXPECT_TRUE(menus.takeFirst().at(0).toBool());
    // The probe is cleared so it does not carry into later tests.
    SetPrinterProbe({});
}

TEST(LayoutEngine, MenusComeBackWhenTheLastHidingPreviewCloses)
{
    RecordingPrompt prompt;
    SetPrinterProbe([] { return true; });
    QSignalSpy menus(&ReportMenuHide::Instance(), &ReportMenuHide::SetMainMenuVisible);
    std::vector<std::pair<QWidget*, bool>> placed;
    // The placer receives each new window and whether it should open maximised, instead of showing
    // the window on screen.
    ReportPreviewWindow::SetPlacer(
        [&](QWidget* w, bool maximised) { placed.emplace_back(w, maximised); });

    ReportLayout hiding = MemberList();
    hiding.Recipe.HideMainMenus = true;
    ReportLayout plain = MemberList();
    auto* first = ReportPreviewWindow::Open(hiding, Members(3, false));
    auto* second = ReportPreviewWindow::Open(hiding, Members(3, false));
    auto* third = ReportPreviewWindow::Open(plain, Members(3, false));
    EXPECT_TRUE(prompt.Shown.isEmpty()); // a printer is there
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].first, first);
    // OpenMaximised is not set in this recipe, so the window is placed unmaximised.
    EXPECT_FALSE(placed[0].second);

    delete third; // shows nothing: it never hid the menus
    // The menus stay hidden while any hiding preview remains open.
    delete first;
    EXPECT_EQ(menus.count(), 1); // hidden once, still hidden
    delete second;
    // Deleting the last hiding window brings the menus back with a second emission, true.
    ASSERT_EQ(menus.count(), 2);
    EXPECT_TRUE(menus.at(1).at(0).toBool());
    ReportPreviewWindow::SetPlacer({});
    SetPrinterProbe({});
}

TEST(LayoutEngine, APreviewOffersItsDocumentNameAsAFileNameThatStaysInItsFolder)
{
    RecordingPrompt prompt;
    SetPrinterProbe([] { return true; });
    ReportPreviewWindow::SetPlacer([](QWidget*, bool) {});
    const struct {
        QString documentName, caption, name, file;
    } cases[] = {
        {"A0001", "Voucher_Print", "Voucher_PrintPELQ", "A0001.pdf"},
        {"", "Stock Report", "StockRPT", "Stock Report.pdf"},
        {"", "", "BillReports", "BillReports.pdf"},
        {"../../.config/A0001", "", "x", "_.._.config_A0001.pdf"},
        {"C:\\tmp\\x:y", "", "x", "C__tmp_x_y.pdf"},
        {"...", "", "x", "Report.pdf"},
    };
    for (const auto& c : cases) {
        ReportLayout layout = MemberList();
        layout.DocumentName = c.documentName;
        layout.Caption = c.caption;
        layout.Name = c.name;
        // The unique_ptr deletes each preview at the end of its iteration.
        std::unique_ptr<ReportPreviewWindow> preview(
            ReportPreviewWindow::Open(layout, Members(1, false)));
        EXPECT_EQ(preview->PdfFileName(), c.file) << c.documentName.toStdString();
    }
    ReportPreviewWindow::SetPlacer({});
    SetPrinterProbe({});
}
