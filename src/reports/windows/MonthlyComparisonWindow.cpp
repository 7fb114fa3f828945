// The monthly budget comparison window.
#include "reports/windows/MonthlyComparisonWindow.h"

#include "db/Session.h"
#include "reports/MonthlyComparison.h"
#include "reports/PeriodicLayouts.h"
#include "reports/windows/ExportMenu.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/ReportPreviewWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

// The base class gets the names and captions of Show and Print and an empty export caption. The
// print layout is made once and kept for every print.
MonthlyComparisonWindow::MonthlyComparisonWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame,
                   {.ShowName = "cmdshow",
                    .ShowCaption = "Show",
                    .PrintName = "cmdPrint",
                    .PrintCaption = "Print",
                    .ExportCaption = {}}),
      mReport_(MReportLayout())
{
    setObjectName("MReport");
    setWindowTitle("Periodic Reports");

    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");
    cmdshow = ShowButton();
    cmdPrint = PrintButton();
    CmdExport = ExportButton();
    CmdExport->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    CmdExport->setToolTip("Export to Ms Excel");
    // Print and Export are enabled from the start. RowsShown is empty, so nothing turns them off
    // again.
    cmdPrint->setEnabled(true);
    CmdExport->setEnabled(true);
    ListView1 = Grid();

    const ExportMenu menu = AddExportMenu(this);
    MnuExport = menu.Export;

    auto* bar = new QHBoxLayout;
    bar->addWidget(NamedLabel(this, "Upto Date"));
    bar->addWidget(txtdate);
    bar->addWidget(CmdExport);
    bar->addStretch(1);
    bar->addWidget(cmdshow);
    bar->addWidget(cmdPrint);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu.Bar);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    connect(MnuExport, &QAction::triggered, this, [this] { CmdExport_Click(); });
}

// The date starts at the working date, not at the end of the fiscal year.
void MonthlyComparisonWindow::LoadWindow()
{
    Run([this] {
        SetColumns(MonthlyComparisonColumns());
        txtdate->SetDate(session_.WorkingDate);
    });
}

// The date text is read once, before the build, and goes in with the current fiscal year,
// unchecked.
void MonthlyComparisonWindow::cmdshow_Click()
{
    Run([this] {
        const QString date = txtdate->Date();
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildMonthlyComparison(session_.MainConnection(), {session_.CurrentFyear, date}, report,
                                   progress);
        });
    });
}

// The result stays nullptr unless the lambda run by Run assigns the preview.
ReportPreviewWindow* MonthlyComparisonWindow::cmdPrint_Click()
{
    ReportPreviewWindow* preview = nullptr;
    Run([this, &preview] {
        preview = PrintReport(mReport_, MonthlyComparisonPrintRecipe(txtdate->Date()));
    });
    return preview;
}

void MonthlyComparisonWindow::CmdExport_Click()
{
    Run([this] { ExportReport(); });
}
