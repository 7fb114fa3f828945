// What a layout does for itself when it opens: the office heading labels, the logo, margins,
// the page and whether the main menus hide while its preview is open.
#pragma once

#include "layout/PageKind.h"

#include <QString>

#include <optional>

class ReportLayout;

// The office details that a layout's heading shows.
struct OfficeHeading {
    QString OfficeName;
    QString OfficeAddress;
    QString OfficePhone;
};

enum class HeaderLabels { None, NameAddress, NameAddressPhone };

// How the file "Logo.jpg" of the data folder is found: not at all, by its name in any letter
// case, or only when its name is spelled exactly so.
enum class LogoTest { None, AnyCase, ExactCase };

struct LayoutRecipe {
    HeaderLabels Header = HeaderLabels::None;
    LogoTest Logo = LogoTest::None;
    QString LogoItem = "Image1";
    PageKind Page = PageKind::PortraitA4;
    std::optional<int> MarginLeft, MarginRight, MarginTop, MarginBottom;
    bool HideMainMenus = false;
    bool OpenMaximised = false;
};

// The logo file of the data folder under the given test, or an empty text when there is none.
QString FindLogoFile(LogoTest test);

// Fills the heading labels lblcomname, lblcomm and lblfund from the office details, as far as
// the header setting asks and as far as the layout has them.
void LayoutHeader(ReportLayout& layout, HeaderLabels header, const OfficeHeading& office);

// Runs the layout's recipe: heading labels, logo, margins. The page and the menus are applied
// when the layout is printed or previewed.
void ApplyLayoutRecipe(ReportLayout& layout, const OfficeHeading& office);
