// What the two period report windows share.
#include "reports/windows/PeriodReportWindow.h"

#include "db/Session.h"
#include "reports/PeriodicLayouts.h"
#include "reports/windows/ExportMenu.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/SelectOnFocus.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Each derived window supplies its object name and caption. The export button is hidden, so
// exporting goes through the menu or ExportPressed. Print is enabled from the start.
PeriodReportWindow::PeriodReportWindow(Session& session, WindowHost* frame, const char* objectName,
                                       const QString& caption)
    : ReportWindow(session, frame,
                   {.ShowName = "cmdok",
                    .ShowCaption = "Show",
                    .PrintName = "cmdPrint",
                    .PrintCaption = "Print"}),
      pReports_(PReportsLayout())
{
    setObjectName(objectName);
    setWindowTitle(caption);

    TxtFrom = new DateBox(this);
    TxtFrom->setObjectName("TxtFrom");
    TxtTo = new DateBox(this);
    TxtTo->setObjectName("TxtTo");
    TxtGroup = new QComboBox(this);
    TxtGroup->setObjectName("TxtGroup");
    // The level box holds the level texts in the order kPeriodLevelTexts gives them. LoadWindow
    // selects the first one.
    TxtGroup->addItems(kPeriodLevelTexts);
    cmdok = ShowButton();
    cmdPrint = PrintButton();
    cmdPrint->setEnabled(true);
    ExportButton()->hide();
    ListView1 = Grid();

    const ExportMenu menu = AddExportMenu(this);
    MnuExport = menu.Export;

    auto* bar = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{NamedLabel(this, "Dated From"), TxtFrom,
                                         NamedLabel(this, "Dated To"), TxtTo, TxtGroup})
        bar->addWidget(w);
    // This layout sits between the level box and the Show button. AddOption appends to it, in the
    // order of its calls.
    options_ = new QHBoxLayout;
    bar->addLayout(options_);
    bar->addStretch(1);
    bar->addWidget(cmdok);
    bar->addWidget(cmdPrint);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu.Bar);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    // Each date box selects its text on focus and is normalised when editing finishes. The box is
    // captured by value for its own lambda.
    for (DateBox* box : {TxtFrom, TxtTo}) {
        SelectOnFocus::Install(box);
        connect(box, &QLineEdit::editingFinished, this, [box] { NormalizeDateBox(*box); });
    }
    InstallKeys();
    connect(MnuExport, &QAction::triggered, this, [this] { MnuExport_Click(); });
}

void PeriodReportWindow::AddOption(QWidget* control)
{
    options_->addWidget(control);
}

// The main menus are held before Run does its work. The dates are not reset here.
void PeriodReportWindow::LoadWindow()
{
    HoldMainMenu();
    Run([this] {
        TxtGroup->setCurrentText(kPeriodLevelTexts[0]);
        SetColumns(PeriodReportColumns());
    });
}

PeriodRange PeriodReportWindow::Range() const
{
    return {TxtFrom->Date(), TxtTo->Date()};
}

PeriodLevel PeriodReportWindow::Level() const
{
    return PeriodLevelOf(TxtGroup->currentText());
}

// What the grid shows comes entirely from the derived window's Build, which receives the report
// and progress from ShowReport.
void PeriodReportWindow::cmdok_Click()
{
    Run([this] {
        ShowReport(
            [this](Report& report, const ReportProgress& progress) { Build(report, progress); });
    });
}

// The one kept layout is bound again with the range, the fiscal-year text and the derived window's
// print options. The result stays nullptr unless the lambda assigns it.
ReportPreviewWindow* PeriodReportWindow::cmdPrint_Click()
{
    ReportPreviewWindow* preview = nullptr;
    Run([this, &preview] {
        preview = PrintReport(
            pReports_, PeriodPrintRecipe(Range(), session_.CurrentFyearText, PrintOptions()));
    });
    return preview;
}

void PeriodReportWindow::MnuExport_Click()
{
    Run([this] { ExportReport(); });
}
