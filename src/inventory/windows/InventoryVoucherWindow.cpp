// The inventory voucher window: construction, modes, lines, keys, loading, printing, saving.
#include "inventory/windows/InventoryVoucherWindow.h"

#include "core/NumberedError.h"
#include "core/TypedNumber.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "inventory/InventoryEntryLookups.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventoryLineEntry.h"
#include "inventory/InventoryPosting.h"
#include "inventory/InventorySaveCheck.h"
#include "inventory/windows/InventoryVoucherPrinting.h"
#include "inventory/windows/InventoryWindowShared.h"
#include "layout/FormatMask.h"
#include "text/AmountInWords.h"
#include "text/EmptyFieldMark.h"
#include "text/TextScript.h"
#include "text/ZeroPadded.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherWindows.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/KeyTable.h"
#include "widgets/MarkedLabel.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PickerList.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ShowInputCheck.h"
#include "widgets/WindowHost.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

using inventory_window::kCloseCaption;

namespace {

const QString kCaption = QStringLiteral("Inventory Voucher");
const QString kCancelCaption = QStringLiteral("&Cancel");
const QString kNoBillDate = QString::fromUtf8("0000\u00F700\u00F700");
// The light grey of a rate-computed amount box (14737632, &HE0E0E0).
const QColor kLightGrey(0xE0, 0xE0, 0xE0);

// A box that shows a value the user types over: "0" and "0.00" are emptied on entering (the
// box selects its text as well).
void EmptyZeroOf(QLineEdit* box)
{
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
    SetFixedWindow(this, "Journal1", kCaption);
    BuildControls();
    ConnectHandlers();
}

void InventoryVoucherWindow::LoadWindow()
{
    Run([this] {
        GiveWay();
        WaitCursor wait;
        txtvtype1->setCurrentIndex(-1);
        MakeColumn();
        LblVoucherNo->setText(ZeroPadded(GetNextVoucherNo(session_), 4));
        if (session_.WorkingDate.isEmpty())
            session_.WorkingDate = BlankDateMask;
        txtdate->SetDate(session_.WorkingDate);
        TxtBillDate->SetDate(session_.WorkingDate);
        DisableD();
        TxtVType->clear();
        TxtVType->addItems(Inventory::LoadVType(session_.MainConnection()));
        TxtVType->setCurrentIndex(-1);
        TxtOption->clear();
        TxtOption->addItems(kInventorySearchCaptions);
        TxtOption->setCurrentIndex(-1);
        mnuadvsearch->setEnabled(false);
        TxtCheckno->setText(EmptyFieldMark);
        TxtRemarks1->setText(EmptyFieldMark);
        for (QLineEdit* b : {TxtPONo, TxtBillNo, TxtDarta})
            b->setText("0");
        if (session_.VoucherOpenMode == kFinalTransMode)
            EnterOpeningMode();
        lblmes2->setText(" Narration");
        if (!session_.IsSuperUser) {
            // Such a user only looks at vouchers.
            Option1->setEnabled(false);
            Option2->setChecked(true);
            Option2_Click();
        }
    });
    session_.VoucherOpenMode.clear();
    PrintStatus();
    LblCon->setText(mode_ == VoucherMode::New ? "New Voucher...!" : "Editing Voucher...!");
    OpenAskedVoucher();
}

// ---- The line table, totals and status ----

void InventoryVoucherWindow::MakeColumn()
{
    lines_.Reset();
    grid_.SetUp();
    SetTypeLocked();
}

void InventoryVoucherWindow::ShowLines()
{
    grid_.Draw(lines_.All(), InventoryLineCells);
    SetTypeLocked();
}

void InventoryVoucherWindow::SetTypeLocked()
{
    // The type cannot change once lines exist.
    txtvtype1->setEnabled(lines_.Empty());
}

void InventoryVoucherWindow::GetTotal()
{
    const LineTotals totals = lines_.Totals();
    LblTDr->setText(totals.Debit.ToText("#,##0.00"));
    LblTcr->setText(totals.Credit.ToText("#,##0.00"));
    txtinwords->setText(totals.Balanced() ? GetAmountInWords(totals.Credit) : QString());
}

void InventoryVoucherWindow::PrintStatus()
{
    LblCon->setText(QString(lines_.Taking() ? "Editing item...!" : "Adding new item...!") +
                    (mode_ == VoucherMode::Edit ? "(Editing Voucher)" : "(New Voucher)"));
}

void InventoryVoucherWindow::SetLinesAdded(bool added)
{
    linesAdded_ = added;
    CmdCancel->setText(added ? kCancelCaption : kCloseCaption);
}

void InventoryVoucherWindow::SetBoxEnabled(QLineEdit* box, bool enabled, bool lightGrey)
{
    box->setEnabled(enabled);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, !enabled    ? palette().color(QPalette::Window)
                               : lightGrey ? kLightGrey
                                           : txtParticulars->palette().color(QPalette::Base));
    box->setPalette(p);
}

void InventoryVoucherWindow::DisableD()
{
    for (QLineEdit* b : {TxtRate, TxtQty, txtDebit, txtCredit})
        SetBoxEnabled(b, false);
}

// ---- Modes and the voucher type ----

void InventoryVoucherWindow::Option1_Click()
{
    StartNew();
    txtdate->setFocus();
}

void InventoryVoucherWindow::Option2_Click()
{
    StartEdit();
    if (cmbVoucher->isEnabled())
        cmbVoucher->setFocus();
}

void InventoryVoucherWindow::ApplyMode()
{
    const bool edit = mode_ == VoucherMode::Edit;
    picker_->Empty();
    for (QWidget* box : std::initializer_list<QWidget*>{TxtVType, VDate})
        box->setEnabled(edit);
    mnuadvsearch->setEnabled(edit);
    SetPickerEnabled(cmbVoucher, edit);
    CmdSave->setEnabled(!edit || (session_.IsSuperUser && !openedReadOnly_));
    LblCon->setText(edit ? "Editing Voucher...!" : "New Voucher...!");
    MakeColumn();
    GetTotal();
    SetLinesAdded(false);
    TxtRate->setText("0.00");
    TxtQty->setText("0");
    for (QLineEdit* b : {TxtCheckno, TxtRemarks1})
        b->setText(edit ? QString() : EmptyFieldMark);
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
    if (mode_ == VoucherMode::New && !type.isEmpty()) {
        const QChar letter = InventoryClassLetter(type);
        LblVno->setText(FormatSerial(GetNextVno(session_, letter)));
        LblStatus->setText(letter);
    }
    const bool purchase = type == kPurchaseType;
    for (QLineEdit* b : {TxtPONo, TxtBillNo, static_cast<QLineEdit*>(TxtBillDate)})
        b->setEnabled(purchase);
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
    keys_->OnWindow(K::Plain(Qt::Key_F2), [this] { ShowJournalWindow(); });
    for (const int key : {Qt::Key_A, Qt::Key_N})
        keys_->OnWindow(K::Ctrl(key), [this] { OpenAccountsEditor(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_E), [this] { ShowCalculator(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_D), [this] {
        CancelLoadedVoucher({.NoVoucher = "Select Voucher No from the list.",
                             .NoAuthority = "No authority to delete voucher.",
                             .Modal = false,
                             .Selected = cmbVoucher->currentText()});
    });

    FillUnitKeys(*keys_, [this] { UnitRate(); });
    // Enter waits for a quantity; a quantity typed empties the amounts.
    keys_->OnAnyKey(TxtQty, [this](QKeyEvent* key) {
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (NumberOrZero(TxtQty->text()) == 0)
            return enter;
        if (enter || !key->text().isEmpty()) {
            txtDebit->setText("0.00");
            txtCredit->setText("0.00");
        }
        if (enter)
            EnterAsTab::FocusNextField(TxtQty);
        return enter;
    });
    keys_->On(TxtRate, K::Enter(), [this] { EnterAsTab::FocusNextField(TxtRate); });
    keys_->OnAnyKey(TxtRate, [this](QKeyEvent* key) {
        const QString typed = key->text();
        if (typed.size() != 1 || !typed.at(0).isPrint())
            return false;
        if (typed == QLatin1String("="))
            return TxtRate->text().startsWith('=') && !TxtRate->hasSelectedText();
        return FilterNumericKey(typed.at(0).unicode(), TxtRate->text(), true) != NumericKey::Keep;
    });
    keys_->On(txtDebit, K::Enter(), [this] { DebitEnter(); });
    keys_->OnAnyKey(txtDebit, [this](QKeyEvent* key) {
        const QString typed = key->text();
        if (typed.size() != 1 || !typed.at(0).isPrint())
            return false;
        if (IsDiscountLine())
            return typed == QLatin1String("=") && !txtDebit->text().isEmpty() &&
                   !txtDebit->hasSelectedText();
        return FilterNumericKey(typed.at(0).unicode(), txtDebit->text(), true) != NumericKey::Keep;
    });
    keys_->On(txtCredit, K::Enter(), [this] { CreditEnter(); });
    keys_->On(cmbVoucher, K::Enter(), [this] { cmbVoucher_Click(); });
    // The number box takes digits only.
    keys_->OnAnyKey(cmbVoucher->lineEdit(), [](QKeyEvent* key) {
        const QString typed = key->text();
        return typed.size() == 1 && typed.at(0).isPrint() && !typed.at(0).isDigit();
    });
    keys_->On(TxtVType, K::Enter(), [this] {
        Run([this] { LoadVoucherNo(); });
        EnterAsTab::FocusNextField(TxtVType);
    });
    keys_->On(txtvtype1, K::Enter(), [this] {
        Run([this] { txtvtype1_Click(); });
        EnterAsTab::FocusNextField(txtvtype1);
    });
    keys_->On(DataGrid1, K::Enter(), [this] { TakeLineBack(); });
    keys_->On(DataGrid1, K::Any(Qt::Key_Delete), [this] { DeleteLine(); });
}

void InventoryVoucherWindow::ControlEntered(QWidget* control)
{
    if (control == txtParticulars) {
        CmdSave->setDefault(false);
        if (!lines_.Taking())
            TxtSn->setText(ZeroPadded(lines_.Count() + 1, 3));
        EmptyZeroOf(txtParticulars);
    } else if (control == txtvtype1) {
        SetTypeLocked();
    } else if (control == TxtLhead) {
        if (TxtLhead->text() == EmptyFieldMark)
            TxtLhead->clear();
        EmptyZeroOf(TxtLhead);
    } else if (control == txtUnit) {
        EmptyZeroOf(txtUnit);
        if (stockItem_)
            Run([this] { LoadUnit(CurrentCode()); });
        ShowUnits();
    } else if (control == txtDebit || control == txtCredit) {
        Run([this, control] { ProposeBalancingAmount(static_cast<QLineEdit*>(control)); });
        EmptyZeroOf(static_cast<QLineEdit*>(control));
    } else if (control == TxtSearch) {
        EmptyZeroOf(TxtSearch);
    } else if (control == cmbVoucher || control == TxtRemarks1) {
        CmdSave->setDefault(false);
    } else if (control == TxtCustomer) {
        EmptyZeroOf(TxtCustomer);
    }
    for (QLineEdit* b : {TxtBillNo, static_cast<QLineEdit*>(txtdate),
                         static_cast<QLineEdit*>(TxtBillDate), TxtCheckno, TxtPONo, TxtRemarks1,
                         static_cast<QLineEdit*>(VDate), txtBill, TxtQty, TxtRate})
        if (control == b)
            EmptyZeroOf(b);
}

void InventoryVoucherWindow::ControlLeft(QWidget* control)
{
    if (control == txtvtype1) {
        Run([this] { txtvtype1_Click(); });
    } else if (control == TxtPONo) {
        Run([this] { PurchaseOrderLeft(); });
    } else if (control == TxtBillNo) {
        if (TxtBillNo->text().trimmed().isEmpty())
            TxtBillNo->setText("0");
    } else if (control == TxtBillDate) {
        NormalizeDateBox(*TxtBillDate);
    } else if (control == TxtDarta) {
        // A number too large for its column stays as typed, for Save to refuse.
        if (const std::optional<qint64> darta = TypedNumber(TxtDarta->text(), kIntColumnMost))
            TxtDarta->setText(QString::number(*darta));
    } else if (control == TxtCustomer) {
        LstCustomer->hide();
        Run([this] {
            LblCustomer->setText(QString::number(
                GetCodeByName(session_.MainConnection(), "Acc", "Accode", TxtCustomer->text())));
        });
    } else if (control == TxtRemarks1 || control == TxtCheckno) {
        auto* box = static_cast<QLineEdit*>(control);
        if (box->text().trimmed().isEmpty())
            box->setText(EmptyFieldMark);
    } else if (control == TxtLhead) {
        if (TxtLhead->text().trimmed().isEmpty())
            TxtLhead->setText(EmptyFieldMark);
    } else if (control == txtBill) {
        if (txtBill->text().trimmed().isEmpty())
            txtBill->setText("0");
        else if (mode_ == VoucherMode::New && txtvtype1->currentText() == kSalesType)
            Run([this] {
                if (const auto voucher = IsBillExist(session_.MainConnection(), txtBill->text()))
                    ShowMessage(kBillExists + QString::number(*voucher));
            });
    } else if (control == txtUnit) {
        UnitLeft();
    } else if (control == TxtQty) {
        Run([this] { QtyLeft(); });
    } else if (control == TxtRate) {
        Run([this] { RateLeft(); });
    } else if (control == txtDebit) {
        if (IsDiscountLine())
            Run([this] { ReadDiscountFormula(); });
    } else if (control == VDate) {
        if (VDate->isEnabled()) {
            NormalizeDateBox(*VDate);
            Run([this] { LoadVoucherNo(); });
        }
    }
}

void InventoryVoucherWindow::EscapePressed()
{
    if (!txtParticulars->text().isEmpty()) {
        const bool inAccountBox = QApplication::focusWidget() == txtParticulars;
        txtParticulars->clear();
        if (inAccountBox) {
            lines_.GiveBack();
            StartAsNew();
        }
        return;
    }
    lines_.GiveBack();
    if (!EscapeFromSearch())
        CloseWindow();
}

// ---- Header boxes ----

void InventoryVoucherWindow::PurchaseOrderLeft()
{
    const QString typed = TxtPONo->text();
    const int po = int(TypedNumber(typed, kIntColumnMost).value_or(0));
    TxtPONo->setText(QString::number(po));
    InputCheck check =
        CheckTypedNumber(typed, kIntColumnMost, kPurchaseOrderNumber, kInventoryPurchaseOrderBox);
    if (check.Passed())
        check = CheckPurchaseOrder(session_.MainConnection(), session_.CurrentFyear, po,
                                   mode_ == VoucherMode::Edit ? loaded_.VoucherNo : 0);
    if (!check.Passed()) {
        ShowMessage(check.Message, check.Icon);
        TxtPONo->setText("0");
    }
}

void InventoryVoucherWindow::CustomerTyped(const QString& text)
{
    Run([this, text] {
        LstCustomer->SetNames(LoadReference(session_.MainConnection(), text));
        LstCustomer->ShowLookupList(text);
    });
}

// ---- Loading ----

void InventoryVoucherWindow::LoadVoucherNo()
{
    WaitCursor wait;
    const QString type = TxtVType->currentText().isEmpty() ? kAllTypes : TxtVType->currentText();
    const QList<int> numbers =
        Inventory::LoadVoucherNo(session_.MainConnection(), session_, type, VDate->Date());
    if (session_.VoucherOpenMode == kFinalTransMode)
        return;
    SetPickerNumbers(cmbVoucher, numbers);
}

void InventoryVoucherWindow::cmbVoucher_Click()
{
    VoucherPicked();
}

void InventoryVoucherWindow::ShowPickedVoucher(int voucherNo)
{
    MakeColumn();
    LoadVoucher(voucherNo);
    LstCustomer->hide();
    for (QPushButton* button : {CmdPrint, CmdBill})
        button->setEnabled(true);
    CmdSave->setEnabled(session_.IsSuperUser);
}

void InventoryVoucherWindow::EmptyPickedVoucher()
{
    CmdPrint->setEnabled(false);
    EmptyLoadedVoucher();
}

bool InventoryVoucherWindow::LoadVoucher(int voucherNo)
{
    lines_.Reset();
    loadedVoucherType_.clear();
    const std::optional<LoadedInventoryVoucher> loaded =
        Inventory::LoadVoucher(session_.MainConnection(), session_, voucherNo);
    loadedVoucherType_ = Inventory::LoadedVoucherType(loaded);
    if (!loaded) {
        EmptyPickedVoucher();
        CmdBill->setEnabled(false);
        TxtCustomer->clear();
        TxtPONo->setText("0");
        TxtBillNo->setText("0");
        TxtBillDate->SetDate(kNoBillDate);
        return false;
    }
    ShowLoadedVoucher(*loaded);
    // Choosing the voucher in the number combo enables the goods receipt again.
    CmdBill->setEnabled(false);
    return true;
}

void InventoryVoucherWindow::EmptyLoadedVoucher()
{
    // The window shows an empty voucher with the next free number; a save makes it a new one.
    ForgetLoaded();
    MakeColumn();
    LblVoucherNo->setText(ZeroPadded(GetNextVoucherNo(session_), 4));
    GetTotal();
    for (QLineEdit* b : {TxtCheckno, TxtRemarks1, txtinwords})
        b->clear();
    txtvtype1->setCurrentIndex(-1);
    txtdate->SetDate(session_.WorkingDate);
}

void InventoryVoucherWindow::ShowLoadedVoucher(const LoadedInventoryVoucher& loaded)
{
    const InventoryVoucher& v = loaded.Voucher;
    TxtRemarks1->setText(v.Remarks.isEmpty() ? EmptyFieldMark : v.Remarks);
    LblCon->setText("Editing Voucher...!");
    txtdate->SetDate(v.Date);
    LblVno->setText(v.Vno);
    LblStatus->setText(loaded.VC);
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
    for (QLineEdit* b : {TxtPONo, TxtBillNo, static_cast<QLineEdit*>(TxtBillDate)})
        b->setEnabled(purchase);
    lines_.Reset(v.Lines);
    ShowLines();
    GetTotal();
    CmdSave->setDefault(false);
    SetLinesAdded(false);
    HoldLoaded({v.VoucherNo, v.Vno, v.LoadedRows}, [this] { return VoucherOnScreen(); });
    CmdSave->setEnabled(session_.IsSuperUser && !loaded_.ReadOnly);
}

void InventoryVoucherWindow::OpenPostedVoucher(const VoucherOpenRequest& request)
{
    EnterOpeningMode(request.ReadOnly);
    cmbVoucher->setEditText(QString::number(request.VoucherNo));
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

void InventoryVoucherWindow::CmdPrint_Click()
{
    Run([this] {
        ShowInventoryPrint(session_, InventoryPrintKind::Voucher, ShownTexts(),
                           frame_ ? frame_->HostWidget() : nullptr);
    });
}

void InventoryVoucherWindow::CmdBill_Click()
{
    Run([this] {
        const InventoryPrintShown shown =
            ShowInventoryPrint(session_, InventoryPrintKind::GoodsReceipt, ShownTexts(),
                               frame_ ? frame_->HostWidget() : nullptr);
        if (!shown.VoucherDate.isNull())
            VDate->SetDate(shown.VoucherDate);
    });
}

// ---- Saving ----

InventoryVoucher InventoryVoucherWindow::VoucherOnScreen() const
{
    InventoryVoucher v;
    v.Mode = mode_;
    v.VoucherNo = loaded_.VoucherNo;
    v.Vno = loaded_.Vno;
    v.LoadedRows = loaded_.Rows;
    v.Vtype = txtvtype1->currentText();
    v.Date = txtdate->Date();
    v.Remarks = TxtRemarks1->text();
    v.ChequeNo = TxtCheckno->text();
    v.ReferenceName = TxtCustomer->text();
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
    NormalizeDateBox(*txtdate);
    const LineTotals totals = lines_.Totals();
    const InventorySaveInput input{lines_.Count(),
                                   txtdate->Date(),
                                   session_.CurrentFyearFrom,
                                   session_.CurrentFyearTo,
                                   TxtRemarks1->text(),
                                   txtvtype1->currentText(),
                                   totals.Debit,
                                   totals.Credit,
                                   TxtPONo->text(),
                                   TxtDarta->text()};
    if (ShowFailedCheck(this, CheckInventorySave(input)))
        return;
    std::optional<SavedVoucher> posted;
    try {
        posted = PostInventoryVoucher(session_, VoucherOnScreen());
    } catch (const PostingRefused& refused) {
        ShowMessage(refused.Message(), PromptIcon::Critical);
    } catch (const NumberedError& error) {
        ShowMessage(QString("%1: %2\n\nContinue ...").arg(error.Number()).arg(error.Description()),
                    PromptIcon::Critical);
    } catch (const std::exception& error) {
        ShowMessage(QString::fromLocal8Bit(error.what()) + "\n\nContinue ...",
                    PromptIcon::Critical);
    }
    if (!posted)
        return; // the lines stay on screen
    // A save with the search frame open keeps the voucher loaded, as its save wrote it.
    Saved(posted->Replaced ? posted->Rows : loaded_.Rows);
    if (!posted->WorkingDateFailure.isEmpty())
        ShowMessage(posted->WorkingDateFailure, PromptIcon::Critical);
    Run([&] { ResetAfterSave(posted->VoucherNo); });
}

void InventoryVoucherWindow::ResetAfterSave(int voucherNo)
{
    session_.WorkingDate = txtdate->Date();
    LblVInfo->setText(" Voucher No: " + ZeroPadded(voucherNo, 4));
    if (Frame2->isVisible()) {
        TakeSearchValue();
    } else {
        Option1->setChecked(true);
        Option1_Click();
    }
    MakeColumn();
    GetTotal();
    SetLinesAdded(false);
    txtvtype1->setCurrentIndex(-1);
    txtvtype1->setFocus();
}

// ---- Window keys and buttons ----

void InventoryVoucherWindow::CloseOrCancel()
{
    if (!linesAdded_ && lines_.Empty()) {
        CloseWindow();
        return;
    }
    MakeColumn();
    GetTotal();
    if (mode_ == VoucherMode::Edit) {
        // The changes are given up: what the window shows now is nothing to lose.
        HoldLoaded(loaded_, [this] { return VoucherOnScreen(); });
    } else {
        StartAsNew();
        TxtCheckno->clear();
        TxtRemarks1->clear();
    }
    SetLinesAdded(false);
}

void InventoryVoucherWindow::AccountsEdited()
{
    if (frame_)
        frame_->SetPanelEnabled(true);
    accounts_.Clear();
}

QString InventoryVoucherWindow::CancelAuditDate() const
{
    return txtdate->Date();
}

QString InventoryVoucherWindow::CancelAuditVno() const
{
    return cmbVoucher->currentText();
}

void InventoryVoucherWindow::ReloadCancelledVoucher()
{
    cmbVoucher_Click();
}

void InventoryVoucherWindow::ShowJournalWindow()
{
    if (!frame_)
        return;
    if (QWidget* journal = frame_->FindChildWindow(kJournalWindowName)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(journal->parentWidget()))
            sub->showNormal();
    } else {
        RunCommand(Command::JournalVoucher, *frame_);
    }
    MinimiseInFrame();
}

void InventoryVoucherWindow::CmdStatement_Click()
{
    if (!session_.IsSuperUser) {
        ShowMessage("No Authority Asigned.", PromptIcon::Critical);
        return;
    }
    session_.StatementCaller = "Inventory";
    if (frame_)
        RunCommand(Command::AccountStatements, *frame_);
}

void InventoryVoucherWindow::Closing()
{
    session_.DialogCaller.clear();
    session_.VoucherOpenMode.clear();
}
