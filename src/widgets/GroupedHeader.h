// A grid's column header in two rows: the captions of column groups over the headings of their
// columns, and the heading of a column in no group across both rows, as the bank cash book
// shows its merged captions.
#pragma once

#include "layout/ReportTable.h"

#include <QHeaderView>

#include <vector>

class GroupedHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GroupedHeader(QWidget* parent = nullptr);

    // No groups: one header row, as a plain header.
    void SetGroups(std::vector<ReportColumnGroup> groups);
    const std::vector<ReportColumnGroup>& Groups() const { return groups_; }

protected:
    QSize sizeHint() const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const ReportColumnGroup* GroupOf(int logicalIndex) const;

    std::vector<ReportColumnGroup> groups_;
};
