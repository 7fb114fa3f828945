// The voucher check list as a table model over its compact rows: a year of a million lines
// costs no widget item per line, and the texts are made only for the cells shown.
#pragma once

#include "vouchers/CheckList.h"

#include <QAbstractTableModel>
#include <QFont>

#include <memory>
#include <vector>

class CheckListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Rows = std::shared_ptr<const std::vector<CheckListRow>>;

    explicit CheckListModel(QObject* parent = nullptr);

    // The list's font; total lines take it in bold.
    void SetFont(const QFont& font) { font_ = font; }

    // Shows these rows; empty (null) shows none.
    void SetRows(Rows rows);
    const Rows& RowsShown() const { return rows_; }
    // The voucher a list line opens; 0 for the closing lines.
    int VoucherNoAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Texts; total lines bold, and red as well when the voucher does not balance; the amount
    // columns aligned right.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    Rows rows_;
    QFont font_;
};
