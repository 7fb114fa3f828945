// The disbursement and collection report window.
#include "loans/windows/LoanDRWindow.h"

#include "db/Session.h"
#include "loans/LoanDisbursementReport.h"
#include "loans/LoanReportLayouts.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Only Show is named here. Print comes from the base under its default name, and Export is hidden
// below.
LoanDRWindow::LoanDRWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowName = "CmdShow", .ShowCaption = "&Show"})
{
    setObjectName("LoanDR");
    setWindowTitle("Loan Disbursement & Collection Report");

    Label2 = NamedLabel(this, "ldlt", "Label2");
    txtdateFrom = new DateBox(this);
    txtdateFrom->setObjectName("txtdateFrom");
    Label3 = NamedLabel(this, "b]lv", "Label3");
    TxtDateTo = new DateBox(this);
    TxtDateTo->setObjectName("TxtDateTo");
    Label4 = NamedLabel(this, ";Dd", "Label4");
    Label1 = NamedLabel(this, "C)f k|jfx tyf ;+sng ljj/)f", "Label1");
    // Titles and captions use the legacy script font: the title at 14 points, bold and underlined,
    // and the three captions at 12 points.
    QFont title = FontFor(TextScript::Legacy, 14);
    title.setBold(true);
    title.setUnderline(true);
    Label1->setFont(title);
    for (QLabel* label : {Label2, Label3, Label4})
        label->setFont(FontFor(TextScript::Legacy, 12));
    CmdShow = ShowButton();
    CmdShow->setEnabled(true);
    CmdPrint = PrintButton();
    ExportButton()->hide();
    ListView1 = Grid();

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, txtdateFrom, Label3, TxtDateTo,
                                                      Label4, CmdShow, CmdPrint})
        bar->addWidget(w);
    bar->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    // The title sits centred between the button bar and the grid.
    outer->addWidget(Label1, 0, Qt::AlignHCenter);
    outer->addWidget(ListView1, 1);

    InstallKeys();
}

void LoanDRWindow::LoadWindow()
{
    SetColumns(LoanDRColumns());
}

void LoanDRWindow::CmdShow_Click()
{
    // Both date boxes must pass CheckDateBox before the range itself is checked. A failing box
    // ends Show, and the grid and the range last shown stay as they were.
    if (!CheckDateBox(*txtdateFrom) || !CheckDateBox(*TxtDateTo))
        return;
    const QString from = txtdateFrom->Date();
    const QString to = TxtDateTo->Date();
    // When CheckLoanDRDates refuses the pair, Refused shows the reason and nothing is rebuilt.
    if (Refused(CheckLoanDRDates(from, to)))
        return;
    const QSqlDatabase db = session_.MainConnection();
    // The range is recorded before the build. The print's heading therefore follows the last range
    // Show accepted, not what the boxes hold when Print is pressed.
    shownFrom_ = from;
    shownTo_ = to;
    Run([&] {
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildLoanDR(db, {from, to}, report, progress);
        });
    });
}

void LoanDRWindow::RowsShown()
{
    // Nothing in this window disables Print again once rows have been shown.
    CmdPrint->setEnabled(true);
}

ReportPreviewWindow* LoanDRWindow::CmdPrint_Click()
{
    // The preview stays nullptr unless PrintReport returns inside Run.
    ReportPreviewWindow* preview = nullptr;
    Run([&] {
        ReportLayout layout = LoanDrRLayout();
        // The layout is built fresh for each print. The recipe gets the recorded range and the
        // session's office phone.
        preview =
            PrintReport(layout, LoanDRPrintRecipe(shownFrom_, shownTo_, session_.OfficePhone));
    });
    return preview;
}
