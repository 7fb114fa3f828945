// The bill-ranges print: its records, heading and recipe, and the page its preview shows.
#include "vouchers/BillReportsLayout.h"
#include "vouchers/windows/BillReportsPrinting.h"

#include "db/Session.h"
#include "support/RecordingPrompt.h"
#include "widgets/ReportMenuHide.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Only the serial's leading digits are read: "007A" gives 7, while "A12" and "" give 0.
TEST(BillReports, SerialAsANumber)
{
    const struct {
        const char* Serial;
        const char* Number;
    } cases[] = {{"0012", "12"}, {"12", "12"}, {"0000", "0"},     {"", "0"},
                 {"007A", "7"},  {"A12", "0"}, {"10000", "10000"}};
    for (const auto& c : cases)
        EXPECT_EQ(SerialNumberText(c.Serial), c.Number) << c.Serial;
}

TEST(BillReports, PreviewShowsTheRangesUnderTheHeading)
{
    RecordingPrompt prompt;
    // The probe reports a printer present so the preview opens; it is cleared at the end of the
    // test.
    SetPrinterProbe([] { return true; });
    // Counting relative to the number already open keeps the check independent of previews left by
    // earlier tests.
    const int openBefore = ReportMenuHide::Instance().OpenPreviews();
    Session session;
    session.OfficeName = "gd'gf ;xsf/L";
    session.OfficeAddress = "sf7df08f}+";
    session.OfficePhone = "01-4400000";
    const QString date = QString::fromUtf8("2081\u00F704\u00F701");

    const ReportLayout layout = BillReportsLayout();
    EXPECT_EQ(layout.Name, "BillReports");
    EXPECT_EQ(layout.Recipe.Header, HeaderLabels::None);
    EXPECT_EQ(layout.Recipe.Logo, LogoTest::None);
    EXPECT_EQ(layout.Recipe.Page, PageKind::PortraitA4);
    EXPECT_EQ(layout.Recipe.MarginLeft, 600);
    EXPECT_EQ(layout.Recipe.MarginRight, 400);
    EXPECT_TRUE(layout.Recipe.HideMainMenus);
    EXPECT_FALSE(layout.Recipe.OpenMaximised);

    // Each range row carries from, to, cancelled list and count, which come out as Text2 to Text5.
    // Text1 numbers the rows 1 and 2, and the serial "0012" is printed as 12 in the date line.
    ReportPreviewWindow* preview =
        PrintBillReports(session, {{"101", "150", "105,107", "50"}, {"201", "210", "0", "10"}},
                         "Admission fee", "0012", date);
    ASSERT_NE(preview, nullptr);
    // An empty prompt list shows no refusal or warning was raised on the way.
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_EQ(preview->objectName(), "BillReports");
    EXPECT_EQ(ReportMenuHide::Instance().OpenPreviews(), openBefore + 1);
    const PagedReport& report = preview->Report();
    ASSERT_EQ(report.PageCount(), 1);
    const PlacedPage& page = report.Pages[0];
    EXPECT_EQ(page.Texts("lblcomname"), QStringList{session.OfficeName});
    EXPECT_EQ(page.Texts("lblcomm"), QStringList{session.OfficeAddress});
    EXPECT_EQ(page.Texts("lblfund"), QStringList{"cfDbfgL af+lwPsf] ljn ljj/)f"});
    EXPECT_EQ(page.Texts("lbldetails"), QStringList{"Admission fee"});
    EXPECT_EQ(page.Texts("lbldate"), QStringList{"cfDbfgL ef}=g+=M 12, ldltM " + date});
    EXPECT_EQ(page.Texts("Text1"), (QStringList{"1", "2"}));
    EXPECT_EQ(page.Texts("Text2"), (QStringList{"101", "201"}));
    EXPECT_EQ(page.Texts("Text3"), (QStringList{"150", "210"}));
    EXPECT_EQ(page.Texts("Text4"), (QStringList{"105,107", "0"}));
    EXPECT_EQ(page.Texts("Text5"), (QStringList{"50", "10"}));
    // The recipe's left margin places the boxes.
    EXPECT_EQ(page.Named("Text1").at(0)->Rect.left(), 600);

    // Closing only schedules deletion; posting the deferred deletes destroys the window, and only
    // then does the open-preview count fall back.
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ReportMenuHide::Instance().OpenPreviews(), openBefore);
    SetPrinterProbe({});
}
