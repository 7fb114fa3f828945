// A voucher window's line grid.
#include "vouchers/windows/LineGrid.h"

#include "layout/Twips.h"
#include "widgets/ColumnScripts.h"

#include <QTreeWidget>

LineGrid::LineGrid(std::vector<GridColumn> columns, double points)
    : columns_(std::move(columns)), points_(points)
{
}

// Rebuilds from columns_ each time. A width of 0 hides the column. Align::Right right-aligns the
// heading, but RightCells does not. Legacy columns are drawn at points_.
void LineGrid::SetUp() const
{
    grid_->clear();
    grid_->setColumnCount(int(columns_.size()));
    QStringList headings;
    for (const GridColumn& c : columns_)
        headings << c.Heading;
    grid_->setHeaderLabels(headings);
    for (int c = 0; c < int(columns_.size()); ++c) {
        const GridColumn& column = columns_[size_t(c)];
        grid_->setColumnWidth(c, TwipsToPixels(column.Twips));
        grid_->setColumnHidden(c, column.Twips == 0);
        if (column.Alignment == GridColumn::Align::Right)
            grid_->headerItem()->setTextAlignment(c, Qt::AlignRight);
        if (column.Script == TextScript::Legacy)
            SetColumnScript(grid_, c, TextScript::Legacy, points_);
    }
}

int LineGrid::CurrentRow() const
{
    // indexOfTopLevelItem gives -1 for no current item, so an empty grid or no selection reads as
    // -1.
    return grid_->indexOfTopLevelItem(grid_->currentItem());
}

void LineGrid::Draw(const std::vector<QStringList>& cells) const
{
    // Each draw starts from an empty grid, so items always match the lines given, one per entry of
    // cells in order.
    grid_->clear();
    for (const QStringList& line : cells) {
        auto* item = new QTreeWidgetItem(grid_, line);
        // Both Right and RightCells columns right-align their cells; only Left columns keep the
        // default.
        for (int c = 0; c < int(columns_.size()); ++c)
            if (columns_[size_t(c)].Alignment != GridColumn::Align::Left)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}
