// The cash and bank balances window.
#include "reports/windows/CashBankBalanceWindow.h"

#include "db/Session.h"
#include "reports/CashBankBalance.h"
#include "reports/CashBookLayouts.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The show button is named CmdOK and the print button CmdShow, matching the members they are
// stored in.
CashBankBalanceWindow::CashBankBalanceWindow(Session& session, WindowHost* frame)
    : AccountListWindow(session, frame,
                        {.ShowName = "CmdOK",
                         .ShowCaption = "Show",
                         .PrintName = "CmdShow",
                         .PrintCaption = "&Print Preview"})
{
    setObjectName("BankBook");
    setWindowTitle("Cash & Bank Book Report");

    Label1 = NamedLabel(this, "ldlt ;Ddsf]", "Label1");
    Label1->setFont(FontFor(TextScript::Legacy, 12));
    TxtDate = new DateBox(this);
    TxtDate->setObjectName("TxtDate");
    CmdOK = ShowButton();
    CmdShow = PrintButton();
    // Print is enabled from the start, so a preview can be asked for before any Show.
    CmdShow->setEnabled(true);
    ExportButton()->hide();

    auto* bar = new QHBoxLayout;
    bar->addWidget(Label1);
    bar->addWidget(TxtDate);
    bar->addStretch(1);
    bar->addWidget(CmdOK);
    bar->addWidget(CmdShow);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    InstallKeys(EnterAsTab::EscapeKey);
    // The date box's text is normalized each time editing of it finishes.
    connect(TxtDate, &QLineEdit::editingFinished, this, [this] { NormalizeDateBox(*TxtDate); });
}

void CashBankBalanceWindow::LoadWindow()
{
    TxtDate->SetDate(session_.WorkingDate);
    SetColumns(CashBankBalanceColumns());
}

void CashBankBalanceWindow::CmdOK_Click()
{
    const QSqlDatabase db = session_.MainConnection();
    // The date is taken when the button is pressed and becomes the only member of the request the
    // balances are built from.
    const QString date = TxtDate->Date();
    Run([&] {
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildCashBankBalance(db, {date}, report, progress);
        });
    });
}

ReportPreviewWindow* CashBankBalanceWindow::CmdShow_Click()
{
    ReportPreviewWindow* preview = nullptr;
    Run([&] {
        // The layout is built from the date box at print time, so it takes the box's current date
        // even if the date was changed after the last Show.
        ReportLayout layout = CashbankLayout(TxtDate->Date());
        preview = PrintReport(layout, CashBankBalancePrintRecipe());
    });
    return preview;
}
