// The stock reports window.
#include "inventory/windows/StockReportsWindow.h"

#include "core/Prompt.h"
#include "db/OfficeSchema.h"
#include "db/Session.h"
#include "inventory/ItemStatement.h"
#include "inventory/ItemStatementLayouts.h"
#include "inventory/StockPosition.h"
#include "inventory/StockPrint.h"
#include "inventory/StockSummary.h"
#include "inventory/ValuationSetting.h"
#include "text/TextScript.h"
#include "widgets/CaptionProgress.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/WindowHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The stock position's line above the list, before the method's caption.
const QString kStockMethodLabel = QStringLiteral("Stock Valuation Method: ");
// The summary's line: it values no stock by the method, which users took it to do.
const QString kSummaryValuedAt = QStringLiteral(
    "Valued at each item's last purchase rate, whatever the valuation method: the stock "
    "position, the next choice under Store(s), values stock by the method.");

// The combo is made without a parent; adding it to the bar's layout places it in the window.
QComboBox* DropDown(const char* name, const QFont& font)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setFont(font);
    return box;
}

QPushButton* Button(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    return button;
}

} // namespace

// Lays out the bar of choices, then the statement frame Frame1 centred below it, then the method
// line, the grid and the red-row legend.
StockReportsWindow::StockReportsWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame)
{
    setObjectName("StockReports");
    setWindowTitle("Stock Reports");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    TxtType = DropDown("TxtType", legacy);
    TxtType->addItems(StockItemClassChoices());
    TxtMonth = DropDown("TxtMonth", legacy);
    TxtLedger = DropDown("TxtLedger", legacy);
    LblLedger = new QLabel("0");
    LblLedger->setObjectName("LblLedger");
    TxtStores = DropDown("TxtStores", legacy);
    TxtStores->addItems(StockReportChoices());
    LblGodam = new QLabel("Select Field(s)");
    LblGodam->setObjectName("LblGodam");
    TxtGodam = DropDown("TxtGodam", legacy);
    // The store list and its label stay hidden until TxtStores_Click sees the field-stores choice.
    LblGodam->hide();
    TxtGodam->hide();
    TxtSearch = new QLineEdit;
    TxtSearch->setObjectName("TxtSearch");
    LimitSearchBox(TxtSearch, ColumnWidth("Acc", "Name"));
    TxtSearch->setFont(legacy);
    CmdShow = ShowButton();
    CmdStatement = Button("CmdStatement", "S&tatement");
    CmdPrint = PrintButton();
    CmdExport = ExportButton();
    LblMethod = new QLabel;
    LblMethod->setObjectName("LblMethod");
    // LblMethod stays hidden until ShowValuedAt gets a non-empty line.
    LblMethod->hide();
    ListView1 = Grid();
    LblLegend = new QLabel("Red rows: " + kStockAlarmMeaning);
    LblLegend->setObjectName("LblLegend");
    LblLegend->setStyleSheet("color: red");
    // The legend is shown only when the shown rows hold alarm rows; RowsShown decides this and
    // MakeColumn hides it again.
    LblLegend->hide();

    Frame1 = new QGroupBox;
    Frame1->setObjectName("Frame1");
    txtinidate = new DateBox;
    txtinidate->setObjectName("txtinidate");
    txtenddate = new DateBox;
    txtenddate->setObjectName("txtenddate");
    Chqty = new QCheckBox("Quantity Only");
    Chqty->setObjectName("Chqty");
    CmdShowStatement = Button("CmdShowStatement", "Show");
    Cmdexit = Button("Cmdexit", "Cancel");
    auto* frameRows = new QVBoxLayout(Frame1);
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel("Begining Date"));
    dates->addWidget(txtinidate);
    dates->addWidget(new QLabel("Ending Date"));
    dates->addWidget(txtenddate);
    auto* frameButtons = new QHBoxLayout;
    frameButtons->addWidget(Chqty);
    frameButtons->addStretch(1);
    frameButtons->addWidget(CmdShowStatement);
    frameButtons->addWidget(Cmdexit);
    frameRows->addLayout(dates);
    frameRows->addLayout(frameButtons);
    // Frame1 opens only through CmdStatement_Click, and only once an item is remembered.
    Frame1->hide();

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel("Type"));
    bar->addWidget(TxtType);
    bar->addWidget(new QLabel("Month"));
    bar->addWidget(TxtMonth);
    bar->addWidget(new QLabel("Ledger Group"));
    bar->addWidget(TxtLedger);
    bar->addWidget(LblLedger);
    bar->addWidget(new QLabel("Store(s)"));
    bar->addWidget(TxtStores);
    bar->addWidget(LblGodam);
    bar->addWidget(TxtGodam);
    bar->addWidget(TxtSearch, 1);
    bar->addWidget(CmdShow);
    bar->addWidget(CmdStatement);
    bar->addWidget(CmdPrint);
    bar->addWidget(CmdExport);
    auto* statementRow = new QHBoxLayout;
    statementRow->addStretch(1);
    statementRow->addWidget(Frame1);
    statementRow->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addLayout(statementRow);
    outer->addWidget(LblMethod);
    outer->addWidget(ListView1, 1);
    outer->addWidget(LblLegend);

    for (QWidget* box : {static_cast<QWidget*>(TxtSearch), static_cast<QWidget*>(txtinidate),
                         static_cast<QWidget*>(txtenddate)})
        SelectOnFocus::Install(box);
    QuoteKeyMapping::Install(TxtSearch);
    InstallKeys();

    for (DateBox* box : {txtinidate, txtenddate})
        connect(box, &QLineEdit::editingFinished, this, [box] { NormalizeDateBox(*box); });
    // The ledger choice queries the database, so it runs inside Run. The stores choice only
    // toggles visibility and runs directly.
    connect(TxtLedger, &QComboBox::activated, this, [this] { Run([this] { TxtLedger_Click(); }); });
    connect(TxtStores, &QComboBox::activated, this, [this] { TxtStores_Click(); });
    connect(CmdStatement, &QPushButton::clicked, this, [this] { CmdStatement_Click(); });
    connect(Cmdexit, &QPushButton::clicked, this, [this] { Cmdexit_Click(); });
    connect(CmdShowStatement, &QPushButton::clicked, this,
            [this] { Run([this] { CmdShowStatement_Click(); }); });
    // A single click remembers the clicked row's item for the Statement button.
    connect(ListView1, &QTableView::clicked, this,
            [this](const QModelIndex& index) { ListView1_ItemClick(index.row()); });
    SetDrillDowns({.Opens = {TargetKind::Item}});
}

void StockReportsWindow::LoadWindow()
{
    Run([this] {
        const QSqlDatabase db = session_.MainConnection();
        TxtGodam->clear();
        TxtGodam->addItems(LoadStores(db));
        TxtMonth->clear();
        TxtMonth->addItems(LoadMonths(db, session_.CurrentFyear));
        MakeColumn(StockReportKindOf(TxtStores->currentText()));
        TxtLedger->clear();
        TxtLedger->addItems(LoadLedger(db));
    });
    // TakeItem runs outside Run, after the lists are filled. An item passed in the window's
    // arguments opens the statement frame straight away.
    TakeItem(Args());
}

void StockReportsWindow::Reopen(const CommandArgs& args)
{
    ReportWindow::Reopen(args);
    TakeItem(args);
}

// An Account that is 0 or does not parse as a number leaves the remembered item and the boxes
// unchanged. An empty FromDate or ToDate keeps that box's current date.
void StockReportsWindow::TakeItem(const CommandArgs& args)
{
    const int item = args.Account.toInt();
    if (item == 0)
        return;
    rememberedItem_ = item;
    if (!args.FromDate.isEmpty())
        txtinidate->SetDate(args.FromDate);
    if (!args.ToDate.isEmpty())
        txtenddate->SetDate(args.ToDate);
    CmdStatement_Click();
}

void StockReportsWindow::MakeColumn(StockReportKind kind)
{
    // Emptying the method line also empties shownMethod_, so ValuationChanged ignores a list that
    // has been emptied.
    SetColumns(StockReportColumns(kind));
    LblLegend->hide();
    ShowValuedAt({});
}

void StockReportsWindow::ShowValuedAt(const QString& line, const QString& method)
{
    shownMethod_ = method;
    LblMethod->setText(line);
    LblMethod->setVisible(!line.isEmpty());
}

// Nothing happens when no method was shown (a summary or an empty list) or when the shown caption
// matches the new setting. For example, a position shown under one method empties its list when
// the setting changes to another, and RowsShown then hides the legend.
void StockReportsWindow::ValuationChanged()
{
    if (shownMethod_.isEmpty() || shownMethod_ == ValuedAtCaption(session_.ValuationMethod))
        return;
    MakeColumn(shownKind_);
    RowsShown();
}

void StockReportsWindow::TxtLedger_Click()
{
    LblLedger->setText(
        QString::number(SubLedgerCodeOf(session_.MainConnection(), TxtLedger->currentText())));
}

void StockReportsWindow::TxtStores_Click()
{
    const bool fieldStores = TxtStores->currentText() == kFieldStoresChoice;
    LblGodam->setVisible(fieldStores);
    TxtGodam->setVisible(fieldStores);
}

void StockReportsWindow::CmdShow_Click()
{
    const StockReportKind kind = StockReportKindOf(TxtStores->currentText());
    // No builder runs for field stores; RowsShown only refreshes the state drawn from the rows
    // already shown.
    if (kind == StockReportKind::FieldStores) {
        RowsShown();
        return;
    }
    const StockPeriod period{session_.CurrentFyear, StockMonthOf(TxtMonth->currentText())};
    const StockItemClass itemClass = StockItemClassOf(TxtType->currentText());
    const QSqlDatabase db = session_.MainConnection();
    // shownKind_ is set before the build so that Print's recipe and ValuationChanged follow the
    // kind actually built.
    shownKind_ = kind;
    // The rows are shown also when the builder fails half way: named before it runs.
    const QString method = ValuedAtCaption(session_.ValuationMethod);
    // The summary's line carries no method, so shownMethod_ stays empty and a change of valuation
    // leaves the summary alone.
    if (kind == StockReportKind::Summary)
        ShowValuedAt(kSummaryValuedAt);
    else
        ShowValuedAt(kStockMethodLabel + method, method);
    // db, kind, itemClass and period are captured by reference, so the builder uses exactly the
    // values read above.
    ShowReport([&](Report& report, const ReportProgress& progress) {
        if (kind == StockReportKind::Summary)
            BuildStockSummary(db, {itemClass, period}, report, progress);
        else
            BuildStockPosition(db,
                               {itemClass, period, session_.CurrentFyearTo,
                                LblLedger->text().toInt(), TxtSearch->text(),
                                session_.ValuationMethod},
                               report, progress);
    });
}

const std::vector<ReportRow>& StockReportsWindow::Rows() const
{
    static const std::vector<ReportRow> none;
    // If the shown rows are not a ReportRowList, or there are none, the static empty vector is
    // returned.
    const auto* list = dynamic_cast<const ReportRowList*>(Shown().Rows.get());
    return list ? list->Rows() : none;
}

void StockReportsWindow::RowsShown()
{
    ReportWindow::RowsShown();
    LblLegend->setVisible(HasAlarmRows(Shown().RowsOrNone()));
}

void StockReportsWindow::ListView1_ItemClick(int row)
{
    const RowTarget item = Shown().RowsOrNone().Target(row);
    // Clicking a row that is not an item forgets the remembered item, so Statement then refuses
    // with its message.
    rememberedItem_ = item.Kind == TargetKind::Item ? int(item.Code) : 0;
}

void StockReportsWindow::CmdStatement_Click()
{
    if (rememberedItem_ == 0) {
        ShowMessage(kSelectItemMessage, PromptIcon::Critical);
        return;
    }
    Frame1->show();
    txtinidate->setFocus();
}

void StockReportsWindow::Cmdexit_Click()
{
    // Focus moves to the Statement button before the frame hides, so it does not stay on a date
    // box that is now hidden.
    CmdStatement->setFocus();
    Frame1->hide();
}

ReportPreviewWindow* StockReportsWindow::CmdShowStatement_Click()
{
    const ItemStatementRequest request{rememberedItem_, txtinidate->Date(), txtenddate->Date(),
                                       session_.ValuationMethod};
    // The request is checked before the two date boxes. Either refusal returns nullptr and leaves
    // the frame open.
    if (Refused(CheckItemStatement(request)))
        return nullptr;
    if (!CheckDateBox(*txtinidate) || !CheckDateBox(*txtenddate))
        return nullptr;
    WaitCursor wait;
    const QSqlDatabase db = session_.MainConnection();
    QWidget* host = frame_ ? frame_->HostWidget() : nullptr;
    ReportPreviewWindow* preview;
    {
        // The block ends the progress before the preview opens, and destroys it before Frame1
        // hides.
        CaptionProgress progress(host, CaptionProgress::Ending::FixedCaption);
        // With Quantity Only ticked the statement is built and laid out by quantity; otherwise by
        // amount. Both use the request's dates.
        if (Chqty->isChecked()) {
            const ItemStatement s = BuildQuantityStatement(db, request, progress.Reporter());
            ReportLayout layout = QuantityStatementLayout(s, request.Begin, request.End);
            progress.End();
            preview = ReportPreviewWindow::Show(layout, s.Records, session_, host);
        } else {
            const ItemStatement s = BuildAmountStatement(db, request, progress.Reporter());
            ReportLayout layout = AmountStatementLayout(s, request.Begin, request.End);
            progress.End();
            preview = ReportPreviewWindow::Show(layout, s.Records, session_, host);
        }
    }
    Frame1->hide();
    return preview;
}

ReportPreviewWindow* StockReportsWindow::CmdPrint_Click()
{
    // An empty list returns nullptr here without a message.
    if (Shown().RowsOrNone().IsEmpty())
        return nullptr;
    // The title reads the Stores and store choices at print time, while the recipe follows
    // shownKind_, the kind that was built.
    const QString title =
        StockPrintTitle(StockReportKindOf(TxtStores->currentText()), TxtGodam->currentText());
    ReportLayout layout =
        StockPrintLayout(title, session_.WorkingDate, HasAlarmRows(Shown().RowsOrNone()));
    return PrintReport(layout, StockPrintRecipe(shownKind_));
}

void StockReportsWindow::CmdExport_Click()
{
    ExportReport();
}
