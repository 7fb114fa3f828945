// The bill statement window.
#include "bills/windows/BillStatementWindow.h"

#include "bills/windows/BillControls.h"

#include "bills/BillLayouts.h"
#include "bills/BillRecords.h"
#include "bills/BillStatement.h"
#include "db/Session.h"
#include "text/TextScript.h"
#include "widgets/FormControls.h"
#include "widgets/ReportPreviewWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Shows and prints the bill statement over the shared report grid, taking the bill type from an
// editable pick box. BillId turns the box into an id only when its text matches the chosen item,
// and Show passes that id to BuildBillStatement. Print builds its recipe from the working date
// alone. The export button is placed, but pressing it does nothing.
BillStatementWindow::BillStatementWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowCaption = "Show", .PrintCaption = "Print"})
{
    setObjectName("BillStatement");
    setWindowTitle("Bill Statement");
    CmbBT = new QComboBox(this);
    CmbBT->setObjectName("CmbBT");
    // Editable so a type can be typed in; NoInsert keeps the typed text out of the list.
    CmbBT->setEditable(true);
    CmbBT->setInsertPolicy(QComboBox::NoInsert);
    CmbBT->setFont(FontFor(TextScript::Legacy, 12));

    auto* bar = new QHBoxLayout;
    bar->addWidget(NamedLabel(this, "Bill Type"));
    bar->addWidget(CmbBT, 1);
    bar->addWidget(ShowButton());
    bar->addWidget(PrintButton());
    bar->addWidget(ExportButton());
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addWidget(Grid(), 1);
    InstallKeys();
}

void BillStatementWindow::LoadWindow()
{
    SetColumns(BillStatementColumns());
    Run([this] { FillPickBox(CmbBT, LoadBillTypePicks(session_.MainConnection())); });
}

int BillStatementWindow::BillId() const
{
    // Example: item 2 chosen and then overtyped with item 3's name gives index 3 ≠ 2, so 0; text
    // that matches no item gives -1, so 0 as well.
    const int index = CmbBT->findText(CmbBT->currentText());
    return index < 0 || index != CmbBT->currentIndex() ? 0 : CmbBT->itemData(index).toInt();
}

void BillStatementWindow::CmdShow_Click()
{
    Run([this] {
        // With no type chosen, the request carries 0.
        const BillStatementRequest request{BillId()};
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildBillStatement(session_.MainConnection(), request, report, progress);
        });
    });
}

ReportPreviewWindow* BillStatementWindow::CmdPrint_Click()
{
    ReportPreviewWindow* preview = nullptr;
    Run([&] {
        ReportLayout layout = BillStatementLayout();
        // Only the working date goes into the recipe; the chosen type is not passed.
        preview = PrintReport(layout, BillStatementRecipe(session_.WorkingDate));
    });
    return preview;
}
