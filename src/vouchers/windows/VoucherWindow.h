// The base of the voucher windows (the journal, inventory and purchase-order windows; the loan and
// bill windows after them): the voucher mode, the keys as a table read by one filter, the New and
// Edit options with the voucher picker, opening a posted voucher, and the accounts editor's
// round trip. A window adds only what is its own; it is registered in one place
// (vouchers/windows/VoucherWindowRegistry.h). And FinalTransOpen, which opens a posted voucher
// in the window of its type.
#pragma once

#include "core/InputCheck.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherMode.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/CancelCaller.h"
#include "vouchers/windows/VoucherSearchFrame.h"
#include "widgets/KeyTable.h"
#include "widgets/WorkingWindow.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <type_traits>

class QAbstractButton;
class QRadioButton;

class VoucherWindow : public WorkingWindow, public CancelCaller {
    Q_OBJECT
public:
    using VoucherMode = ::VoucherMode;
    VoucherMode Mode() const { return mode_; }

    // The window's tag: DialogCaller while it calls another window, and the caller that the
    // accounts editor and the cancel window give it back to.
    const QString& CallerTag() const { return callerTag_; }

    // Ctrl+A (and Ctrl+N where the window has it): the window hides while the accounts editor
    // works for it, keeping what was typed in it.
    void OpenAccountsEditor();
    // The accounts editor gave the window back: it shows again with the focus where it was
    // (in its account box when that box is gone).
    void ReturnFromAccountsEditor();

    // The cancel window's caller: a voucher's reference from its rows; the cancellation of the
    // voucher loaded, after the question, with its message (CancelAuditDate and CancelAuditVno
    // give the audit row's date and serial). The purchase order cancels its own way.
    QString CancelledRef(int voucherNo) const override;
    bool Cancel(int voucherNo) override;

    // A report or list opens one posted voucher in the window (FinalTransOpen): Edit mode, then
    // the voucher; read-only keeps Save disabled. A window that opens none does nothing.
    virtual void OpenPostedVoucher(const VoucherOpenRequest&) {}
    // The open window handed a command's arguments: the voucher they ask for, if any.
    void Reopen(const CommandArgs& args) override;

    // The search frame's controls, where the window has one (BuildSearchFrame): the field, the
    // text, its values (a capped list ends with a line that is no value), the result line, the
    // vouchers found where the frame lists them, and OK.
    QComboBox* TxtOption = nullptr;
    QLineEdit* TxtSearch = nullptr;
    QListWidget* LstText = nullptr;
    QLabel* lblResult = nullptr;
    QListWidget* TxtSvNo = nullptr;
    QPushButton* CmdOK = nullptr;

protected:
    VoucherWindow(Session& session, WindowHost* frame, const QString& callerTag);

    // Opening, the window closes the voucher windows that give way to it.
    void GiveWay();

    // Enter and Escape (WorkingWindow::InstallKeys), then the key table that FillKeys fills, so
    // that the table sees a key first; the table tells ControlEntered and ControlLeft.
    void InstallVoucherKeys();
    virtual void FillKeys() = 0;
    virtual void ControlEntered(QWidget*) {}
    virtual void ControlLeft(QWidget*) {}

    // The New and Edit options ("Option1", "Option2"), New chosen: checkable buttons, whose
    // click chooses the mode again, or option buttons, which choose it when they turn on
    // (NewModeChosen, EditModeChosen, each run as a step); and the voucher picker
    // ("cmbVoucher"), disabled until Edit mode.
    template <typename Button> void MakeModeOptions(Button*& newOption, Button*& editOption);
    QComboBox* MakeVoucherPicker(bool editable);
    // The voucher type of the voucher entered ("txtvtype1"), none chosen.
    QComboBox* MakeVoucherTypeBox(const QStringList& types, bool editable);
    // The voucher number that the picker shows: none for an empty picker; 0, after the message
    // "Not a valid voucher no.", for a text that is no voucher number.
    std::optional<int> PickedVoucherNo();
    // The picker's choice (a click or Enter): the voucher picked is shown (ShowPickedVoucher);
    // a text that is no voucher number empties the window after its refusal.
    void VoucherPicked();
    virtual void ShowPickedVoucher(int) {}
    virtual void EmptyPickedVoucher() {}
    // A picker usable or not, its background telling which.
    void SetPickerEnabled(QComboBox* picker, bool enabled);

    // Builds the search frame (vouchers/windows/VoucherSearchFrame.h), hidden, and gives it.
    QGroupBox* BuildSearchFrame(const char* objectName, int searchLength, bool listsVouchers);

    // The box that the accounts editor's round trip comes back to when the box the user was in
    // cannot take the focus, and what else the window does on coming back.
    virtual QLineEdit* AccountBox() const = 0;
    virtual void AccountsEdited() {}

    // Ctrl+D: the cancel window for the voucher selected (its text as the session's
    // SelectedVoucherNo; the number it begins with is cancelled), the window as its caller.
    void OpenCancelWindow(const QString& selected, bool modal);
    virtual QString CancelAuditDate() const { return {}; }
    virtual QString CancelAuditVno() const { return {}; }

    // Opening one posted voucher (FinalTransOpen): the window in Edit mode as its Edit option
    // gives it, the picker showing the session's OpenVoucherNo, and New and Edit locked, so that
    // the voucher is never saved as a copy.
    void EnterOpeningMode();
    virtual void NewModeChosen() = 0;
    virtual void EditModeChosen() = 0;
    // The posted voucher that the window's arguments ask for (OpenVoucherArgs), if any: the end
    // of LoadWindow, and of Reopen.
    void OpenAskedVoucher();

    KeyTable* keys_;
    VoucherMode mode_ = VoucherMode::New;
    RowsFingerprint loadedRows_; // the stored rows of the voucher loaded, as loaded

private:
    void SetUpOptions(bool optionButtons);

    QString callerTag_;
    QAbstractButton* newOption_ = nullptr;
    QAbstractButton* editOption_ = nullptr;
    QComboBox* picker_ = nullptr;
};

template <typename Button>
void VoucherWindow::MakeModeOptions(Button*& newOption, Button*& editOption)
{
    newOption = new Button(QStringLiteral("&New"), this);
    editOption = new Button(QStringLiteral("&Edit"), this);
    newOption_ = newOption;
    editOption_ = editOption;
    SetUpOptions(std::is_same_v<Button, QRadioButton>);
}

// The command that opens a posted voucher in the window of that name, which registers it; and a
// posted voucher as the command's arguments carry it (Mode "ReadOnly" for read-only), and back.
QString OpenVoucherCommand(const QString& windowName);
CommandArgs OpenVoucherArgs(const VoucherOpenRequest& request);
VoucherOpenRequest OpenVoucherRequest(const CommandArgs& args);

// Opens the posted voucher of that number and fiscal year in the window of its type, after the
// checks of RouteFinalTrans (vouchers/FinalTransOpen.h), whose refusal it gives back with nothing
// changed. Only then sets the session's OpenVoucherNo and VoucherOpenMode ("FinalTrans") and runs
// the window's open command, which shows the window (creating it, or bringing it forward) and
// has it open the voucher (VoucherWindow::OpenPostedVoucher): in Edit mode as its Edit option
// gives it, the New and Edit options locked, so that the voucher is never saved as a copy; with
// ReadOnly, Save and the grid stay disabled whoever the user is. The window clears
// VoucherOpenMode when it closes. Throws std::logic_error when no window is registered for the
// route (the program registers the journal window at start); DbError on a failed read.
InputCheck FinalTransOpen(Session& session, WindowHost& host, int voucherNo, int fyear);
