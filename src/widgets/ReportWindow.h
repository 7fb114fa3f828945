// The base of the report windows: a grid over a report's rows (ReportModel), the buttons Show,
// Print and Export, and the one way a row opens what it names: a double click, Enter and the
// items of the menu "Data" open the row's target through the opener registered for its kind
// (widgets/TargetOpeners.h). A derived window adds its own controls, says what Show builds and
// how Print prints, and which kinds its rows open.
#pragma once

#include "layout/ExportTable.h"
#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "widgets/CaptionProgress.h"
#include "widgets/WorkingWindow.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class GroupedHeader;
class QMenu;
class QPushButton;
class QTableView;
class ReportModel;
class ReportPreviewWindow;

// A grid over a report's model as the report windows show one: whole rows selected, one row
// height, no row numbers, no editing, the legacy font unless a column says otherwise.
QTableView* MakeReportGrid(ReportModel* model, const char* name, QWidget* owner);
// Sets the model's columns and the grid's widths and hidden columns.
void SetGridColumns(QTableView* grid, ReportModel* model, const std::vector<ReportColumn>& columns);
// The width of the columns shown, in twips.
int ShownColumnsTwips(const std::vector<ReportColumn>& columns);

// An item of the menu "Data": it opens the target of the row clicked when the target is of one
// of its kinds.
struct ReportDrillDown {
    QString Caption = {}; // "Summary Report"
    QString Name = {};    // its object name
    std::vector<TargetKind> Kinds = {};
    bool OffersFor(TargetKind kind) const;
};

// What a report window's rows open and how its menu "Data" offers it: all that differs from one
// report window to another.
struct ReportDrillDowns {
    // The kinds that a double click on a row and Enter in the grid open; none: they open nothing.
    std::vector<TargetKind> Opens = {};
    // The menu's items; none: no menu.
    std::vector<ReportDrillDown> Items = {};
    // A last item, after a separator, that exports the list (ExportPressed): its caption and
    // object name; none when the caption is empty.
    QString ExportCaption = {};
    QString ExportName = {};
    // The menu pops up over any row of a list that has rows; otherwise only over a row whose
    // target it offers and names (a code other than 0).
    bool OverEveryRow = false;
};

// The object names and captions of a report window's three buttons.
struct ReportButtons {
    QString ShowName = QStringLiteral("CmdShow");
    QString ShowCaption = QStringLiteral("&Show");
    QString PrintName = QStringLiteral("CmdPrint");
    QString PrintCaption = QStringLiteral("&Print");
    QString ExportName = QStringLiteral("CmdExport");
    QString ExportCaption = QStringLiteral("Export");
};

class ReportWindow : public WorkingWindow {
    Q_OBJECT
public:
    // points: the size of the grid's fonts. The grid is named "ListView1"; Print and Export
    // start disabled.
    ReportWindow(Session& session, WindowHost* frame, const ReportButtons& buttons = {},
                 double points = 12);

    QTableView* Grid() const { return grid_; }
    ReportModel* Model() const { return model_; }
    QPushButton* ShowButton() const { return show_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* ExportButton() const { return export_; }

    // The report shown: its columns and rows (also after a builder failed half way).
    const Report& Shown() const { return shown_; }

    // Empties the grid and sets its columns: widths, hidden columns, and the captions of column
    // groups in a header row above the headings (widgets/GroupedHeader.h).
    void SetColumns(std::vector<ReportColumn> columns, std::vector<ReportColumnGroup> groups = {});
    // Runs the builder under the progress service (the wait cursor and the frame's caption
    // progress, both given back however it ends) and shows what it built, also when it fails
    // half way; then throws the failure on.
    void ShowReport(const ReportBuilder& builder);
    // Shows a built report: its columns, rows and drill-downs; a row of several lines of text
    // is as high as they are.
    void ShowBuilt(Report report);
    // Runs work under the progress service.
    void RunWithProgress(const std::function<void(const ReportProgress&)>& work);
    // How the frame's caption ends after the progress: given back (the default) or set to the
    // frame's fixed caption.
    void SetProgressEnding(CaptionProgress::Ending ending) { progressEnding_ = ending; }

    // Prints the rows (the grid's, unless given) on the layout as the recipe says, through its
    // preview; nullptr when nothing is printed (the recipe's message for an empty list).
    ReportPreviewWindow* PrintReport(ReportLayout& layout, const ReportPrintRecipe& recipe);
    ReportPreviewWindow* PrintRows(const ReportRows& rows, ReportLayout& layout,
                                   const ReportPrintRecipe& recipe);

    // The export, as the spreadsheet receives it: the grid's rows under its headings.
    virtual ExportTable Exported();
    // The export on the clipboard and the spreadsheet program started.
    void ExportReport();

    // Says what the rows open and builds the menu "Data" ("MnuData") of the items; a window
    // that shows the menu in its menu bar too adds DataMenu() there.
    void SetDrillDowns(ReportDrillDowns drillDowns);
    QMenu* DataMenu() const { return dataMenu_; }
    // The menu's item of that object name; nullptr when there is none.
    QAction* DataAction(const QString& name) const;

    // The row last clicked (-1 for none) and its target when the window opens its kind (none
    // otherwise: blank, rule and total rows, groups that offer nothing).
    int SelectedRow() const { return selectedRow_; }
    RowTarget SelectedTarget() const;
    // The grid line clicked.
    void SelectRow(int row);
    // The one opener: runs the opener of the row's target with CommandArgs{Caller =
    // CallerTag(), the target (TargetOpeners.h)} and what AddDrillDownArgs adds, when the window
    // opens its kind; a row of no target, or of a kind the window does not open, opens nothing.
    void OpenRow(int row);
    // The row selected, as a double click or Enter opens it.
    void OpenSelectedRow() { OpenRow(selectedRow_); }
    // The menu "Data" popped up over a row, each item enabled when it offers the row's kind
    // and that kind's opener is registered; nullptr (and no menu) where the menu does not pop
    // up (ReportDrillDowns::OverEveryRow).
    QMenu* PopupDataMenu(int row, const QPoint& globalPos);

protected:
    // What the buttons do. Show and Print are the window's own; Export sends Exported().
    virtual void ShowPressed() = 0;
    virtual void PrintPressed() = 0;
    virtual void ExportPressed() { ExportReport(); }
    // After rows are shown: by default Print and Export are enabled when there are rows.
    virtual void RowsShown();
    // The caller's tag that an opener gets: the window's object name unless overridden.
    virtual QString CallerTag() const { return objectName(); }
    // Further arguments of an opener from a row (dates, choices of the window).
    virtual void AddDrillDownArgs([[maybe_unused]] CommandArgs& args,
                                  [[maybe_unused]] int row) const
    {
    }

private:
    // Whether the window opens targets of that kind (by a double click or an item).
    bool Opens(TargetKind kind) const;
    // Runs the item for the selected row.
    void RunItem(const ReportDrillDown& item);
    // Every row as high as the lines its rows say it holds (ReportRows::RowLines): no cell's
    // text is made, so a Show asks only the rows in view for theirs.
    void SizeRowsToLines();

    ReportModel* model_;
    QTableView* grid_;
    GroupedHeader* groupedHeader_ = nullptr; // once a report has column groups
    QPushButton* show_;
    QPushButton* print_;
    QPushButton* export_;
    Report shown_;
    ReportDrillDowns drillDowns_;
    QMenu* dataMenu_ = nullptr;
    int selectedRow_ = -1;
    CaptionProgress::Ending progressEnding_ = CaptionProgress::Ending::RestoreSaved;
};
