// The base of the report windows.
#include "widgets/ReportWindow.h"

#include "layout/Twips.h"
#include "widgets/CaptionProgress.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/FormControls.h"
#include "widgets/GroupedHeader.h"
#include "widgets/ReportModel.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/TargetOpeners.h"
#include "widgets/WindowHost.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace {

// Enter in the grid opens the current row, where the window opens rows.
class EnterOpens : public QObject {
public:
    // Parented to the grid so it is deleted with it; the filter acts on that grid only.
    EnterOpens(QTableView* grid, std::function<bool(int)> open)
        : QObject(grid), grid_(grid), open_(std::move(open))
    {
        grid->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != grid_ || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // The opener's answer is the filter's: false lets the grid handle Enter as usual, true
        // swallows the key.
        return open_(grid_->currentIndex().row());
    }

private:
    QTableView* grid_;
    std::function<bool(int)> open_;
};

} // namespace

QTableView* MakeReportGrid(ReportModel* model, const char* name, QWidget* owner)
{
    auto* grid = new QTableView(owner);
    grid->setObjectName(name);
    grid->setFont(model->Font(TextScript::Legacy));
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    // One row height of 270 twips; SizeRowsToLines multiplies this height by a row's line count.
    grid->verticalHeader()->setDefaultSectionSize(TwipsToPixels(270));
    // Every row has one height, so the view never measures 100,000 rows.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setFont(model->Font(TextScript::Legacy));
    return grid;
}

void SetGridColumns(QTableView* grid, ReportModel* model, const std::vector<ReportColumn>& columns)
{
    // The model gets the columns first, so the widths and hidden flags below apply to columns the
    // grid already has, index c matching column c of the list.
    model->SetColumns(columns);
    for (int c = 0; c < int(columns.size()); ++c) {
        const ReportColumn& column = columns[size_t(c)];
        grid->setColumnWidth(c, TwipsToPixels(column.WidthTwips));
        grid->setColumnHidden(c, column.Hidden);
    }
}

// Example: widths 1000, 2000 (hidden) and 1500 give 2500.
int ShownColumnsTwips(const std::vector<ReportColumn>& columns)
{
    int twips = 0;
    for (const ReportColumn& column : columns)
        if (!column.Hidden)
            twips += column.WidthTwips;
    return twips;
}

bool ReportDrillDown::OffersFor(TargetKind kind) const
{
    return std::find(Kinds.begin(), Kinds.end(), kind) != Kinds.end();
}

ReportWindow::ReportWindow(Session& session, WindowHost* frame, const ReportButtons& buttons,
                           double points)
    : WorkingWindow(session, frame)
{
    model_ = new ReportModel(points, this);
    grid_ = MakeReportGrid(model_, "ListView1", this);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    EnterAsTab::KeepEnter(grid_);

    show_ = NamedButton(this, buttons.ShowCaption, buttons.ShowName.toLatin1().constData());
    print_ = NamedButton(this, buttons.PrintCaption, buttons.PrintName.toLatin1().constData());
    export_ = NamedButton(this, buttons.ExportCaption, buttons.ExportName.toLatin1().constData());
    // Print and Export stay off until RowsShown finds rows.
    print_->setEnabled(false);
    export_->setEnabled(false);

    connect(show_, &QPushButton::clicked, this, [this] { Run([this] { ShowPressed(); }); });
    connect(print_, &QPushButton::clicked, this, [this] { Run([this] { PrintPressed(); }); });
    connect(export_, &QPushButton::clicked, this, [this] { Run([this] { ExportPressed(); }); });
    connect(grid_, &QTableView::clicked, this,
            [this](const QModelIndex& index) { SelectRow(index.row()); });
    // The model marks the current row whether it moved by mouse or keyboard, while selectedRow_
    // changes only through SelectRow.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { model_->SetMarkedRow(current.row()); });
    connect(grid_, &QTableView::customContextMenuRequested, this, [this](const QPoint& at) {
        // A click outside the rows gives row -1, which is still selected, so the menu's checks see
        // no row.
        const int row = grid_->indexAt(at).row();
        SelectRow(row);
        Run([&] { PopupDataMenu(row, grid_->viewport()->mapToGlobal(at)); });
    });
    // A double click and Enter open a row whose kind is in the window's Opens list.
    const auto activate = [this](int row) {
        // A row outside the shown rows counts as kind None; the row is selected before the check,
        // whether or not it then opens.
        const ReportRows& rows = shown_.RowsOrNone();
        const TargetKind kind =
            row >= 0 && row < rows.RowCount() ? rows.Target(row).Kind : TargetKind::None;
        SelectRow(row);
        const std::vector<TargetKind>& opens = drillDowns_.Opens;
        if (std::find(opens.begin(), opens.end(), kind) != opens.end())
            OpenRow(row);
    };
    connect(grid_, &QTableView::doubleClicked, this,
            [activate](const QModelIndex& index) { activate(index.row()); });
    // Enter is taken only when the window opens some kind; with an empty Opens list the grid keeps
    // its own handling of Enter.
    new EnterOpens(grid_, [this, activate](int row) {
        if (drillDowns_.Opens.empty())
            return false;
        activate(row);
        return true;
    });
}

void ReportWindow::SetDrillDowns(ReportDrillDowns drillDowns)
{
    drillDowns_ = std::move(drillDowns);
    // The old menu is deleted first, with its actions and their connections, so a second call
    // never leaves items of the earlier drill-downs.
    delete dataMenu_;
    dataMenu_ = nullptr;
    if (drillDowns_.Items.empty())
        return;
    dataMenu_ = new QMenu(QStringLiteral("Data"), this);
    dataMenu_->setObjectName("MnuData");
    for (const ReportDrillDown& item : drillDowns_.Items) {
        QAction* action = dataMenu_->addAction(item.Caption);
        action->setObjectName(item.Name);
        // Each item is captured by value, so its action does not point into drillDowns_, which a
        // later call replaces.
        connect(action, &QAction::triggered, this, [this, item] { RunItem(item); });
    }
    if (drillDowns_.ExportCaption.isEmpty())
        return;
    dataMenu_->addSeparator();
    QAction* exportAction = dataMenu_->addAction(drillDowns_.ExportCaption);
    exportAction->setObjectName(drillDowns_.ExportName);
    connect(exportAction, &QAction::triggered, this, [this] { Run([this] { ExportPressed(); }); });
}

QAction* ReportWindow::DataAction(const QString& name) const
{
    if (!dataMenu_)
        return nullptr;
    // The first action with that object name wins; actions without a name, such as the separator,
    // match only an empty name.
    for (QAction* action : dataMenu_->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

void ReportWindow::SetColumns(std::vector<ReportColumn> columns,
                              std::vector<ReportColumnGroup> groups)
{
    // Replacing shown_ drops its rows, and the selection goes with them.
    shown_ = Report{.Columns = std::move(columns), .ColumnGroups = std::move(groups)};
    selectedRow_ = -1;
    // The grouped header is made on the first report with groups and kept afterwards; a later
    // report without groups gives it an empty list.
    if (!shown_.ColumnGroups.empty() && !groupedHeader_) {
        groupedHeader_ = new GroupedHeader(grid_);
        groupedHeader_->setFont(model_->Font(TextScript::Legacy));
        grid_->setHorizontalHeader(groupedHeader_);
    }
    if (groupedHeader_)
        groupedHeader_->SetGroups(shown_.ColumnGroups);
    SetGridColumns(grid_, model_, shown_.Columns);
}

void ReportWindow::RunWithProgress(const std::function<void(const ReportProgress&)>& work)
{
    // The wait cursor and the caption progress are locals, so both are given back when work
    // returns or throws.
    WaitCursor wait;
    CaptionProgress progress(frame_ ? frame_->HostWidget() : nullptr, progressEnding_);
    work(progress.Reporter());
}

void ReportWindow::ShowReport(const ReportBuilder& builder)
{
    Report report;
    try {
        RunWithProgress([&](const ReportProgress& progress) { builder(report, progress); });
    } catch (...) {
        ShowBuilt(std::move(report));
        throw;
    }
    ShowBuilt(std::move(report));
}

void ReportWindow::ShowBuilt(Report report)
{
    // SetColumns gets copies of the columns and groups, since report is moved into shown_ on the
    // next line, which also replaces the empty report that SetColumns left.
    SetColumns(report.Columns, report.ColumnGroups);
    shown_ = std::move(report);
    model_->SetRows(shown_.Rows);
    SizeRowsToLines();
    RowsShown();
}

void ReportWindow::SizeRowsToLines()
{
    const ReportRows& rows = shown_.RowsOrNone();
    const int lineHeight = grid_->verticalHeader()->defaultSectionSize();
    // A header that draws as it goes works out the place of every row again for each row
    // resized (a tenth of a millisecond each over 200,000 rows): the grid draws once after.
    grid_->setUpdatesEnabled(false);
    for (int r = 0; r < rows.RowCount(); ++r)
        if (const int lines = rows.RowLines(r); lines > 1)
            grid_->setRowHeight(r, lineHeight * lines);
    grid_->setUpdatesEnabled(true);
}

void ReportWindow::RowsShown()
{
    const bool any = shown_.RowCount() > 0;
    print_->setEnabled(any);
    export_->setEnabled(any);
}

ReportPreviewWindow* ReportWindow::PrintReport(ReportLayout& layout,
                                               const ReportPrintRecipe& recipe)
{
    return PrintRows(shown_.RowsOrNone(), layout, recipe);
}

ReportPreviewWindow* ReportWindow::PrintRows(const ReportRows& rows, ReportLayout& layout,
                                             const ReportPrintRecipe& recipe)
{
    WaitCursor wait;
    // The first check is on the rows, showing the recipe's message when it has one; the second is
    // on the records the recipe makes of them, and returns without a message.
    if (rows.IsEmpty() && !recipe.OpenEmpty) {
        if (!recipe.EmptyMessage.isEmpty())
            ShowMessage(recipe.EmptyMessage, recipe.EmptyIcon);
        return nullptr;
    }
    const ReportRecordSet records = ReportPrintRecords(rows, recipe);
    if (records.IsEmpty() && !recipe.OpenEmpty)
        return nullptr;
    // The layout is bound to the recipe before Show runs the layout's own recipe and opens the
    // preview on the frame's host widget, or without a parent when there is no frame.
    BindReportPrint(layout, recipe);
    return ReportPreviewWindow::Show(layout, records, session_,
                                     frame_ ? frame_->HostWidget() : nullptr);
}

ExportTable ReportWindow::Exported()
{
    return ReportExport(shown_.Columns, shown_.RowsOrNone());
}

void ReportWindow::ExportReport()
{
    ExcelPasteExport(Exported(), this);
}

bool ReportWindow::Opens(TargetKind kind) const
{
    // None never opens; any other kind opens when it is in the Opens list or any menu item offers
    // it.
    if (kind == TargetKind::None)
        return false;
    if (std::find(drillDowns_.Opens.begin(), drillDowns_.Opens.end(), kind) !=
        drillDowns_.Opens.end())
        return true;
    return std::any_of(drillDowns_.Items.begin(), drillDowns_.Items.end(),
                       [kind](const ReportDrillDown& item) { return item.OffersFor(kind); });
}

RowTarget ReportWindow::SelectedTarget() const
{
    const ReportRows& rows = shown_.RowsOrNone();
    // A row out of range, including -1, gives an empty target, as does a kind the window does not
    // open.
    if (selectedRow_ < 0 || selectedRow_ >= rows.RowCount())
        return {};
    const RowTarget target = rows.Target(selectedRow_);
    return Opens(target.Kind) ? target : RowTarget{};
}

void ReportWindow::SelectRow(int row)
{
    selectedRow_ = row;
}

void ReportWindow::OpenRow(int row)
{
    SelectRow(row);
    const RowTarget target = SelectedTarget();
    // Nothing runs without a frame or without a target the window opens; otherwise the arguments
    // carry the caller's tag, the target and a derived window's extra arguments.
    if (!frame_ || target.Kind == TargetKind::None)
        return;
    CommandArgs args;
    args.Caller = CallerTag();
    PutTarget(args, target);
    AddDrillDownArgs(args, row);
    Run([&] { RunCommand(OpenTargetCommand(target.Kind), *frame_, args); });
}

void ReportWindow::RunItem(const ReportDrillDown& item)
{
    const ReportRows& rows = shown_.RowsOrNone();
    // Runs only when the item offers the selected row's kind; OpenRow still checks that the window
    // opens it.
    if (selectedRow_ >= 0 && selectedRow_ < rows.RowCount() &&
        item.OffersFor(rows.Target(selectedRow_).Kind))
        OpenRow(selectedRow_);
}

QMenu* ReportWindow::PopupDataMenu(int row, const QPoint& globalPos)
{
    const ReportRows& rows = shown_.RowsOrNone();
    if (!dataMenu_ || rows.IsEmpty())
        return nullptr;
    const bool onRow = row >= 0 && row < rows.RowCount();
    const RowTarget target = onRow ? rows.Target(row) : RowTarget{};
    // Without OverEveryRow the menu needs a row whose kind the window opens and whose code is not
    // 0; with it, any click over a list with rows pops it up.
    if (!drillDowns_.OverEveryRow && (!Opens(target.Kind) || target.Code == 0))
        return nullptr;
    SelectRow(row);
    // Each item is enabled only when it offers the row's kind and HasCommand finds the command
    // that OpenTargetCommand gives for that kind; items are found by their object names.
    for (const ReportDrillDown& item : drillDowns_.Items)
        if (QAction* action = DataAction(item.Name))
            action->setEnabled(item.OffersFor(target.Kind) &&
                               HasCommand(OpenTargetCommand(target.Kind)));
    dataMenu_->popup(globalPos);
    return dataMenu_;
}
