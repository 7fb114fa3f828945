// The list of loans without a schedule.
#include "loans/windows/LoanCheckingWindow.h"

#include "db/Session.h"
#include "layout/Twips.h"
#include "loans/LoanChecking.h"
#include "widgets/FormControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Only the Show button is named and captioned here. The base's Print and Export buttons are hidden
// below, so exporting is reached only through the Data menu.
LoanCheckingWindow::LoanCheckingWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowName = "CmdShow", .ShowCaption = "Show"})
{
    setObjectName("LoanChecking");
    setWindowTitle("Checking Loan Schedule");
    // The size is given in twips and converted by TwipsToPixels. The window cannot be resized,
    // which is why the grid gets the stretch in the layout.
    setFixedSize(TwipsToPixels(10400), TwipsToPixels(6500));

    Label1 = NamedLabel(this, "CHECKING LOAN SCHEDULE", "Label1");
    QFont title = Label1->font();
    title.setPointSize(12);
    title.setBold(true);
    Label1->setFont(title);
    CmdShow = ShowButton();
    CmdShow->setEnabled(true);
    PrintButton()->hide();
    ExportButton()->hide();
    ListView1 = Grid();
    Menu = new QMenuBar(this);
    MnuData = Menu->addMenu("Data");
    MnuData->setObjectName("MnuData");
    MnuExport = MnuData->addAction("Export to Excel");
    MnuExport->setObjectName("MnuExport");

    auto* bar = new QHBoxLayout;
    bar->addWidget(Label1);
    bar->addStretch(1);
    bar->addWidget(CmdShow);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(Menu);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    InstallKeys();
    // The menu's export goes through Run in the same way the Show click's build does.
    connect(MnuExport, &QAction::triggered, this, [this] { Run([this] { ExportReport(); }); });
}

void LoanCheckingWindow::LoadWindow()
{
    // Columns are set at load, so the grid has its headings before the first Show fills any rows.
    SetColumns(LoanCheckingColumns());
}

void LoanCheckingWindow::CmdShow_Click()
{
    const QSqlDatabase db = session_.MainConnection();
    Run([&] {
        ShowReport([&](Report& report, const ReportProgress& progress) {
            // The empty filter passes no criteria, so the builder runs on the main connection
            // alone.
            BuildLoanChecking(db, {}, report, progress);
        });
    });
}
