// The loan ageing report window.
#include "loans/windows/LoanAgeingWindow.h"

#include "db/Session.h"
#include "loans/LoanStatement.h"
#include "text/BsCalendar.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/ReportModel.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

// The base report window is given the names and captions of its Show and Export buttons. Its Print
// button is hidden, because PrintPressed does nothing here.
LoanAgeingWindow::LoanAgeingWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame,
                   {.ShowName = "CmdShow",
                    .ShowCaption = "Show Loan",
                    .ExportName = "CmdPrintReport",
                    .ExportCaption = "Export"})
{
    setObjectName("LoanAgeingForm");
    setWindowTitle("Loan Ageing Form");

    CmdShow = ShowButton();
    CmdShow->setEnabled(true);
    CmdPrintReport = ExportButton();
    CmdPrintReport->setEnabled(true);
    PrintButton()->hide();
    Label1 = NamedLabel(this, "ldlt ;Ddsf]", "Label1");
    Label1->setFont(FontFor(TextScript::Legacy, 12));
    TxtCDate = new DateBox(this);
    TxtCDate->setObjectName("TxtCDate");
    Label27 = NamedLabel(this, "clGtd ldlt", "Label27");
    Label27->setFont(FontFor(TextScript::Legacy, 12));
    TxtDate = new DateBox(this);
    TxtDate->setObjectName("TxtDate");
    LblRecords = NamedLabel(this, "0 Record(s)", "LblRecords");
    Option1 = new QRadioButton("lgoldt", this);
    Option1->setObjectName("Option1");
    Option2 = new QRadioButton("efsf gf#]sf]", this);
    Option2->setObjectName("Option2");
    Option3 = new QRadioButton(";a} C)f", this);
    Option3->setObjectName("Option3");
    for (QRadioButton* option : {Option1, Option2, Option3})
        option->setFont(FontFor(TextScript::Legacy, 12));
    // The first option starts checked, so Mode() gives Running, which matches the running columns
    // that LoadWindow sets.
    Option1->setChecked(true);
    LblSearch = NamedLabel(this, "Ac Name", "LblSearch");
    TxtName = NamedBox(this, "TxtName");
    TxtName->setFont(FontFor(TextScript::Legacy, 12));
    QuoteKeyMapping::Install(TxtName);
    // The popup list hangs under the name box, and TxtName_Change refills it on each edit.
    LstName = new PopupLookupList(TxtName);
    LstName->setObjectName("LstName");
    ChSelect = NamedTick(this, "Check All", "ChSelect");
    ListView1 = Grid();
    // Rows are made checkable so that ChSelect can tick or untick them all at once.
    Model()->SetRowsCheckable(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(Label1);
    bar->addWidget(TxtCDate);
    bar->addWidget(Label27);
    bar->addWidget(TxtDate);
    bar->addWidget(CmdShow);
    bar->addWidget(CmdPrintReport);
    bar->addWidget(LblRecords);
    bar->addWidget(ChSelect);
    bar->addStretch(1);
    bar->addWidget(LblSearch);
    bar->addWidget(TxtName);
    for (QRadioButton* option : {Option1, Option2, Option3})
        bar->addWidget(option);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    // Enter moves focus the way Tab does.
    InstallKeys(EnterAsTab::EnterKey);
    connect(TxtName, &QLineEdit::textChanged, this, [this] { Run([this] { TxtName_Change(); }); });
    connect(ChSelect, &QCheckBox::toggled, this, [this] { Run([this] { ChSelect_Click(); }); });
    // Each date box is normalized when editing finishes. The lambda captures the box pointer, so
    // each connection acts on its own box.
    for (DateBox* box : {TxtCDate, TxtDate})
        connect(box, &QLineEdit::editingFinished, this, [box] { NormalizeDateBox(*box); });
}

void LoanAgeingWindow::LoadWindow()
{
    Run([this] {
        // Today's date is converted to the BS calendar and put into both date boxes.
        const QString today = ConvertAdToBs(QDate::currentDate());
        TxtCDate->SetDate(today);
        TxtDate->SetDate(today);
        SetColumns(LoanAgeingColumns(AgeingMode::Running));
        // The account choices are read once per load, and the name filtering works only on this
        // kept list. Accounts added later appear after LoadWindow runs again.
        accounts_ = ReadLoanAccountChoices(session_.MainConnection());
    });
}

void LoanAgeingWindow::TxtName_Change()
{
    QStringList names, codes;
    // Names and codes are built side by side, so the same index pairs a name with its code in the
    // popup.
    for (const AccountChoice& c : AccountsBeginning(accounts_, TxtName->text())) {
        names << c.Name;
        codes << QString::number(c.Code);
    }
    LstName->SetNames(names, codes);
    LstName->ShowLookupList(TxtName->text());
}

AgeingMode LoanAgeingWindow::Mode() const
{
    // Option2 is tested first, then Option3, and anything else is Running. For example, with
    // Option1 checked the result is Running.
    if (Option2->isChecked())
        return AgeingMode::Expired;
    return Option3->isChecked() ? AgeingMode::All : AgeingMode::Running;
}

int LoanAgeingWindow::ChosenCode() const
{
    // A blank name box gives 0, meaning every loan; otherwise the code of the popup's choice is
    // used, and a code that is no number also reads 0.
    return TxtName->text().trimmed().isEmpty() ? 0 : LstName->ChosenCode().toInt();
}

void LoanAgeingWindow::CmdShow_Click()
{
    // The request takes the as-of date from TxtCDate, the session's working date and days in year,
    // and a pointer to working_. Through that pointer the report's working values stay with the
    // window between runs.
    const LoanAgeingRequest request{TxtCDate->Date(),    Mode(),
                                    ChosenCode(),        session_.WorkingDate,
                                    session_.DaysInYear, &working_};
    const QSqlDatabase db = session_.MainConnection();
    Run([&] {
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildLoanAgeingReport(db, request, report, progress);
        });
        // The record count shown is the line count of the report just built.
        LblRecords->setText(RecordsText(Shown().LineCount));
    });
}

void LoanAgeingWindow::ChSelect_Click()
{
    // Every row's check follows the tick box, whether it is ticked or cleared.
    Model()->SetAllChecked(ChSelect->isChecked());
}

void LoanAgeingWindow::RowsShown()
{
    // Export is enabled again whenever the report's rows have been shown.
    CmdPrintReport->setEnabled(true);
}
