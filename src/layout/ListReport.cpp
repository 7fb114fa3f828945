// What the office's list reports share on paper.
#include "layout/ListReport.h"

LayoutItem ListLabel(const QString& name, const QString& text, int left, int top, int width,
                     LayoutAlign align, double points, bool bold)
{
    // Every list label is 300 twips high. Only its font size and weight differ from the label
    // defaults.
    LayoutItem item = LayoutItem::MakeLabel(name, text, left, top, width, 300, align);
    item.Font.PointSize = points;
    item.Font.Bold = bold;
    return item;
}

LayoutItem PageNumberLabel(int width)
{
    // Sits 50 twips below the top of its band, right-aligned across the given width, which puts
    // the number at the right edge.
    return InScript(ListLabel("LblPage", "Page %p", 0, 50, width, LayoutAlign::Right),
                    TextScript::Latin);
}

LayoutItem PageNumberLabel(const QString& name, int left, int top, int width, int height,
                           LayoutAlign align)
{
    return InScript(LayoutItem::MakeLabel(name, "%p", left, top, width, height, align),
                    TextScript::Latin);
}

ReportLayout ListReportLayout(const QString& name, const QString& caption, PageKind page)
{
    ReportLayout layout(name, caption);
    // These replace ReportLayout's default margins of 1440 twips on every side.
    layout.MarginLeft = 550;
    layout.MarginRight = 550;
    layout.MarginTop = 500;
    layout.MarginBottom = 500;
    layout.Recipe.Header = HeaderLabels::NameAddress;
    layout.Recipe.Page = page;
    return layout;
}

void AddOfficeLines(std::vector<LayoutItem>& head, int width)
{
    head.push_back(ListLabel("lblcomname", {}, 0, 0, width, LayoutAlign::Centre, 14, true));
    // The address starts at 400, which leaves 100 twips below the 300-high name line.
    head.push_back(ListLabel("lblcomm", {}, 0, 400, width, LayoutAlign::Centre, 11));
}
