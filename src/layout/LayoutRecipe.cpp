// What a layout does for itself when it opens.
#include "layout/LayoutRecipe.h"

#include "core/AppFolder.h"
#include "layout/ReportLayout.h"
#include "text/TextMatch.h"

#include <QDir>
#include <QImageReader>

// Folder entries are read in name order, and the first entry that passes the test is used.
QString FindLogoFile(LogoTest test)
{
    if (test == LogoTest::None)
        return {};
    const QDir folder(AppFolder());
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const bool match =
            test == LogoTest::ExactCase ? name == "Logo.jpg" : AsciiUpper(name) == "LOGO.JPG";
        if (match)
            return folder.filePath(name);
    }
    return {};
}

void LayoutHeader(ReportLayout& layout, HeaderLabels header, const OfficeHeading& office)
{
    if (header == HeaderLabels::None)
        return;
    // A label the layout lacks is skipped without any error, unlike Item, which would throw.
    auto set = [&](const char* name, const QString& text) {
        if (LayoutItem* item = layout.FindItem(name))
            item->Text = text;
    };
    set("lblcomname", office.OfficeName);
    set("lblcomm", office.OfficeAddress);
    if (header == HeaderLabels::NameAddressPhone)
        set("lblfund", office.OfficePhone);
}

void ApplyLayoutRecipe(ReportLayout& layout, const OfficeHeading& office)
{
    const LayoutRecipe& recipe = layout.Recipe;
    LayoutHeader(layout, recipe.Header, office);
    // The logo is loaded only when the layout has the picture item and the recipe asks for a logo
    // test.
    if (LayoutItem* picture = layout.FindItem(recipe.LogoItem);
        picture && recipe.Logo != LogoTest::None) {
        const QString file = FindLogoFile(recipe.Logo);
        // A missing or unreadable logo leaves the picture empty.
        picture->Picture = file.isEmpty() ? QImage() : QImageReader(file).read();
    }
    // Only the margins the recipe sets replace the layout's designed ones. The others keep their
    // values.
    if (recipe.MarginLeft)
        layout.MarginLeft = *recipe.MarginLeft;
    if (recipe.MarginRight)
        layout.MarginRight = *recipe.MarginRight;
    if (recipe.MarginTop)
        layout.MarginTop = *recipe.MarginTop;
    if (recipe.MarginBottom)
        layout.MarginBottom = *recipe.MarginBottom;
}
