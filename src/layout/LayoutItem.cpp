// Builders of the layout elements.
#include "layout/LayoutItem.h"

namespace {
// Sets only the kind and geometry; every other field keeps LayoutItem's defaults: the legacy print
// font at 9.75 points, left alignment, a 15-twip pen, visible, no growing.
LayoutItem Make(LayoutItemKind kind, const QString& name, int left, int top, int width, int height)
{
    LayoutItem item;
    item.Kind = kind;
    item.Name = name;
    item.Left = left;
    item.Top = top;
    item.Width = width;
    item.Height = height;
    return item;
}
} // namespace

LayoutItem LayoutItem::MakeLabel(const QString& name, const QString& text, int left, int top,
                                 int width, int height, LayoutAlign align)
{
    LayoutItem item = Make(LayoutItemKind::Label, name, left, top, width, height);
    item.Text = text;
    item.Align = align;
    return item;
}

LayoutItem LayoutItem::MakeField(const QString& name, const QString& field, int left, int top,
                                 int width, int height, const QString& format, LayoutAlign align)
{
    // Field and Sum are built the same way and differ only in Kind; their header defaults differ,
    // with a Sum aligned right.
    LayoutItem item = Make(LayoutItemKind::Field, name, left, top, width, height);
    item.DataField = field;
    item.Format = format;
    item.Align = align;
    return item;
}

LayoutItem LayoutItem::MakeSum(const QString& name, const QString& field, int left, int top,
                               int width, int height, const QString& format, LayoutAlign align)
{
    LayoutItem item = Make(LayoutItemKind::Sum, name, left, top, width, height);
    item.DataField = field;
    item.Format = format;
    item.Align = align;
    return item;
}

LayoutItem LayoutItem::MakeLine(const QString& name, int left, int top, int width, int height)
{
    // A line's direction comes from the caller: a height of 0 makes it horizontal and a width of 0
    // makes it upright, as FormRule and AddColumnHeadings use it.
    return Make(LayoutItemKind::Line, name, left, top, width, height);
}

LayoutItem LayoutItem::MakeBox(const QString& name, int left, int top, int width, int height)
{
    return Make(LayoutItemKind::Box, name, left, top, width, height);
}

LayoutItem LayoutItem::MakePicture(const QString& name, int left, int top, int width, int height)
{
    // The picture's image stays empty here; the caller sets Picture afterwards.
    return Make(LayoutItemKind::Picture, name, left, top, width, height);
}

// Takes the item by value and changes only the font family, so its size, weight and style are
// kept.
LayoutItem InScript(LayoutItem item, TextScript script)
{
    item.Font.Family = PrintFamilyFor(script);
    return item;
}
