// The bank cash book window.
#include "reports/windows/BankCashBookWindow.h"

#include "db/Session.h"
#include "layout/Twips.h"
#include "reports/BankCashBook.h"
#include "reports/CashBookLayouts.h"
#include "text/TextScript.h"
#include "vouchers/windows/VoucherWindowRegistry.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/FrozenColumn.h"
#include "widgets/SelectOnFocus.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

BankCashBookWindow::BankCashBookWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame,
                   {.ShowName = "CmdRefresh",
                    .ShowCaption = "&Show",
                    .PrintName = "CmdPrint",
                    .PrintCaption = "&Preview"})
{
    setObjectName("CLedger");
    setWindowTitle("Control Ledger");
    // The old form's size in twips, turned into pixels.
    setMinimumSize(TwipsToPixels(11970), TwipsToPixels(6975));

    Label1 = NamedLabel(this, "ldlt b]lv", "Label1");
    Txtdate = new DateBox(this);
    Txtdate->setObjectName("Txtdate");
    Label2 = NamedLabel(this, ";Dd", "Label2");
    TxtDate1 = new DateBox(this);
    TxtDate1->setObjectName("TxtDate1");
    for (QLabel* label : {Label1, Label2})
        label->setFont(FontFor(TextScript::Legacy, 12));
    CmdRefresh = ShowButton();
    CmdPrint = PrintButton();
    CmdPrint->setEnabled(true);
    ExportButton()->hide();
    MSFlexGrid1 = Grid();
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    // Single cells are selected, so the style sheet below paints only the cell entered.
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The cell entered is painted; leaving it gives it back the grid's colour.
    const QString entered = QColor::fromRgb(kEnteredCellColour).name();
    MSFlexGrid1->setStyleSheet(
        QString("QTableView::item:focus, QTableView::item:selected { background-color: %1; "
                "color: black; }")
            .arg(entered));
    // The columns first, so that the date column kept in view sits under the grouped header.
    SetColumns(CashBookColumns(), CashBookColumnGroups());
    new FrozenColumn(MSFlexGrid1);

    Menu = new QMenuBar(this);
    MnuData = Menu->addMenu("Data");
    MnuData->setObjectName("MnuData");
    MnuExport = MnuData->addAction("Export Data");
    MnuExport->setObjectName("MnuExport");
    MnuStatement = MnuData->addAction("Account Statement");
    MnuStatement->setObjectName("MnuStatement");
    QAction* separator = MnuData->addSeparator();
    MnuPrint = MnuData->addAction("Print to Web");
    MnuPrint->setObjectName("MnuPrint");
    // These items stay on the menu but are hidden; only Export Data is wired to a handler.
    for (QAction* hidden : {MnuStatement, separator, MnuPrint})
        hidden->setVisible(false);

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Txtdate, Label2, TxtDate1})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(CmdRefresh);
    bar->addWidget(CmdPrint);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(Menu);
    outer->addLayout(bar);
    outer->addWidget(MSFlexGrid1, 1);

    InstallKeys(EnterAsTab::EscapeKey);
    for (DateBox* box : {Txtdate, TxtDate1}) {
        // Each date box selects its text on focus and is normalised once editing ends.
        SelectOnFocus::Install(box);
        connect(box, &QLineEdit::editingFinished, this, [box] { NormalizeDateBox(*box); });
    }
    connect(MnuExport, &QAction::triggered, this, [this] { MnuExport_Click(); });
}

void BankCashBookWindow::LoadWindow()
{
    // With a frame, the window makes way on it under its own object name first.
    if (frame_)
        GiveWayTo(*frame_, objectName());
    // Only the from-date is filled here.
    Txtdate->SetDate(session_.WorkingDate);
}

void BankCashBookWindow::CmdRefresh_Click()
{
    const QSqlDatabase db = session_.MainConnection();
    // Both dates are read before the grid is rebuilt.
    const QString from = Txtdate->Date(), to = TxtDate1->Date();
    // The book is rebuilt from nothing: the lines shown go first, so that two books of a large
    // year are never held at once. A line whose heads take several lines of a cell is as high
    // as they are (ShowBuilt).
    SetColumns(CashBookColumns(), CashBookColumnGroups());
    // Run reports a failing build and stops it there, with the fresh columns already set.
    Run([&] {
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildBankCashBook(db, {from, to}, report, progress);
        });
    });
}

ReportPreviewWindow* BankCashBookWindow::CmdPrint_Click()
{
    ReportPreviewWindow* preview = nullptr;
    Run([&] {
        ReportLayout layout = BankCashLayout();
        // Print rows come from the rows shown, not from a new query, so the preview matches the
        // grid.
        const ReportRowList rows = CashBookPrintRows(Shown().RowsOrNone());
        // The caption dates are read from the boxes when printing, even if they were edited after
        // Show.
        preview = PrintRows(rows, layout, CashBookPrintRecipe(Txtdate->Date(), TxtDate1->Date()));
    });
    return preview;
}

ExportTable BankCashBookWindow::Exported()
{
    // The export is taken from the shown report as well.
    return CashBookExport(Shown());
}

void BankCashBookWindow::MnuExport_Click()
{
    // The export runs under Run, so its failures show as the other handlers' do.
    Run([this] { ExportReport(); });
}
