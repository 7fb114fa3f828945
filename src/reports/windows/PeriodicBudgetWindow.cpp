// The periodic budget reports window.
#include "reports/windows/PeriodicBudgetWindow.h"

#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "reports/BudgetSheet.h"
#include "reports/PeriodicBudget.h"
#include "reports/windows/BudgetGrid.h"
#include "reports/windows/ExportMenu.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/FormControls.h"
#include "widgets/ReportModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The point size given to the base window and to the legacy-script font used on the type and side
// boxes and their labels.
constexpr double kPoints = 9.75;

} // namespace

PeriodicBudgetWindow::PeriodicBudgetWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ExportCaption = "&Export"}, kPoints)
{
    setObjectName("QTRReports");
    setWindowTitle("Periodic Reports");
    SetBudgetBackground(this);
    const QFont legacy = FontFor(TextScript::Legacy, kPoints);

    // The period type box is read by its text, not its index, so its texts must be ones
    // BudgetPeriodTypeOf knows.
    TxtType = new QComboBox(this);
    TxtType->setObjectName("TxtType");
    TxtType->setFont(legacy);
    TxtType->addItems(BudgetPeriodTypeTexts());
    TxtTopic = new QComboBox(this);
    TxtTopic->setObjectName("TxtTopic");
    TxtTopic->setFont(legacy);
    TxtTopic->addItems(BudgetSideTexts());
    TxtSort = new QComboBox(this);
    TxtSort->setObjectName("TxtSort");
    // BudgetOrderOf reads this box's current text; after LoadWindow no item is selected, so it
    // reads an empty text until the user picks an order.
    TxtSort->addItems({kAccodeOrderText, kSortNoOrderText});
    CmdShow = ShowButton();
    CmdExport = ExportButton();
    // Export is enabled from the start, before any Show has filled the grid.
    CmdExport->setEnabled(true);
    // This window has no print; PrintPressed also does nothing.
    PrintButton()->hide();
    // Hidden; after each Show it holds the text of the shown budget total.
    TxtTotal = NamedBox(this, "TxtTotal");
    TxtTotal->hide();
    MSFlexGrid1 = Grid();
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    Model()->SetRowMarker(0, kRowMarker);

    const ExportMenu menu = AddExportMenu(this);
    MnuExport = menu.Export;

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{NamedLabel(this, "k|ltj]bg"), TxtType,
                                                      NamedLabel(this, "k|ltj]bg"), TxtTopic,
                                                      NamedLabel(this, "Sort by"), TxtSort})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(CmdShow);
    bar->addWidget(CmdExport);
    // Steps over bar items 0 and 2, the two labels before TxtType and TxtTopic, so only those
    // labels take the legacy font; the boxes already have it.
    for (int i = 0; i < 4; i += 2)
        bar->itemAt(i)->widget()->setFont(legacy);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu.Bar);
    outer->addLayout(bar);
    outer->addWidget(MSFlexGrid1, 1);

    MSFlexGrid1->installEventFilter(this);
    // Picking a period type only resets the columns (emptying the report); the rows come back only
    // when Show is pressed.
    connect(TxtType, &QComboBox::activated, this,
            [this] { Run([this] { MakeColumn(TxtType->currentText()); }); });
    connect(MnuExport, &QAction::triggered, this, [this] { CmdExport_Click(); });
    connect(MSFlexGrid1, &QTableView::customContextMenuRequested, this,
            [this, data = menu.Data](const QPoint& at) {
                const int row = MSFlexGrid1->indexAt(at).row();
                const int last = int(Shown().Columns.size()) - 1;
                if (row >= 0 && !Shown().RowsOrNone().Cell(row, last).isEmpty())
                    data->popup(MSFlexGrid1->viewport()->mapToGlobal(at));
            });
}

void PeriodicBudgetWindow::LoadWindow()
{
    Run([this] {
        // Selects the last period type text, which is the yearly type.
        TxtType->setCurrentText(BudgetPeriodTypeTexts().last());
        TxtTopic->setCurrentIndex(0);
        // Index -1 leaves no sort order selected.
        TxtSort->setCurrentIndex(-1);
        MakeColumn(TxtType->currentText());
    });
}

// The columns depend on the period type and on the first year of the current fiscal year's start
// date.
void PeriodicBudgetWindow::MakeColumn(const QString& periodType)
{
    SetColumns(PeriodicBudgetColumns(BudgetPeriodTypeOf(periodType),
                                     FirstYearOf(session_.CurrentFyearFrom)));
}

void PeriodicBudgetWindow::CmdShow_Click()
{
    Run([this] {
        // The request takes every box's text at the moment Show is pressed, not at load.
        const PeriodicBudgetRequest request{.Fyear = session_.CurrentFyear,
                                            .FirstYear = FirstYearOf(session_.CurrentFyearFrom),
                                            .Type = BudgetPeriodTypeOf(TxtType->currentText()),
                                            .Side = BudgetSideOf(TxtTopic->currentText()),
                                            .Order = BudgetOrderOf(TxtSort->currentText())};
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildPeriodicBudget(session_.MainConnection(), request, report, progress);
        });
        // The total is read back from the shown report after ShowReport returns and kept for the
        // export.
        TxtTotal->setText(AmountText(Shown().Budget));
    });
}

ExportTable PeriodicBudgetWindow::Exported()
{
    return BudgetDetailsExport(session_.OfficeName, Shown().Columns, Shown().RowsOrNone(),
                               Shown().Budget);
}

void PeriodicBudgetWindow::CmdExport_Click()
{
    Run([this] { ExportReport(); });
}

bool PeriodicBudgetWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the grid moves down a row and stops there; other events go on to the base filter.
    if (watched == MSFlexGrid1 && MoveDownOnEnter(MSFlexGrid1, event))
        return true;
    return ReportWindow::eventFilter(watched, event);
}
