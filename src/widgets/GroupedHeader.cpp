// A grid's column header in two rows.
#include "widgets/GroupedHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

GroupedHeader::GroupedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
}

void GroupedHeader::SetGroups(std::vector<ReportColumnGroup> groups)
{
    groups_ = std::move(groups);
    // Layouts re-read sizeHint, whose height depends on whether there are groups.
    updateGeometry();
    viewport()->update();
}

QSize GroupedHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // Any group doubles the height, for example from 24 to 48, to make room for the two rows.
    if (!groups_.empty())
        size.setHeight(size.height() * 2);
    return size;
}

const ReportColumnGroup* GroupedHeader::GroupOf(int logicalIndex) const
{
    // When groups overlap, the first one in the list that covers the column wins.
    for (const ReportColumnGroup& g : groups_)
        if (g.Covers(logicalIndex))
            return &g;
    return nullptr;
}

void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const ReportColumnGroup* group = GroupOf(logicalIndex);
    // A column in no group is painted by the base class over the full height of both rows.
    if (!group) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const int half = rect.height() / 2;
    // The column's own heading goes in the lower half.
    QHeaderView::paintSection(painter, rect.adjusted(0, half, 0, 0), logicalIndex);

    // The group's caption is drawn over the whole group; each section paints its own part.
    int left = sectionViewportPosition(group->First), width = 0;
    // The caption's rectangle starts at the group's first section and spans the sum of its widths;
    // stopping at count() cuts a group that reaches past the last column.
    for (int c = group->First; c < group->First + group->Count && c < count(); ++c)
        width += sectionSize(c);
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = QRect(left, rect.top(), width, half);
    option.text = group->Heading;
    option.textAlignment = Qt::AlignCenter;
    option.section = logicalIndex;
    painter->save();
    // Clipping to this section's upper half makes each section draw only its slice of the shared
    // caption, so the slices join whatever order the sections are painted in.
    painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), half));
    painter->setFont(font());
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}
