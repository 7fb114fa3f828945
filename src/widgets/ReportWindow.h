// The base of the report windows: a grid over a report's rows (ReportModel), the buttons Show,
// Print and Export, and the grid's pop-up menu "Data" with the drill-downs its rows offer. A
// derived window adds its own controls and says what Show builds and how Print prints.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "widgets/CaptionProgress.h"
#include "widgets/WorkingWindow.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QPushButton;
class QTableView;
class ReportModel;
class ReportPreviewWindow;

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

    // Empties the grid and sets its columns: widths, hidden columns.
    void SetColumns(std::vector<ReportColumn> columns);
    // Runs the builder under the progress service (the wait cursor and the frame's caption
    // progress, both given back however it ends) and shows what it built, also when it fails
    // half way; then throws the failure on.
    void ShowReport(const ReportBuilder& builder);
    // Shows a built report: its columns, rows and drill-downs.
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

    // The export's text, as the spreadsheet receives it.
    virtual QString ExportText();
    // The text on the clipboard and the spreadsheet program started.
    void ExportReport();

    // The row last clicked (-1 for none) and its code when one of the report's drill-downs
    // acts on its kind (0 otherwise: blank, rule and total rows, groups that offer nothing).
    int SelectedRow() const { return selectedRow_; }
    qint64 SelectedCode() const;
    // The grid line clicked.
    void SelectRow(int row);
    // The pop-up menu "Data" over a row: the report's drill-downs, each enabled when the row's
    // kind offers it and its command is registered; nullptr (and no menu) when the row's kind
    // offers none. Choosing one runs its command with CommandArgs{Caller = CallerTag(),
    // Account = the row's code} and what AddDrillDownArgs adds. A window whose "Data" menu is
    // its own pops that one up instead.
    virtual QMenu* PopupDataMenu(int row, const QPoint& globalPos);
    // Runs a drill-down of the report for the row.
    virtual void RunDrillDown(const ReportDrillDown& drillDown, int row);

protected:
    // What the buttons do. Show and Print are the window's own; Export sends ExportText.
    virtual void ShowPressed() = 0;
    virtual void PrintPressed() = 0;
    virtual void ExportPressed() { ExportReport(); }
    // After rows are shown: by default Print and Export are enabled when there are rows.
    virtual void RowsShown();
    // The caller's tag that drill-downs carry: the window's object name unless overridden.
    virtual QString CallerTag() const { return objectName(); }
    // Further arguments of a drill-down from a row (dates, choices of the window).
    virtual void AddDrillDownArgs([[maybe_unused]] CommandArgs& args,
                                  [[maybe_unused]] int row) const
    {
    }

private:
    ReportModel* model_;
    QTableView* grid_;
    QPushButton* show_;
    QPushButton* print_;
    QPushButton* export_;
    Report shown_;
    int selectedRow_ = -1;
    CaptionProgress::Ending progressEnding_ = CaptionProgress::Ending::RestoreSaved;
};
