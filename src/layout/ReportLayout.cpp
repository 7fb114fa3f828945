// A printed layout as data.
#include "layout/ReportLayout.h"

#include "text/TextMatch.h"

#include <stdexcept>
#include <utility>

ReportLayout::ReportLayout(QString name, QString caption)
    : Name(std::move(name)), Caption(std::move(caption))
{
}

LayoutBand& ReportLayout::AddBand(LayoutBandKind kind, const QString& name, int height)
{
    // Kind, name and height are set here. Items are added later through the returned reference,
    // which holds only until the next AddBand, because the vector may move its bands.
    LayoutBand band;
    band.Kind = kind;
    band.Name = name;
    band.Height = height;
    bands_.push_back(band);
    return bands_.back();
}

const LayoutBand* ReportLayout::Band(LayoutBandKind kind) const
{
    // Returns the first band of the kind, in the order the bands were added.
    for (const LayoutBand& band : bands_)
        if (band.Kind == kind)
            return &band;
    return nullptr;
}

LayoutBand* ReportLayout::Band(LayoutBandKind kind)
{
    // The non-const form reuses the const search, so the two cannot drift apart.
    return const_cast<LayoutBand*>(std::as_const(*this).Band(kind));
}

LayoutBand& ReportLayout::BandNamed(const QString& name)
{
    for (LayoutBand& band : bands_)
        if (EqualsNoCase(band.Name, name))
            return band;
    // The message names both the layout and the section, so a misspelt name can be traced.
    throw std::invalid_argument("The layout " + Name.toStdString() + " has no section " +
                                name.toStdString());
}

// Searches band by band, in the order bands were added, and returns the first name that matches
// whatever its letter case.
const LayoutItem* ReportLayout::FindItem(const QString& name) const
{
    for (const LayoutBand& band : bands_)
        for (const LayoutItem& item : band.Items)
            if (EqualsNoCase(item.Name, name))
                return &item;
    return nullptr;
}

LayoutItem* ReportLayout::FindItem(const QString& name)
{
    return const_cast<LayoutItem*>(std::as_const(*this).FindItem(name));
}

LayoutItem& ReportLayout::Item(const QString& name)
{
    if (LayoutItem* item = FindItem(name))
        return *item;
    throw std::invalid_argument("The layout " + Name.toStdString() + " has no control " +
                                name.toStdString());
}

// Throws through Item when there is no such item, unlike LayoutHeader, which skips missing labels.
void ReportLayout::SetCaption(const QString& itemName, const QString& text)
{
    Item(itemName).Text = text;
}

// Only the field name is stored. The pager resolves it against the record set when it pages the
// report.
void ReportLayout::BindField(const QString& itemName, const QString& field)
{
    Item(itemName).DataField = field;
}
