// What the two period report windows share: the date range, the level, Show, Print on
// "PReports" and the export, the main menus held while open, Enter moving on as Tab does and
// Escape closing the window. The monthly store report and the period trial balance say what
// Show builds and how the print is captioned.
#pragma once

#include "layout/ReportLayout.h"
#include "reports/PeriodReport.h"
#include "widgets/ReportWindow.h"

class DateBox;
class QAction;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class QTableView;

class PeriodReportWindow : public ReportWindow {
    Q_OBJECT
public:
    PeriodReportWindow(Session& session, WindowHost* frame, const char* objectName,
                       const QString& caption);

    // The main menus held, the level "Ledger", the columns and no rows; the dates are left as
    // they are.
    void LoadWindow() override;

    // The report of the level chosen; the dates go in as their boxes hold them.
    void cmdok_Click();
    // The preview of the rows; nullptr when there are none ("Record not found").
    ReportPreviewWindow* cmdPrint_Click();
    void MnuExport_Click();

    PeriodRange Range() const;
    PeriodLevel Level() const;

    DateBox* TxtFrom;
    DateBox* TxtTo;
    QComboBox* TxtGroup;
    QPushButton* cmdok;
    QPushButton* cmdPrint;
    QTableView* ListView1;
    QAction* MnuExport;

protected:
    // The report of the range and level, with its rows.
    virtual void Build(Report& report, const ReportProgress& progress) = 0;
    // How the print differs: rule rows, title and month.
    virtual PeriodPrint PrintOptions() const = 0;
    // Controls of the window between the level and the buttons.
    void AddOption(QWidget* control);

    void ShowPressed() override { cmdok_Click(); }
    void PrintPressed() override { cmdPrint_Click(); }
    void ExportPressed() override { MnuExport_Click(); }
    void RowsShown() override {}

private:
    QHBoxLayout* options_;
    ReportLayout pReports_; // bound again on every print
};
