// The inventory voucher window: construction, modes, lines, keys, loading, printing, saving.
#include "inventory/windows/InventoryVoucherWindow.h"

#include "accounts/StockMoves.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "inventory/InventoryEntryLookups.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventoryLineEntry.h"
#include "inventory/InventoryPosting.h"
#include "inventory/InventorySaveCheck.h"
#include "layout/FormatMask.h"
#include "money/TypedFigure.h"
#include "text/EmptyFieldMark.h"
#include "text/TextScript.h"
#include "text/ZeroPadded.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/Numbering.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/VoucherBoxes.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/KeyTable.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PickerList.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ShowInputCheck.h"
#include "widgets/WindowHost.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <optional>

namespace {

const QString kCaption = QStringLiteral("Inventory Voucher");
// The bill-date box takes this value whenever the voucher is not a purchase: on a type change and
// when no voucher loads.
const QString kNoBillDate = QString::fromUtf8("0000\u00F700\u00F700");

// A box that shows a value the user types over: "0" and "0.00" are emptied on entering (the
// box selects its text as well).
void EmptyZeroOf(QLineEdit* box)
{
    // Only the exact texts "0" and "0.00" are cleared, so "0.0" or " 0" stays as typed.
    if (box->text() == QLatin1String("0") || box->text() == QLatin1String("0.00"))
        box->clear();
}

} // namespace

InventoryVoucherWindow::InventoryVoucherWindow(Session& session, WindowHost* frame)
    : VoucherWindow(session, frame, kInventoryCaller),
      grid_({{"SN", 0},
             {"CODE", 0},
             {"PARTICULARS", 4200, GridColumn::Align::Left, TextScript::Legacy},
             {"Remarks", 2515, GridColumn::Align::Left, TextScript::Legacy},
             {"BillNo", 866},
             {"Unit", 834, GridColumn::Align::Left, TextScript::Legacy},
             {"Qty", 834, GridColumn::Align::Right},
             {"Rate", 960, GridColumn::Align::Right},
             {"DEBIT", 1560, GridColumn::Align::Right},
             {"CREDIT", 1560, GridColumn::Align::Right}},
            12),
      accounts_(session.MainConnection())
{
    // The controls are built before the handlers are connected, because connecting needs the
    // widgets to exist.
    SetFixedWindow(this, "Journal1", kCaption);
    BuildControls();
    ConnectHandlers();
}

void InventoryVoucherWindow::LoadWindow()
{
    Run([this] {
        GiveWay();
        WaitCursor wait;
        LblVoucherNo->setText(ZeroPadded(GetNextVoucherNo(session_), 4));
        ShowWorkingDate(txtdate);
        TxtBillDate->SetDate(session_.WorkingDate);
        SetBoxEnabled({TxtRate, TxtQty, txtDebit, txtCredit}, false);
        SetPickerList(TxtVType, Inventory::LoadVType(session_.MainConnection()));
        SetPickerList(TxtOption, kInventorySearchCaptions);
        mnuadvsearch->setEnabled(false);
        TxtCheckno->setText(EmptyFieldMark);
        TxtRemarks1->setText(EmptyFieldMark);
        for (QLineEdit* b : {TxtPONo, TxtBillNo, TxtDarta})
            b->setText("0");
        // Inside the same run as the rest of the set-up, the window enters opening mode when the
        // session asked for a final-trans opening.
        if (session_.VoucherOpenMode == kFinalTransMode)
            EnterOpeningMode();
        // A user who is not a super user is moved to edit mode, and ApplyMode then keeps Save
        // disabled, because it enables Save in edit mode only for a super user.
        if (!session_.IsSuperUser) {
            // Such a user only looks at vouchers.
            Option1->setEnabled(false);
            Option2->setChecked(true);
            EditModeChosen();
        }
    });
    // The open mode is cleared only after the set-up has read it, and LoadVoucherNo tests it too,
    // so from here on a reload fills the voucher combo.
    session_.VoucherOpenMode.clear();
    OpenAskedVoucher();
}

// ---- The line table, totals and status ----

void InventoryVoucherWindow::EmptyLines()
{
    lines_.Reset();
    ShowLines();
}

void InventoryVoucherWindow::ShowLines()
{
    // The type box is locked or freed after every redraw, so it always follows whether the table
    // holds any line.
    grid_.Draw(lines_.All(), InventoryLineCells);
    SetTypeLocked();
    ShowTotals(lines_.Totals(), LblTDr, LblTcr, txtinwords);
}

void InventoryVoucherWindow::PrintStatus()
{
    ShowEntryStatus(LblCon, lines_.Taking(), mode_);
}

void InventoryVoucherWindow::SetTypeLocked()
{
    // The type cannot change once lines exist.
    txtvtype1->setEnabled(lines_.Empty());
}

// ---- Modes and the voucher type ----

void InventoryVoucherWindow::NewModeChosen()
{
    StartNew();
    txtdate->setFocus();
}

void InventoryVoucherWindow::EditModeChosen()
{
    StartEdit();
    if (cmbVoucher->isEnabled())
        cmbVoucher->setFocus();
}

void InventoryVoucherWindow::ApplyMode()
{
    // In new mode Save is always enabled; in edit mode it needs a super user and a window not
    // opened read-only.
    const bool edit = mode_ == VoucherMode::Edit;
    picker_->Empty();
    for (QWidget* box : std::initializer_list<QWidget*>{TxtVType, VDate})
        box->setEnabled(edit);
    mnuadvsearch->setEnabled(edit);
    SetBoxEnabled(cmbVoucher, edit);
    CmdSave->setEnabled(!edit || (session_.IsSuperUser && !openedReadOnly_));
    LblCon->setText(edit ? "Editing Voucher...!" : "New Voucher...!");
    EmptyLines();
    SetLinesAdded(false);
    TxtRate->setText("0.00");
    TxtQty->setText("0");
    // Edit mode blanks the cheque and remarks boxes for the coming load to fill, while new mode
    // shows the empty-field mark in them.
    for (QLineEdit* b : {TxtCheckno, TxtRemarks1})
        b->setText(edit ? QString() : EmptyFieldMark);
    // Edit mode returns here with the number label empty until a voucher loads; only new mode
    // shows the next number, hides the search frame, empties the combo and resets the date.
    if (edit) {
        LblVoucherNo->clear();
        return;
    }
    LblVoucherNo->setText(ZeroPadded(GetNextVoucherNo(session_), 4));
    Frame2->hide();
    cmbVoucher->clear();
    txtdate->SetDate(session_.WorkingDate);
}

void InventoryVoucherWindow::txtvtype1_Click()
{
    picker_->Hide();
    const QString type = txtvtype1->currentText();
    // The class letter and the next serial for that letter are drawn only for a new voucher, so an
    // edited voucher keeps the serial it was loaded with.
    if (mode_ == VoucherMode::New && !type.isEmpty()) {
        const QChar letter = InventoryClassLetter(type);
        LblVno->setText(FormatSerial(GetNextVno(session_, letter)));
        LblStatus->setText(letter);
    }
    const bool purchase = type == kPurchaseType;
    for (QLineEdit* b : {TxtPONo, TxtBillNo, static_cast<QLineEdit*>(TxtBillDate)})
        b->setEnabled(purchase);
    // A type that is not a purchase resets the order number and bill number to "0" and the bill
    // date to kNoBillDate, and VoucherOnScreen then reads these values into the voucher.
    if (!purchase) {
        TxtPONo->setText("0");
        TxtBillNo->setText("0");
        TxtBillDate->SetDate(kNoBillDate);
    }
}

// ---- Keys and focus ----

void InventoryVoucherWindow::FillKeys()
{
    using K = KeyTable;
    keys_->OnWindow(K::Plain(Qt::Key_F2), [this] { mnujournal->trigger(); });
    // Ctrl+A and Ctrl+N both open the accounts editor.
    for (const int key : {Qt::Key_A, Qt::Key_N})
        keys_->OnWindow(K::Ctrl(key), [this] { OpenAccountsEditor(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_E), [this] { ShowCalculator(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_D), [this] {
        CancelLoadedVoucher({.NoVoucher = "Select Voucher No from the list.",
                             .NoAuthority = "No authority to delete voucher.",
                             .Modal = false,
                             .Selected = cmbVoucher->currentText()});
    });

    FillRowKeys(*keys_, VoucherUnitLeft, [this] { UnitRate(); });
    // Enter waits for a quantity; a quantity typed empties the amounts, and Enter passing the
    // quantity of a line taken back as it stored it leaves them.
    keys_->OnAnyKey(TxtQty, [this](QKeyEvent* key) {
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // A quantity that reads as 0 leaves the amounts alone and keeps the focus here. For
        // example, with "5" in the box, typing "7" resets both amounts to 0.00, while an arrow key
        // (no text) leaves them.
        if (NumberIn(TxtQty->text(), kQtyBox) == 0.0)
            return enter;
        if ((enter && !StoredFigureIn(TxtQty)) || (!enter && !key->text().isEmpty())) {
            txtDebit->setText("0.00");
            txtCredit->setText("0.00");
        }
        if (enter)
            EnterAsTab::FocusNextField(TxtQty);
        return enter;
    });
    keys_->OnCharacter(TxtRate, [this](QChar typed) {
        // A true result drops the key, as the digits-only number box below shows: a second "=" is
        // dropped while the rate already starts with one and nothing is selected.
        if (typed == '=')
            return TxtRate->text().startsWith('=') && !TxtRate->hasSelectedText();
        return FigureKeyDropped(typed);
    });
    keys_->On(txtDebit, K::Enter(), [this] { DebitEnter(); });
    keys_->OnCharacter(txtDebit, [this](QChar typed) {
        // On a discount line every key passes except "=" typed into a box that already holds
        // unselected text, so "=" can only start the amount.
        if (IsDiscountLine())
            return typed == '=' && !txtDebit->text().isEmpty() && !txtDebit->hasSelectedText();
        return FigureKeyDropped(typed);
    });
    keys_->On(txtCredit, K::Enter(), [this] { CreditEnter(); });
    keys_->On(cmbVoucher, K::Enter(), [this] { cmbVoucher_Click(); });
    // The number box takes digits only.
    keys_->OnCharacter(cmbVoucher->lineEdit(), [](QChar typed) { return !typed.isDigit(); });
    // Enter in the type filter reloads the voucher numbers for that type and the filter date.
    keys_->OnEnterMovingOn(TxtVType, [this] { Run([this] { LoadVoucherNo(); }); });
    keys_->OnEnterMovingOn(txtvtype1, [this] { Run([this] { txtvtype1_Click(); }); });
    keys_->On(DataGrid1, K::Enter(), [this] { TakeLineBack(); });
    keys_->On(DataGrid1, K::Any(Qt::Key_Delete), [this] { DeleteLine(); });
}

void InventoryVoucherWindow::ControlEntered(QWidget* control)
{
    // The date boxes are in this list too, but EmptyZeroOf clears only a text of "0" or "0.00".
    for (QLineEdit* b : std::initializer_list<QLineEdit*>{
             txtParticulars, TxtLhead, txtUnit, TxtQty, TxtRate, txtDebit, txtCredit, txtBill,
             TxtSearch, TxtCustomer, TxtBillNo, TxtCheckno, TxtPONo, TxtRemarks1, txtdate,
             TxtBillDate, VDate})
        if (control == b)
            EmptyZeroOf(b);
    if (control == txtParticulars) {
        CmdSave->setDefault(false);
        // The serial box proposes the next line number, for example "005" after four lines, but
        // only when no line is being taken back, so a taken line keeps its own serial.
        if (!lines_.Taking())
            TxtSn->setText(ZeroPadded(lines_.Count() + 1, 3));
    } else if (control == txtvtype1) {
        SetTypeLocked();
    } else if (control == TxtLhead) {
        if (TxtLhead->text() == EmptyFieldMark)
            TxtLhead->clear();
    } else if (control == txtUnit) {
        // The item's units are read only for a stock item; the unit list is shown in either case.
        if (stockItem_)
            Run([this] { LoadUnit(CurrentCode()); });
        ShowUnits();
    } else if (control == txtDebit || control == txtCredit) {
        Run([this, control] { ProposeBalancingAmount(static_cast<QLineEdit*>(control)); });
    } else if (control == cmbVoucher || control == TxtRemarks1) {
        CmdSave->setDefault(false);
    }
}

void InventoryVoucherWindow::ControlLeft(QWidget* control)
{
    // A box left blank shows its mark.
    if (control == TxtBillNo && TxtBillNo->text().trimmed().isEmpty())
        TxtBillNo->setText("0");
    for (QLineEdit* box : {TxtLhead, TxtRemarks1, TxtCheckno})
        if (control == box)
            MarkIfBlank(box);
    if (control == txtvtype1) {
        Run([this] { txtvtype1_Click(); });
    } else if (control == TxtPONo) {
        Run([this] { PurchaseOrderLeft(); });
    } else if (control == TxtBillDate) {
        NormalizeDateBox(*TxtBillDate);
    } else if (control == TxtDarta) {
        // When the number is accepted, it is rewritten as the number it reads as, for example
        // "007" becomes "7".
        if (!RefuseOnLeaving(TxtDarta, kDartaNoBox))
            TxtDarta->setText(QString::number(*WholeNumberIn(TxtDarta->text(), kDartaNoBox)));
    } else if (control == TxtCustomer) {
        LstCustomer->hide();
        Run([this] {
            // The label takes the code of the typed name, and VoucherOnScreen later reads it back
            // as the reference code.
            LblCustomer->setText(QString::number(
                GetCodeByName(session_.MainConnection(), "Acc", "Accode", TxtCustomer->text())));
        });
    } else if (control == txtBill) {
        Run([this] { BillRefused(); });
    } else if (control == txtUnit) {
        LeaveUnit(VoucherUnitLeft);
    } else if (control == TxtQty) {
        Run([this] { QtyLeft(); });
    } else if (control == TxtRate) {
        Run([this] { RateLeft(); });
    } else if (control == txtDebit) {
        Run([this] { DebitLeft(); });
    } else if (control == txtCredit) {
        RefuseOnLeaving(txtCredit, kCreditBox);
    } else if (control == VDate) {
        // The voucher date filter is only handled while it is enabled, which is in edit mode;
        // leaving it reloads the voucher numbers for the new date.
        if (VDate->isEnabled()) {
            NormalizeDateBox(*VDate);
            Run([this] { LoadVoucherNo(); });
        }
    }
}

void InventoryVoucherWindow::EscapePressed()
{
    // With an account name typed, Escape only clears it; if the focus was in that box, the line
    // being taken back is given back and entry starts a new line.
    if (!txtParticulars->text().isEmpty()) {
        const bool inAccountBox = QApplication::focusWidget() == txtParticulars;
        txtParticulars->clear();
        if (inAccountBox) {
            lines_.GiveBack();
            StartAsNew();
        }
        return;
    }
    // With no account name, the taken line is given back first; then Escape leaves the search
    // frame if it is open, or closes the window.
    lines_.GiveBack();
    if (!EscapeFromSearch())
        CloseWindow();
}

// ---- Header boxes ----

void InventoryVoucherWindow::PurchaseOrderLeft()
{
    if (RefuseOnLeaving(TxtPONo, kPurchaseOrderNoBox))
        return;
    TxtPONo->setText(QString::number(*WholeNumberIn(TxtPONo->text(), kPurchaseOrderNoBox)));
    // The order is checked against the current fiscal year, passing the loaded voucher's number in
    // edit mode and 0 for a new voucher; a refused order resets the box to "0".
    const InputCheck check =
        CheckPurchaseOrder(session_.MainConnection(), session_.CurrentFyear, TxtPONo->text(),
                           mode_ == VoucherMode::Edit ? loaded_.VoucherNo : 0);
    if (!check.Passed()) {
        ShowMessage(check.Message, check.Icon);
        TxtPONo->setText("0");
    }
}

// ---- Loading ----

void InventoryVoucherWindow::LoadVoucherNo()
{
    WaitCursor wait;
    // An empty type filter asks for every type (kAllTypes).
    const QString type = TxtVType->currentText().isEmpty() ? kAllTypes : TxtVType->currentText();
    const QList<int> numbers =
        Inventory::LoadVoucherNo(session_.MainConnection(), session_, type, VDate->Date());
    // During a final-trans opening the numbers are still read but the combo is left as it is.
    if (session_.VoucherOpenMode == kFinalTransMode)
        return;
    SetPickerNumbers(cmbVoucher, numbers);
}

void InventoryVoucherWindow::ShowPickedVoucher(int voucherNo)
{
    grid_.SetUp(); // the columns as made, before the load draws its lines
    LoadVoucher(voucherNo);
    LstCustomer->hide();
    // Save stays as the load left it: a window opened read-only saves no voucher.
    for (QPushButton* button : {CmdPrint, CmdBill})
        button->setEnabled(true);
}

void InventoryVoucherWindow::EmptyPickedVoucher()
{
    CmdPrint->setEnabled(false);
    // The window shows an empty voucher with the next free number; a save makes it a new one.
    ForgetLoaded();
    EmptyLines();
    LblVoucherNo->setText(ZeroPadded(GetNextVoucherNo(session_), 4));
    ClearAll(TxtCheckno, TxtRemarks1, txtinwords);
    txtvtype1->setCurrentIndex(-1);
    txtdate->SetDate(session_.WorkingDate);
}

bool InventoryVoucherWindow::LoadVoucher(int voucherNo)
{
    // The line table and the loaded type are emptied before the read, so a voucher that is not
    // found leaves neither behind.
    lines_.Reset();
    loadedVoucherType_.clear();
    const std::optional<LoadedInventoryVoucher> loaded =
        Inventory::LoadVoucher(session_.MainConnection(), session_, voucherNo);
    loadedVoucherType_ = Inventory::LoadedVoucherType(loaded);
    // When nothing is found, the window shows an empty new voucher with the purchase boxes reset,
    // and the false result lets OpenPostedVoucher report it.
    if (!loaded) {
        EmptyPickedVoucher();
        CmdBill->setEnabled(false);
        TxtCustomer->clear();
        TxtPONo->setText("0");
        TxtBillNo->setText("0");
        TxtBillDate->SetDate(kNoBillDate);
        return false;
    }
    const InventoryVoucher& v = loaded->Voucher;
    TxtRemarks1->setText(v.Remarks.isEmpty() ? EmptyFieldMark : v.Remarks);
    LblCon->setText("Editing Voucher...!");
    txtdate->SetDate(v.Date);
    LblVno->setText(v.Vno);
    LblStatus->setText(loaded->VC);
    LblVoucherNo->setText(ZeroPadded(v.VoucherNo, 4));
    TxtCheckno->setText(v.ChequeNo);
    txtvtype1->setCurrentText(v.Vtype);
    LblCustomer->setText(QString::number(v.ReferenceCode));
    TxtCustomer->setText(v.ReferenceName);
    TxtDarta->setText(v.Darta);
    TxtPONo->setText(v.PONo);
    TxtBillNo->setText(v.BillNo);
    TxtBillDate->SetDate(v.BillDate);
    const bool purchase = v.Vtype == kPurchaseType;
    // The purchase boxes are enabled by the loaded type, as a type change does, but their loaded
    // values are kept.
    for (QLineEdit* b : {TxtPONo, TxtBillNo, static_cast<QLineEdit*>(TxtBillDate)})
        b->setEnabled(purchase);
    lines_.Reset(v.Lines);
    ShowLines();
    CmdSave->setDefault(false);
    SetLinesAdded(false);
    HoldLoaded({v.VoucherNo, v.Vno, v.LoadedRows}, [this] { return VoucherOnScreen(); });
    // Save needs a super user and a voucher that was not loaded read-only.
    CmdSave->setEnabled(session_.IsSuperUser && !loaded_.ReadOnly);
    // Choosing the voucher in the number combo enables the goods receipt again.
    CmdBill->setEnabled(false);
    return true;
}

void InventoryVoucherWindow::OpenPostedVoucher(const VoucherOpenRequest& request)
{
    EnterOpeningMode(request.ReadOnly);
    cmbVoucher->setEditText(QString::number(request.VoucherNo));
    // A voucher opened this way gets both print buttons, unlike a load from the combo, which
    // leaves the goods receipt disabled until the voucher is chosen there.
    if (LoadVoucher(request.VoucherNo)) {
        CmdPrint->setEnabled(true);
        CmdBill->setEnabled(true);
    } else {
        ShowMessage(kOnlyCurrentYearMessage);
    }
}

// ---- Printing ----

InventoryWindowTexts InventoryVoucherWindow::ShownTexts() const
{
    InventoryWindowTexts texts;
    // The voucher print refuses an empty choice, so the text is trimmed here to let a combo
    // holding only blanks count as empty.
    texts.VoucherChoice = cmbVoucher->currentText().trimmed();
    texts.Narration = TxtRemarks1->text();
    texts.ChequeNo = TxtCheckno->text();
    texts.CreditTotal = lines_.Totals().Credit;
    texts.Date = txtdate->displayText();
    texts.ClassLetter = LblStatus->text();
    texts.ClassSerial = LblVno->text();
    texts.VoucherNo = LblVoucherNo->text();
    texts.Party = TxtCustomer->text();
    texts.LoadedType = loadedVoucherType_;
    return texts;
}

void InventoryVoucherWindow::Print(InventoryPrintKind kind)
{
    Run([this, kind] {
        const InventoryPrintShown shown = ShowInventoryPrint(
            session_, kind, ShownTexts(), frame_ ? frame_->HostWidget() : nullptr);
        if (!shown.VoucherDate.isNull()) // a goods receipt's
            VDate->SetDate(shown.VoucherDate);
    });
}

// ---- Saving ----

InventoryVoucher InventoryVoucherWindow::VoucherOnScreen() const
{
    InventoryVoucher v;
    v.Mode = mode_;
    // The number, class serial and rows come from the held load rather than from the boxes, so a
    // new voucher carries whatever the window holds as loaded.
    v.VoucherNo = loaded_.VoucherNo;
    v.Vno = loaded_.Vno;
    v.LoadedRows = loaded_.Rows;
    v.Vtype = txtvtype1->currentText();
    v.Date = txtdate->Date();
    v.Remarks = TxtRemarks1->text();
    v.ChequeNo = TxtCheckno->text();
    v.ReferenceName = TxtCustomer->text();
    // A label that is not a number gives a reference code of 0.
    v.ReferenceCode = LblCustomer->text().toInt();
    v.PONo = TxtPONo->text();
    v.BillNo = TxtBillNo->text();
    v.BillDate = TxtBillDate->Date();
    v.Darta = TxtDarta->text();
    v.Lines = lines_.All();
    return v;
}

void InventoryVoucherWindow::SaveVoucher()
{
    // The customer box is left first, so a name still being typed has its code looked up into the
    // label before the voucher is read.
    LeaveFocusedBox({TxtCustomer});
    NormalizeDateBox(*txtdate);
    // A failed check shows its message and returns before anything is posted.
    if (ShowFailedCheck(this,
                        CheckInventorySave(SaveInputOf(VoucherOnScreen(), session_.CurrentFyearFrom,
                                                       session_.CurrentFyearTo))))
        return;
    std::optional<SavedVoucher> posted;
    // The voucher is read from the screen again for posting; if posting fails, nothing below runs.
    if (!RunPosting([&] { posted = PostInventoryVoucher(session_, VoucherOnScreen()); },
                    "\n\nContinue ..."))
        return; // the lines stay on screen
    // A save with the search frame open keeps the voucher loaded, as its save wrote it.
    Saved(posted->Replaced ? posted->Rows : loaded_.Rows);
    if (!posted->WorkingDateFailure.isEmpty())
        ShowMessage(posted->WorkingDateFailure, PromptIcon::Critical);
    if (const QString priced = PricedAgainText(posted->PricedAgain); !priced.isEmpty())
        ShowMessage(priced);
    Run([&] { ResetAfterSave(posted->VoucherNo); });
}

void InventoryVoucherWindow::ResetAfterSave(int voucherNo)
{
    // The working date takes the saved voucher's date, and a new voucher's date box then starts
    // from it.
    session_.WorkingDate = txtdate->Date();
    LblVInfo->setText(" Voucher No: " + ZeroPadded(voucherNo, 4));
    // With the search frame open, the window takes the searched value again; otherwise it goes
    // back to new mode.
    if (Frame2->isVisible()) {
        TakeSearchValue();
    } else {
        Option1->setChecked(true);
        NewModeChosen();
    }
    EmptyLines();
    SetLinesAdded(false);
    txtvtype1->setCurrentIndex(-1);
    txtvtype1->setFocus();
}

// ---- Window keys and buttons ----

void InventoryVoucherWindow::CloseOrCancel()
{
    // The first press with lines or added work empties them and clears the added flag, so a second
    // press closes the window.
    if (!LinesAdded() && lines_.Empty()) {
        CloseWindow();
        return;
    }
    EmptyLines();
    if (mode_ == VoucherMode::Edit) {
        // The changes are given up: what the window shows now is nothing to lose.
        HoldLoaded(loaded_, [this] { return VoucherOnScreen(); });
    } else {
        StartAsNew();
        ClearAll(TxtCheckno, TxtRemarks1);
    }
    SetLinesAdded(false);
}

void InventoryVoucherWindow::AccountsEdited()
{
    if (frame_)
        frame_->SetPanelEnabled(true);
    // The accounts held by the window are cleared after an edit, so later lookups do not use what
    // was read before it.
    accounts_.Clear();
}

void InventoryVoucherWindow::CmdStatement_Click()
{
    if (!session_.IsSuperUser) {
        ShowMessage("No Authority Asigned.", PromptIcon::Critical);
        return;
    }
    // The caller is recorded before the statements command runs.
    session_.StatementCaller = "Inventory";
    if (frame_)
        RunCommand(Command::AccountStatements, *frame_);
}

void InventoryVoucherWindow::Closing()
{
    // Both session fields are cleared on closing, so the next window opened does not read this
    // window's caller or open mode.
    session_.DialogCaller.clear();
    session_.VoucherOpenMode.clear();
}
