// The loan set-up window.
#include "loans/windows/AmortizationWindow.h"

#include "loans/AmortReport.h"
#include "loans/windows/LoansWindows.h"

#include "core/InputCheck.h"
#include "core/Prompt.h"
#include "db/Session.h"
#include "layout/Twips.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/KeyTable.h"
#include "widgets/ListWidth.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/ShowInputCheck.h"
#include "widgets/WaitCursor.h"
#include "widgets/WindowHost.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The legend's texts, and the colours of the rows in each state (the text colour for the future).
const std::pair<InstalmentAgeing, const char*> kAgeingLegend[] = {
    {InstalmentAgeing::Cleared, "Cleared"},
    {InstalmentAgeing::PartlyCovered, "Partially covered"},
    {InstalmentAgeing::AgeingDue, "Ageing due"},
    {InstalmentAgeing::Future, "To be paid in Future"}};

// Future rows take the palette's window-text colour, so they look like ordinary text. The legend
// labels use these same colours.
QColor AgeingColour(InstalmentAgeing state)
{
    switch (state) {
    case InstalmentAgeing::Cleared:
        return QColor(0, 0, 128);
    case InstalmentAgeing::PartlyCovered:
        return QColor(128, 0, 0);
    case InstalmentAgeing::AgeingDue:
        return QColor(255, 0, 0);
    case InstalmentAgeing::Future:
        break;
    }
    return QApplication::palette().color(QPalette::WindowText);
}

// Read-only boxes get no numeric key filter because nothing is typed into them; every box selects
// its text on focus.
QLineEdit* NumberBox(QWidget* owner, const char* name, const QString& text, bool readOnly = false)
{
    QLineEdit* box = NamedBox(owner, name);
    box->setText(text);
    box->setAlignment(Qt::AlignRight);
    box->setReadOnly(readOnly);
    if (!readOnly)
        NumericKeyFilter::Install(box);
    SelectOnFocus::Install(box);
    return box;
}

// The list starts with no item chosen (index −1), so currentText stays empty until an item is
// picked or set.
QComboBox* ListBox(QWidget* owner, const char* name, const QStringList& items)
{
    auto* box = new QComboBox(owner);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

} // namespace

// Builds the controls, lays them out (the form grid, the button row, the ageing grid, then the
// listing), and wires keys and signals. It reads no data; LoadWindow does that.
AmortizationWindow::AmortizationWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame), keys_(new KeyTable(this))
{
    SetFixedWindow(this, "Amortization", "Loan Amortization");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    // A menu bar draws its titles in its own font: this one holds only the legacy "Data".
    menuBar = new QMenuBar(this);
    menuBar->setFont(legacy);
    QMenu* menu = menuBar->addMenu("*f^f");
    menu->setFont(legacy);
    MnuSchedule = menu->addAction("C)f ljj/)f agfpg]");
    MnuSchedule->setObjectName("MnuSchedule");

    // The lookup supplies the name box, its pop-up list and the code label; the window keeps
    // pointers to them.
    lookup_ = std::make_unique<LoanNameLookup>(this);
    TxtName = lookup_->Box();
    LstName = lookup_->List();
    LblCode = lookup_->CodeLabel();
    cmbLT = ListBox(this, "cmbLT", {kMonthlyLoanType, kYearlyLoanType});
    cmbFixed = ListBox(this, "cmbFixed", {kFixedByInstalment, kFixedByPrincipal});
    // The loan amount, rate and period start with example terms.
    txtLoan = NumberBox(this, "txtLoan", "20000.00");
    txtRate = NumberBox(this, "txtRate", "12.00");
    txtYear = NumberBox(this, "txtYear", "2");
    // The payments-a-year box is an editable list whose edit text starts empty; LoadWindow's call
    // to LoanTypeLeft fills it.
    txtNOPPY = ListBox(this, "txtNOPPY", kPaymentsPerYear);
    txtNOPPY->setEditable(true);
    txtNOPPY->setEditText(QString());
    txtDate = new DateBox(this);
    txtDate->setObjectName("txtDate");
    SelectOnFocus::Install(txtDate);
    txtKista = NumberBox(this, "txtKista", QString());
    // The count of instalments and the total interest are read-only outputs, filled by Process and
    // by the listing.
    txtNKista = NumberBox(this, "txtNKista", QString(), true);
    txtTotalInterest = NumberBox(this, "txtTotalInterest", QString(), true);
    lblLP = NamedLabel(this, "Loan Period", "lblLP");
    lblLPP = NamedLabel(this, "NOP Per", "lblLPP");

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setFont(legacy);
    ListView1->header()->setFont(legacy);
    // The listing's width is the sum of its columns' twips, so every column fits.
    int scheduleTwips = 0;
    for (const ListingColumn& c : kScheduleListingColumns)
        scheduleTwips += c.Twips;
    FitListToColumns(ListView1, scheduleTwips);
    // The listing starts with no columns; ListSchedule adds the headings only when its checks
    // pass.
    ClearListing();

    cmdCalc = NamedButton(this, "Process", "cmdCalc");
    CmdView = NamedButton(this, "Show", "CmdView");
    CmdSave = NamedButton(this, "&Save", "CmdSave");
    CmdPrint = NamedButton(this, "&Print", "CmdPrint");
    CmdAgeing = NamedButton(this, "Ageing Details", "CmdAgeing");
    CmdDisbursement = NamedButton(this, "&Disbursement", "CmdDisbursement");
    // Only Process starts enabled. Show and Save follow a successful Process. Ageing and
    // Disbursement follow a loaded stored loan, and Disbursement also follows a save. Print
    // follows a non-zero instalment.
    for (QPushButton* b : {CmdView, CmdSave, CmdPrint, CmdAgeing, CmdDisbursement})
        b->setEnabled(false);
    TxtCDate = new DateBox(this);
    TxtCDate->setObjectName("TxtCDate");
    SelectOnFocus::Install(TxtCDate);
    txtBhakaNagheko = NumberBox(this, "txtBhakaNagheko", QString(), true);
    txtDiscontinued = new DateBox(this);
    txtDiscontinued->setObjectName("txtDiscontinued");
    // This box stays hidden. It carries the stop date found by Ageing to the print.
    txtDiscontinued->hide();
    txt03 = NumberBox(this, "txt03", QString(), true);
    txt36 = NumberBox(this, "txt36", QString(), true);
    txt612 = NumberBox(this, "txt612", QString(), true);
    txt1ormore = NumberBox(this, "txt1ormore", QString(), true);

    auto* form = new QGridLayout;
    // Places an optional caption in column c and its box in column c + 1; legacy captions take the
    // legacy font.
    const auto row = [&](int r, int c, const QString& caption, QWidget* box, bool legacyCaption) {
        QLabel* label = caption.isEmpty() ? nullptr : NamedLabel(this, caption);
        if (label && legacyCaption)
            label->setFont(legacy);
        if (label)
            form->addWidget(label, r, c);
        form->addWidget(box, r, c + 1);
    };
    row(0, 0, "vftfsf] gfd", TxtName, true);
    form->addWidget(LblCode, 0, 2);
    row(1, 0, "Loan Type", cmbLT, false);
    row(1, 2, "Fixed By", cmbFixed, false);
    row(2, 0, "Loan Amount", txtLoan, false);
    row(2, 2, "Interest Rate", txtRate, false);
    form->addWidget(lblLP, 3, 0);
    form->addWidget(txtYear, 3, 1);
    form->addWidget(lblLPP, 3, 2);
    form->addWidget(txtNOPPY, 3, 3);
    row(4, 0, "Start Date", txtDate, false);
    row(4, 2, "Kista", txtKista, false);
    row(5, 0, "No. of Kista", txtNKista, false);
    row(5, 2, "Total Interest", txtTotalInterest, false);
    auto* ageing = new QGridLayout;
    const auto ageRow = [&](int r, int c, const QString& caption, QWidget* box, bool legacyText) {
        QLabel* label = NamedLabel(this, caption);
        if (legacyText)
            label->setFont(legacy);
        ageing->addWidget(label, r, c);
        ageing->addWidget(box, r, c + 1);
    };
    ageRow(0, 0, "ldlt ;Ddsf]", TxtCDate, true);
    ageRow(0, 2, "efsf gf#]sf] C)f", txtBhakaNagheko, true);
    ageRow(1, 0, "0-3 months", txt03, false);
    ageRow(1, 2, "3-6 months", txt36, false);
    ageRow(2, 0, "6-12 months", txt612, false);
    ageRow(2, 2, "Above 1 yr", txt1ormore, false);
    // The legend sits on the ageing grid's fourth row, one state per column, each in its row
    // colour.
    int legendColumn = 0;
    for (const auto& [state, text] : kAgeingLegend) {
        QLabel* swatch = NamedLabel(this, text);
        swatch->setStyleSheet(QString("color: %1").arg(AgeingColour(state).name()));
        ageing->addWidget(swatch, 3, legendColumn++);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdCalc, CmdView, CmdSave, CmdPrint, CmdAgeing, CmdDisbursement})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menuBar);
    outer->addLayout(form);
    outer->addLayout(buttons);
    outer->addLayout(ageing);
    outer->addWidget(ListView1, 1);
    resize(TwipsToPixels(11800), TwipsToPixels(8400));

    InstallKeys();
    // Enter in the name box takes the lookup's choice and loads that loan.
    keys_->On(TxtName, KeyTable::Enter(), [this] { NameEntered(); });
    // Leaving the name box, the type list or the rate box runs that box's own rule.
    keys_->Left = [this](QWidget* control) {
        if (control == TxtName)
            NameLeft();
        else if (control == cmbLT)
            LoanTypeLeft();
        else if (control == txtRate)
            RateLeft();
    };
    keys_->Install();

    connect(LstName, &PopupLookupList::Typed, this, &AmortizationWindow::NameTyped);
    connect(cmbLT, &QComboBox::activated, this, [this] { LoanTypeChosen(); });
    // Leaving a box of typed figures: a text that is no figure the box takes is refused and
    // kept as typed; a figure is written back by the box's rule.
    connect(txtLoan, &QLineEdit::editingFinished, this, [this] {
        if (!RefuseOnLeaving(txtLoan, kLoanAmountBox))
            txtLoan->setText(AmountIn(txtLoan->text(), kLoanAmountBox)->ToText("0.00"));
    });
    connect(txtYear, &QLineEdit::editingFinished, this, [this] {
        if (!RefuseOnLeaving(txtYear, kLoanPeriodBox))
            txtYear->setText(LeftPeriod(*NumberIn(txtYear->text(), kLoanPeriodBox)));
    });
    connect(txtNOPPY->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!RefuseOnLeaving(txtNOPPY->lineEdit(), kPaymentsPerYearBox))
            txtNOPPY->setEditText(
                LeftPaymentsPerYear(*NumberIn(txtNOPPY->currentText(), kPaymentsPerYearBox)));
    });
    // The instalment box is only checked on leaving; its text is not rewritten.
    connect(txtKista, &QLineEdit::editingFinished, this,
            [this] { RefuseOnLeaving(txtKista, kInstalmentBox); });
    // An unreadable start date sends the focus back to the box.
    connect(txtDate, &QLineEdit::editingFinished, this, [this] {
        if (!CheckDateBox(*txtDate))
            txtDate->setFocus();
    });
    // Print is enabled only while the instalment box holds a non-zero amount, whatever else the
    // window shows.
    connect(txtKista, &QLineEdit::textChanged, this, [this](const QString& text) {
        const std::optional<Money> payment = AmountIn(text, kInstalmentBox);
        CmdPrint->setEnabled(payment && !payment->IsZero());
    });
    connect(cmdCalc, &QPushButton::clicked, this, &AmortizationWindow::ProcessClicked);
    connect(CmdView, &QPushButton::clicked, this, &AmortizationWindow::ShowClicked);
    connect(CmdSave, &QPushButton::clicked, this, &AmortizationWindow::SaveClicked);
    connect(MnuSchedule, &QAction::triggered, this, &AmortizationWindow::RebuildClicked);
    connect(CmdAgeing, &QPushButton::clicked, this, &AmortizationWindow::AgeingClicked);
    connect(CmdPrint, &QPushButton::clicked, this, &AmortizationWindow::PrintClicked);
    connect(CmdDisbursement, &QPushButton::clicked, this, &AmortizationWindow::DisbursementClicked);
}

AmortizationWindow::~AmortizationWindow() = default;

// Sets both date boxes to the working date and selects Monthly. LoanTypeLeft then sets the
// payments box to kMonthlyPaymentsPerYear. Next the lookup is loaded, and when the session names a
// schedule account, that loan's terms are loaded.
void AmortizationWindow::LoadWindow()
{
    txtDate->SetDate(session_.WorkingDate);
    TxtCDate->SetDate(session_.WorkingDate);
    // A monthly loan, as Process and a loan without terms take it, with the boxes that leaving
    // the type box sets: no payments a year that the window would refuse behind a closed box.
    cmbLT->setCurrentIndex(cmbLT->findText(kMonthlyLoanType));
    LoanTypeLeft();
    Run([this] {
        lookup_->Load(session_.MainConnection());
        if (session_.ScheduleAccountName.isEmpty())
            return;
        TxtName->setText(session_.ScheduleAccountName);
        lookup_->Fill(TxtName->text());
        const int code = lookup_->SelectedCode();
        // A code of 0 means no account and is shown as "000".
        LblCode->setText(code == 0 ? "000" : QString::number(code));
        if (code != 0)
            LoadLoan(code);
        LstName->hide();
    });
}

// ---- The name box ----

void AmortizationWindow::NameTyped(const QString& text)
{
    Run([&] { lookup_->Fill(text); });
}

void AmortizationWindow::NameEntered()
{
    Run([this] {
        TxtName->setText(lookup_->SelectedName());
        const int code = lookup_->SelectedCode();
        LblCode->setText(code == 0 ? "000" : QString::number(code));
        LstName->hide();
        LoadLoan(code);
    });
}

void AmortizationWindow::NameLeft()
{
    if (!TxtName->text().trimmed().isEmpty())
        lookup_->TakeOnLeave();
    // A name that finds no loan account leaves no account chosen.
    const int code = lookup_->SelectedCode();
    LblCode->setText(code == 0 ? "000" : QString::number(code));
    LstName->hide();
}

// LoadLData receives the window's current terms along with the code. A stored set-up enables
// Ageing, Disbursement and Show and lists its schedule; otherwise the listing is cleared.
void AmortizationWindow::LoadLoan(int code)
{
    Run([&] {
        const LoadedLoanSetup loaded = LoadLData(session_, code, Terms());
        ShowTerms(loaded.Terms);
        CmdAgeing->setEnabled(loaded.Stored);
        CmdDisbursement->setEnabled(loaded.Stored);
        if (loaded.Stored) {
            CmdView->setEnabled(true);
            ListSchedule();
        } else {
            ClearListing();
        }
    });
}

// ---- Terms and field rules ----

LoanSetupTerms AmortizationWindow::Terms() const
{
    // A box whose text is no figure gives 0 here, so callers run CheckFigures or CheckTermFigures
    // before relying on these terms.
    LoanSetupTerms t;
    // The code, the count of instalments and the total interest are the window's own texts,
    // shown read-only; the boxes the user types into are read by their figure.
    t.Code = LblCode->text().toInt();
    t.Name = TxtName->text();
    t.LoanType = cmbLT->currentText();
    t.FixedBy = cmbFixed->currentText();
    // The buttons that use the terms check the typed figures first (CheckFigures).
    t.Loan = AmountIn(txtLoan->text(), kLoanAmountBox).value_or(Money());
    t.Rate = RateIn(HeldIn(txtRate)).value_or(0);
    t.Period = NumberIn(txtYear->text(), kLoanPeriodBox).value_or(0);
    t.Nop = NumberIn(txtNOPPY->currentText(), kPaymentsPerYearBox).value_or(0);
    t.Start = txtDate->Date();
    t.Payment = AmountIn(txtKista->text(), kInstalmentBox).value_or(Money());
    t.Count = txtNKista->text().toInt();
    // The total interest is the listing's own text, read back as money or 0.
    t.TotalInterest = Money::FromText(txtTotalInterest->text()).value_or(Money());
    return t;
}

InputCheck AmortizationWindow::CheckTermFigures() const
{
    return FirstFailed({CheckFigure(txtLoan->text(), kLoanAmountBox),
                        CheckFigure(HeldIn(txtRate), kLoanRateBox),
                        CheckFigure(txtYear->text(), kLoanPeriodBox),
                        CheckFigure(txtNOPPY->currentText(), kPaymentsPerYearBox)});
}

InputCheck AmortizationWindow::CheckFigures() const
{
    return FirstFailed({CheckTermFigures(), CheckFigure(txtKista->text(), kInstalmentBox)});
}

void AmortizationWindow::ShowTerms(const LoanSetupTerms& t)
{
    txtLoan->setText(t.Loan.ToText("0.00"));
    ShowStoredFigure(txtRate, t.Rate);
    txtKista->setText(t.Payment.ToText("0.00"));
    txtTotalInterest->setText(t.TotalInterest.ToText("0.00"));
    txtYear->setText(LeftPeriod(t.Period));
    // A stored Nop of 0 shows an empty box rather than "0".
    txtNOPPY->setEditText(t.Nop == 0 ? QString() : LeftPeriod(t.Nop));
    cmbFixed->setCurrentIndex(cmbFixed->findText(t.FixedBy));
    // A stored type that matches neither list item leaves no type chosen (index −1).
    // LoanTypeChosen then enables the payments box, because the type is not Monthly.
    cmbLT->setCurrentIndex(cmbLT->findText(t.LoanType));
    LoanTypeChosen();
    txtDate->SetDate(t.Start);
    txtNKista->setText(QString::number(t.Count));
}

// Sets the period captions for the type and disables the payments box for a monthly loan.
void AmortizationWindow::LoanTypeChosen()
{
    const QString type = cmbLT->currentText();
    lblLP->setText(PeriodCaption(type));
    lblLPP->setText(PaymentsCaption(type));
    txtNOPPY->setEnabled(type != kMonthlyLoanType);
}

// Any type but Monthly, including no choice at all, becomes Yearly. Monthly also sets the payments
// box to kMonthlyPaymentsPerYear.
void AmortizationWindow::LoanTypeLeft()
{
    if (cmbLT->currentText() == kMonthlyLoanType) {
        LoanTypeChosen();
        txtNOPPY->setEditText(QString::number(kMonthlyPaymentsPerYear));
        return;
    }
    cmbLT->setCurrentIndex(cmbLT->findText(kYearlyLoanType));
    LoanTypeChosen();
}

void AmortizationWindow::RateLeft()
{
    if (!LeftWithTypedFigure(txtRate, kLoanRateBox))
        return;
    // The rate is rewritten by LeftRate's rule; a rate it refuses is still written back, then
    // reported with the focus returned to the box.
    const LeftRateBox left = LeftRate(*RateIn(txtRate->text()));
    txtRate->setText(left.Text);
    if (left.Refused) {
        ShowMessage(kInvalidRateMessage);
        txtRate->setFocus();
    }
}

// ---- Buttons ----

void AmortizationWindow::ProcessClicked()
{
    Run([this] {
        // The term figures are checked first, then CheckProcess checks the terms as a whole; only
        // then is a payment proposed.
        if (ShowFailedCheck(this, CheckTermFigures()))
            return;
        const LoanSetupTerms terms = Terms();
        if (ShowFailedCheck(this, CheckProcess(terms)))
            return;
        const PaymentProposal p = ProposePayment(terms);
        // With no type chosen, the proposal's type is selected and its captions applied.
        if (cmbLT->currentIndex() < 0) {
            cmbLT->setCurrentIndex(cmbLT->findText(p.LoanType));
            LoanTypeChosen();
        }
        txtKista->setText(p.Payment.ToText("0.00"));
        txtNKista->setText(QString::number(p.Count));
        CmdView->setEnabled(true);
        CmdSave->setEnabled(true);
    });
}

void AmortizationWindow::ShowClicked()
{
    Run([this] { ListSchedule(); });
}

void AmortizationWindow::ClearListing()
{
    ListView1->clear();
    ListView1->setColumnCount(0);
    ListView1->setHeaderLabels({});
}

// Returns false after showing the first failed check. listed_ is emptied and the listing cleared
// first, so a failure leaves no rows and no columns. The headings are set only when both checks
// pass.
bool AmortizationWindow::ListSchedule()
{
    listingMode_ = QStringLiteral("Show");
    ClearListing();
    listed_.clear();
    const LoanSetupTerms terms = Terms();
    InputCheck check = CheckFigures();
    if (check.Passed())
        check = CheckShow(terms);
    if (check.Passed()) {
        QStringList headings;
        for (const ListingColumn& c : kScheduleListingColumns)
            headings << c.Heading;
        ListView1->setColumnCount(int(headings.size()));
        ListView1->setHeaderLabels(headings);
        for (int i = 0; i < int(kScheduleListingColumns.size()); ++i)
            ListView1->setColumnWidth(i, TwipsToPixels(kScheduleListingColumns[size_t(i)].Twips));
    }
    if (ShowFailedCheck(this, check))
        return false;
    // The rows are kept in listed_ for the ageing that may follow.
    listed_ = SetupSchedule(terms, ListedScheduleType(cmbLT->currentText()));
    const std::vector<ScheduleRow>& rows = listed_;
    for (const QStringList& texts : ScheduleListingRows(rows)) {
        auto* item = new QTreeWidgetItem(ListView1, texts);
        // Every column from the third on holds an amount and is right-aligned.
        for (int c = 2; c < int(texts.size()); ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The count and the total interest come from the rows listed, replacing what Process proposed.
    txtNKista->setText(QString::number(rows.size()));
    txtTotalInterest->setText(TotalInterest(rows).ToText("0.00"));
    return true;
}

void AmortizationWindow::SaveClicked()
{
    Run([this] {
        // The checks run in order: the figures, the set-up terms, the start date box, and then the
        // start against the stored data. Nothing is saved unless all of them pass.
        if (ShowFailedCheck(this, CheckFigures()))
            return;
        const LoanSetupTerms terms = Terms();
        if (ShowFailedCheck(this, CheckSetupSave(terms)))
            return;
        if (!CheckDateBox(*txtDate)) {
            txtDate->setFocus();
            return;
        }
        if (ShowFailedCheck(this, CheckSetupStart(session_.MainConnection(), terms)))
            return;
        SaveLoanSetup(session_.MainConnection(), terms);
        // After a save, Save stays disabled until Process runs again, and Disbursement becomes
        // available.
        CmdSave->setEnabled(false);
        CmdDisbursement->setEnabled(true);
        if (frame_)
            frame_->ShowStatusMessage("Loan terms and repayment schedule saved.");
    });
}

void AmortizationWindow::RebuildClicked()
{
    // Returning to the Show mode means a later print carries no ageing.
    listingMode_ = QStringLiteral("Show");
    std::optional<RebuildFailure> failure;
    Run([&] {
        WaitCursor wait;
        failure = RebuildAllSchedules(session_.MainConnection());
    });
    // A failure names the account's code and its description.
    if (failure)
        ShowMessage(kRebuildFailedMessage.arg(failure->Code).arg(failure->Description),
                    PromptIcon::Critical);
}

void AmortizationWindow::DisbursementClicked()
{
    // The disbursement takes the loan amount shown.
    if (!frame_ || ShowFailedCheck(this, CheckFigure(txtLoan->text(), kLoanAmountBox)))
        return;
    CommandArgs args;
    args.Caller = objectName();
    RunCommand(LoanCommand::Disbursement, *frame_, args);
}

LoanToDisburse AmortizationWindow::LoanShown() const
{
    const LoanSetupTerms t = Terms();
    // The code, name, amount and start, together with the full terms they came from.
    return {t.Code, t.Name, t.Loan, t.Start, t};
}

void AmortizationWindow::AgeingClicked()
{
    Run([this] {
        // The ageing is computed even when the listing fails. It then works on the emptied listed_
        // and is stored, but nothing is coloured or filled in.
        const bool listed = ListSchedule();
        listingMode_ = QStringLiteral("Ageing");
        ageing_ = AgeSchedule(session_, LblCode->text().toInt(), listed_, TxtCDate->Date());
        if (!listed)
            return;
        // Row i of the listing takes state i of the ageing.
        for (size_t i = 0; i < ageing_->States.size(); ++i) {
            QTreeWidgetItem* item = ListView1->topLevelItem(int(i));
            const InstalmentAgeing state = ageing_->States[i];
            for (int c = 0; c < item->columnCount(); ++c) {
                QFont font = item->font(c);
                // Every state except the future is drawn bold.
                font.setBold(state != InstalmentAgeing::Future);
                item->setFont(c, font);
                item->setForeground(c, AgeingColour(state));
            }
        }
        // Overdue and the stop date are written only when a due row set them; otherwise the boxes
        // keep their earlier text.
        if (ageing_->Overdue)
            txtBhakaNagheko->setText(ageing_->Overdue->ToText("0.00"));
        if (!ageing_->Discontinued.isEmpty())
            txtDiscontinued->SetDate(ageing_->Discontinued);
    });
}

void AmortizationWindow::PrintClicked()
{
    // The typed figures are checked before anything runs.
    if (ShowFailedCheck(this, CheckFigures()))
        return;
    Run([this] {
        std::optional<ScheduleAgeing> ageing;
        // The ageing goes to the print only when the last listing was the ageing one. Its stop
        // date is taken from the hidden date box.
        if (listingMode_ == QStringLiteral("Ageing") && ageing_) {
            ageing = ageing_;
            ageing->Discontinued = txtDiscontinued->Date();
        }
        AmortPrint print = BuildAmortPrint(session_, Terms(), ageing);
        // printed_ keeps the preview window that is shown.
        printed_ = ReportPreviewWindow::Show(print.Layout, print.Records, session_,
                                             frame_ ? frame_->HostWidget() : this);
    });
}
