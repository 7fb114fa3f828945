// The journal window's keys and focus: the key table, entering and leaving controls.
#include "vouchers/windows/JournalWindow.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "text/ZeroPadded.h"
#include "vouchers/JournalLookups.h"
#include "vouchers/JournalSaveCheck.h"
#include "vouchers/windows/VoucherBoxes.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/KeyTable.h"
#include "widgets/PopupLookupList.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>

// ---- Keys and focus ----

void JournalWindow::FillKeys()
{
    using K = KeyTable;
    // Window-wide keys act whatever control has focus.
    keys_->OnWindow(K::Ctrl(Qt::Key_A), [this] { OpenAccountsEditor(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_E), [this] { ShowCalculator(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_D), [this] {
        // Ctrl+D cancels the loaded voucher. Authority is checked first, and a refusal shows as
        // information. The voucher number, with a space before it, names what was selected.
        CancelLoadedVoucher({.NoAuthority = "No Authority to edit record.",
                             .NoAuthorityIcon = PromptIcon::Information,
                             .AuthorityFirst = true,
                             .Selected = " " + QString::number(loaded_.VoucherNo)});
    });
    keys_->OnWindow(K::Ctrl(Qt::Key_M), [this] { Minimise(); });

    // The account box: Ctrl+C does nothing, and no line is entered before a voucher is loaded.
    keys_->On(txtParticulars, K::Ctrl(Qt::Key_C), [] {});
    // Returning true swallows the key. While no voucher is loaded, every key but Escape is
    // swallowed and the status label says why, and Escape still goes through so the window can be
    // left.
    keys_->OnAnyKey(txtParticulars, [this](QKeyEvent* key) {
        if (EntryAllowed() || key->key() == Qt::Key_Escape)
            return false;
        LblCon->setText("Voucher not loaded...!");
        return true;
    });
    keys_->On(cmbVoucher, K::Enter(), [this] { cmbVoucher_Click(); });
    keys_->On(cmbSN, K::Enter(), [this] { cmbSN_Click(); });
    keys_->OnEnterMovingOn(Fdate);
    for (QLineEdit* box : {txtDebit, txtCredit}) {
        keys_->On(box, K::Enter(), [this, box] { AmountEnter(box); });
        // Escape empties the entry row first (EscapePressed); then the totals are looked at.
        // The keys of the amount being typed stay in its box.
        keys_->OnKeys(box, {K::Any(Qt::Key_Escape)}, [this](QKeyEvent*) {
            // Queued, the balance check runs after this key event is done, that is, after
            // EscapePressed has emptied the entry row. Returning false lets Escape go on.
            QMetaObject::invokeMethod(
                this, [this] { MoveOnWhenBalanced(); }, Qt::QueuedConnection);
            return false;
        });
    }
    // Enter on the date moves on to the account box only when the date passes the stored-date
    // check; otherwise focus stays on the date.
    keys_->On(TxtDate, K::Enter(), [this] {
        if (CheckStoredDateBox(*TxtDate, kVoucherDateWhat))
            txtParticulars->setFocus();
    });
    keys_->OnEnterMovingOn(TxtRemarks);
    keys_->On(ListView1, K::Enter(), [this] { EditSelectedLine(); });
    keys_->On(ListView1, K::Any(Qt::Key_Delete), [this] { DeleteSelectedLine(); });
    FillBillKeys(*keys_);

    // Runs for events the key table does not handle. Returning false lets each event still reach
    // its control.
    keys_->Other = [this](QWidget* control, QEvent* event) {
        // The serial box is read-only from BuildControls; a double-click is the one way to open it
        // for typing.
        if (event->type() == QEvent::MouseButtonDblClick && control == TxtVno)
            TxtVno->setReadOnly(false);
        if (event->type() == QEvent::MouseButtonPress && ClosesBillFrame(control))
            HideBillFrame();
        return false;
    };
}

bool JournalWindow::ClosesBillFrame(const QWidget* control) const
{
    const QWidget* closing[] = {TxtDate,  txtvtype1, txtParticulars, TxtRemarks,           TxtCBill,
                                txtDebit, txtCredit, ListView1,      ListView1->viewport()};
    // Mouse presses on a tree widget land on its viewport, not on the widget, so both are listed.
    return std::ranges::find(closing, control) != std::end(closing);
}

// Runs when focus enters a control. Lookup boxes fill their lists from their current text, and the
// amount boxes propose the amount that balances the voucher.
void JournalWindow::ControlEntered(QWidget* control)
{
    if (ClosesBillFrame(control))
        HideBillFrame();
    if (control == TxtAccountOf)
        AccountOfTyped(TxtAccountOf->text());
    else if (control == TxtCID)
        FillCounterList();
    else if (control == txtbid)
        FillBranchList();
    else if (control == TxtCareOf)
        LoadCareOf(TxtCareOf->text());
    else if (control == txtBill)
        BillBoxEntered();
    else if (control == txtDebit || control == txtCredit)
        Run([this, control] { ProposeBalancingAmount(static_cast<QLineEdit*>(control)); });
}

void JournalWindow::ControlLeft(QWidget* control)
{
    if (control == TxtAccountOf) {
        LstAccountOf->hide();
        // The hidden code is looked up again from the name or alias typed, each time the box is
        // left.
        Run([this] {
            LblAcOf->setText(QString::number(GetCodeByNameOrAlias(
                session_.MainConnection(), TxtAccountOf->text(), "Acc", "Accode")));
        });
    } else if (control == TxtCID) {
        CounterLeft();
    } else if (control == txtbid) {
        BranchLeft();
    } else if (control == TxtCareOf) {
        // The name selected, or none: a text that names no care-of account is not kept.
        if (LstCareOf->SelectedRow() < 0) {
            TxtCareOf->clear();
            LblCareOf->setText("0");
        }
        LstCareOf->TakeName(LstCareOf->SelectedRow());
    } else if (control == TxtCheckno) {
        MarkIfBlank(TxtCheckno);
    } else if (control == TxtDate) {
        CheckStoredDateBox(*TxtDate, kVoucherDateWhat);
    } else if (control == Fdate) {
        // The filter date reloads the voucher numbers only when it is enabled and valid.
        if (Fdate->isEnabled() && CheckDateBox(*Fdate))
            Run([this] { LoadVoucherNo(); });
    } else if (control == txtvtype1) {
        Run([this] { TypeBoxLeft(); });
    } else if (control == TxtVtype) {
        Run([this] { FilterTypeLeft(); });
    } else if (control == TxtRemarks) {
        LineNarrationLeft();
    } else if (control == txtDebit || control == txtCredit) {
        auto* box = static_cast<QLineEdit*>(control);
        RefuseOnLeaving(box, AmountBoxFigure(box));
    } else {
        // Every other control goes to BillBoxLeft.
        BillBoxLeft(control);
    }
}

void JournalWindow::mousePressEvent(QMouseEvent* event)
{
    // A press on the window itself (not a child control) closes the bill frame and the counter
    // list.
    HideBillFrame();
    LstCID->hide();
    WorkingWindow::mousePressEvent(event);
}

void JournalWindow::EscapePressed()
{
    // With no account typed, Escape backs out of the search frame if it can; otherwise it closes
    // the window.
    if (txtParticulars->text().isEmpty()) {
        if (!EscapeFromSearch())
            CloseWindow();
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    // Escape in the account or amount boxes gives back a line taken from the grid and empties the
    // entry row; Escape in any other box does nothing here.
    if (focus == txtParticulars || focus == txtDebit || focus == txtCredit) {
        lines_.GiveBack();
        StartAsNew();
    }
}
