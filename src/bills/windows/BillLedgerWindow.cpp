// The bill ledger window.
#include "bills/windows/BillLedgerWindow.h"

#include "bills/windows/BillControls.h"

#include "bills/BillLayouts.h"
#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/SelectOnFocus.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

// Lays the ledger's filter bar over the shared report grid and turns its controls into a
// BillLedgerRequest for search, preview and spreadsheet export. Choosing a bill type fills the
// hidden account tick list, and every tick change copies the ticked codes into accounts_. The
// Options menu keeps one marked view in view_, which picks the columns, the preview layout and
// what the search builds. Search, preview and export read the controls at the moment they run, and
// Search and preview first hide the tick list.
BillLedgerWindow::BillLedgerWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame,
                   {.ShowName = "CmdSearch", .ShowCaption = "Search", .PrintCaption = "&Preview"})
{
    setObjectName("BillLedger");
    setWindowTitle("Bill Ledger");
    const QFont legacy = FontFor(TextScript::Legacy, 12);
    TxtBill = LegacyPickBox(this, "TxtBill");
    CmdSelect = NamedButton(this, "Select Income A/C", "CmdSelect");
    LstAc = AccountTickList(this);
    TxtCounter = LegacyPickBox(this, "TxtCounter");
    Option1 = new QRadioButton(QStringLiteral("/l;b cg\";f/"), this);
    Option1->setObjectName("Option1");
    Option1->setFont(legacy);
    // Option1 starts ticked so the pair starts with a choice; Query sends only whether Option2 is
    // ticked.
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("&&fp+ cg\";f/"), this);
    Option2->setObjectName("Option2");
    Option2->setFont(legacy);
    TxtFrom = new DateBox(this);
    TxtFrom->setObjectName("TxtFrom");
    TxtTo = new DateBox(this);
    TxtTo->setObjectName("TxtTo");
    // Both date boxes select their text on focus and are normalised when editing ends, before
    // Query or the preview reads them with Date().
    for (DateBox* box : {TxtFrom, TxtTo}) {
        SelectOnFocus::Install(box);
        connect(box, &QLineEdit::editingFinished, this, [box] { NormalizeDateBox(*box); });
    }
    CmdSearch = ShowButton();
    CmdPrint = PrintButton();
    CmdPrint->setEnabled(true);
    // Export is reached through the menu's "Export to Excel" item, not through the bar's button.
    ExportButton()->hide();

    auto* menu = new QMenuBar(this);
    QMenu* options = menu->addMenu("Options");
    options->setObjectName("MnuOptions");
    MnuIssued = options->addAction("Issued Bill");
    MnuReceived = options->addAction("Received Bill");
    Mnunotreceived = options->addAction("Not Received Bill");
    options->addSeparator();
    MnuExport = options->addAction("Export to Excel");
    // Only the three view items are checkable; MarkView leaves exactly one of them checked.
    for (QAction* item : {MnuIssued, MnuReceived, Mnunotreceived})
        item->setCheckable(true);

    auto* bar = new QGridLayout;
    const auto caption = [&](const QString& text) {
        QLabel* label = NamedLabel(this, text);
        label->setFont(legacy);
        return label;
    };
    bar->addWidget(TxtBill, 0, 0);
    bar->addWidget(CmdSelect, 0, 1);
    bar->addWidget(TxtCounter, 0, 2);
    bar->addWidget(Option1, 0, 3);
    bar->addWidget(Option2, 0, 4);
    bar->addWidget(caption("ldlt b]lv"), 0, 5);
    bar->addWidget(TxtFrom, 0, 6);
    bar->addWidget(caption("ldlt ;Dd"), 0, 7);
    bar->addWidget(TxtTo, 0, 8);
    bar->addWidget(CmdPrint, 0, 9);
    bar->addWidget(CmdSearch, 0, 10);
    // The tick list spans the first three columns in the row below the bar, under the type box and
    // the Select button.
    bar->addWidget(LstAc, 1, 0, 1, 3);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu);
    outer->addLayout(bar);
    outer->addWidget(Grid(), 1);

    InstallKeys();
    connect(TxtBill, &QComboBox::activated, this, &BillLedgerWindow::TxtBill_Chosen);
    // Select only shows the list; choosing a counter, Search and preview hide it again.
    connect(CmdSelect, &QPushButton::clicked, LstAc, &QWidget::show);
    connect(LstAc, &QListWidget::itemChanged, this, &BillLedgerWindow::LstAc_ItemCheck);
    connect(TxtCounter, &QComboBox::activated, LstAc, &QWidget::hide);
    connect(MnuIssued, &QAction::triggered, this, [this] { ViewClicked(BillLedgerView::Issued); });
    connect(MnuReceived, &QAction::triggered, this,
            [this] { ViewClicked(BillLedgerView::Received); });
    connect(Mnunotreceived, &QAction::triggered, this,
            [this] { ViewClicked(BillLedgerView::NotReceived); });
    connect(MnuExport, &QAction::triggered, this, [this] { Run([this] { ExportReport(); }); });
}

void BillLedgerWindow::LoadWindow()
{
    // The marks and the grid's columns both start at Received, matching the initial value of
    // view_.
    MarkView(BillLedgerView::Received);
    SetColumns(BillLedgerColumns(BillLedgerView::Received));
    TxtFrom->SetDate(session_.CurrentFyearFrom);
    TxtTo->SetDate(session_.WorkingDate);
    Run([this] {
        const QSqlDatabase db = session_.MainConnection();
        FillPickBox(TxtBill, LoadMappedBillTypes(db), 3);
        FillPickBox(TxtCounter, LoadCounterPicks(db), 3);
        TxtCounter->addItem(kAllCountersName, 0);
    });
}

void BillLedgerWindow::TxtBill_Chosen(int index)
{
    Run([this, index] {
        LstAc->hide();
        // accounts_ is emptied here because FillAccountTicks blocks signals, so LstAc_ItemCheck
        // does not run for the new, unticked list.
        accounts_.clear();
        FillAccountTicks(
            LstAc, LoadMappedAccounts(session_.MainConnection(), TxtBill->itemData(index).toInt()));
    });
}

void BillLedgerWindow::LstAc_ItemCheck()
{
    accounts_ = TickedCodes(LstAc);
}

QString BillLedgerWindow::AccountNames() const
{
    QStringList names;
    for (int i = 0; i < LstAc->count(); ++i)
        if (LstAc->item(i)->checkState() == Qt::Checked)
            names << LstAc->item(i)->text();
    // Each name keeps the row's full text, so two ticks give "0411 A © 0412 B".
    return names.join(QStringLiteral(u" \u00A9 "));
}

void BillLedgerWindow::MarkView(BillLedgerView view)
{
    view_ = view;
    MnuIssued->setChecked(view == BillLedgerView::Issued);
    MnuReceived->setChecked(view == BillLedgerView::Received);
    Mnunotreceived->setChecked(view == BillLedgerView::NotReceived);
}

// Example: with Received marked, clicking Received marks Not Received and a second click marks
// Received again; clicking a marked Issued also moves to Received. Clicking an unmarked view
// simply marks it.
void BillLedgerWindow::ViewClicked(BillLedgerView view)
{
    if (view != view_)
        MarkView(view);
    else if (view == BillLedgerView::Received)
        MarkView(BillLedgerView::NotReceived);
    else
        MarkView(BillLedgerView::Received);
}

BillLedgerRequest BillLedgerWindow::Query() const
{
    // A type or counter not yet chosen (index -1) goes as id 0, and the counter's text is sent as
    // the box shows it.
    return {view_,
            TxtBill->currentIndex() < 0 ? 0 : TxtBill->currentData().toInt(),
            accounts_,
            TxtCounter->currentIndex() < 0 ? 0 : TxtCounter->currentData().toInt(),
            TxtCounter->currentText(),
            TxtFrom->Date(),
            TxtTo->Date(),
            session_.CurrentFyear,
            Option2->isChecked()};
}

void BillLedgerWindow::CmdSearch_Click()
{
    LstAc->hide();
    // The request is built once, so the check and the report use the same values.
    const BillLedgerRequest query = Query();
    if (Refused(CheckBillLedgerSearch(query)))
        return;
    Run([&] {
        const QSqlDatabase db = session_.MainConnection();
        // A type of no bills per pad leaves the rows as they are.
        if (view_ == BillLedgerView::NotReceived && GetBillTypeNOBPP(db, query.BillId) < 1)
            return;
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildBillLedger(db, query, report, progress);
        });
    });
}

ReportPreviewWindow* BillLedgerWindow::CmdPrint_Click()
{
    LstAc->hide();
    ReportPreviewWindow* preview = nullptr;
    Run([&] {
        // The recipe gets the ticked names, the dates and the counter text as the controls show
        // them now, not the request of the last search.
        ReportLayout layout = BillLedgerLayout(view_);
        preview = PrintReport(layout, BillLedgerRecipe(view_, AccountNames(), TxtFrom->Date(),
                                                       TxtTo->Date(), TxtCounter->currentText()));
    });
    // Stays nullptr unless PrintReport ran and returned a window.
    return preview;
}

ExportTable BillLedgerWindow::Exported()
{
    ExportTable table;
    table.AddLine(session_.OfficeName, TextScript::Legacy);
    table.AddLine(QStringList());
    // The sheet begins with the office name, a blank line and the date range line, then the grid's
    // columns and rows as shown.
    table.AddLine("ldlt " + TxtFrom->Date() + " b]lv " + TxtTo->Date(), TextScript::Legacy);
    AddReportLines(table, Shown().Columns, Shown().RowsOrNone());
    return table;
}
