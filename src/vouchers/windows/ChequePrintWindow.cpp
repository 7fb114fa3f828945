// The cheque window.
#include "vouchers/windows/ChequePrintWindow.h"

#include "core/Prompt.h"
#include "db/Session.h"
#include "layout/Twips.h"
#include "text/TextScript.h"
#include "vouchers/CheckList.h"
#include "widgets/ColumnScripts.h"
#include "widgets/DateBox.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/WindowHost.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// There is one width in twips per column; LoadTChecking indexes this array by column, so it needs
// at least as many entries as BankCreditCaptions has captions.
constexpr int kColumnTwips[] = {1200, 1800, 5600, 5600, 2400};
// The amount column is right-aligned when filled and read back by ListView1_Click.
constexpr int kAmountColumn = 4;
// The payee cell of a clicked row becomes the name printed on the cheque.
constexpr int kPayeeColumn = 3;
} // namespace

ChequePrintWindow::ChequePrintWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("ChequePrint");
    // This title is the same as the check list window's; the object name set just above tells the
    // two apart.
    setWindowTitle("Check List");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    txtdate = new DateBox;
    txtdate->setObjectName("txtdate");
    txtdate1 = new DateBox;
    txtdate1->setObjectName("txtdate1");
    TxtVType = new QComboBox;
    TxtVType->setObjectName("TxtVType");
    TxtChequeDate = new DateBox;
    TxtChequeDate->setObjectName("TxtChequeDate");
    // The margin boxes open with default texts; CmdPrint_Click validates them each time it runs.
    TxtTop = new QLineEdit(kDefaultChequeTop);
    TxtTop->setObjectName("TxtTop");
    TxtLeft = new QLineEdit(kDefaultChequeLeft);
    TxtLeft->setObjectName("TxtLeft");
    CmdPrint = new QPushButton("Print");
    CmdPrint->setObjectName("CmdPrint");
    // "Print" stays disabled until a row with a nonzero amount is clicked.
    CmdPrint->setEnabled(false);
    CmdExport = new QPushButton("Export");
    CmdExport->setObjectName("CmdExport");
    // "Export" is enabled by the first "Show", whatever it found.
    CmdExport->setEnabled(false);
    CmdStart = new QPushButton("Show");
    CmdStart->setObjectName("CmdStart");

    // The column count follows the captions, so the widths and the captions stay in step.
    ListView1 = new QTableWidget(0, int(BankCreditCaptions().size()));
    ListView1->setObjectName("ListView1");
    ListView1->setFont(legacy);
    ListView1->horizontalHeader()->setFont(legacy);
    // Whole single rows are selected and nothing can be edited; the grid is only for choosing a
    // cheque.
    ListView1->verticalHeader()->hide();
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The voucher reference ("B0012") is Latin under its legacy heading.
    SetColumnScript(ListView1, 0, TextScript::Latin);

    // The menu "Data" has never had a command behind its one item: it stays disabled.
    Menu = new QMenuBar(this);
    QMenu* data = Menu->addMenu("Data");
    data->setObjectName("mnuData");
    data->addAction("Re-Index VoucherNo");
    data->setEnabled(false);
    data->menuAction()->setEnabled(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel("From"));
    bar->addWidget(txtdate);
    bar->addWidget(new QLabel("To:"));
    bar->addWidget(txtdate1);
    bar->addWidget(new QLabel("VType"));
    bar->addWidget(TxtVType);
    bar->addWidget(new QLabel("Cheque Date"));
    bar->addWidget(TxtChequeDate);
    bar->addWidget(new QLabel("TOP"));
    bar->addWidget(TxtTop);
    bar->addWidget(new QLabel("LEFT"));
    bar->addWidget(TxtLeft);
    // The stretch pushes the three buttons to the right end of the bar.
    bar->addStretch(1);
    bar->addWidget(CmdPrint);
    bar->addWidget(CmdExport);
    bar->addWidget(CmdStart);
    auto* outer = new QVBoxLayout(this);
    // setMenuBar puts the menu above every item in the layout.
    outer->setMenuBar(Menu);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    SelectOnFocus::Install(txtdate);
    SelectOnFocus::Install(txtdate1);
    InstallKeys();
    // Enter in the list moves back to the boxes, as it always has.
    EnterAsTab::KeepEnter(ListView1);

    for (DateBox* box : {txtdate, txtdate1})
        connect(box, &QLineEdit::editingFinished, this, [box] { NormalizeDateBox(*box); });
    // Every handler runs inside Run, like the list click below.
    connect(TxtVType, &QComboBox::activated, this, [this] { Run([this] { TxtVType_Click(); }); });
    connect(CmdStart, &QPushButton::clicked, this, [this] { Run([this] { CmdStart_Click(); }); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { Run([this] { CmdPrint_Click(); }); });
    connect(CmdExport, &QPushButton::clicked, this, [this] { Run([this] { CmdExport_Click(); }); });
    // Only the row matters; both the payee and the amount are read from it.
    connect(ListView1, &QTableWidget::cellClicked, this,
            [this](int row, int) { ListView1_Click(row); });
}

void ChequePrintWindow::LoadWindow()
{
    // All three dates open on the session's working date.
    for (DateBox* box : {txtdate, txtdate1, TxtChequeDate})
        box->SetDate(session_.WorkingDate);
    Run([this] { LoadVoucherType(); });
}

void ChequePrintWindow::LoadVoucherType()
{
    TxtVType->clear();
    TxtVType->addItem(kAllTypes);
    TxtVType->addItems(MasterVoucherTypes(session_.MainConnection()));
    TxtVType->setCurrentIndex(0);
}

void ChequePrintWindow::TxtVType_Click()
{
    // This drops the items, the headers and the columns. payee_, amount_ and the Print button keep
    // their state from the last clicked row.
    ListView1->clear();
    ListView1->setRowCount(0);
    ListView1->setColumnCount(0);
}

void ChequePrintWindow::CmdStart_Click()
{
    {
        WaitCursor wait;
        LoadTChecking();
    }
    CmdExport->setEnabled(true);
}

void ChequePrintWindow::LoadTChecking()
{
    // The headers and widths are rebuilt on every "Show" because a change of type removes the
    // columns.
    ListView1->clear();
    ListView1->setRowCount(0);
    ListView1->setColumnCount(int(BankCreditCaptions().size()));
    ListView1->setHorizontalHeaderLabels(BankCreditCaptions());
    // Each width comes from kColumnTwips, using the column's index.
    for (int c = 0; c < ListView1->columnCount(); ++c)
        ListView1->setColumnWidth(c, TwipsToPixels(kColumnTwips[c]));
    // The dates are checked after the headers are rebuilt, so a refused date leaves an empty grid
    // under its captions.
    if (!CheckDateBox(*txtdate)) {
        ShowMessage("Enter initial date.", PromptIcon::Information);
        return;
    }
    if (!CheckDateBox(*txtdate1)) {
        ShowMessage("Enter ending date.", PromptIcon::Information);
        return;
    }
    const std::vector<BankCredit> credits =
        ReadBankCredits(session_.MainConnection(), session_.CurrentFyear, txtdate->Date(),
                        txtdate1->Date(), TxtVType->currentText());
    // The row count is set first so that setItem can fill each row in place. A query that returns
    // nothing leaves zero rows.
    ListView1->setRowCount(int(credits.size()));
    for (int r = 0; r < int(credits.size()); ++r) {
        const QStringList cells = BankCreditCells(credits[r]);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Only the amount column is right-aligned; the other cells keep the default alignment.
            if (c == kAmountColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ListView1->setItem(r, c, item);
        }
    }
}

void ChequePrintWindow::ListView1_Click(int row)
{
    // A cell can have no item, for example when BankCreditCells gave fewer cells than there are
    // columns; it then reads as empty.
    const QTableWidgetItem* payee = ListView1->item(row, kPayeeColumn);
    const QTableWidgetItem* amount = ListView1->item(row, kAmountColumn);
    payee_ = payee ? payee->text() : QString();
    // An amount that cannot be parsed becomes zero Money, which keeps "Print" disabled.
    amount_ = amount ? Money::FromText(amount->text()).value_or(Money()) : Money();
    // A zero amount, whether parsed or a fallback, disables "Print" until another row is clicked.
    CmdPrint->setEnabled(amount_ != Money());
}

ReportPreviewWindow* ChequePrintWindow::CmdPrint_Click()
{
    ChequeMargins margins;
    // CheckChequeMargins fills the margins from the two boxes; when it refuses, Refused handles
    // the refusal and no preview opens.
    if (Refused(CheckChequeMargins(TxtLeft->text(), TxtTop->text(), margins)))
        return nullptr;
    // An empty text means ChequeDateText could not make a date out of the box.
    const QString date = ChequeDateText(TxtChequeDate->Date());
    if (date.isEmpty()) {
        // The box's own message says what is wrong with the date.
        CheckDateBox(*TxtChequeDate);
        TxtChequeDate->setFocus();
        return nullptr;
    }
    ReportLayout layout = ChequeLayout(margins);
    // The cheque uses the payee and amount saved by the last click, not the row that is selected
    // now.
    return ReportPreviewWindow::Show(layout, ChequeRecords(date, payee_, amount_), session_,
                                     frame_ ? frame_->HostWidget() : nullptr);
}

QList<QStringList> ChequePrintWindow::ExportRows()
{
    QList<QStringList> rows;
    // The title is saved because the loop below overwrites it with the running count.
    const QString caption = windowTitle();
    for (int r = 0; r < ListView1->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < ListView1->columnCount(); ++c) {
            const QTableWidgetItem* item = ListView1->item(r, c);
            // A missing item exports as an empty string, so every row has exactly columnCount
            // cells.
            cells << (item ? item->text() : QString());
        }
        rows << cells;
        setWindowTitle(QString::number(r + 1) + " Record(s).");
    }
    // The caption comes back once every row has been read.
    setWindowTitle(caption);
    return rows;
}

ExportTable ChequePrintWindow::Exported()
{
    // The rows are read from the grid as shown, not from the database again.
    return BankCreditExport(ExportRows());
}

void ChequePrintWindow::CmdExport_Click()
{
    // The table is built when the button is pressed, so it holds the rows of the last "Show".
    ExcelPasteExport(Exported(), this);
}
