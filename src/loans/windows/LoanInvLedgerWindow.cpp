// The loan investment ledger window.
#include "loans/windows/LoanInvLedgerWindow.h"

#include "db/Session.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Show, Preview and Export take their names and captions from these options.
LoanInvLedgerWindow::LoanInvLedgerWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame,
                   {.ShowName = "CmdShow",
                    .ShowCaption = "&Show",
                    .PrintName = "CmdPreview",
                    .PrintCaption = "&Preview",
                    .ExportName = "CmdExport",
                    .ExportCaption = "&Export"})
{
    setObjectName("LoanInvLedger");
    setWindowTitle("Loan Investment Ledger");

    Label1 = NamedLabel(this, "Date From", "Label1");
    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");
    Label2 = NamedLabel(this, "To:", "Label2");
    txtdate1 = new DateBox(this);
    txtdate1->setObjectName("txtdate1");
    Label3 = NamedLabel(this, "Tran Type", "Label3");
    TxtVType = new QComboBox(this);
    TxtVType->setObjectName("TxtVType");
    TxtVType->setFont(FontFor(TextScript::Legacy, 12));
    // The combo's items come from kInvestmentPeriodTexts. No item is selected at first, so
    // Period() gives None until the user picks one.
    TxtVType->addItems(kInvestmentPeriodTexts);
    TxtVType->setCurrentIndex(-1);
    CmdShow = ShowButton();
    CmdShow->setEnabled(true);
    CmdPreview = PrintButton(); // no action: stays disabled
    CmdExport = ExportButton();
    // Export is enabled from the start, before any rows are shown.
    CmdExport->setEnabled(true);
    ListView1 = Grid();

    auto* bar = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label1, txtdate, Label2, txtdate1, Label3, TxtVType})
        bar->addWidget(w);
    bar->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{CmdShow, CmdPreview, CmdExport})
        bar->addWidget(w);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    InstallKeys();
    // Each lambda captures its own box by value. Leaving either date box therefore normalizes only
    // that box.
    for (DateBox* box : {txtdate, txtdate1})
        connect(box, &QLineEdit::editingFinished, this, [box] { NormalizeDateBox(*box); });
}

void LoanInvLedgerWindow::LoadWindow()
{
    SetColumns(LoanInvLoadColumns());
    txtdate->SetDate(session_.CurrentFyearFrom);
    txtdate1->SetDate(session_.CurrentFyearTo);
}

InvestmentPeriod LoanInvLedgerWindow::Period() const
{
    // The combo position maps to a period: 0 gives All, 1 Daily and 2 Monthly. Both -1 (nothing
    // chosen) and any later index give None. For example, choosing the third item (index 2) gives
    // Monthly.
    switch (TxtVType->currentIndex()) {
    case 0:
        return InvestmentPeriod::All;
    case 1:
        return InvestmentPeriod::Daily;
    case 2:
        return InvestmentPeriod::Monthly;
    default:
        return InvestmentPeriod::None;
    }
}

void LoanInvLedgerWindow::CmdShow_Click()
{
    const QString from = txtdate->Date();
    const QString to = txtdate1->Date();
    const InvestmentPeriod period = Period();
    // Show stops when CheckLoanInvInput refuses the input. It also stops when the period is All,
    // even if the check accepts it, so only Daily, Monthly or whatever None the check lets through
    // reach the builder.
    if (Refused(CheckLoanInvInput(from, to, period)) || period == InvestmentPeriod::All)
        return;
    const QSqlDatabase db = session_.MainConnection();
    Run([&] {
        ShowReport([&](Report& report, const ReportProgress& progress) {
            // The builder receives the two date texts as typed and the period chosen.
            BuildLoanInvLedger(db, {from, to, period}, report, progress);
        });
    });
}
