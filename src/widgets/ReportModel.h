// A report's grid as a table model over its rows: no widget item per row (a report may hold
// 100,000 lines), texts made only for the cells shown, each in its column's script (a date in
// the ordinary font with "/" for its stored "÷"), bold and coloured as its row or cell says. A
// report that is edited in place (the budget sheet) says which cells take an editor and takes
// what was typed; a mark may follow the current row.
#pragma once

#include "layout/ReportTable.h"

#include <QAbstractTableModel>
#include <QFont>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// The cells of a report that take an editor (painted white), and what becomes of the text
// typed into one: the owner of the rows writes it, and the grid shows the rows again.
struct ReportCellEditing {
    std::function<bool(int row, int column)> Editable;
    std::function<void(int row, int column, const QString& text)> Commit;
};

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

    // Editing in place; no hook: nothing is editable.
    void SetCellEditing(ReportCellEditing editing);
    bool IsEditable(int row, int column) const;
    // The rows changed in place: the grid shows them again.
    void RowsChanged();

    // A mark shown after the text of one column of the marked row (a pointer on the current
    // row); shown only, never part of the rows.
    void SetRowMarker(int column, const QString& mark);
    void SetMarkedRow(int row);
    int MarkedRow() const { return markedRow_; }

    // Lines with a check box before their first cell (the loan ageing lists); the boxes start
    // cleared with every new set of rows and belong to the grid, not to the rows.
    void SetRowsCheckable(bool checkable);
    void SetAllChecked(bool checked);
    bool IsChecked(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<ReportColumn> columns_;
    std::shared_ptr<const ReportRows> rows_;
    // By script, then plain and bold.
    std::array<std::array<QFont, 2>, 2> fonts_;
    ReportCellEditing editing_;
    int markerColumn_ = -1;
    QString marker_;
    int markedRow_ = -1;
    bool checkable_ = false;
    std::vector<bool> checked_;
};
