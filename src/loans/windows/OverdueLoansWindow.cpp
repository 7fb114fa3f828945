// The overdue loan list window.
#include "loans/windows/OverdueLoansWindow.h"

#include "db/Session.h"
#include "loans/LoanAgeingReport.h"
#include "loans/LoanRefused.h"
#include "loans/OverdueLoans.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/ReportModel.h"
#include "widgets/ShowInputCheck.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The shared buttons get this window's names. Show is CmdStart, Print is CmdPreview under the
// caption "&Preview", and Export is CmdExport.
OverdueLoansWindow::OverdueLoansWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame,
                   {.ShowName = "CmdStart",
                    .ShowCaption = "&Show",
                    .PrintName = "CmdPreview",
                    .PrintCaption = "&Preview",
                    .ExportName = "CmdExport",
                    .ExportCaption = "&Export"})
{
    setObjectName("Aloan");
    setWindowTitle("Name List of Ageing Loan");

    lbl1 = NamedLabel(this, "Date", "lbl1");
    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");
    Label25 = NamedLabel(this, "Type", "Label25");
    TxtIntCalc = new QComboBox(this);
    TxtIntCalc->setObjectName("TxtIntCalc");
    // The combo's text sets the mode: Periodic() is true for any entry other than kAllLoansType.
    TxtIntCalc->addItems({kAllLoansType, kPeriodicType});
    Label1 = NamedLabel(this, "Ageing Days(>=)", "Label1");
    TxtDays = NamedBox(this, "TxtDays");
    // The key filter only limits what can be typed in the days box. The figure is still checked
    // again when Show is pressed.
    NumericKeyFilter::Install(TxtDays);
    LblRecords = NamedLabel(this, "0 Record(s)", "LblRecords");
    CmdStart = ShowButton();
    // Only Show is enabled here. RowsShown sets Export and Preview once a list has been shown.
    CmdStart->setEnabled(true);
    CmdPreview = PrintButton();
    CmdExport = ExportButton();
    ListView1 = Grid();
    // Checkable rows give each line the tick that MnuCheck sets for all rows at once and that
    // MnuMobile reads row by row.
    Model()->SetRowsCheckable(true);

    Menu = new QMenuBar(this);
    MnuData = Menu->addMenu("Data");
    MnuData->setObjectName("MnuData");
    MnuSortbyMID = MnuData->addAction("Sort by Member ID");
    MnuSortbyMID->setObjectName("MnuSortbyMID");
    // The tick is read as ByMember at each Show, so changing it affects only the next Show.
    MnuSortbyMID->setCheckable(true);
    MnuSMS = Menu->addMenu("SMS");
    MnuSMS->setObjectName("MnuSMS");
    MnuCheck = MnuSMS->addAction("Check All");
    MnuCheck->setObjectName("MnuCheck");
    MnuMobile = MnuSMS->addAction("Copy Mobile Numbers");
    MnuMobile->setObjectName("MnuMobile");

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{lbl1, txtdate, Label25, TxtIntCalc, Label1,
                                                      TxtDays, LblRecords})
        bar->addWidget(w);
    bar->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{CmdPreview, CmdExport, CmdStart})
        bar->addWidget(w);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(Menu);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    InstallKeys();
    connect(MnuCheck, &QAction::triggered, this, [this] { Run([this] { MnuCheck_Click(); }); });
    connect(MnuMobile, &QAction::triggered, this, [this] { Run([this] { MnuMobile_Click(); }); });
    connect(txtdate, &QLineEdit::editingFinished, this, [this] { NormalizeDateBox(*txtdate); });
    // Leaving the days box hands the typed text to RefuseOnLeaving together with kAgeingDaysBox,
    // the same box description that Show checks against.
    connect(TxtDays, &QLineEdit::editingFinished, this,
            [this] { RefuseOnLeaving(TxtDays, kAgeingDaysBox); });
}

void OverdueLoansWindow::LoadWindow()
{
    // Until the first Show, the window holds the working date, 30 ageing days, and the
    // non-periodic columns, because OverdueLoanColumns is given false.
    txtdate->SetDate(session_.WorkingDate);
    TxtDays->setText("30");
    SetColumns(OverdueLoanColumns(false));
}

bool OverdueLoansWindow::Periodic() const
{
    return TxtIntCalc->currentText() != kAllLoansType;
}

void OverdueLoansWindow::CmdStart_Click()
{
    // A figure that fails CheckFigure is reported and ends Show here. The WholeNumberIn result
    // below is only read after the check has passed.
    if (ShowFailedCheck(this, CheckFigure(TxtDays->text(), kAgeingDaysBox)))
        return;
    const int days = int(*WholeNumberIn(TxtDays->text(), kAgeingDaysBox));
    const OverdueLoansRequest request{.Date = txtdate->Date(),
                                      .Periodic = Periodic(),
                                      .AgeingDays = days,
                                      .ByMember = MnuSortbyMID->isChecked(),
                                      .DaysInYear = session_.DaysInYear,
                                      .WorkingDate = session_.WorkingDate};
    const QSqlDatabase db = session_.MainConnection();
    Run([&] {
        try {
            ShowReport([&](Report& report, const ReportProgress& progress) {
                BuildOverdueLoans(db, request, report, progress);
            });
            LblRecords->setText(RecordsText(Shown().LineCount));
        } catch (const LoanRefused& problem) {
            ShowMessage(problem.Message(), PromptIcon::Critical);
        }
    });
    // The mode is stored as it was at this Show, even when the build was refused. Changing the
    // combo afterwards does not affect Preview until the next Show.
    shownPeriodic_ = request.Periodic;
    RowsShown();
}

void OverdueLoansWindow::RowsShown()
{
    CmdExport->setEnabled(true);
    // Preview is enabled only for a list shown in the "<All>" mode. PrintPressed exports the list
    // rather than printing it.
    CmdPreview->setEnabled(!shownPeriodic_);
}

void OverdueLoansWindow::MnuCheck_Click()
{
    // The menu caption holds the state. "Check All" ticks every row and changes the caption to
    // "Uncheck All"; the next click clears every tick and changes it back.
    const bool check = MnuCheck->text() == "Check All";
    Model()->SetAllChecked(check);
    MnuCheck->setText(check ? "Uncheck All" : "Check All");
}

void OverdueLoansWindow::MnuMobile_Click()
{
    // The mobile numbers are read from the last column of the list currently shown, whatever mode
    // built it.
    const int contact = int(Shown().Columns.size()) - 1;
    const MobileNumbers numbers = CollectMobileNumbers(
        Shown().RowsOrNone(), contact, [this](int row) { return Model()->IsChecked(row); });
    // The clipboard is left as it was when no ticked row yields a number, but the count message is
    // shown either way.
    if (numbers.Count > 0)
        QGuiApplication::clipboard()->setText(numbers.Text);
    ShowMessage(MobileNumbersCopiedText(numbers.Count), PromptIcon::Information);
}
