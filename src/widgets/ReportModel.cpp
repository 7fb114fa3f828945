// A report's grid as a table model.
#include "widgets/ReportModel.h"

#include "layout/ReportTexts.h"

#include <QBrush>
#include <QColor>

namespace {

// Left and any value not listed here fall through to left alignment.
int Alignment(LayoutAlign align)
{
    switch (align) {
    case LayoutAlign::Right:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case LayoutAlign::Centre:
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    case LayoutAlign::Left:
        break;
    }
    return int(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

ReportModel::ReportModel(double points, QObject* parent) : QAbstractTableModel(parent)
{
    // Each script gets a plain font and a bold copy of it at the same point size.
    for (const TextScript script : {TextScript::Latin, TextScript::Legacy}) {
        auto& fonts = fonts_[size_t(script)];
        fonts[0] = FontFor(script, points);
        fonts[1] = fonts[0];
        fonts[1].setBold(true);
    }
}

void ReportModel::SetColumns(std::vector<ReportColumn> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    // New columns drop the rows, so SetRows must follow SetColumns; rows set first are lost.
    rows_ = nullptr;
    markedRow_ = -1;
    endResetModel();
}

void ReportModel::SetRows(std::shared_ptr<const ReportRows> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    markedRow_ = -1;
    // One cleared check per row, reset with every new set of rows. Null rows leave no checks.
    checked_.assign(size_t(rows_ ? rows_->RowCount() : 0), false);
    endResetModel();
}

void ReportModel::SetRowsCheckable(bool checkable)
{
    // A model reset makes the views ask again for flags and for the check-state role of every
    // cell.
    beginResetModel();
    checkable_ = checkable;
    endResetModel();
}

void ReportModel::SetAllChecked(bool checked)
{
    // The vector keeps its size, one entry per row, and only column 0 is announced as changed.
    checked_.assign(checked_.size(), checked);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

bool ReportModel::IsChecked(int row) const
{
    return row >= 0 && row < int(checked_.size()) && checked_[size_t(row)];
}

void ReportModel::SetCellEditing(ReportCellEditing editing)
{
    editing_ = std::move(editing);
}

bool ReportModel::IsEditable(int row, int column) const
{
    // An empty Editable function makes every cell read-only. The bounds are checked before the
    // hook is called, so the hook only ever receives existing cells.
    return editing_.Editable && rows_ && row >= 0 && row < rows_->RowCount() && column >= 0 &&
           column < int(columns_.size()) && editing_.Editable(row, column);
}

void ReportModel::RowsChanged()
{
    // The whole grid is announced for every role, so any cell the owner changed is drawn again.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ReportModel::SetRowMarker(int column, const QString& mark)
{
    // Nothing is repainted here; the mark shows with the next SetMarkedRow or redraw.
    markerColumn_ = column;
    marker_ = mark;
}

void ReportModel::SetMarkedRow(int row)
{
    const int previous = markedRow_;
    markedRow_ = row;
    // The row is stored even when the marker column is unset or out of range; only the repaint is
    // skipped.
    if (markerColumn_ < 0 || markerColumn_ >= columnCount())
        return;
    // Both the old and the new row are repainted, so the mark moves. A -1 or out-of-range row is
    // skipped.
    for (const int r : {previous, row})
        if (r >= 0 && r < rowCount())
            emit dataChanged(index(r, markerColumn_), index(r, markerColumn_));
}

const ReportRows& ReportModel::Rows() const
{
    // A function-local empty list, so the returned reference stays valid when no rows are set.
    static const ReportRowList none;
    return rows_ ? *rows_ : none;
}

const QFont& ReportModel::Font(TextScript script, bool bold) const
{
    return fonts_[size_t(script)][bold ? 1 : 0];
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent gives 0, which keeps the model a flat table with no child rows.
    return parent.isValid() || !rows_ ? 0 : rows_->RowCount();
}

int ReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    if (!rows_ || !index.isValid() || index.row() >= rows_->RowCount() ||
        index.column() >= int(columns_.size()))
        return {};
    const int row = index.row(), column = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        // Only the legacy font draws a stored date's "÷" as its "/".
        const ReportColumn& shown = columns_[size_t(column)];
        // A cell is printed as a date when its column is a date column or its own style marks it
        // as one.
        const bool date = shown.Kind == ColumnKind::Date || rows_->Style(row, column).Date;
        QString text = date && shown.Script == TextScript::Latin
                           ? PrintedDate(rows_->Cell(row, column))
                           : rows_->Cell(row, column);
        // The mark is added only for display, so EditRole and the rows keep the plain text.
        if (row == markedRow_ && column == markerColumn_)
            text += marker_;
        return text;
    }
    case Qt::EditRole:
        // The editor starts from the stored text, with no date printing and no mark.
        return rows_->Cell(row, column);
    case Qt::CheckStateRole:
        if (checkable_ && column == 0)
            return IsChecked(row) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
        if (IsEditable(row, column))
            return QBrush(Qt::white);
        return {};
    case Qt::FontRole:
        return Font(columns_[size_t(column)].Script, rows_->Style(row, column).Bold);
    case Qt::ForegroundRole:
        // Only cells whose style holds a colour get a foreground brush; the others use the view's
        // own colour.
        if (const auto colour = rows_->Style(row, column).Colour)
            return QBrush(QColor::fromRgb(*colour));
        return {};
    case Qt::TextAlignmentRole:
        return Alignment(columns_[size_t(column)].Align);
    default:
        return {};
    }
}

Qt::ItemFlags ReportModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && IsEditable(index.row(), index.column()))
        flags |= Qt::ItemIsEditable;
    if (index.isValid() && checkable_ && index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool ReportModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::CheckStateRole && checkable_ && index.isValid() && index.column() == 0 &&
        index.row() < int(checked_.size())) {
        // Any state other than Qt::Checked, partially checked included, is stored as unchecked.
        checked_[size_t(index.row())] = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    if (role != Qt::EditRole || !index.isValid() || !IsEditable(index.row(), index.column()))
        return false;
    // The whole grid is refreshed, not just this cell, so any cell the owner's Commit changed is
    // shown again.
    editing_.Commit(index.row(), index.column(), value.toString());
    RowsChanged();
    return true;
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections are answered by the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const ReportColumn& column = columns_[size_t(section)];
    switch (role) {
    case Qt::DisplayRole:
        return column.Heading;
    case Qt::FontRole:
        // Headings always use the plain font of their heading script, never the bold one.
        return Font(column.HeadingScript);
    case Qt::TextAlignmentRole:
        return Alignment(column.Align);
    default:
        return {};
    }
}
