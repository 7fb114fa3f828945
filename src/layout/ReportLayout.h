// A printed layout as data: bands of items, the page, its margins and its recipe. Items are
// addressed by name without regard to ASCII letter case, as the windows fill them.
#pragma once

#include "layout/LayoutBand.h"
#include "layout/LayoutRecipe.h"

#include <QString>

#include <vector>

class ReportLayout {
public:
    explicit ReportLayout(QString name = {}, QString caption = {});

    QString Name;
    QString Caption; // the preview window's title
    // The print job's name and the name offered for its PDF file ("A0001" for a voucher); when
    // empty, the caption or else the name serves.
    QString DocumentName;
    // Designed margins in twips; the recipe may set others.
    int MarginLeft = 1440;
    int MarginRight = 1440;
    int MarginTop = 1440;
    int MarginBottom = 1440;
    LayoutRecipe Recipe;

    LayoutBand& AddBand(LayoutBandKind kind, const QString& name, int height);
    std::vector<LayoutBand>& Bands() { return bands_; }
    const std::vector<LayoutBand>& Bands() const { return bands_; }
    // The first band of a kind, or nullptr.
    const LayoutBand* Band(LayoutBandKind kind) const;
    LayoutBand* Band(LayoutBandKind kind);
    // A band by name; throws std::invalid_argument when there is none.
    LayoutBand& BandNamed(const QString& name);

    // The first item of that name in any band, or nullptr.
    LayoutItem* FindItem(const QString& name);
    const LayoutItem* FindItem(const QString& name) const;
    // The item of that name; throws std::invalid_argument when there is none.
    LayoutItem& Item(const QString& name);

    // Sets a label's caption.
    void SetCaption(const QString& itemName, const QString& text);
    // Binds a text box or sum to a record-set field.
    void BindField(const QString& itemName, const QString& field);

private:
    std::vector<LayoutBand> bands_;
};
