// The base of the voucher windows (the journal, inventory and purchase-order windows): the voucher
// mode and the voucher loaded, the keys as a table read by one filter, the New and Edit options
// with the voucher picker, opening a posted voucher, the question over unsaved work, Ctrl+D's
// checks and the accounts editor's round trip. A window adds only what is its own; it is registered
// in one place (vouchers/windows/VoucherWindowRegistry.h). And FinalTransOpen, which opens a posted
// voucher in the window of its type.
#pragma once

#include "core/InputCheck.h"
#include "core/Prompt.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/UnsavedWork.h"
#include "vouchers/VoucherCancel.h"
#include "vouchers/VoucherMode.h"
#include "vouchers/VoucherSearch.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/CancelCaller.h"
#include "vouchers/windows/VoucherSearchFrame.h"
#include "widgets/KeyTable.h"
#include "widgets/WorkingWindow.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>

class DateBox;
class QAbstractButton;
class QHBoxLayout;
class QRadioButton;

class VoucherWindow : public WorkingWindow, public CancelCaller {
    Q_OBJECT
public:
    using VoucherMode = ::VoucherMode;
    VoucherMode Mode() const { return mode_; }
    // The voucher loaded in Edit mode; 0 when none is.
    int LoadedVoucherNo() const { return loaded_.VoucherNo; }
    // The cancel window's caller: the number picked loaded again, the cancelled voucher gone.
    void ReloadCancelledVoucher() override { VoucherPicked(); }
    // The voucher picker's choice (a click in its list; Enter where the window's keys say so):
    // the voucher of the number picked (VoucherPicked), unless the window picks its own way.
    virtual void cmbVoucher_Click() { VoucherPicked(); }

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
    // voucher loaded, after the question, with its message (SetCancelAudit names the boxes of
    // the audit row's date and serial). The purchase order cancels its own way.
    QString CancelledRef(int voucherNo) const override;
    bool Cancel(int voucherNo) override;
    // Runs a posting: a refusal shows its message, any other failure its text followed by
    // failureEnding, both with the critical icon. False when the posting failed.
    bool RunPosting(const std::function<void()>& post, const QString& failureEnding);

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

    // What every voucher window has: the New and Edit options (MakeModeOptions), the voucher
    // picker (MakeVoucherPicker), Save, and Close (MakeCloseButton, or the window's own).
    QAbstractButton* Option1 = nullptr;
    QAbstractButton* Option2 = nullptr;
    QComboBox* cmbVoucher = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;

protected:
    // What the window loaded in Edit mode: the voucher's number (0: none), its serial as loaded,
    // the fingerprint of its rows as loaded, and whether it may not be saved from the window.
    struct LoadedVoucherRef {
        int VoucherNo = 0;
        QString Vno;
        RowsFingerprint Rows;
        bool ReadOnly = false;
    };

    VoucherWindow(Session& session, WindowHost* frame, const QString& callerTag);

    // New or Edit chosen: the mode, nothing loaded, and the window's boxes as the mode shows
    // them (ApplyMode: which are enabled, hidden and emptied).
    void StartNew();
    void StartEdit();
    virtual void ApplyMode() = 0;
    // A voucher shown as loaded; `shown` gives the window's picture of its voucher, now and when
    // the window closes, as a value compared with == (the question over unsaved work).
    template <typename Show> void HoldLoaded(LoadedVoucherRef loaded, Show shown)
    {
        loaded_ = std::move(loaded);
        loaded_.ReadOnly = loaded_.ReadOnly || openedReadOnly_;
        unsaved_.Loaded(std::move(shown));
    }
    // The voucher is no longer loaded (one not found, a change of mode).
    void ForgetLoaded();
    // The end of a save: nothing on screen is unsaved; a voucher that stays loaded is now its
    // rows as written.
    void Saved(const RowsFingerprint& written);
    // Closing over unsaved work asks "Exit without Saving Record(s) ?" (Escape, Close, the close
    // box, another voucher window opening): in New mode any line, in Edit mode a voucher that
    // no longer shows as loaded.
    bool MayClose() override;
    virtual bool HoldsLines() const = 0;

    // Opening, the window closes the voucher windows that give way to it, and its date box shows
    // the session's working date (the blank mask, which it keeps, while there is none).
    void GiveWay();
    void ShowWorkingDate(DateBox* box);
    // Ctrl+M and the way to another voucher window: the window minimised, with its sub-window of
    // the frame; GoToVoucherWindow first shows the window of that name as it was, or opens it
    // with its command.
    void MinimiseInFrame();
    void GoToVoucherWindow(const QString& name, const QString& command);

    // Enter and Escape (WorkingWindow::InstallKeys), then the key table that FillKeys fills, so
    // that the table sees a key first; the table tells ControlEntered and ControlLeft.
    void InstallVoucherKeys();
    virtual void FillKeys() = 0;
    virtual void ControlEntered(QWidget*) {}
    virtual void ControlLeft(QWidget*) {}
    // Before a save: the one of these boxes (a party or other name picked from a list, whose
    // code a hidden label holds) that still has the focus is read as leaving it reads it, so
    // that the save writes the code of the text the box shows, not the one left before.
    void LeaveFocusedBox(std::initializer_list<QWidget*> boxes);

    // The New and Edit options ("Option1", "Option2"), New chosen: checkable buttons, whose
    // click chooses the mode again, or option buttons, which choose it when they turn on
    // (NewModeChosen, EditModeChosen, each run as a step); and the voucher picker
    // ("cmbVoucher"), disabled until Edit mode, its choice run as a step (cmbVoucher_Click).
    template <typename Button> void MakeModeOptions();
    void MakeVoucherPicker(bool editable);
    // The voucher type of the voucher entered ("txtvtype1"), none chosen.
    QComboBox* MakeVoucherTypeBox(const QStringList& types, bool editable);
    // "CmdCancel": Close, which reads `cancelCaption` once lines were entered (SetLinesAdded).
    void MakeCloseButton(const QString& cancelCaption);
    void SetLinesAdded(bool added);
    bool LinesAdded() const { return linesAdded_; }
    // The row under the grid: "Total Amt" and the debit and credit totals, to the right.
    QHBoxLayout* MakeTotalsRow(QLabel* debitTotal, QLabel* creditTotal);
    // The voucher number that the picker shows: none for an empty picker; 0, after the message
    // "Not a valid voucher no.", for a text that is no voucher number.
    std::optional<int> PickedVoucherNo();
    // The picker's choice (a click or Enter): the voucher picked is shown (ShowPickedVoucher);
    // a text that is no voucher number empties the window after its refusal.
    void VoucherPicked();
    virtual void ShowPickedVoucher(int) {}
    virtual void EmptyPickedVoucher() {}
    // A box or picker usable or not, its background telling which; lightGrey marks a usable box
    // that the window fills in itself (an amount computed from the rate).
    void SetBoxEnabled(QWidget* box, bool enabled, bool lightGrey = false);
    void SetBoxEnabled(std::initializer_list<QWidget*> boxes, bool enabled);

    // The search frame's own steps: the values of the field chosen that begin with the typed
    // text (none while no field is chosen), and what a value taken finds (the vouchers that
    // hold it); NoValue is what the result line says when Enter takes no value.
    struct SearchSteps {
        std::function<std::optional<SearchValues>(const QString& typed)> Values;
        std::function<void(const QString& value)> Found;
        QString NoValue = {};
    };
    // Builds the search frame (vouchers/windows/VoucherSearchFrame.h), hidden, and gives it. The
    // base lists the values as the text is typed (the first selected), Up and Down move in
    // them, Enter takes the value selected; entering the text hides the list, and so does
    // leaving it typed. OK, Escape (EscapeFromSearch) and Ctrl+F are the base's too.
    QGroupBox* BuildSearchFrame(const char* objectName, int searchLength, bool listsVouchers,
                                SearchSteps steps);
    // Ctrl+F and the window's menu: the frame, in Edit mode, the focus on "Search In".
    virtual void ShowSearchFrame();
    // OK: the frame hidden, the focus back on the voucher picker. Escape does the same while the
    // frame shows (true), else nothing (false).
    void CloseSearchFrame();
    bool EscapeFromSearch();
    // Enter in the search text: the value selected is searched for; none, the text is selected.
    void TakeSearchValue();

    // The box that the accounts editor's round trip comes back to when the box the user was in
    // cannot take the focus, and what else the window does on coming back.
    virtual QLineEdit* AccountBox() const = 0;
    virtual void AccountsEdited() {}

    // Ctrl+D: the cancel window for the voucher loaded, once its checks pass: a voucher loaded in
    // Edit mode (else kLoadToCancelMessage in New mode, NoVoucher in Edit mode, with the voucher
    // picker focused), a super user (else NoAuthority), in the window's order of the two. The
    // window opens, modal or not, as the caller of the voucher as Selected shows it (the
    // session's SelectedVoucherNo).
    struct CancelChecks {
        QString NoVoucher = kLoadToCancelMessage;
        QString NoAuthority;
        PromptIcon NoAuthorityIcon = PromptIcon::Critical;
        bool AuthorityFirst = false;
        bool Modal = true;
        QString Selected;
    };
    void CancelLoadedVoucher(const CancelChecks& checks);
    // The boxes whose texts a cancellation's audit row keeps: the date and the serial (none: an
    // empty text).
    void SetCancelAudit(const DateBox* date, const QLineEdit* serial);

    // Opening one posted voucher (FinalTransOpen): the window in Edit mode as its Edit option
    // gives it, the picker showing the session's OpenVoucherNo, and New and Edit locked, so that
    // the voucher is never saved as a copy; opened read-only, every voucher loaded then is.
    void EnterOpeningMode(bool readOnly = false);
    virtual void NewModeChosen() = 0;
    virtual void EditModeChosen() = 0;
    // The posted voucher that the window's arguments ask for (OpenVoucherArgs), if any: the end
    // of LoadWindow, and of Reopen.
    void OpenAskedVoucher();

    KeyTable* keys_;
    VoucherMode mode_ = VoucherMode::New;
    LoadedVoucherRef loaded_;
    bool openedReadOnly_ = false; // opened read-only by a report, whoever the user is

private:
    void SetUpOptions(bool optionButtons);
    void ListSearchValues();
    void OpenCancelWindow(const QString& selected, bool modal);

    QString callerTag_;
    UnsavedWork unsaved_;
    QGroupBox* searchFrame_ = nullptr;
    SearchSteps search_;
    QString cancelCaption_;
    const DateBox* auditDate_ = nullptr;
    const QLineEdit* auditSerial_ = nullptr;
    bool linesAdded_ = false; // lines were entered since the voucher was emptied or loaded
};

template <typename Button> void VoucherWindow::MakeModeOptions()
{
    Option1 = new Button(QStringLiteral("&New"), this);
    Option2 = new Button(QStringLiteral("&Edit"), this);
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
