// A grid's first column kept in view while the grid scrolls sideways, as the bank cash book's
// date column stays: a second view over the same model and selection that shows only that
// column, laid over the grid's left edge and scrolled with it.
#pragma once

#include <QTableView>

class FrozenColumn : public QTableView {
public:
    // Owned by the grid.
    explicit FrozenColumn(QTableView* grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Only the first column shows, as wide as the grid's.
    void ShowFirstColumnOnly();
    void Place();

    QTableView* grid_;
};
