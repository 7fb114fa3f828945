// The day book window.
#include "reports/windows/DayBookWindow.h"

#include "db/Session.h"
#include "reports/CashBookLayouts.h"
#include "reports/windows/StatementWindows.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

// Every handler wrapped here reports a failure with the information icon instead of passing it on.
template <typename Step> void DayBookWindow::Guarded(Step&& step)
{
    TrapAs(PromptIcon::Information, false, std::forward<Step>(step));
}

DayBookWindow::DayBookWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame,
                   {.ShowName = "cmdok",
                    .ShowCaption = "OK",
                    .PrintName = "cmdPrint",
                    .PrintCaption = "Print"})
{
    setObjectName("DailyQty");
    setWindowTitle("Daily Reports");

    Option1 = new QRadioButton("Details ", this);
    Option1->setObjectName("Option1");
    // Details is checked at start, matching the default Mode returns.
    Option1->setChecked(true);
    Option2 = new QRadioButton("Summary", this);
    Option2->setObjectName("Option2");
    Option3 = new QRadioButton("Cash Only", this);
    Option3->setObjectName("Option3");
    Label1 = NamedLabel(this, "Select Date", "Label1");
    txtdate1 = new QComboBox(this);
    txtdate1->setObjectName("txtdate1");
    txtdate1->setFont(FontFor(TextScript::Legacy, 12));
    Label2 = NamedLabel(this, "Enter Date", "Label2");
    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");
    cmdok = ShowButton();
    cmdPrint = PrintButton();
    cmdPrint->setEnabled(true);
    ExportButton()->hide();
    cmdprofit = NamedButton(this, "Profit", "cmdprofit");
    // Hidden at construction and never shown here, so the profit sheet is reached only by calling
    // cmdprofit_Click directly.
    cmdprofit->hide();
    ListView1 = Grid();

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, Option3, Label1, txtdate1,
                                                      Label2, txtdate})
        bar->addWidget(w);
    bar->addStretch(1);
    for (QPushButton* b : {cmdprofit, cmdok, cmdPrint})
        bar->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    InstallKeys(EnterAsTab::EscapeKey);
    // The date box is filtered so that Enter in it runs OK.
    txtdate->installEventFilter(this);
    connect(txtdate1, &QComboBox::activated, this, [this] { txtdate1_Click(); });
    connect(txtdate, &QLineEdit::editingFinished, this, [this] { CheckDateBox(*txtdate); });
    connect(cmdprofit, &QPushButton::clicked, this, [this] { cmdprofit_Click(); });
}

void DayBookWindow::LoadWindow()
{
    SetColumns(DayBookColumns());
    HoldMainMenu();
    // A failed read of the dates shows its message while the window stays open, with an empty date
    // list.
    Guarded([this] { txtdate1->addItems(DayBookDates(session_.MainConnection())); });
}

void DayBookWindow::txtdate1_Click()
{
    // Picking a date only copies it into the date box; the report is not rebuilt until OK.
    txtdate->SetDate(txtdate1->currentText());
}

// Summary is checked first, then Cash Only. Details is the answer when neither is checked.
DayBookMode DayBookWindow::Mode() const
{
    if (Option2->isChecked())
        return DayBookMode::Summary;
    if (Option3->isChecked())
        return DayBookMode::CashOnly;
    return DayBookMode::Details;
}

void DayBookWindow::cmdok_Click()
{
    if (!CheckDateBox(*txtdate))
        return;
    const DayBookRequest request{.ReportDate = txtdate->Date(),
                                 .BranchId = session_.CurrentBranchId,
                                 .AllBranches = session_.OptionMergeAllBranches,
                                 .Mode = Mode()};
    // Dropping the profit sheet here makes Print go back to the day's own rows after this run.
    profitSheet_.reset();
    Guarded([&] {
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildDayBook(session_.MainConnection(), request, report, progress);
        });
    });
}

const ReportRows& DayBookWindow::PrintedRows() const
{
    // A static empty list, so the returned reference stays valid when no run has produced print
    // rows.
    static const ReportRowList none;
    if (profitSheet_)
        return *profitSheet_;
    return Shown().PrintRows ? *Shown().PrintRows : none;
}

ReportPreviewWindow* DayBookWindow::cmdPrint_Click()
{
    ReportPreviewWindow* preview = nullptr;
    Guarded([&] {
        ReportLayout layout = DayBookLayout();
        // The recipe takes the shown report and the date box's date at print time.
        preview = PrintRows(PrintedRows(), layout, DayBookPrintRecipe(Shown(), txtdate->Date()));
    });
    return preview;
}

ReportPreviewWindow* DayBookWindow::cmdprofit_Click()
{
    // A blank date mask means no date was entered or picked, so focus goes to the date list to
    // pick one.
    if (txtdate->Date() == BlankDateMask) {
        ShowMessage(kSelectOrEnterDate);
        txtdate1->setFocus();
        return nullptr;
    }
    ReportPreviewWindow* preview = nullptr;
    Guarded([&] {
        const ProfitSheet sheet = DailyProfitSheet(txtdate->Date(), session_.OfficeName,
                                                   session_.OfficeAddress, session_.OfficePhone);
        // The sheet's records are kept, so later Print presses reprint them until the next OK
        // resets this.
        profitSheet_ = sheet.Records;
        ReportLayout layout = DayBookLayout();
        preview = PrintRows(*sheet.Records, layout, sheet.Recipe);
    });
    return preview;
}

bool DayBookWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtdate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the date box runs OK and is consumed, so it does not reach the box.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdok_Click();
            return true;
        }
    }
    return ReportWindow::eventFilter(watched, event);
}
