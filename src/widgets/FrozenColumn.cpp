// A grid's first column kept in view.
#include "widgets/FrozenColumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

// As a child of the grid, this view is drawn over the grid and deleted with it.
FrozenColumn::FrozenColumn(QTableView* grid) : QTableView(grid), grid_(grid)
{
    setObjectName("FrozenColumn");
    setFocusPolicy(Qt::NoFocus);
    // Sharing the model and the selection model makes a row selected in either view selected in
    // both.
    setModel(grid->model());
    setSelectionModel(grid->selectionModel());
    setSelectionBehavior(grid->selectionBehavior());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFont(grid->font());
    horizontalHeader()->setFont(grid->horizontalHeader()->font());
    // Sizes are fixed here: widths and heights come only from the grid, through the connections
    // below.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(grid->verticalHeader()->defaultSectionSize());
    // No scroll bars of its own: its vertical position follows the grid's bar through the two-way
    // link below.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(grid->wordWrap());
    setStyleSheet("QTableView { border: none; }");

    // After a reset the column count may differ, so every column but the first is hidden again.
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { ShowFirstColumnOnly(); });
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                // Only a change to the first column's width concerns this view; it is resized and
                // moved with it.
                if (column == 0) {
                    setColumnWidth(0, size);
                    Place();
                }
            });
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int size) { setRowHeight(row, size); });
    // Two-way link: setValue emits valueChanged only when the value changes, so the echo stops
    // after one round.
    connect(grid->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, grid->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // The filter sees the grid's Resize and Show events, so the placement follows the grid's size.
    grid->installEventFilter(this);
    ShowFirstColumnOnly();
    show();
}

void FrozenColumn::ShowFirstColumnOnly()
{
    for (int c = 0; c < model()->columnCount(); ++c)
        setColumnHidden(c, c != 0);
    setColumnWidth(0, grid_->columnWidth(0));
    Place();
}

void FrozenColumn::Place()
{
    // The grid's header may be replaced (a grouped one), so its height is read each time.
    const int headerHeight = grid_->horizontalHeader()->height();
    horizontalHeader()->setFixedHeight(headerHeight);
    // Placed just right of the grid's vertical header, inside its frame, so it covers column 0
    // exactly: with frame 1, vertical header 30, header 24 and viewport 400, it sits at (31, 1)
    // and is 424 high.
    setGeometry(grid_->verticalHeader()->width() + grid_->frameWidth(), grid_->frameWidth(),
                grid_->columnWidth(0), grid_->viewport()->height() + headerHeight);
}

bool FrozenColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        Place();
    // The base result is returned, so the grid still handles each event itself.
    return QTableView::eventFilter(watched, event);
}
