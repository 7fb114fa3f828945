// The loan dues window.
#include "loans/windows/PaymentScheduleWindow.h"

#include "core/Prompt.h"
#include "db/Session.h"
#include "loans/LoanReportLayouts.h"
#include "text/BsCalendar.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/ListWidth.h"
#include "widgets/ReportModel.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Show is CmdShow. Print is CmdPrintDetails, which prints the clicked loan's dues, and Export is
// CmdPrintList.
PaymentScheduleWindow::PaymentScheduleWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame,
                   {.ShowName = "CmdShow",
                    .ShowCaption = "Show",
                    .PrintName = "CmdPrintDetails",
                    .PrintCaption = "Print Details",
                    .ExportName = "CmdPrintList",
                    .ExportCaption = "Print List"})
{
    setObjectName("PaymentSchedule");
    setWindowTitle("Daily Payment Schedule");

    Label1 = NamedLabel(this, "Date", "Label1");
    TxtDate = new DateBox(this);
    TxtDate->setObjectName("TxtDate");
    Check1 = NamedTick(this, "Selected date only", "Check1");
    LblMobile = NamedLabel(this, "Mobile", "LblMobile");
    TxtMobile = NamedBox(this, "TxtMobile");
    // The mobile box is only ever filled from a clicked loan, so it cannot be typed in.
    TxtMobile->setReadOnly(true);
    // No reminder is sent anywhere: these stay disabled.
    CmdSend = NamedButton(this, "Send Message", "CmdSend");
    ChAll = NamedTick(this, "Selected All", "ChAll");
    CmdSendAll = NamedButton(this, "Send Message <All>", "CmdSendAll");
    for (QWidget* w : std::initializer_list<QWidget*>{CmdSend, ChAll, CmdSendAll})
        w->setEnabled(false);
    CmdShow = ShowButton();
    CmdShow->setEnabled(true);
    CmdPrintList = ExportButton();
    CmdPrintList->setEnabled(true);
    CmdPrintDetails = PrintButton();
    CmdPrintDetails->setEnabled(true);
    ListView1 = Grid();
    // The dues list has its own model, separate from the report's. A click refills it without
    // touching the list of loans.
    duesModel_ = new ReportModel(12, this);
    ListView2 = MakeReportGrid(duesModel_, "ListView2", this);
    // As wide as its columns however small the frame: the list of loans gives way.
    FitListToColumns(ListView2, ShownColumnsTwips(DuesColumns()));

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, TxtDate, Check1, LblMobile, TxtMobile,
                                                      CmdSend, ChAll})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(CmdSendAll);
    bar->addWidget(CmdShow);
    auto* lists = new QHBoxLayout;
    lists->addWidget(ListView1, 1);
    lists->addWidget(ListView2);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(CmdPrintList);
    foot->addWidget(CmdPrintDetails);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addLayout(lists, 1);
    outer->addLayout(foot);

    InstallKeys();
    connect(ListView1, &QTableView::clicked, this,
            [this](const QModelIndex& index) { Run([&] { ListView1_ItemClick(index.row()); }); });
    connect(TxtDate, &QLineEdit::editingFinished, this, [this] { NormalizeDateBox(*TxtDate); });
}

void PaymentScheduleWindow::LoadWindow()
{
    // The starting date is today's date converted to the BS calendar, not the session's working
    // date.
    TxtDate->SetDate(ConvertAdToBs(QDate::currentDate()));
    SetColumns(DueLoanColumns());
    // Both lists get their columns up front, so the dues list shows its headings before any loan
    // is clicked.
    SetGridColumns(ListView2, duesModel_, DuesColumns());
}

void PaymentScheduleWindow::CmdShow_Click()
{
    // The request's fields are, in order, the date box, the "Selected date only" tick and the
    // working date.
    const DueLoansRequest request{TxtDate->Date(), Check1->isChecked(), session_.WorkingDate};
    const QSqlDatabase db = session_.MainConnection();
    Run([&] {
        // Show rebuilds only the list of loans. The clicked loan, its date and the dues list stay
        // as they were.
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildDueLoans(db, request, report, progress);
        });
    });
}

void PaymentScheduleWindow::ListView1_ItemClick(int row)
{
    const ReportRows& rows = Shown().RowsOrNone();
    // A row outside the shown rows, for example -1 or any row of an empty list, is ignored before
    // anything is changed.
    if (row < 0 || row >= rows.RowCount())
        return;
    SelectRow(row);
    // Every figure of the click from the date the window names now: the loan read again by the
    // account the row names, as the list of that date would show it.
    const QString date = TxtDate->Date();
    // The account code is taken from the row's target. An empty result means the loan has nothing
    // due as of that date.
    std::optional<DueLoan> loan = ReadDueLoan(session_.MainConnection(), int(rows.Target(row).Code),
                                              {.Date = date, .WorkingDate = session_.WorkingDate});
    clicked_ = std::move(loan);
    clickedDate_ = date;
    // The dues are cleared before both paths. A loan with nothing due therefore shows an empty
    // dues list rather than the previous loan's dues, and clicked_ becomes empty as well.
    dues_ = {};
    if (!clicked_) {
        TxtMobile->clear();
        duesModel_->SetRows(dues_.Rows);
        // The message is built from column 3 of the clicked row, passed through LegacyInMessage,
        // and from the date used.
        ShowMessage(kNothingDueMessage.arg(LegacyInMessage(rows.Cell(row, 3)), date));
        return;
    }
    TxtMobile->setText(clicked_->Mobile);
    // The four penalty rates come from the session, where the penalty settings window stores them.
    BuildLoanDues(session_.MainConnection(),
                  {.Loan = *clicked_,
                   .Date = date,
                   .PenaltyRates = {session_.PenaltyRate1, session_.PenaltyRate2,
                                    session_.PenaltyRate3, session_.PenaltyRate4},
                   .DaysInYear = session_.DaysInYear},
                  dues_);
    // The dues list's columns are reset from the built report before its rows are set, so the
    // headings match what BuildLoanDues produced.
    SetGridColumns(ListView2, duesModel_, dues_.Columns);
    duesModel_->SetRows(dues_.Rows);
}

ReportPreviewWindow* PaymentScheduleWindow::CmdPrintDetails_Click()
{
    // With no clicked loan, either because none was clicked yet or because the last click found
    // nothing due, the print stops after the message.
    if (!clicked_) {
        ShowMessage(kLoanNotSelected, PromptIcon::Critical);
        return nullptr;
    }
    ReportPreviewWindow* preview = nullptr;
    Run([&] {
        ReportRowList record;
        // The print is a single record built from the clicked loan and its dues rows. It is headed
        // by clickedDate_, the date at the click, not by the date box's current text.
        record.Add(LoanDueDetails(*clicked_, dues_.RowsOrNone()));
        ReportLayout layout = LoanDueRLayout();
        preview = PrintRows(record, layout, LoanDuePrintRecipe(clickedDate_));
    });
    return preview;
}
