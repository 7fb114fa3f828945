// A report's grid as a table model over its rows: no widget item per row (a report may hold
// 100,000 lines), texts made only for the cells shown, each in its column's script, bold and
// coloured as its row or cell says.
#pragma once

#include "layout/ReportTable.h"

#include <QAbstractTableModel>
#include <QFont>

#include <array>
#include <memory>
#include <vector>

class ReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // points: the size of the grid's fonts (0: the program's ordinary size).
    explicit ReportModel(double points, QObject* parent = nullptr);

    // Empties the grid and sets its columns.
    void SetColumns(std::vector<ReportColumn> columns);
    // Shows these rows under the columns; null shows none.
    void SetRows(std::shared_ptr<const ReportRows> rows);

    const std::vector<ReportColumn>& Columns() const { return columns_; }
    // The rows shown, or an empty list.
    const ReportRows& Rows() const;
    const std::shared_ptr<const ReportRows>& RowsShown() const { return rows_; }
    // The font of a script, plain or bold.
    const QFont& Font(TextScript script, bool bold = false) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<ReportColumn> columns_;
    std::shared_ptr<const ReportRows> rows_;
    // By script, then plain and bold.
    std::array<std::array<QFont, 2>, 2> fonts_;
};
