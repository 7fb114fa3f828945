// The journal voucher window ("Voucher Entry"): the voucher head and foot, the entry row and
// the line grid with its totals and words, the two modes New and Edit, the window's keys, the
// "Bill Records" frame of a receipt line and the search frame.
#pragma once

#include "vouchers/AccountPicker.h"
#include "vouchers/BillFrameChecks.h"
#include "vouchers/JournalRow.h"
#include "vouchers/JournalTypeRules.h"
#include "vouchers/JournalVoucher.h"
#include "vouchers/VoucherLines.h"
#include "vouchers/VoucherLoading.h"
#include "vouchers/windows/BillRecordsFrame.h"
#include "vouchers/windows/ClaimListFrame.h"
#include "vouchers/windows/LineGrid.h"
#include "vouchers/windows/VoucherAccountPicker.h"
#include "vouchers/windows/VoucherWindow.h"
#include "widgets/MarkedLabel.h"

#include <QStringList>

#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenuBar;
class QPushButton;
class QTreeWidget;

class DateBox;
class PopupLookupList;
class WindowHost;
struct Session;
struct SavedVoucher;
struct VoucherOpenRequest;

// "Journal": its object name and registry key.
class JournalWindow : public VoucherWindow, public BillRecordsFrame, public ClaimListFrame {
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
    // The caption of CmdCancel while no line has changed.
    static inline const QString kCloseCaption = QStringLiteral("Cl&ose");

    void LoadWindow() override;

    // The procedures other windows and the save call.
    void Option1_Click();
    void Option2_Click();
    void txtvtype1_CLICK();
    // The type box left, or read by the save or the account picker: its text snapped to the
    // listed type it begins, or else to the list's first ("Journal-AB" and "B" to "Journal-A"),
    // so that the class letter, the serial preview, the narration, the bill boxes and the save
    // read the type the box shows. The type's rules run again when the box is left or its text
    // changed.
    void TypeBoxLeft();
    void SnapTypeBox();
    // The filter's type box left: snapped alike; the pickers' lists and their class label are
    // read again when its class changed.
    void FilterTypeLeft();
    void MakeBuffer();
    void EditSelectedLine();
    void DeleteSelectedLine();
    void StartAsNew();
    void GetTotal();
    void PrintStatus();
    void LoadCareOf(const QString& text);

    // Loading a posted voucher (Edit mode): the pickers' lists for the filter date and type,
    // the voucher of that number into the boxes and the grid, and the picks by serial
    // (cmbVoucher) and by number (cmbSN).
    void LoadVoucherNo();
    bool LoadVoucher(int voucherNo);
    void cmbVoucher_Click() override;
    void cmbSN_Click();
    // A report or list opens one posted voucher: Edit mode, then the voucher; read-only keeps
    // Save and the grid disabled.
    void OpenPostedVoucher(const VoucherOpenRequest& request) override;
    // CmdSave: the checks, the posting, the reset and the print offer.
    void SaveVoucher();

    bool EditingLine() const { return lines_.Taking(); }
    // The grid's lines as the posting code takes them.
    std::vector<JournalLine> Lines() const { return LinesOf(lines_.All()); }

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
    PopupLookupList* LstAc; // the account picker's list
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
    // Buttons.
    QPushButton* CmdSlip;
    QPushButton* cmdvPrint;
    // Claim list and search frames.
    QGroupBox* Frame1; // the search frame (its controls: VoucherWindow::BuildSearchFrame)
    // Menus and status.
    QMenuBar* menuBar;
    QAction* mnuoption;
    QAction* mnuCalculator;
    QAction* mnuSearch;
    QLabel* LblCon;

    // The search frame: shown by "Advance Search" in Edit mode, beside no other frame; the
    // vouchers holding the value taken, added below those of earlier searches; a found voucher
    // chosen loads it.
    void ShowSearchFrame() override;
    void LoadVno();
    void ChooseFoundVoucher(const QListWidgetItem* item);

    // The cancel window's caller: the reload.
    void ReloadCancelledVoucher() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void EscapePressed() override;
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
    void BuildClaimAndSearchFrames();
    void LayOutControls();
    void ConnectHandlers();
    void MakeColumn();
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
    // Entering these controls, or a click in them, closes the bill frame.
    bool ClosesBillFrame(const QWidget* control) const;
    QLineEdit* AccountBox() const override { return txtParticulars; }
    void NewModeChosen() override { Option1_Click(); }
    void EditModeChosen() override { Option2_Click(); }
    void ApplyMode() override;
    bool HoldsLines() const override { return !lines_.Empty(); }

    void Minimise();
    void CloseOrCancel();
    void SetLinesChanged(bool changed);

    void AccountOfTyped(const QString& text);
    void FillCounterList();
    void FillBranchList();
    // The counter and branch boxes left: the name typed taken from the list, or refused in words.
    void CounterLeft();
    void BranchLeft();
    // The ids the save writes: the ones loaded while the boxes show them, else those the boxes
    // name; a text that names none is refused in words naming its box.
    InputCheck CheckCounterAndBranch(JournalVoucher& voucher) const;
    void OpenSide(LineSide side);
    void ShowClaimList(int code);
    // A voucher picked shown; else the window emptied, and the other picker too.
    void ShowPick(const VoucherPick& pick, QComboBox* otherPicker);
    void ShowLoadedVoucher(const LoadedVoucher& voucher);
    void EmptyLoadedVoucher();
    void ResetAfterSave(const SavedVoucher& posted);
    QWidget* PrintParent();
    // Enter in an amount box adds the line; Enter and Escape then move on to the cheque box
    // when the voucher balances. Other keys stay in the box.
    // The rules of the amount box of that side.
    const FigureBox& AmountBoxFigure(const QLineEdit* box) const;
    void AmountEnter(QLineEdit* box);
    void MoveOnWhenBalanced();
    void LineNarrationLeft();
    void SetBillBoxes(JournalTypeRule::BillBoxes rule);
    // Entering the bill box of a billable income account's line opens the bill frame.
    void BillBoxEntered();

    // Lines may be entered: in New mode, or in Edit mode once a voucher is loaded.
    bool EntryAllowed() const { return mode_ == VoucherMode::New || loaded_.VoucherNo != 0; }

    // The account picker: the first Enter in the account box lists the side entries, the next
    // chooses the selected entry; leaving the box takes the entry that its text begins and
    // applies the voucher type's rules (bill boxes, claim list).
    std::vector<PickerEntry> SideEntries(const QString& typed);
    void AccountChosen(const PickerEntry& entry, PickerStep step);
    void AccountRefused(const QString& message, PickerStep step);
    // Balancing proposals on entering an amount box.
    void ProposeBalancingAmount(QLineEdit* box);
    // Numbering: the previews of the voucher number and the class serial (noSerial while no
    // type is chosen), and of the serial alone.
    void ShowPreviews(const QString& noSerial);
    void ShowSerialPreview();
    // Printing: the voucher print and the bill frame's ranges.
    void PrintClicked();
    void PrintBillReports();

    VoucherPickLists pickLists_;
    QChar pickClass_ = 'A'; // the class of the pickers' lists, which the pick by serial reads
    VoucherAccountPicker* picker_;
    VoucherLines<JournalRow> lines_;
    LineGrid grid_;
    bool loadingLine_ = false;
    bool lineBillable_ = false;
    double billRate_ = 0;
    bool linesChanged_ = false;
};
