// The journal voucher window ("Voucher Entry"): the voucher head and foot, the entry row and
// the line grid with its totals and words, the two modes New and Edit, the window's keys and
// the "Bill Records" frame of a receipt line.
#pragma once

#include "accounts/ChartNames.h"
#include "vouchers/BillFrameChecks.h"
#include "vouchers/JournalTypeRules.h"
#include "vouchers/JournalVoucher.h"
#include "widgets/WorkingWindow.h"

#include <QPointer>

#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CalculatorWindow;
class DateBox;
class PopupLookupList;
class WindowHost;
struct Session;

// "Journal": its object name and registry key.
class JournalWindow : public WorkingWindow {
    Q_OBJECT
public:
    JournalWindow(Session& session, WindowHost* frame = nullptr);
    ~JournalWindow() override;

    enum class VoucherMode { New, Edit };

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
    static inline const QString kDebitMark = " " + DebitSideWord;
    static inline const QString kCreditMark = " " + CreditSideWord;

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

    VoucherMode Mode() const { return mode_; }
    bool EditingLine() const { return editingLine_; }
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
    QLabel* lblbudget;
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
    QGroupBox* Frame1;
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void EscapePressed() override;
    void Closing() override;

private:
    void BuildControls();
    void ConnectHandlers();
    void MakeColumn();
    void MakeColumnB();
    void ClearGrid();

    bool WindowKey(QKeyEvent* key);
    bool ControlKey(QWidget* control, QKeyEvent* key);
    void ControlEntered(QWidget* control);
    void ControlLeft(QWidget* control);

    void ShowCalculator();
    void OpenAccountsEditor();
    void CtrlD();
    void Minimise();
    void CloseOrCancel();
    void SetLinesChanged(bool changed);

    void AccountOfTyped(const QString& text);
    void FillCounterList();
    void FillBranchList();
    void SnapToList(PopupLookupList* list);
    void ApplySide(bool debit);
    void AmountKey(QLineEdit* box, QKeyEvent* key);
    void LineNarrationLeft();
    void ShowBillAmount();
    void SetBillBoxes(JournalTypeRule::BillBoxes rule);
    void AddBillRow(const BillRange& range, QTreeWidgetItem* replacing);

    // Lines may be entered: in New mode, or in Edit mode once a voucher is loaded.
    bool EntryAllowed() const { return mode_ == VoucherMode::New || loadedVoucherNo_ != 0; }

    // Seams for what other parts of the program plug in.
    // Account picker: the first and second Enter in the account box (validItem, GetItem and
    // BudgetCheck). Until it is wired, an account's exact name is accepted, with the side its
    // mark gives (debit without a mark).
    void AccountEnter();
    // Account picker: leaving the account box (the side rules by voucher type, the claim list).
    void AccountLeft();
    // Balancing proposals on entering an amount box.
    void ProposeBalancingAmount(QLineEdit* /*box*/) {}
    // Numbering: the previews of the voucher number and the class serial.
    void ShowNumberPreview();
    void ShowSerialPreview();
    // Save: CmdSave's click.
    void SaveClicked() {}
    // Loading: the "FinalTrans" opening at the end of the load, and Cancel in Edit mode.
    void ContinueFinalTransOpen() {}
    void ReloadLoadedVoucher() {}
    // Claims: the ticked claim vouchers of the entry row ("0" when none).
    QString GetClaimSelected() const { return QStringLiteral("0"); }
    // Printing: the voucher print and the bill frame's ranges.
    void PrintClicked() {}
    void PrintBillReports() {}
    // Voucher checking: the cancel window of Ctrl+D for a super user.
    void OpenCancelWindow() {}

    VoucherMode mode_ = VoucherMode::New;
    int loadedVoucherNo_ = 0; // the voucher loaded in Edit mode, 0 when none
    bool editingLine_ = false;
    bool loadingLine_ = false;
    bool accountOk_ = false; // the account box holds an accepted account
    bool lineBillable_ = false;
    double billRate_ = 0;
    bool linesChanged_ = false;
    bool billRowEditing_ = false;
    QTreeWidgetItem* editItem_ = nullptr;
    QTreeWidgetItem* editBillItem_ = nullptr;
    QPointer<CalculatorWindow> calculator_;
};

// Closes the journal voucher window when it is open: the other voucher windows call it when
// they open.
void ExclusiveVoucherWindow(WindowHost& frame);
