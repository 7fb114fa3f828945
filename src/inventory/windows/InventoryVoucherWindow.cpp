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

using inventory_window::Digits;
using inventory_window::kCloseCaption;

namespace {

const QString kCaption = QStringLiteral("Inventory Voucher");
const QString kCancelCaption = QStringLiteral("&Cancel");
const QString kNoBillDate = QString::fromUtf8("0000\u00F700\u00F700");
// The light grey of a rate-computed amount box (14737632, &HE0E0E0).
const QColor kLightGrey(0xE0, 0xE0, 0xE0);

// The grid's cells of a line, in the order of the columns.
QStringList LineCells(const InventoryLine& line)
{
    return {Digits(line.SN, 3),
            Digits(line.Code, 4),
            line.Particulars,
            line.Remarks,
            line.BillNo,
            line.Unit,
            FormatNumber(line.Qty, "0.00"),
            FormatNumber(line.Rate, "0.000"),
            line.Debit.ToText("#,##0.00"),
            line.Credit.ToText("#,##0.00")};
}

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
        LblVoucherNo->setText(Digits(GetNextVoucherNo(session_), 4));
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
    grid_.Draw(lines_.All(), LineCells);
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
    LblVoucherNo->setText(Digits(GetNextVoucherNo(session_), 4));
    LstAc->hide();
    Frame3->hide();
    TxtVType->setEnabled(false);
    VDate->setEnabled(false);
    CmdSave->setEnabled(true);
    mnuadvsearch->setEnabled(false);
    Frame2->hide();
    mode_ = VoucherMode::New;
    loadedVoucherNo_ = 0;
    loadedVno_.clear();
    unsaved_.Forget();
    loadedRows_.clear();
    MakeColumn();
    GetTotal();
    SetPickerEnabled(cmbVoucher, false);
    cmbVoucher->clear();
    LblCon->setText("New Voucher...!");
    TxtCheckno->setText(EmptyFieldMark);
    TxtRemarks1->setText(EmptyFieldMark);
    txtParticulars->clear();
    TxtRate->setText("0.00");
    TxtQty->setText("0");
    txtdate->setFocus();
    txtdate->SetDate(session_.WorkingDate);
    LstAc->setCurrentRow(-1);
    SetLinesAdded(false);
}

void InventoryVoucherWindow::Option2_Click()
{
    LstAc->hide();
    Frame3->hide();
    TxtVType->setEnabled(true);
    VDate->setEnabled(true);
    mnuadvsearch->setEnabled(true);
    mode_ = VoucherMode::Edit;
    loadedVoucherNo_ = 0;
    loadedVno_.clear();
    unsaved_.Forget();
    loadedRows_.clear();
    MakeColumn();
    SetPickerEnabled(cmbVoucher, true);
    for (QLineEdit* b : {TxtCheckno, TxtRemarks1, txtParticulars})
        b->clear();
    GetTotal();
    TxtRate->setText("0.00");
    TxtQty->setText("0");
    LblVoucherNo->clear();
    LblCon->setText("Editing Voucher...!");
    LstAc->setCurrentRow(-1);
    CmdSave->setEnabled(session_.IsSuperUser);
    SetLinesAdded(false);
    if (cmbVoucher->isEnabled())
        cmbVoucher->setFocus();
}

void InventoryVoucherWindow::txtvtype1_Click()
{
    LstAc->hide();
    Frame3->hide();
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
    keys_->OnWindow(K::Ctrl(Qt::Key_D), [this] { CtrlD(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_F), [this] {
        if (mnuadvsearch->isEnabled())
            ShowSearchFrame();
    });

    keys_->On(txtParticulars, K::Enter(), [this] { AccountEnter(); });
    keys_->OnKeys(txtParticulars, K::UpDown(), [this](QKeyEvent* key) {
        if (LstAc->count() == 0)
            return false;
        MoveAccountSelection(key->key() == Qt::Key_Up ? -1 : 1);
        return true;
    });
    // The unit box lists an item's units; another account's unit is typed.
    keys_->On(txtUnit, K::Enter(), [this] {
        if (stockFlag_)
            UnitEnter();
        else
            EnterAsTab::FocusNextField(txtUnit);
    });
    keys_->OnKeys(txtUnit, K::UpDown(), [this](QKeyEvent* key) {
        if (!stockFlag_ || Lstitem->count() == 0)
            return false;
        Lstitem->show();
        const int step = key->key() == Qt::Key_Up ? -1 : 1;
        Lstitem->setCurrentRow(std::clamp(Lstitem->currentRow() + step, 0, Lstitem->count() - 1));
        return true;
    });
    keys_->OnAnyKey(txtUnit, [this](QKeyEvent*) {
        if (stockFlag_)
            Lstitem->setVisible(Lstitem->count() > 0);
        return false;
    });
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
    keys_->On(TxtSearch, K::Enter(), [this] { SearchEnter(); });
    keys_->OnKeys(TxtSearch, K::UpDown(), [this](QKeyEvent* key) {
        if (LstText->count() == 0)
            return false;
        const int step = key->key() == Qt::Key_Up ? -1 : 1;
        LstText->setCurrentRow(std::clamp(LstText->currentRow() + step, 0, LstText->count() - 1));
        return true;
    });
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
        typing_ = true;
        noSearch_ = false;
        if (!lines_.Taking())
            TxtSn->setText(Digits(lines_.Count() + 1, 3));
        Run([this] { AccountTyped(); });
        EmptyZeroOf(txtParticulars);
    } else if (control == txtvtype1) {
        SetTypeLocked();
    } else if (control == TxtLhead) {
        if (TxtLhead->text() == EmptyFieldMark)
            TxtLhead->clear();
        EmptyZeroOf(TxtLhead);
    } else if (control == txtUnit) {
        EmptyZeroOf(txtUnit);
        if (stockFlag_)
            Run([this] { LoadUnit(CurrentCode()); });
        Lstitem->setVisible(Lstitem->count() > 0);
        UnitTyped();
    } else if (control == txtDebit || control == txtCredit) {
        Run([this, control] { ProposeBalancingAmount(static_cast<QLineEdit*>(control)); });
        EmptyZeroOf(static_cast<QLineEdit*>(control));
    } else if (control == TxtSearch) {
        Run([this] { SearchTyped(); });
        LstText->hide();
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
    if (control == txtParticulars) {
        Run([this] { AccountLeft(); });
    } else if (control == txtvtype1) {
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
    } else if (control == TxtSearch) {
        if (!TxtSearch->text().isEmpty())
            LstText->hide();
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
    if (Frame2->isVisible()) {
        Frame2->hide();
        return;
    }
    CloseWindow();
}

bool InventoryVoucherWindow::MayClose()
{
    const bool unsaved =
        unsaved_.HeldBy(mode_ == VoucherMode::Edit, !lines_.Empty(), VoucherOnScreen());
    return !unsaved || AskYesNo(kExitWithoutSavingQuestion, false, PromptIcon::Question);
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
                                   mode_ == VoucherMode::Edit ? loadedVoucherNo_ : 0);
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
        CmdPrint->setEnabled(false);
        CmdBill->setEnabled(false);
        EmptyLoadedVoucher();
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
    loadedVoucherNo_ = 0;
    loadedVno_.clear();
    unsaved_.Forget();
    loadedRows_.clear();
    const std::vector<AccountHead> heads = LoadAcHead(session_.MainConnection());
    LstAc->clear();
    for (const AccountHead& head : heads) {
        auto* item = new QListWidgetItem(head.Name, LstAc);
        item->setData(Qt::UserRole, head.Code);
    }
    MakeColumn();
    LblVoucherNo->setText(Digits(GetNextVoucherNo(session_), 4));
    GetTotal();
    for (QLineEdit* b : {TxtCheckno, TxtRemarks1, txtinwords})
        b->clear();
    txtvtype1->setCurrentIndex(-1);
    txtdate->SetDate(session_.WorkingDate);
}

void InventoryVoucherWindow::ShowLoadedVoucher(const LoadedInventoryVoucher& loaded)
{
    const InventoryVoucher& v = loaded.Voucher;
    loadedVoucherNo_ = v.VoucherNo;
    loadedVno_ = v.Vno;
    loadedRows_ = v.LoadedRows;
    TxtRemarks1->setText(v.Remarks.isEmpty() ? EmptyFieldMark : v.Remarks);
    LblCon->setText("Editing Voucher...!");
    txtdate->SetDate(v.Date);
    LblVno->setText(v.Vno);
    LblStatus->setText(loaded.VC);
    LblVoucherNo->setText(Digits(v.VoucherNo, 4));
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
    CmdSave->setEnabled(session_.IsSuperUser);
    SetLinesAdded(false);
    unsaved_.Loaded(VoucherOnScreen());
}

void InventoryVoucherWindow::OpenPostedVoucher(const VoucherOpenRequest& request)
{
    EnterOpeningMode();
    cmbVoucher->setEditText(QString::number(request.VoucherNo));
    if (LoadVoucher(request.VoucherNo)) {
        CmdPrint->setEnabled(true);
        CmdBill->setEnabled(true);
    } else {
        ShowMessage(kOnlyCurrentYearMessage);
    }
    if (request.ReadOnly)
        CmdSave->setEnabled(false);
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
    v.VoucherNo = mode_ == VoucherMode::Edit ? loadedVoucherNo_ : 0;
    v.Vno = mode_ == VoucherMode::Edit ? loadedVno_ : QString();
    v.LoadedRows = mode_ == VoucherMode::Edit ? loadedRows_ : RowsFingerprint();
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
    if (posted->Replaced)
        loadedRows_ = posted->Rows;
    if (!posted->WorkingDateFailure.isEmpty())
        ShowMessage(posted->WorkingDateFailure, PromptIcon::Critical);
    Run([&] { ResetAfterSave(posted->VoucherNo); });
}

void InventoryVoucherWindow::ResetAfterSave(int voucherNo)
{
    session_.WorkingDate = txtdate->Date();
    LblVInfo->setText(" Voucher No: " + Digits(voucherNo, 4));
    if (Frame2->isVisible()) {
        SearchEnter();
    } else {
        Option1->setChecked(true);
        Option1_Click();
    }
    MakeColumn();
    GetTotal();
    SetLinesAdded(false);
    unsaved_.Forget();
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
    if (mode_ == VoucherMode::Edit) {
        MakeColumn();
        GetTotal();
        // The changes are given up: what the window shows now is nothing to lose.
        unsaved_.Loaded(VoucherOnScreen());
    } else {
        MakeColumn();
        StartAsNew();
        GetTotal();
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

void InventoryVoucherWindow::CtrlD()
{
    if (mode_ != VoucherMode::Edit)
        return;
    if (int(NumberOrZero(cmbVoucher->currentText())) == 0) {
        ShowMessage("Select Voucher No from the list.");
        if (cmbVoucher->isEnabled())
            cmbVoucher->setFocus();
        return;
    }
    if (!session_.IsSuperUser) {
        ShowMessage("No authority to delete voucher.", PromptIcon::Critical);
        return;
    }
    OpenCancelWindow(cmbVoucher->currentText(), false);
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
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->showMinimized();
    else
        showMinimized();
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
