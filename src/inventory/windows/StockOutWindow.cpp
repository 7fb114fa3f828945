// The stock-out report window.
#include "inventory/windows/StockOutWindow.h"

#include "db/Session.h"
#include "inventory/StockOutLayout.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/WindowHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

// Builds the report's bar of date boxes, class list, two ticks and three buttons above the grid,
// and passes the Show and Print captions on to ReportWindow.
StockOutWindow::StockOutWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowCaption = "Show", .PrintCaption = "Print"})
{
    setObjectName("StockOut");
    setWindowTitle("Stock Out Reports");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");
    txtdate1 = new DateBox(this);
    txtdate1->setObjectName("txtdate1");
    TxtType = new QComboBox(this);
    TxtType->setObjectName("TxtType");
    TxtType->addItems(kStockOutClasses);
    ChDetails = NamedTick(this, "Details", "ChDetails");
    ChSummary = NamedTick(this, "Summary", "ChSummary");
    CmdShow = ShowButton();
    CmdPrint = PrintButton();
    CmdExport = ExportButton();
    // Print and Export are enabled before any list is shown, and the empty RowsShown override
    // leaves them enabled after each show.
    CmdPrint->setEnabled(true);
    CmdExport->setEnabled(true);
    ListView1 = Grid();

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             NamedLabel(this, "ldlt b]lv"), txtdate, NamedLabel(this, "ldlt ;Dd"), txtdate1,
             NamedLabel(this, "k|sf/"), TxtType, ChDetails, ChSummary})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(CmdShow);
    bar->addWidget(CmdPrint);
    bar->addWidget(CmdExport);
    // Only the bar's QLabel items take the legacy font. The stretch item has no widget, so
    // qobject_cast gets null and skips it, and the date boxes, class list and ticks keep their own
    // fonts.
    for (int i = 0; i < bar->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(bar->itemAt(i)->widget()))
            label->setFont(legacy);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    InstallKeys();
    connect(ChDetails, &QCheckBox::clicked, this, [this] { ChDetails_Click(); });
    connect(ChSummary, &QCheckBox::clicked, this, [this] { ChSummary_Click(); });
    // Only item rows drill down; AddDrillDownArgs gives each of them the window's two dates.
    SetDrillDowns({.Opens = {TargetKind::Item}});
}

void StockOutWindow::LoadWindow()
{
    Run([this] {
        const StockOutDates month = WorkingMonthDates(session_.WorkingDate);
        txtdate->SetDate(month.From);
        txtdate1->SetDate(month.To);
        TxtType->setCurrentIndex(0);
        // Items is the form Form() returns when neither tick is set, so the first headings match
        // an unticked window.
        MakeColumn(StockOutForm::Items);
    });
}

void StockOutWindow::MakeColumn(StockOutForm form)
{
    SetColumns(StockOutColumns(form));
}

void StockOutWindow::ChDetails_Click()
{
    if (ChDetails->isChecked())
        ChSummary->setChecked(false);
}

void StockOutWindow::ChSummary_Click()
{
    if (ChSummary->isChecked())
        ChDetails->setChecked(false);
}

StockOutForm StockOutWindow::Form() const
{
    // Details is tested first, so it wins if both ticks were ever set together. With Details
    // ticked the result is Details; with neither ticked it is Items.
    if (ChDetails->isChecked())
        return StockOutForm::Details;
    return ChSummary->isChecked() ? StockOutForm::Summary : StockOutForm::Items;
}

void StockOutWindow::CmdShow_Click()
{
    Run([this] {
        // The year, dates, class and form are fixed when Show is pressed. The headings are set
        // from the request's form, so later tick changes alter nothing until the next Show.
        const StockOutRequest request{
            session_.CurrentFyear,
            {txtdate->Date(), txtdate1->Date(), TxtType->currentText(), Form()}};
        MakeColumn(request.Filter.Form);
        // The builder gets the request captured by reference, so it reads the same dates and form
        // as the headings.
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildStockOut(session_.MainConnection(), request, report, progress);
        });
    });
}

ReportPreviewWindow* StockOutWindow::CmdPrint_Click()
{
    // A print that fails ends without a message, as it always has.
    try {
        // The print's dates are read from the boxes when Print is pressed.
        ReportLayout layout = StockOutLayout(txtdate->Date(), txtdate1->Date());
        return PrintReport(layout, StockOutPrintRecipe());
    } catch (const std::exception&) {
        return nullptr;
    }
}

void StockOutWindow::CmdExport_Click()
{
    Run([this] { ExportReport(); });
}

void StockOutWindow::AddDrillDownArgs(CommandArgs& args, [[maybe_unused]] int row) const
{
    // The row is not read, so every drill-down gets the same two dates from the boxes.
    args.FromDate = txtdate->Date();
    args.ToDate = txtdate1->Date();
}
