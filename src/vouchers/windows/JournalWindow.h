// The journal voucher window ("Voucher Entry"): the voucher head and foot, the entry row and
// the line grid with its totals and words, the two modes New and Edit, the window's keys, the
// "Bill Records" frame of a receipt line and the search frame.
#pragma once

#include "vouchers/AccountPicker.h"
#include "vouchers/BillFrameChecks.h"
#include "vouchers/ClaimSettlement.h"
#include "vouchers/JournalTypeRules.h"
#include "vouchers/JournalVoucher.h"
#include "vouchers/UnsavedWork.h"
#include "vouchers/VoucherLines.h"
#include "vouchers/VoucherLoading.h"
#include "vouchers/VoucherSearch.h"
#include "vouchers/windows/LineGrid.h"
#include "vouchers/windows/VoucherWindow.h"
#include "widgets/MarkedLabel.h"
#include "widgets/WorkingWindow.h"

#include <QPointer>
#include <QStringList>

#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class DateBox;
class PopupLookupList;
class WindowHost;
struct Session;
struct SavedVoucher;
struct VoucherOpenRequest;

// A line of the grid: the voucher line, its account as the grid shows it (the name and its side
// mark), its number as shown (a loaded line's stored number "007", else its row) and its key.
struct JournalRow {
    JournalLine Line = {};
    QString Account = {};
    QString Sn = {};
    int Key = 0;
};
inline Money DebitOf(const JournalRow& row)
{
    return row.Line.Debit;
}
inline Money CreditOf(const JournalRow& row)
{
    return row.Line.Credit;
}
inline void Renumber(JournalRow& row, int number)
{
    row.Sn = QString::number(number);
}

// "Journal": its object name and registry key.
class JournalWindow : public VoucherWindow {
    Q_OBJECT
public:
    JournalWindow(Session& session, WindowHost* frame = nullptr);

    // The grid's columns, in order.
    enum Column {
        ColSn,
        ColCode,
        ColParticulars,
        ColNarration,
        ColCareOf,
        ColBillNo,
        ColCBillNo,
        ColDebit,
        ColCredit,
        ColClaimR,
        ColumnCount
    };
    // A grid line's key ("a7") in column 0.
    static constexpr int KeyRole = Qt::UserRole + 1;

    // The side marks after an account's name in the account box and the grid.
    static inline const QString kDebitMark = ::kDebitMark;
    static inline const QString kCreditMark = ::kCreditMark;

    void LoadWindow() override;

    // The procedures other windows and the save call.
    void Option1_Click();
    void Option2_Click();
    void txtvtype1_CLICK();
    void SetPickersEnabled(bool enabled);
    void MakeBuffer();
    void EditSelectedLine();
    void DeleteSelectedLine();
    void StartAsNew();
    void GetTotal();
    void GetTotal1() { GetTotal(); }
    void PrintStatus();
    void LoadCareOf(const QString& text);

    // Loading a posted voucher (Edit mode): the pickers' lists for the filter date and type,
    // the voucher of that number into the boxes and the grid, and the picks by serial
    // (cmbVoucher) and by number (cmbSN).
    void LoadVoucherNo();
    bool LoadVoucher(int voucherNo);
    void cmbVoucher_Click();
    void cmbSN_Click();
    // A report or list opens one posted voucher: Edit mode, then the voucher; read-only keeps
    // Save and the grid disabled.
    void OpenPostedVoucher(const VoucherOpenRequest& request) override;
    // CmdSave: the checks, the posting, the reset and the print offer.
    void SaveVoucher();

    int LoadedVoucherNo() const { return loadedVoucherNo_; }
    bool EditingLine() const { return lines_.Taking(); }
    // The grid's lines as the posting code takes them.
    std::vector<JournalLine> Lines() const;

    // Mode.
    QPushButton* Option1;
    QPushButton* Option2;
    // Voucher head.
    QComboBox* txtvtype1;
    DateBox* TxtDate;
    QLabel* LblVC;
    QLineEdit* TxtVno;
    QLabel* lblCap;
    MarkedLabel* lblbudget;
    QLineEdit* TxtAccountOf;
    PopupLookupList* LstAccountOf;
    QLabel* LblAcOf;
    // Entry row.
    QLineEdit* txtCode;
    QLineEdit* txtParticulars;
    QListWidget* LstAc; // the account pick list; each entry's code in Qt::UserRole
    QLineEdit* TxtRemarks;
    QLineEdit* TxtCareOf;
    PopupLookupList* LstCareOf; // its codes stand for the care-of code list
    QLabel* LblCareOf;
    QLineEdit* txtBill;
    QLineEdit* TxtCBill;
    QLineEdit* txtDebit;
    QLineEdit* txtCredit;
    QLineEdit* TxtSn;
    // Grid and totals.
    QTreeWidget* ListView1;
    QLabel* LblTDr;
    QLabel* LblTcr;
    // Voucher foot.
    QLineEdit* TxtCheckno;
    QLabel* LblVoucherNo;
    QLineEdit* TxtCID;
    PopupLookupList* LstCID;
    QLabel* LblCID;
    QLineEdit* txtbid;
    PopupLookupList* lstbid;
    QLabel* lblbid;
    QLineEdit* txtremarks1;
    QLineEdit* TxtPaid;
    QLineEdit* txtinwords;
    // Voucher pickers.
    DateBox* Fdate;
    QComboBox* TxtVtype;
    QComboBox* cmbSN;
    QLabel* LblVC1;
    QComboBox* cmbVoucher;
    // Buttons.
    QPushButton* CmdSlip;
    QPushButton* cmdvPrint;
    QPushButton* CmdCancel;
    QPushButton* CmdSave;
    // Bill frame.
    QGroupBox* FrmBill;
    QLineEdit* TxtFrom;
    QLineEdit* TxtTo;
    QLineEdit* TxtCancel;
    QTreeWidget* LstBill;
    QPushButton* CmdClear;
    QPushButton* CmdBilPrint;
    QPushButton* CmdBillOK;
    QLabel* LblCaption;
    QLabel* LblAmount;
    // Claim list and search frames.
    QGroupBox* Frame3;
    QTreeWidget* ListView2;
    QPushButton* CmdClaimOK;
    QGroupBox* Frame1; // the search frame (its controls: VoucherWindow::BuildSearchFrame)
    // Menus and status.
    QMenuBar* menuBar;
    QAction* mnuoption;
    QAction* mnuCalculator;
    QAction* mnuSearch;
    QLabel* LblCon;

    // The bill frame.
    void OpenBillFrame();
    void HideBillFrame();
    void EnterBillRange();
    void TakeBillRow();
    void DeleteBillRow();
    void ClearBillList();
    void BillDone();
    std::vector<BillRange> BillRanges() const;

    // The search frame: shown by "Advance Search" in Edit mode; the values of the chosen field
    // that begin with the typed text; the vouchers holding the chosen value, added below those
    // of earlier searches; a found voucher loaded as a pick loads it.
    void ShowSearchFrame();
    void LoadList();
    void LoadVno();
    void ChooseFoundVoucher(const QListWidgetItem* item);
    void CmdOK_Click();

    // The cancel window's caller: the reload.
    void ReloadCancelledVoucher() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void EscapePressed() override;
    // Closing over unsaved work asks "Exit without Saving Record(s) ?" (Escape, Close, the
    // close box, another voucher window opening).
    bool MayClose() override;
    void Closing() override;

private:
    // The voucher as the window shows it, to tell whether it changed since it was loaded:
    // what a save writes, and the boxes that the save looks up by name as they were typed.
    struct ShownVoucher {
        JournalVoucher Voucher;
        QStringList Names; // "Account Of", the counter and the branch
        friend bool operator==(const ShownVoucher&, const ShownVoucher&) = default;
    };
    ShownVoucher Shown() const;
    // What a save writes, but the counter, which it looks up by the counter box's name.
    JournalVoucher VoucherOnScreen() const;

    // The controls, by frame: the menus, the bill frame, the claim list and search frames, and
    // the window's layout.
    void BuildControls();
    void BuildMenus();
    void BuildBillFrame();
    void BuildClaimAndSearchFrames();
    void LayOutControls();
    void ConnectHandlers();
    void MakeColumn();
    void MakeColumnB();
    // The lines emptied, and the grid drawn from them.
    void ClearGrid();
    void ShowLines();
    // The key of a line entered now: one above the highest.
    int NextKey() const;

    // The window's keys and its controls' (the window's own come before the frame's menu
    // shortcuts), and what the mouse does to them.
    void FillKeys() override;
    void ControlEntered(QWidget* control) override;
    void ControlLeft(QWidget* control) override;
    QLineEdit* AccountBox() const override { return txtParticulars; }
    void NewModeChosen() override { Option1_Click(); }
    void EditModeChosen() override { Option2_Click(); }

    void CtrlD();
    void Minimise();
    void CloseOrCancel();
    void SetLinesChanged(bool changed);

    void AccountOfTyped(const QString& text);
    void FillCounterList();
    void FillBranchList();
    void SnapToList(PopupLookupList* list);
    void OpenSide(LineSide side);
    void TakePickEntry(int row);
    void ShowClaimList(int code);
    void ReadClaimTicks();
    void StartClaimsAfresh();
    void ShowPick(const VoucherPick& pick);
    void ShowLoadedVoucher(const LoadedVoucher& voucher);
    void EmptyLoadedVoucher();
    void ApplyEditRights(bool readOnly);
    void ResetAfterSave(const SavedVoucher& posted);
    QWidget* PrintParent();
    // Enter in an amount box adds the line; Enter and Escape then move on to the cheque box
    // when the voucher balances. Other keys stay in the box.
    void AmountEnter(QLineEdit* box);
    void MoveOnWhenBalanced();
    void LineNarrationLeft();
    void ShowBillAmount();
    void SetBillBoxes(JournalTypeRule::BillBoxes rule);
    void AddBillRow(const BillRange& range, QTreeWidgetItem* replacing);

    // Lines may be entered: in New mode, or in Edit mode once a voucher is loaded.
    bool EntryAllowed() const { return mode_ == VoucherMode::New || loadedVoucherNo_ != 0; }

    // Account picker: the first Enter in the account box lists the side entries, the next
    // ones choose the selected entry; leaving the box accepts the entry that its text begins
    // and applies the voucher type's rules (bill boxes, claim list).
    void AccountEnter();
    void AccountLeft();
    void AccountTyped();
    // Balancing proposals on entering an amount box.
    void ProposeBalancingAmount(QLineEdit* box);
    // Numbering: the previews of the voucher number and the class serial.
    void ShowNumberPreview();
    void ShowSerialPreview();
    // Loading: Cancel in Edit mode.
    void ReloadLoadedVoucher();
    // Printing: the voucher print and the bill frame's ranges.
    void PrintClicked();
    void PrintBillReports();
    // The cancel window's audit row: the date box and the serial shown.
    QString CancelAuditDate() const override;
    QString CancelAuditVno() const override;
    // Enter in the search box: the selected value is searched for, or the text is selected.
    void SearchEnter();

    int loadedVoucherNo_ = 0;     // the voucher loaded in Edit mode, 0 when none
    QString loadedVno_;           // its class serial as loaded
    bool openedReadOnly_ = false; // opened read-only by a report, whoever the user is
    VoucherPickLists pickLists_;
    std::vector<PickerEntry> pickEntries_; // the entries of LstAc
    int enterCount_ = 0;
    bool settingAccount_ = false;
    std::vector<ClaimEntry> claims_; // the claim list of the entry row
    VoucherLines<JournalRow> lines_;
    LineGrid grid_;
    bool loadingLine_ = false;
    bool accountOk_ = false; // the account box holds an accepted account
    bool lineBillable_ = false;
    double billRate_ = 0;
    bool linesChanged_ = false;
    UnsavedWork<ShownVoucher> unsaved_;
    bool billRowEditing_ = false;
    QTreeWidgetItem* editBillItem_ = nullptr;
};
