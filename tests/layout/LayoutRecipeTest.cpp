// What every layout does when it opens: the office heading, the logo of the data folder under
// either name test, and the margins the layout sets.
#include "layout/LayoutRecipe.h"
#include "core/AppFolder.h"
#include "layout/LayoutPager.h"
#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The page header holds a logo picture and three labels, two blank (" ") and one empty, for the
// recipe to fill.
ReportLayout Heading()
{
    ReportLayout layout("Heading");
    LayoutBand& ph = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 2000);
    ph.Items.push_back(LayoutItem::MakePicture("Image1", 135, 135, 1785, 1440));
    ph.Items.push_back(LayoutItem::MakeLabel("lblcomname", " ", 0, 0, 9000, 400));
    ph.Items.push_back(LayoutItem::MakeLabel("lblcomm", " ", 0, 420, 9000, 300));
    ph.Items.push_back(LayoutItem::MakeLabel("lblfund", "", 0, 750, 9000, 300));
    return layout;
}

void WriteLogo(const QString& path)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    // A failed ASSERT in this void helper returns only from the helper; the calling test carries
    // on.
    ASSERT_TRUE(image.save(path, "JPG"));
}

class LayoutRecipeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // FindLogoFile looks in the app folder, which here is each test's own temporary directory;
        // TearDown resets it.
        SetAppFolder(dir_.path());
        office_.OfficeName = "gd'gf ;xsf/L";
        office_.OfficeAddress = "sf7df8f}+";
        office_.OfficePhone = "01-4000000";
    }
    void TearDown() override { SetAppFolder({}); }
    QTemporaryDir dir_;
    OfficeHeading office_;
};

} // namespace

TEST_F(LayoutRecipeTest, HeaderLabelsAsTheRecipeNamesThem)
{
    ReportLayout layout = Heading();
    layout.Recipe.Header = HeaderLabels::NameAddress;
    ApplyLayoutRecipe(layout, office_);
    // Item matches names regardless of case.
    EXPECT_EQ(layout.Item("LBLCOMNAME").Text, office_.OfficeName);
    EXPECT_EQ(layout.Item("lblcomm").Text, office_.OfficeAddress);
    EXPECT_EQ(layout.Item("lblfund").Text, ""); // the telephone only where asked

    layout.Recipe.Header = HeaderLabels::NameAddressPhone;
    ApplyLayoutRecipe(layout, office_);
    EXPECT_EQ(layout.Item("lblfund").Text, "01-4000000");

    ReportLayout untouched = Heading();
    // With no Header chosen in the recipe, the labels keep their designed " ".
    ApplyLayoutRecipe(untouched, office_);
    EXPECT_EQ(untouched.Item("lblcomname").Text, " ");
    // SetCaption throws for a name that no item has.
    EXPECT_THROW(untouched.SetCaption("lblNone", "x"), std::invalid_argument);
}

TEST_F(LayoutRecipeTest, LogoFoundInAnyCaseOrOnlyExactly)
{
    EXPECT_EQ(FindLogoFile(LogoTest::AnyCase), "");
    // Only "LOGO.jpg" exists, so only the any-case search finds it.
    WriteLogo(QDir(dir_.path()).filePath("LOGO.jpg"));
    EXPECT_EQ(QFileInfo(FindLogoFile(LogoTest::AnyCase)).fileName(), "LOGO.jpg");
    EXPECT_EQ(FindLogoFile(LogoTest::ExactCase), "");
    EXPECT_EQ(FindLogoFile(LogoTest::None), "");

    ReportLayout exact = Heading();
    exact.Recipe.Logo = LogoTest::ExactCase;
    ApplyLayoutRecipe(exact, office_);
    // The exact search found nothing, so Image1 keeps a null picture.
    EXPECT_TRUE(exact.Item("Image1").Picture.isNull());
    // An empty picture is not placed.
    EXPECT_TRUE(PageReport(exact, ReportRecordSet()).Pages[0].Named("Image1").empty());

    ReportLayout anyCase = Heading();
    anyCase.Recipe.Logo = LogoTest::AnyCase;
    ApplyLayoutRecipe(anyCase, office_);
    EXPECT_EQ(anyCase.Item("Image1").Picture.size(), QSize(40, 20));
    const auto placed = PageReport(anyCase, ReportRecordSet()).Pages[0].Named("Image1");
    ASSERT_EQ(placed.size(), 1u);
    // The logo is placed at the 1440 margins plus its 135 offsets, at its designed size.
    EXPECT_EQ(placed[0]->Rect, QRect(1440 + 135, 1440 + 135, 1785, 1440));

    WriteLogo(QDir(dir_.path()).filePath("Logo.jpg"));
    EXPECT_EQ(QFileInfo(FindLogoFile(LogoTest::ExactCase)).fileName(), "Logo.jpg");
}

TEST_F(LayoutRecipeTest, MarginsSetByTheLayoutReplaceTheDesignedOnes)
{
    ReportLayout layout = Heading();
    layout.MarginLeft = 500;
    layout.MarginTop = 500;
    layout.Recipe.MarginLeft = 800;
    layout.Recipe.MarginRight = 40;
    ApplyLayoutRecipe(layout, office_);
    // The recipe's left and right margins replace the designed ones; MarginTop keeps 500 because
    // the recipe leaves it unset.
    EXPECT_EQ(layout.MarginLeft, 800);
    EXPECT_EQ(layout.MarginRight, 40);
    EXPECT_EQ(layout.MarginTop, 500);
    const PagedReport report = PageReport(layout, ReportRecordSet());
    // lblcomm's 420 offset sits on the new left margin of 800 and the kept top margin of 500.
    EXPECT_EQ(report.Pages[0].Named("lblcomm")[0]->Rect.topLeft(), QPoint(800, 500 + 420));
}
