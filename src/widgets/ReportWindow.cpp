// The base of the report windows.
#include "widgets/ReportWindow.h"

#include "layout/Twips.h"
#include "widgets/CaptionProgress.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/FormControls.h"
#include "widgets/ReportModel.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/WindowHost.h"

#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

ReportWindow::ReportWindow(Session& session, WindowHost* frame, const ReportButtons& buttons,
                           double points)
    : WorkingWindow(session, frame)
{
    model_ = new ReportModel(points, this);
    grid_ = new QTableView(this);
    grid_->setObjectName("ListView1");
    grid_->setFont(model_->Font(TextScript::Legacy));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(270));
    // Every row has one height, so the view never measures 100,000 rows.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setFont(model_->Font(TextScript::Legacy));
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    EnterAsTab::KeepEnter(grid_);

    show_ = NamedButton(this, buttons.ShowCaption, buttons.ShowName.toLatin1().constData());
    print_ = NamedButton(this, buttons.PrintCaption, buttons.PrintName.toLatin1().constData());
    export_ = NamedButton(this, buttons.ExportCaption, buttons.ExportName.toLatin1().constData());
    print_->setEnabled(false);
    export_->setEnabled(false);

    connect(show_, &QPushButton::clicked, this, [this] { Run([this] { ShowPressed(); }); });
    connect(print_, &QPushButton::clicked, this, [this] { Run([this] { PrintPressed(); }); });
    connect(export_, &QPushButton::clicked, this, [this] { Run([this] { ExportPressed(); }); });
    connect(grid_, &QTableView::clicked, this,
            [this](const QModelIndex& index) { SelectRow(index.row()); });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { model_->SetMarkedRow(current.row()); });
    connect(grid_, &QTableView::customContextMenuRequested, this, [this](const QPoint& at) {
        const int row = grid_->indexAt(at).row();
        SelectRow(row);
        Run([&] { PopupDataMenu(row, grid_->viewport()->mapToGlobal(at)); });
    });
}

void ReportWindow::SetColumns(std::vector<ReportColumn> columns)
{
    shown_ = Report{.Columns = std::move(columns)};
    selectedRow_ = -1;
    model_->SetColumns(shown_.Columns);
    for (int c = 0; c < int(shown_.Columns.size()); ++c) {
        const ReportColumn& column = shown_.Columns[size_t(c)];
        grid_->setColumnWidth(c, TwipsToPixels(column.WidthTwips));
        grid_->setColumnHidden(c, column.Hidden);
    }
}

void ReportWindow::RunWithProgress(const std::function<void(const ReportProgress&)>& work)
{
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
    SetColumns(report.Columns);
    shown_ = std::move(report);
    model_->SetRows(shown_.Rows);
    RowsShown();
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
    if (rows.IsEmpty() && !recipe.OpenEmpty) {
        if (!recipe.EmptyMessage.isEmpty())
            ShowMessage(recipe.EmptyMessage, recipe.EmptyIcon);
        return nullptr;
    }
    const ReportRecordSet records = ReportPrintRecords(rows, recipe);
    if (records.IsEmpty() && !recipe.OpenEmpty)
        return nullptr;
    BindReportPrint(layout, recipe);
    return ReportPreviewWindow::Show(layout, records, session_,
                                     frame_ ? frame_->HostWidget() : nullptr);
}

QString ReportWindow::ExportText()
{
    return ReportExportText(shown_.Headings(), shown_.RowsOrNone());
}

void ReportWindow::ExportReport()
{
    PutExportOnClipboard(ExportText());
    OpenExcelForPaste();
}

qint64 ReportWindow::SelectedCode() const
{
    const ReportRows& rows = shown_.RowsOrNone();
    if (selectedRow_ < 0 || selectedRow_ >= rows.RowCount())
        return 0;
    for (const ReportDrillDown& d : shown_.DrillDowns)
        if (d.OffersFor(rows.Kind(selectedRow_)))
            return rows.Code(selectedRow_);
    return 0;
}

void ReportWindow::SelectRow(int row)
{
    selectedRow_ = row;
}

QMenu* ReportWindow::PopupDataMenu(int row, const QPoint& globalPos)
{
    const ReportRows& rows = shown_.RowsOrNone();
    if (row < 0 || row >= rows.RowCount())
        return nullptr;
    const ReportRowKind kind = rows.Kind(row);
    bool offered = false;
    for (const ReportDrillDown& d : shown_.DrillDowns)
        offered = offered || d.OffersFor(kind);
    if (!offered)
        return nullptr;
    auto* menu = new QMenu(QStringLiteral("Data"), this);
    menu->setObjectName("MnuData");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ReportDrillDown& d : shown_.DrillDowns) {
        QAction* action = menu->addAction(d.Caption);
        action->setEnabled(d.OffersFor(kind) && HasCommand(d.Command));
        connect(action, &QAction::triggered, this,
                [this, d, row] { Run([&] { RunDrillDown(d, row); }); });
    }
    menu->popup(globalPos);
    return menu;
}

void ReportWindow::RunDrillDown(const ReportDrillDown& drillDown, int row)
{
    const ReportRows& rows = shown_.RowsOrNone();
    if (!frame_ || row < 0 || row >= rows.RowCount() || !drillDown.OffersFor(rows.Kind(row)))
        return;
    CommandArgs args;
    args.Caller = CallerTag();
    args.Account = QString::number(rows.Code(row));
    AddDrillDownArgs(args, row);
    RunCommand(drillDown.Command, *frame_, args);
}
