// The voucher checking window.
#include "vouchers/windows/SerialGapCheckWindow.h"

#include "db/Session.h"
#include "layout/Twips.h"
#include "vouchers/SerialGapCheck.h"
#include "widgets/FormControls.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

// The Show button's object name and caption go to the base report window. The header's ShowPressed
// override sends a press of that button to CmdShow_Click.
SerialGapCheckWindow::SerialGapCheckWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowName = "CmdShow", .ShowCaption = "Check"})
{
    setObjectName("VoucherChecked");
    setWindowTitle("Voucher Checking");

    Option1 = new QRadioButton("Journal - A", this);
    Option1->setObjectName("Option1");
    // Option1 starts checked, so Show before any choice checks class A. ShowSerials reads only
    // Option1, so Option2 checked means class B.
    Option1->setChecked(true);
    Option2 = new QRadioButton("Journal - B", this);
    Option2->setObjectName("Option2");
    CmdShow = ShowButton();
    CmdShowAll = NamedButton(this, "Show All", "CmdShowAll");
    CmdExport = ExportButton();
    // Export is enabled from the start, and the empty RowsShown override keeps it enabled whatever
    // rows a report shows.
    CmdExport->setEnabled(true);
    // The base's print button is hidden, and PrintPressed does nothing.
    PrintButton()->hide();
    ListView1 = Grid();
    ListView1->setMinimumSize(TwipsToPixels(5800), TwipsToPixels(4800));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Option1, 0, 0);
    grid->addWidget(Option2, 0, 1);
    grid->addWidget(CmdShow, 0, 2);
    grid->addWidget(CmdShowAll, 0, 3);
    grid->addWidget(CmdExport, 0, 4);
    grid->addWidget(ListView1, 1, 0, 1, 5);

    InstallKeys();
    // Only Show All is wired here. Show reaches CmdShow_Click through the ShowPressed override
    // instead.
    connect(CmdShowAll, &QPushButton::clicked, this,
            [this] { Run([this] { CmdShowAll_Click(); }); });
}

void SerialGapCheckWindow::LoadWindow()
{
    SetColumns(SerialCheckColumns());
}

void SerialGapCheckWindow::ShowSerials(bool listAll)
{
    // The request fixes the scope, the class letter ('A' when Option1 is checked, else 'B') and
    // whether every serial is listed, before the report is built.
    const SerialGapCheckRequest request{SerialScopeOf(session_),
                                        Option1->isChecked() ? QChar('A') : QChar('B'), listAll};
    ShowReport([&](Report& report, const ReportProgress& progress) {
        BuildSerialGapCheck(session_.MainConnection(), request, report, progress);
    });
}

void SerialGapCheckWindow::CmdShow_Click()
{
    ShowSerials(false);
}

void SerialGapCheckWindow::CmdShowAll_Click()
{
    ShowSerials(true);
}
