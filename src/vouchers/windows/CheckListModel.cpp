// The voucher check list as a table model.
#include "vouchers/windows/CheckListModel.h"

#include <QBrush>

// The model starts with null rows, so rowCount() reports 0 and data() returns empty until
// SetRows() is called.
CheckListModel::CheckListModel(QObject* parent) : QAbstractTableModel(parent) {}

void CheckListModel::SetRows(Rows rows)
{
    // The reset pair makes attached views drop their cached row count and indexes; swapping the
    // vector without it would leave a view asking for rows past the end of a shorter list.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int CheckListModel::VoucherNoAt(int row) const
{
    // A null list or an out-of-range row gives 0, the same value the closing lines give, so a
    // caller cannot tell them apart.
    if (!rows_ || row < 0 || row >= int(rows_->size()))
        return 0;
    return (*rows_)[row].VoucherNo;
}

int CheckListModel::rowCount(const QModelIndex& parent) const
{
    // Only the root has rows; a valid parent is a child, and a flat table has none.
    return parent.isValid() || !rows_ ? 0 : int(rows_->size());
}

int CheckListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kCheckListColumns;
}

QVariant CheckListModel::data(const QModelIndex& index, int role) const
{
    // A valid index never has a negative row, so only the upper bound needs checking here.
    if (!rows_ || !index.isValid() || index.row() >= int(rows_->size()))
        return {};
    const CheckListRow& row = (*rows_)[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return CheckListCell(row, index.column());
    case Qt::FontRole:
        if (row.Kind == CheckLineKind::Total) {
            // The copy keeps font_ itself regular, so only the total line's cell is bold.
            QFont bold = font_;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        if (row.Kind == CheckLineKind::Total && row.Unbalanced)
            return QBrush(Qt::red);
        return {};
    case Qt::TextAlignmentRole:
        // Columns 4 and beyond are the amount columns.
        if (index.column() >= 4)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant CheckListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kCheckListColumns)
        return CheckListCaptions()[section];
    // Vertical headers, other roles and out-of-range sections get the base class's default, which
    // numbers the vertical sections.
    return QAbstractTableModel::headerData(section, orientation, role);
}
