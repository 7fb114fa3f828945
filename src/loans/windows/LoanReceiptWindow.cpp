// The loan receipt window.
#include "loans/windows/LoanReceiptWindow.h"

#include "core/InputCheck.h"
#include "core/Prompt.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "layout/FormatMask.h"
#include "layout/Twips.h"
#include "loans/LoanLookups.h"
#include "loans/windows/LoansWindows.h"
#include "loans/windows/ReceiptSlipPrinting.h"
#include "text/BsCalendar.h"
#include "text/BsDate.h"
#include "text/TextScript.h"
#include "vouchers/Numbering.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/KeyTable.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/ShowInputCheck.h"
#include "widgets/WindowHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

// Edit and Delete compare the session's user name with this name.
const QString kReadOnlyUser = kReceiptReadOnlyUser;

// An amount box starts at "0.00", right-aligned and read-only until ApplyMode opens a mode. The
// key filter goes on only when dotAllowed holds.
QLineEdit* AmountBox(QWidget* owner, const char* name, bool dotAllowed = true)
{
    QLineEdit* box = NamedBox(owner, name);
    box->setText("0.00");
    box->setAlignment(Qt::AlignRight);
    box->setReadOnly(true);
    if (dotAllowed)
        NumericKeyFilter::Install(box);
    SelectOnFocus::Install(box);
    return box;
}

// Due boxes are disabled because they only show figures ShowDues computes.
QLineEdit* DueBox(QWidget* owner, const char* name)
{
    QLineEdit* box = NamedBox(owner, name);
    box->setAlignment(Qt::AlignRight);
    box->setEnabled(false);
    return box;
}

DateBox* NamedDateBox(QWidget* owner, const char* name)
{
    auto* box = new DateBox(owner);
    box->setObjectName(name);
    SelectOnFocus::Install(box);
    return box;
}

// The colours of the schedule's lines: paid dark blue, overdue red, payable the text colour.
void Colour(QTreeWidgetItem* item, InstalmentState state)
{
    // Payable lines keep the view's default look.
    if (state == InstalmentState::Payable)
        return;
    // Paid lines are drawn RGB(0,0,255) and overdue lines RGB(255,0,0), bold in every column.
    const QColor colour = state == InstalmentState::Paid ? QColor(0, 0, 255) : QColor(255, 0, 0);
    for (int c = 0; c < item->columnCount(); ++c) {
        QFont font = item->font(c);
        font.setBold(true);
        item->setFont(c, font);
        item->setForeground(c, colour);
    }
}

} // namespace

// keys_ is parented to the window and carries the Left and Entered handlers set below.
LoanReceiptWindow::LoanReceiptWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame), keys_(new KeyTable(this))
{
    SetFixedWindow(this, "LoanReceipt", "Loan Receipt Form");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    TxtLoanType = new QComboBox(this);
    TxtLoanType->setObjectName("TxtLoanType");
    TxtLoanType->setEnabled(false);
    txtdate = NamedDateBox(this, "txtdate");
    TxtUpto = NamedDateBox(this, "TxtUpto");
    // lookup_ owns the creation of the name box, its list and the hidden code label. TxtName,
    // LstName and LblCode are only shortcuts to them.
    lookup_ = std::make_unique<LoanNameLookup>(this);
    TxtName = lookup_->Box();
    LstName = lookup_->List();
    LblCode = lookup_->CodeLabel();
    // The receipt number box is built as an amount box but cleared to empty, and gets its key
    // filter explicitly afterwards.
    TxtRno = AmountBox(this, "TxtRno", false);
    TxtRno->clear();
    NumericKeyFilter::Install(TxtRno);
    TxtTotal = AmountBox(this, "TxtTotal", false);
    TxtInterest = AmountBox(this, "TxtInterest");
    Txtpenal = AmountBox(this, "Txtpenal");
    TxtPrincipal = AmountBox(this, "TxtPrincipal");
    TxtRemarks = NamedBox(this, "TxtRemarks");
    TxtRemarks->setFont(legacy);
    TxtRemarks->setReadOnly(true);
    QuoteKeyMapping::Install(TxtRemarks);
    SelectOnFocus::Install(TxtRemarks);
    LblDays = NamedLabel(this, InterestDaysText(0), "LblDays");
    LblDays->setFont(legacy);
    TxtCashBank = new QComboBox(this);
    TxtCashBank->setObjectName("TxtCashBank");
    TxtCashBank->setFont(legacy);
    LblCashBank = NamedLabel(this, "000", "LblCashBank");
    LblCashBank->hide();
    LblBalance = NamedLabel(this, "0.00 Dr", "LblBalance");
    // The interest-days label and the balance label are both shown bold in red.
    for (QLabel* red : {LblDays, LblBalance}) {
        QFont f = red->font();
        f.setBold(true);
        red->setFont(f);
        red->setStyleSheet("color: red");
    }
    TxtLoanDate = NamedDateBox(this, "TxtLoanDate");
    TxtLastPaidDate = NamedDateBox(this, "TxtLastPaidDate");
    TxtTotalLoan = DueBox(this, "TxtTotalLoan");
    TxtPaidLoan = DueBox(this, "TxtPaidLoan");
    TxtLoanDue = DueBox(this, "TxtLoanDue");
    TxtMIns = DueBox(this, "TxtMIns");
    TxtAgeingLoan = DueBox(this, "TxtAgeingLoan");
    TxtInterestDue = DueBox(this, "TxtInterestDue");
    TxtpenalDue = DueBox(this, "TxtpenalDue");
    CmdInt = NamedButton(this, "...", "CmdInt");
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    TxtMobile = NamedBox(this, "TxtMobile");
    CmdSchedule = NamedButton(this, "Sche&dule", "CmdSchedule");
    CmdReprint = NamedButton(this, "Re-Print", "CmdReprint");
    CmdDelete = NamedButton(this, "&Delete", "CmdDelete");
    CmdAdd = NamedButton(this, "&Add", "CmdAdd");
    CmdEdit = NamedButton(this, "&Edit", "CmdEdit");
    CmdSave = NamedButton(this, "&Save", "CmdSave");
    Check1 = NamedTick(this, "Edit Record", "Check1");
    TxtVno = new QComboBox(this);
    TxtVno->setObjectName("TxtVno");
    TxtVno->setEnabled(false);
    LblVno = NamedLabel(this, "0000", "LblVno");

    auto* entry = new QGridLayout;
    // Each row puts its caption in column 0 and its box in column 1. Latin captions pass false, so
    // only legacy-script captions get the legacy font.
    const auto add = [&](QGridLayout* grid, int row, const QString& caption, QWidget* box,
                         bool legacyCaption = true) {
        QLabel* label = NamedLabel(this, caption);
        if (legacyCaption)
            label->setFont(legacy);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
    };
    add(entry, 0, "C)fsf] k|sf/", TxtLoanType);
    add(entry, 1, "cfh ldlt", txtdate);
    add(entry, 2, ";Ddsf]] Aofh", TxtUpto);
    add(entry, 3, "vftfsf] gfd", TxtName);
    add(entry, 4, "/l;b g+=", TxtRno);
    add(entry, 5, "Amount", TxtTotal, false);
    add(entry, 6, "Aofh /sd", TxtInterest);
    add(entry, 7, "xh{gf /sd", Txtpenal);
    add(entry, 8, ";fjf+ /sd", TxtPrincipal);
    add(entry, 9, "s}lkmot", TxtRemarks);
    add(entry, 10, "gub÷a}+s vftf", TxtCashBank);
    // The days and balance labels span both columns of their rows.
    entry->addWidget(LblDays, 11, 0, 1, 2);
    entry->addWidget(LblBalance, 12, 0, 1, 2);
    add(entry, 13, "Mobile", TxtMobile, false);
    auto* vno = new QHBoxLayout;
    vno->addWidget(Check1);
    vno->addWidget(TxtVno);
    vno->addWidget(LblVno);
    entry->addLayout(vno, 14, 0, 1, 2);

    auto* dues = new QGridLayout;
    add(dues, 0, "C)f lnPsf] ldlt", TxtLoanDate);
    add(dues, 1, "Interest paid up to", TxtLastPaidDate, false);
    add(dues, 2, "hDdf lnPsf] C)f", TxtTotalLoan);
    add(dues, 3, "Repaid", TxtPaidLoan, false);
    add(dues, 4, "Remaining", TxtLoanDue, false);
    add(dues, 5, "lgoldt ls:tf", TxtMIns);
    add(dues, 6, "efsf gf#]sf] C)f", TxtAgeingLoan);
    add(dues, 7, "Aofh /sd", TxtInterestDue);
    // The interest details button sits in a third column, beside the interest due.
    dues->addWidget(CmdInt, 7, 2);
    add(dues, 8, "hl/dfgf /sd", TxtpenalDue);
    auto* right = new QVBoxLayout;
    right->addLayout(dues);
    right->addWidget(ListView1, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdSchedule, CmdReprint, CmdDelete, CmdAdd, CmdEdit, CmdSave})
        buttons->addWidget(b);
    auto* columns = new QHBoxLayout;
    columns->addLayout(entry);
    columns->addLayout(right);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addLayout(buttons);
    // The starting size is given in twips, but unlike the other windows this one can be resized.
    resize(TwipsToPixels(12600), TwipsToPixels(8200));
    // The window starts Idle: amount boxes read-only, Save disabled.
    ApplyMode(Mode::Idle);

    InstallKeys();
    // When a control is left: the name box is resolved and its dues shown, the date boxes are
    // normalized and may re-propose, the loan date is checked, remarks get their default, the
    // receipt number is checked, and an amount box recomputes the amount paired with it.
    keys_->Left = [this](QWidget* control) {
        if (control == TxtName)
            Run([this] { NameLeft(); });
        else if (control == txtdate)
            DateLeft();
        else if (control == TxtUpto)
            UptoLeft();
        else if (control == TxtLoanDate)
            CheckDateBox(*TxtLoanDate);
        else if (control == TxtRemarks)
            TxtRemarks->setText(RemarksOrDefault(TxtRemarks->text()));
        else if (control == TxtRno)
            ReceiptNoLeft();
        else if (auto* box = qobject_cast<QLineEdit*>(control);
                 box == TxtPrincipal || box == TxtInterest || box == Txtpenal || box == TxtTotal)
            AmountLeft(box);
    };
    // The receipt date is recorded on entering, so DateLeft can tell whether leaving changed it.
    // Remarks get their default only when the box is editable.
    keys_->Entered = [this](QWidget* control) {
        if (control == txtdate)
            receiptDateBefore_ = txtdate->Date();
        if (control == TxtRemarks && !TxtRemarks->isReadOnly())
            TxtRemarks->setText(RemarksOrDefault(TxtRemarks->text()));
    };
    // Enter in the voucher list loads the chosen receipt, as a click does.
    keys_->On(TxtVno, KeyTable::Enter(), [this] { TxtVnoChosen(); });
    keys_->Install();

    connect(LstName, &PopupLookupList::Typed, this, &LoanReceiptWindow::NameTyped);
    // textEdited fires only on the user's edits. Dates filled by SetDate therefore leave
    // datesTyped_ as it was.
    for (DateBox* box : {txtdate, TxtUpto})
        connect(box, &QLineEdit::textEdited, this, [this] { datesTyped_ = true; });
    // Of the amount received and the principal, the one the user edited last was typed; a box
    // only passed through, or filled by the program, changes neither.
    connect(TxtTotal, &QLineEdit::textEdited, this, [this] { receivedTyped_ = true; });
    // ShowProposal reads this flag to decide whether the received amount or the principal counts
    // as typed.
    connect(TxtPrincipal, &QLineEdit::textEdited, this, [this] { receivedTyped_ = false; });
    connect(TxtCashBank, &QComboBox::activated, this, &LoanReceiptWindow::CashBankChosen);
    connect(CmdAdd, &QPushButton::clicked, this, &LoanReceiptWindow::AddClicked);
    connect(CmdSave, &QPushButton::clicked, this, &LoanReceiptWindow::SaveClicked);
    connect(CmdEdit, &QPushButton::clicked, this, &LoanReceiptWindow::cmdedit_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &LoanReceiptWindow::DeleteClicked);
    connect(CmdReprint, &QPushButton::clicked, this, &LoanReceiptWindow::ReprintClicked);
    connect(Check1, &QCheckBox::toggled, this, &LoanReceiptWindow::Check1Toggled);
    connect(TxtVno, &QComboBox::activated, this, [this] { TxtVnoChosen(); });
    connect(CmdSchedule, &QPushButton::clicked, this, &LoanReceiptWindow::ScheduleClicked);
    connect(CmdInt, &QPushButton::clicked, this, &LoanReceiptWindow::InterestDetailsClicked);
}

LoanReceiptWindow::~LoanReceiptWindow() = default;

void LoanReceiptWindow::LoadWindow()
{
    // Both dates start at the working date. receiptDateBefore_ gets the same date, so leaving the
    // date box unchanged does not copy it over.
    txtdate->SetDate(session_.WorkingDate);
    TxtUpto->SetDate(session_.WorkingDate);
    receiptDateBefore_ = txtdate->Date();
    Run([this] {
        lookup_->Load(session_.MainConnection());
        // This first voucher number comes from GetNextVoucherNo. AddClicked replaces it with the
        // next id of Master.Voucher_No.
        LblVno->setText(QString::number(GetNextVoucherNo(session_)));
    });
}

int LoanReceiptWindow::Code() const
{
    // LblCode holds "000" when no account is chosen, which reads as 0.
    return LblCode->text().toInt();
}

// ---- Modes ----

void LoanReceiptWindow::ApplyMode(Mode mode)
{
    // Amount boxes are editable only in Adding or Editing. Add turns into Cancel while Adding and
    // is disabled while Editing. Edit turns into Cancel while Editing, and Save into Update. Save
    // is enabled while Adding, or while Editing a receipt of the current fiscal year.
    mode_ = mode;
    const bool open = mode != Mode::Idle;
    for (QLineEdit* box : {TxtRno, TxtTotal, TxtInterest, Txtpenal, TxtPrincipal, TxtRemarks})
        box->setReadOnly(!open);
    CmdAdd->setText(mode == Mode::Adding ? "&Cancel" : "&Add");
    CmdAdd->setEnabled(mode != Mode::Editing);
    CmdEdit->setText(mode == Mode::Editing ? "&Cancel" : "&Edit");
    CmdSave->setText(mode == Mode::Editing ? "&Update" : "&Save");
    MarkCancels();
    CmdSave->setEnabled(mode == Mode::Adding ||
                        (mode == Mode::Editing && loaded_.Fyear == session_.CurrentFyear));
    // Opening a mode disables Reprint, and returning to Idle does not enable it again.
    if (mode != Mode::Idle)
        CmdReprint->setEnabled(false);
    // Adding disables Edit and the Edit Record tick. AddClicked's cancel re-enables the tick.
    if (mode == Mode::Adding) {
        CmdEdit->setEnabled(false);
        Check1->setEnabled(false);
    }
}

void LoanReceiptWindow::MarkCancels()
{
    // Whichever button is acting as Cancel is marked as discarding.
    MarkDiscarding(CmdAdd, mode_ == Mode::Adding);
    MarkDiscarding(CmdEdit, mode_ == Mode::Editing);
}

// ---- The name box and the dues ----

void LoanReceiptWindow::NameTyped(const QString& text)
{
    // Each keystroke refills the list and reads the phone of the selected code from Acc. It also
    // reloads the cash and bank accounts, keeping LblCashBank's account chosen.
    Run([&] {
        lookup_->Fill(text);
        const int code = lookup_->SelectedCode();
        TxtMobile->setText(
            GetFieldValue(session_.MainConnection(), "Acc", "Phone", "Accode", code));
        LoadBankCash();
    });
}

void LoanReceiptWindow::NameLeft()
{
    // A blank box takes the first listed name. Otherwise TakeOnLeave resolves the text, leaving it
    // as typed when nothing matches.
    if (TxtName->text().trimmed().isEmpty()) {
        if (LstName->count() > 0)
            LstName->TakeName(0);
    } else {
        lookup_->TakeOnLeave();
    }
    NameTyped(TxtName->text()); // the name given to the box changes it as typing does
    int code = lookup_->SelectedCode();
    // When the list gives no code, the account is sought in Acc by name or alias.
    if (code == 0)
        code = GetCodeByNameOrAlias(session_.MainConnection(), TxtName->text(), "Acc", "Accode");
    // No account found writes "000", so Code() gives 0 and ShowDues clears the dues.
    LblCode->setText(code == 0 ? "000" : QString::number(code));
    LstName->hide();
    ShowDues();
}

void LoanReceiptWindow::ClearDues()
{
    for (QLineEdit* box : {TxtTotalLoan, TxtPaidLoan, TxtLoanDue, TxtMIns, TxtAgeingLoan,
                           TxtInterestDue, TxtpenalDue})
        box->clear();
    // seen_ is reset along with the dues, so a receipt saved now carries no figures seen.
    TxtLoanDate->SetDate(BlankDateMask);
    TxtLastPaidDate->SetDate(BlankDateMask);
    ListView1->clear();
    schedule_.clear();
    seen_.reset();
}

void LoanReceiptWindow::ShowDues(bool keepTyped)
{
    const int code = Code();
    if (code == 0) {
        ClearDues();
        return;
    }
    // Dues are computed for the receipt date and the interest-up-to date, in Edit mode while a
    // saved receipt is being edited.
    const VoucherMode mode = mode_ == Mode::Editing ? VoucherMode::Edit : VoucherMode::New;
    const LoanDues dues = ComputeDues(session_, code, txtdate->Date(), TxtUpto->Date(), mode);
    // These figures go out with the voucher as Seen. When PostReceipt throws LoanFiguresChanged,
    // SaveClicked shows the dues again.
    seen_ = LoanFiguresSeen{dues.LastPaidDate, dues.Due, session_.WorkingDate};
    TxtLastPaidDate->SetDate(dues.LastPaidDate);
    TxtTotalLoan->setText(dues.TotalLoan.ToText("0.00"));
    TxtLoanDate->SetDate(dues.LoanDate);
    TxtPaidLoan->setText(dues.Paid.ToText("0.00"));
    TxtLoanDue->setText(dues.Due.ToText("0.00"));
    TxtMIns->setText(dues.Instalment);
    TxtAgeingLoan->setText(dues.Ageing.ToText("0.00"));
    TxtpenalDue->setText(dues.PenaltyDue.ToText("0.00"));
    TxtInterestDue->setText(dues.InterestDue.ToText("0.00"));
    if (mode == VoucherMode::Edit)
        return; // the amount boxes, the days and the schedule hold the receipt being edited
    ShowProposal(dues, keepTyped);
    LblDays->setText(InterestDaysText(dues.InterestDays));
    // proposedFor_ records the dates this proposal was made for. ProposeForShownDates and
    // AddClicked compare it with the boxes.
    proposedFor_ = ShownDates();
    schedule_ = LoadSchedule(session_.MainConnection(), code, txtdate->Date(), dues);
    ShowSchedule();
}

void LoanReceiptWindow::ShowProposal(const LoanDues& dues, bool keepTyped)
{
    Money principal = dues.Principal();
    Money interest = dues.InterestDue;
    Money penalty = dues.PenaltyDue;
    std::optional<Money> received;
    // Without keepTyped, or before any proposal, the new dues replace every amount and
    // receivedTyped_ resets.
    if (!keepTyped || proposedFor_.isEmpty()) {
        receivedTyped_ = false; // a receipt starts with nothing typed
    } else {
        // A box that holds a text it refuses keeps it, for Save to refuse, and the amounts
        // around it stay.
        if (!CheckAmounts().Passed())
            return;
        // What differs from the proposal on screen was typed, and stays.
        const auto typed = [this](const QLineEdit* box, Money proposed) -> std::optional<Money> {
            // CheckAmounts has just passed, so every box holds an amount.
            const Money shown = *AmountHeld(box);
            return shown != proposed ? std::optional<Money>(shown) : std::nullopt;
        };
        // A box that still shows the old proposal takes the new one. For example, with 120.00
        // proposed and 150.00 in the box, 150.00 stays; with 120.00 in the box, the new interest
        // due replaces it.
        interest = typed(TxtInterest, proposal_.InterestDue).value_or(interest);
        penalty = typed(Txtpenal, proposal_.PenaltyDue).value_or(penalty);
        // The received amount counts as typed only when the total was the last box edited and it
        // differs from the previous proposed total. Otherwise a differing principal is kept.
        if (receivedTyped_)
            received = typed(TxtTotal, proposal_.ProposedTotal());
        if (!received)
            principal = typed(TxtPrincipal, proposal_.Principal()).value_or(principal);
    }
    // The amount received typed is split as leaving its box splits it.
    if (received)
        principal = *received - interest - penalty;
    TxtPrincipal->setText(principal.ToText("0.00"));
    TxtInterest->setText(interest.ToText("0.00"));
    Txtpenal->setText(penalty.ToText("0.00"));
    // The total is the typed received amount when there is one, and the sum of the three parts
    // otherwise.
    TxtTotal->setText(received.value_or(principal + interest + penalty).ToText("0.00"));
    // The dues become the proposal only after the boxes are set, so the next comparison is against
    // what was just shown.
    proposal_ = dues;
}

void LoanReceiptWindow::ShowSchedule()
{
    ListView1->clear();
    ListView1->setColumnCount(int(kScheduleLineColumns.size()));
    ListView1->setHeaderLabels(kScheduleLineColumns);
    // Widths are in twips. A width of 0 hides its column, here the third and fourth.
    const int widths[] = {400, 1300, 0, 0, 1300};
    for (int c = 0; c < 5; ++c) {
        ListView1->setColumnWidth(c, TwipsToPixels(widths[c]));
        ListView1->setColumnHidden(c, widths[c] == 0);
    }
    // Each line becomes one item, coloured by its state.
    for (const ScheduleLine& line : schedule_)
        Colour(new QTreeWidgetItem(ListView1, line.Cells), line.State);
}

QStringList LoanReceiptWindow::ShownDates() const
{
    return {txtdate->Date(), TxtUpto->Date()};
}

void LoanReceiptWindow::ProposeForShownDates()
{
    // No re-proposal happens while editing, before any proposal, or when the dates match those
    // proposed for. Otherwise typed amounts are kept.
    if (mode_ == Mode::Editing || proposedFor_.isEmpty() || proposedFor_ == ShownDates())
        return;
    Run([this] { ShowDues(true); });
}

void LoanReceiptWindow::DateLeft()
{
    NormalizeDateBox(*txtdate);
    // An interest-up-to date typed after the receipt date stays when the receipt date did.
    if (txtdate->Date() != receiptDateBefore_)
        TxtUpto->SetDate(txtdate->Date());
    // The baseline moves to the new date, so leaving the box again without a change copies
    // nothing.
    receiptDateBefore_ = txtdate->Date();
    ProposeForShownDates();
}

void LoanReceiptWindow::UptoLeft()
{
    NormalizeDateBox(*TxtUpto);
    ProposeForShownDates();
}

void LoanReceiptWindow::ReceiptNoLeft()
{
    RefuseOnLeaving(TxtRno, kReceiptNumberBox);
}

FigureBox LoanReceiptWindow::FigureHeld(const QLineEdit* box) const
{
    // Any box other than the three named is read as the principal.
    FigureBox figure = box == TxtTotal      ? kReceivedBox
                       : box == TxtInterest ? kInterestReceivedBox
                       : box == Txtpenal    ? kPenaltyReceivedBox
                                            : kPrincipalReceivedBox;
    // setText clears isModified. A program-filled amount is therefore read with Signed set, and
    // one the user edited with it cleared.
    figure.Signed = !box->isModified();
    return figure;
}

std::optional<Money> LoanReceiptWindow::AmountHeld(const QLineEdit* box) const
{
    return AmountIn(box->text(), FigureHeld(box));
}

InputCheck LoanReceiptWindow::CheckAmounts() const
{
    const auto check = [this](const QLineEdit* box) {
        return CheckFigure(box->text(), FigureHeld(box));
    };
    // The first failing check wins, in the order total, interest, penalty, principal.
    return FirstFailed({check(TxtTotal), check(TxtInterest), check(Txtpenal), check(TxtPrincipal)});
}

void LoanReceiptWindow::AmountLeft(QLineEdit* box)
{
    // A refused text stays in the box. An accepted one is rewritten with two decimals.
    if (RefuseOnLeaving(box, FigureHeld(box)))
        return;
    box->setText(AmountHeld(box)->ToText("0.00"));
    // The other amount follows, unless a box it is worked out from holds a text it refuses.
    const std::optional<Money> from = AmountHeld(box == TxtTotal ? TxtTotal : TxtPrincipal);
    const std::optional<Money> interest = AmountHeld(TxtInterest);
    const std::optional<Money> penalty = AmountHeld(Txtpenal);
    if (!from || !interest || !penalty)
        return;
    if (box == TxtTotal)
        TxtPrincipal->setText((*from - *interest - *penalty).ToText("0.00"));
    else
        TxtTotal->setText((*from + *interest + *penalty).ToText("0.00"));
}

// ---- Cash or bank ----

void LoanReceiptWindow::LoadBankCash()
{
    // The accounts are read again on every call, and the combo's items follow cashBank_ in order.
    cashBank_ = LoadCashBank(session_.MainConnection());
    TxtCashBank->clear();
    for (const CashBankAccount& a : cashBank_)
        TxtCashBank->addItem(a.Name);
    // The account that will be debited stays shown.
    ShowCashBankOf(LblCashBank->text().toInt());
}

void LoanReceiptWindow::ShowCashBankOf(int code)
{
    // Clearing the selection first means an unknown code shows nothing chosen. With duplicate
    // codes the last match wins.
    TxtCashBank->setCurrentIndex(-1);
    for (int i = 0; i < int(cashBank_.size()); ++i)
        if (cashBank_[size_t(i)].Code == code)
            TxtCashBank->setCurrentIndex(i);
}

void LoanReceiptWindow::CashBankChosen(int index)
{
    // An index outside the list, such as -1, changes nothing.
    if (index < 0 || index >= int(cashBank_.size()))
        return;
    TxtCashBank->setCurrentIndex(index);
    const int code = cashBank_[size_t(index)].Code;
    LblCashBank->setText(QString::number(code));
    Run([&] {
        // The balance is read as at the receipt date.
        LblBalance->setText(GetBalanceText(session_.MainConnection(), code, txtdate->Date()));
    });
}

// ---- Add, Save, Edit, Delete ----

void LoanReceiptWindow::AddClicked()
{
    // Add while Adding acts as Cancel. The boxes keep their contents, Save is disabled and the
    // Edit Record tick is usable again.
    if (mode_ == Mode::Adding) {
        ApplyMode(Mode::Idle);
        CmdSave->setEnabled(false);
        Check1->setEnabled(true);
        return;
    }
    ApplyMode(Mode::Adding);
    // Dates the user typed are kept and normalized. Untouched dates both become today's date.
    if (datesTyped_) {
        NormalizeDateBox(*txtdate); // Add's key may come before the box is left
        NormalizeDateBox(*TxtUpto);
    } else {
        txtdate->SetDate(TodayBs());
        TxtUpto->SetDate(txtdate->Date());
        receiptDateBefore_ = txtdate->Date();
    }
    // The amounts on screen become the proposal for the dates in the boxes, unless they are.
    if (Code() != 0 && !TxtName->text().isEmpty() && proposedFor_ != ShownDates())
        Run([this] { ShowDues(true); });
    // As entering the remarks box gives it, so that a receipt saved without passing that box
    // is not refused for an empty remark.
    TxtRemarks->setText(RemarksOrDefault(TxtRemarks->text()));
    Run([this] {
        // The number shown is the next id of Master.Voucher_No, formatted with the "0000" mask.
        LblVno->setText(
            FormatNumber(GetNextId(session_.MainConnection(), "Master", "Voucher_No"), "0000"));
    });
    txtdate->setFocus();
}

LoanReceiptVoucher LoanReceiptWindow::Shown() const
{
    LoanReceiptVoucher v;
    v.Mode = mode_ == Mode::Editing ? VoucherMode::Edit : VoucherMode::New;
    v.Code = Code();
    v.Date = txtdate->Date();
    v.InterestUpTo = TxtUpto->Date();
    v.ReceiptNo = TxtRno->text();
    // Save checks the amounts first (CheckAmounts).
    v.Principal = AmountHeld(TxtPrincipal).value_or(Money());
    v.Interest = AmountHeld(TxtInterest).value_or(Money());
    v.Penalty = AmountHeld(Txtpenal).value_or(Money());
    v.Total = AmountHeld(TxtTotal).value_or(Money());
    v.Remarks = TxtRemarks->text();
    v.CashBank = LblCashBank->text().toInt();
    // The loan due is read from the due box's text, and a text that does not read gives zero.
    v.LoanDue = Money::FromText(TxtLoanDue->text()).value_or(Money());
    v.Seen = seen_;
    v.VoucherNo = LblVno->text().toInt();
    // The rows come from the last receipt loaded, which an edit posts against.
    v.LoadedRows = loaded_.LoadedRows;
    return v;
}

void LoanReceiptWindow::SaveClicked()
{
    LoanReceiptVoucher v;
    // The amounts are checked first, then the voucher is read and its date-independent checks are
    // run. The date box is checked next, and the checks that use the date and the session run
    // last, inside Run.
    if (ShowFailedCheck(this, CheckAmounts()) || !Run([&] { v = Shown(); }) ||
        ShowFailedCheck(this, CheckReceiptBeforeDate(v)))
        return;
    if (!CheckDateBox(*txtdate)) {
        txtdate->setFocus();
        return;
    }
    if (!Run([&] { return !ShowFailedCheck(this, CheckReceiptAfterDate(session_, v)); }))
        return;
    std::optional<SavedVoucher> posted;
    bool loanChanged = false;
    const bool saved = Run([&] {
        // LoanFiguresChanged is rethrown so that Run still reports the failure. The flag only
        // records which failure it was.
        try {
            posted = PostReceipt(session_, v);
        } catch (const LoanFiguresChanged&) {
            loanChanged = true;
            throw;
        }
    });
    if (loanChanged)
        Run([this] { ShowDues(); }); // the dues, and a new receipt's proposal, as they stand
    if (!saved)
        return; // the boxes stay, so that the user can save again
    if (!posted->WorkingDateFailure.isEmpty())
        ShowMessage(posted->WorkingDateFailure, PromptIcon::Critical);
    lastSaved_ = posted->VoucherNo;
    // The slip is printed before ResetAfterSave, since PrintSlip reads the voucher from the boxes.
    // It is printed with the current fiscal year.
    if (AskYesNo(kPrintReceiptQuestion))
        PrintSlip(lastSaved_, false);
    ResetAfterSave();
}

void LoanReceiptWindow::ResetAfterSave()
{
    // Idle is set by hand here rather than through ApplyMode. The dates, the dues panel and the
    // cash or bank choice stay as they are.
    for (QLineEdit* box : {TxtPrincipal, TxtInterest, Txtpenal, TxtTotal})
        box->setText("0.00");
    TxtName->clear();
    TxtRemarks->clear();
    proposedFor_.clear();
    receivedTyped_ = false;
    datesTyped_ = false;
    // Filling with empty text refills the list for a blank name.
    Run([this] { lookup_->Fill(QString()); });
    LstName->hide();
    mode_ = Mode::Idle;
    CmdSave->setText("&Save");
    CmdSave->setEnabled(false);
    CmdAdd->setText("&Add");
    CmdAdd->setEnabled(true);
    CmdEdit->setText("&Edit");
    CmdEdit->setEnabled(false);
    MarkCancels();
    CmdDelete->setEnabled(false);
    CmdReprint->setEnabled(false);
    Check1->setEnabled(true);
    Check1->setChecked(false);
    TxtVno->setEnabled(false);
}

void LoanReceiptWindow::cmdedit_Click()
{
    // Edit while Editing acts as Cancel and returns to Idle.
    if (mode_ == Mode::Editing) {
        ApplyMode(Mode::Idle);
        return;
    }
    ApplyMode(Mode::Editing);
    // NameLeft shows the dues in Edit mode, which leaves the receipt's amounts, days and schedule
    // untouched.
    Run([this] { NameLeft(); });
    TxtRno->setFocus();
}

void LoanReceiptWindow::DeleteClicked()
{
    const int voucherNo = LblVno->text().toInt();
    // Nothing is deleted when the voucher number is 0 or the user answers No.
    if (voucherNo == 0 || !AskYesNo(kDeleteReceiptQuestion))
        return;
    if (!Run([&] { DeleteReceipt(session_, voucherNo, loaded_.LoadedRows); }))
        return;
    // The number still chosen in the list is loaded again, refreshing loaded_ and the boxes after
    // the delete.
    LoadRecord(TxtVno->currentText().toInt());
    CmdReprint->setEnabled(false);
}

void LoanReceiptWindow::ReprintClicked()
{
    // A reprint uses the number chosen in the list and the loaded receipt's fiscal year.
    PrintSlip(TxtVno->currentText().toInt(), true);
}

void LoanReceiptWindow::PrintSlip(int voucherNo, bool editRecord)
{
    Run([&] {
        const LoanReceiptVoucher v = Shown();
        const ReceiptSlipInput input{.Code = v.Code,
                                     .Date = v.Date,
                                     .InterestUpTo = v.InterestUpTo,
                                     .LoanDate = TxtLoanDate->Date(),
                                     .Principal = v.Principal,
                                     .Interest = v.Interest,
                                     .Penalty = v.Penalty,
                                     .LoanDue = v.LoanDue,
                                     .EditRecord = editRecord,
                                     .VoucherNo = voucherNo,
                                     .Fyear = editRecord ? loaded_.Fyear : session_.CurrentFyear};
        // slip_ keeps the preview, parented to the host's widget when there is a frame.
        slip_ = PreviewSlip(session_, input, frame_ ? frame_->HostWidget() : this);
    });
}

// ---- Saved receipts ----

void LoanReceiptWindow::Check1Toggled(bool ticked)
{
    // Ticking reloads the saved voucher numbers with none selected. Unticking only disables the
    // list.
    if (ticked)
        Run([this] {
            TxtVno->clear();
            for (int n : LoadVoucherNo(session_))
                TxtVno->addItem(QString::number(n));
            TxtVno->setCurrentIndex(-1);
        });
    TxtVno->setEnabled(ticked);
}

void LoanReceiptWindow::TxtVnoChosen()
{
    // n is 0 when nothing is chosen or the text is not a number.
    const int n = TxtVno->currentText().toInt();
    if (n == 0) {
        CmdEdit->setEnabled(false);
        CmdReprint->setEnabled(false);
    } else {
        Run([this] { NameLeft(); });
        LoadRecord(n);
        CmdEdit->setEnabled(true);
        CmdReprint->setEnabled(true);
    }
    // Only a receipt loaded may be changed, and not by the read-only user.
    const bool mayChange = session_.CurrentUserName != kReadOnlyUser && n != 0;
    // Edit also needs the receipt to have been found.
    CmdEdit->setEnabled(mayChange && loaded_.Found);
    CmdDelete->setEnabled(mayChange);
}

void LoanReceiptWindow::LoadRecord(int voucherNo)
{
    Run([&] {
        // The scope operator calls the free LoadRecord, not this member.
        loaded_ = ::LoadRecord(session_, voucherNo);
        proposedFor_.clear(); // the amounts are the receipt's
        receivedTyped_ = false;
        datesTyped_ = false;
        // The name, date and code change only when the receipt is found. The amounts are written
        // either way, from whatever loaded_ holds.
        if (loaded_.Found) {
            TxtName->setText(loaded_.Name);
            lookup_->Fill(loaded_.Name);
            LoadBankCash();
            LstName->hide();
            txtdate->SetDate(loaded_.Date);
            receiptDateBefore_ = loaded_.Date;
            LblCode->setText(QString::number(loaded_.Code));
        }
        CmdEdit->setEnabled(loaded_.Found);
        TxtPrincipal->setText(loaded_.Principal.ToText("0.00"));
        TxtInterest->setText(loaded_.Interest.ToText("0.00"));
        Txtpenal->setText(loaded_.Penalty.ToText("0.00"));
        TxtTotal->setText(loaded_.Total().ToText("0.00"));
        // The cash or bank choice and its balance change only when the receipt names an account.
        if (loaded_.CashBank != 0) {
            LblCashBank->setText(QString::number(loaded_.CashBank));
            ShowCashBankOf(loaded_.CashBank);
            LblBalance->setText(
                GetBalanceText(session_.MainConnection(), loaded_.CashBank, txtdate->Date()));
        }
        LblVno->setText(QString::number(voucherNo));
        // A receipt with no interest-up-to date leaves the box as it was.
        if (!loaded_.InterestUpTo.isEmpty())
            TxtUpto->SetDate(loaded_.InterestUpTo);
        TxtRemarks->setText(loaded_.Remarks);
        TxtRno->setText(loaded_.ReceiptNo);
        LblDays->setText(InterestDaysText(loaded_.InterestDays));
    });
}

// ---- Other windows ----

void LoanReceiptWindow::ScheduleClicked()
{
    // The name is handed over through the session, for the window the LoanIssue command opens.
    session_.ScheduleAccountName = TxtName->text();
    if (frame_)
        RunCommand(Command::LoanIssue, *frame_);
}

void LoanReceiptWindow::InterestDetailsClicked()
{
    if (!frame_)
        return;
    CommandArgs args;
    // The interest details get this window's object name as caller, the account code as text and
    // the interest-up-to date.
    args.Caller = objectName();
    args.Account = LblCode->text();
    args.ToDate = TxtUpto->Date();
    RunCommand(LoanCommand::InterestDetails, *frame_, args);
}
