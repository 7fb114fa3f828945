// A report's grid as a table model.
#include "widgets/ReportModel.h"

#include <QBrush>
#include <QColor>

namespace {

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
    rows_ = nullptr;
    endResetModel();
}

void ReportModel::SetRows(std::shared_ptr<const ReportRows> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

const ReportRows& ReportModel::Rows() const
{
    static const ReportRowList none;
    return rows_ ? *rows_ : none;
}

const QFont& ReportModel::Font(TextScript script, bool bold) const
{
    return fonts_[size_t(script)][bold ? 1 : 0];
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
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
    case Qt::DisplayRole:
        return rows_->Cell(row, column);
    case Qt::FontRole:
        return Font(columns_[size_t(column)].Script, rows_->Style(row, column).Bold);
    case Qt::ForegroundRole:
        if (const auto colour = rows_->Style(row, column).Colour)
            return QBrush(QColor::fromRgb(*colour));
        return {};
    case Qt::TextAlignmentRole:
        return Alignment(columns_[size_t(column)].Align);
    default:
        return {};
    }
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const ReportColumn& column = columns_[size_t(section)];
    switch (role) {
    case Qt::DisplayRole:
        return column.Heading;
    case Qt::FontRole:
        return Font(column.HeadingScript);
    case Qt::TextAlignmentRole:
        return Alignment(column.Align);
    default:
        return {};
    }
}
