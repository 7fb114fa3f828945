// The journal window's frames: its controls, the claim list, the search and bill frames.
#include "vouchers/windows/JournalWindow.h"

#include "accounts/AccountLookups.h"
#include "db/Session.h"
#include "text/LegacyText.h"
#include "text/TextScript.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/BillTexts.h"
#include "vouchers/Numbering.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/windows/BillReportsPrinting.h"
#include "vouchers/windows/BoxRows.h"
#include "vouchers/windows/OrderSlipPrinting.h"
#include "vouchers/windows/VoucherBoxes.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/MarkedLabel.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

// Builds every control of the window, then the bill, claim and search frames, the pop-up lookups
// and last the layout; LayOutControls places the boxes, labels and frames made here, so it must
// run after all of them.
void JournalWindow::BuildControls()
{
    const VoucherBoxes boxes(this, 12);
    // The script given to the boxes whose text is typed in the legacy script: account names,
    // remarks, care-of, counters, branches, narration and payee.
    constexpr TextScript legacy = TextScript::Legacy;

    BuildMenus();

    MakeModeOptions<QPushButton>();

    txtvtype1 = MakeVoucherTypeBox(kJournalTypes, true);
    TxtDate = boxes.Date("TxtDate");
    LblVC = boxes.Label("LblVC", "A");
    // No length of its own: a box limit would cut a longer loaded serial, which the save then
    // took as typed; the save refuses a typed serial that does not fit (CheckTypedSerial).
    TxtVno = boxes.Box("TxtVno");
    // The serial starts at "0" and is read-only; a double-click on it (the Other handler in
    // FillKeys) makes it editable, and ConnectHandlers upper-cases whatever is typed once editing
    // finishes.
    TxtVno->setText("0");
    TxtVno->setReadOnly(true);
    lblCap = boxes.Label("lblCap", {}, legacy);
    // The budget label shows a rupee mark before a figure, with the mark in the legacy script and
    // the figure in Latin; it starts at "0.00" until a figure is set.
    lblbudget =
        new MarkedLabel(this, "lblbudget", LegacyRupeeMark, TextScript::Legacy, TextScript::Latin);
    lblbudget->setText("0.00");
    TxtAccountOf = boxes.Box("TxtAccountOf", 0, legacy);
    // Hidden holder of the account code for the name in TxtAccountOf, starting at "0"; ControlLeft
    // fills it from the typed name or alias, and the order slip reads it with toInt.
    LblAcOf = Hidden(boxes.Label("LblAcOf", "0"));

    txtCode = boxes.Box("txtCode");
    // The code box is never typed into; BillBoxEntered reads its text as the account code, and a
    // text that is not a number reads as 0.
    txtCode->setEnabled(false);
    txtParticulars = boxes.Box("txtParticulars", 0, legacy);
    // The picker lists accounts in the particulars box when Enter is pressed, and it takes its
    // entries from SideEntries with the text typed so far.
    picker_ = new VoucherAccountPicker(txtParticulars, VoucherAccountPicker::Listing::OnEnter,
                                       VoucherAccountPicker::Leaving::TakesBeginning,
                                       [this](const QString& typed) { return SideEntries(typed); });
    // The picker hands choices and refusals back to the window along with the step at which they
    // happened.
    picker_->Chosen = [this](const PickerEntry& e, PickerStep step) { AccountChosen(e, step); };
    picker_->Refused = [this](const QString& m, PickerStep step) { AccountRefused(m, step); };
    // An empty text means entry is open; otherwise the picker is locked and gives the not-loaded
    // status as its reason.
    picker_->Locked = [this] { return EntryAllowed() ? QString() : kVoucherNotLoadedStatus; };
    LstAc = picker_->List();
    TxtRemarks = boxes.Box("TxtRemarks", 80, legacy);
    TxtCareOf = boxes.Box("TxtCareOf", 30, legacy);
    LblCareOf = Hidden(boxes.Label("LblCareOf", "0"));
    txtBill = boxes.Box("txtBill");
    TxtCBill = boxes.Box("TxtCBill");
    // The two bill boxes are never typed into; CmdBillOK in ConnectHandlers fills them from the
    // bill frame.
    for (QLineEdit* b : {txtBill, TxtCBill})
        b->setReadOnly(true);
    txtDebit = boxes.Figure(kDebitAmountBox, 18);
    txtCredit = boxes.Figure(kCreditAmountBox, 18);
    // The debit and credit boxes start disabled and right-aligned. KeepEnter leaves their Enter to
    // the AmountEnter key bound in FillKeys.
    for (QLineEdit* b : {txtDebit, txtCredit}) {
        b->setAlignment(Qt::AlignRight);
        b->setEnabled(false);
        EnterAsTab::KeepEnter(b);
    }
    TxtSn = Hidden(boxes.Box("TxtSn"));

    ListView1 = boxes.Grid("ListView1", grid_);
    LblTDr = boxes.Label("LblTDr");
    LblTcr = boxes.Label("LblTcr");

    TxtCheckno = boxes.Box("TxtCheckno", 59);
    LblVoucherNo = boxes.Label("LblVoucherNo");
    TxtCID = boxes.Box("TxtCID", 30, legacy); // counters and branches have legacy names
    LblCID = Hidden(boxes.Label("LblCID", "0"));
    txtbid = boxes.Box("txtbid", 30, legacy);
    lblbid = Hidden(boxes.Label("lblbid"));
    txtremarks1 = boxes.Box("txtremarks1", 500, legacy);
    TxtPaid = boxes.Box("TxtPaid", 79, legacy);
    txtinwords = boxes.Box("txtinwords", 254, legacy);
    // The amount in words is shown only; nothing typed reaches it.
    txtinwords->setEnabled(false);
    txtinwords->setReadOnly(true);

    // The filter row below the grid: date, voucher type, serial and voucher number. It is used to
    // find a saved voucher, and its type and serial pickers start disabled.
    Fdate = boxes.Date("Fdate");
    TxtVtype = boxes.Combo("TxtVtype", kJournalTypes);
    TxtVtype->setEnabled(false);
    cmbSN = boxes.Combo("cmbSN");
    LblVC1 = boxes.Label("LblVC1", "A");
    // Makes cmbVoucher, which the filter row lays out and whose Enter key runs cmbVoucher_Click.
    MakeVoucherPicker(true);
    cmbSN->setEnabled(false);

    // In each caption the '&' marks the letter of the button's keyboard shortcut.
    CmdSlip = NamedButton(this, "&Order Slip", "CmdSlip");
    cmdvPrint = NamedButton(this, "&Print", "cmdvPrint");
    CmdCancel = NamedButton(this, kCloseCaption, "CmdCancel");
    // The close button is marked as discarding what is entered.
    MarkDiscarding(CmdCancel);
    CmdSave = NamedButton(this, "&Save", "CmdSave");

    // The frames are built before the layout, because LayOutControls puts FrmBill, Frame3 and
    // Frame1 beside the grid.
    BuildBillFrame(this);
    BuildClaimAndSearchFrames();

    // A hidden status label; the particulars key filter writes "Voucher not loaded...!" to it when
    // a key is refused.
    LblCon = Hidden(boxes.Label("LblCon"));
    // A cancellation's audit row: the date box and the serial shown.
    SetCancelAudit(TxtDate, TxtVno);

    // The pop-up lists are children of the window, placed under their boxes when shown.
    LstAccountOf = boxes.Lookup(TxtAccountOf, "LstAccountOf");
    // Each lookup is tied to the box it lists for, so it is made only after that box exists.
    LstCareOf = boxes.Lookup(TxtCareOf, "LstCareOf");
    LstCID = boxes.Lookup(TxtCID, "LstCID");
    lstbid = boxes.Lookup(txtbid, "lstbid");

    // Runs last so that every control it places already exists.
    LayOutControls();
}

void JournalWindow::BuildMenus()
{
    // The menu bar heads the stacked rows in LayOutControls.
    menuBar = new QMenuBar(this);
    // A checkable option, so it keeps an on/off state.
    mnuoption = MenuAction(menuBar->addMenu("Option"), "Show Accounts (Dr/Cr) Both", "mnuoption");
    mnuoption->setCheckable(true);
    QMenu* open = menuBar->addMenu("Open");
    // Ctrl+E here and the window key Ctrl+E in FillKeys both open the calculator.
    mnuCalculator = MenuAction(open, "E-Calculator", "mnuCalculator", QKeySequence("Ctrl+E"));
    mnuSearch = MenuAction(open, "Advance Search", "mnuSearch", QKeySequence("Ctrl+F"));
}

// The claim list and the search frame.
void JournalWindow::BuildClaimAndSearchFrames()
{
    // The claim frame (Frame3) comes first, then the search frame. Both sit beside the grid.
    BuildClaimFrame(this);
    // The search frame gets two handlers. The first turns typed text into a list of matching
    // values for the chosen search field, and gives nothing when no field is chosen. The second
    // runs on a choice: it lists the matching vouchers and puts focus on that list.
    Frame1 =
        BuildSearchFrame("Frame1", 100, true,
                         {[this](const QString& typed) -> std::optional<SearchValues> {
                              const std::optional<SearchField> field =
                                  SearchFieldOf(TxtOption->currentText());
                              if (!field)
                                  return std::nullopt;
                              return ::LoadList(session_.MainConnection(), session_, *field, typed);
                          },
                          [this](const QString&) {
                              LoadVno();
                              TxtSvNo->setFocus();
                          }});
    // The field list starts with no item selected, so currentText is empty until the user picks a
    // field.
    TxtOption->addItems(kSearchFieldCaptions);
    TxtOption->setCurrentIndex(-1);
}

// Head, entry row, grid, totals, foot, pickers and buttons.
void JournalWindow::LayOutControls()
{
    // The head has two rows. Row 0 holds the captions and row 1 the controls under them. "Vch No"
    // spans two columns, so it sits over both LblVC (column 3) and TxtVno (column 4); lblbudget
    // then falls under lblCap in column 5, and TxtAccountOf under "Account Of" in column 6.
    auto* head = new QGridLayout;
    AddRow(this, head, 0, {Option1, "Vch Type", "Date:", {"Vch No", 2}, lblCap, "Account Of"});
    AddRow(this, head, 1, {Option2, txtvtype1, TxtDate, LblVC, TxtVno, lblbudget, TxtAccountOf});

    // The entry row lines up with grid_ from ColCode on. Each pair is a caption over the box for
    // that column.
    QGridLayout* entry = EntryRowOver(this, grid_, ColCode,
                                      {{"Code", txtCode},
                                       {"Account Head", txtParticulars},
                                       {"Particulars", TxtRemarks},
                                       {"CareOf", TxtCareOf},
                                       {"Bill Used", txtBill},
                                       {"Cancel Bill", TxtCBill},
                                       {"Dr (Amount)", txtDebit},
                                       {"Cr(Amount)", txtCredit}});
    entry->setColumnStretch(1, 3);
    entry->setColumnStretch(2, 2);

    // Every row of the foot spans eight columns. Row 0 has four caption and box pairs. Row 1 is
    // "Narration" plus a box spanning 7. Row 2 is 1+3 for the payee and 1+3 for the amount in
    // words.
    auto* foot = new QGridLayout;
    AddRow(this, foot, 0,
           {"Cheque No", TxtCheckno, "Serial No", LblVoucherNo, "Counter User", TxtCID,
            "Branch Name", txtbid});
    AddRow(this, foot, 1, {"Narration", {txtremarks1, 7}});
    AddRow(this, foot, 2, {"Paid to:", {TxtPaid, 3}, "Inwords", {txtinwords, 3}});

    // kStretch pushes the four buttons to the right-hand end of the filter row.
    QHBoxLayout* pickers =
        RowOf(this, {"Filter by", Fdate, "VType", TxtVtype, "SN", cmbSN, "Vch No", LblVC1,
                     cmbVoucher, kStretch, CmdSlip, cmdvPrint, CmdCancel, CmdSave});

    // The grid takes 3 shares of the width and each frame 2. A hidden widget takes no room in a
    // box layout, so the grid widens whenever the frames are hidden.
    auto* side = new QHBoxLayout;
    side->addWidget(ListView1, 3);
    side->addWidget(FrmBill, 2);
    side->addWidget(Frame3, 2);
    side->addWidget(Frame1, 2);

    // The side row is the one given stretch 1, so it takes the window's spare height.
    StackRows(this, menuBar,
              {head, entry, {side, 1}, MakeTotalsRow(LblTDr, LblTcr), foot, pickers});
    MakeColumn();
}

void JournalWindow::ConnectHandlers()
{
    // These boxes select their text when they get focus; txtParticulars, TxtRemarks and TxtSearch
    // also get the quote key mapping below.
    for (QWidget* b : std::initializer_list<QWidget*>{
             TxtCheckno, TxtVno, TxtCBill, TxtFrom, TxtTo, TxtCancel, txtbid, TxtCID, TxtRemarks,
             TxtAccountOf, txtParticulars, txtDebit, txtCredit, TxtSearch})
        SelectOnFocus::Install(b);
    for (QWidget* b : std::initializer_list<QWidget*>{txtremarks1, TxtPaid, TxtCareOf,
                                                      txtParticulars, TxtRemarks, TxtSearch})
        QuoteKeyMapping::Install(b);
    // Only digits reach the two amount boxes and the From/To boxes.
    NumericKeyFilter::Install(txtDebit);
    NumericKeyFilter::Install(txtCredit);
    NumericKeyFilter::Install(TxtFrom);
    NumericKeyFilter::Install(TxtTo);
    InstallVoucherKeys();

    connect(txtvtype1, &QComboBox::activated, this, [this] { Run([this] { txtvtype1_CLICK(); }); });
    connect(mnuCalculator, &QAction::triggered, this, &JournalWindow::ShowCalculator);
    connect(mnuSearch, &QAction::triggered, this, &JournalWindow::ShowSearchFrame);
    connect(TxtSvNo, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseFoundVoucher(item); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { Run([this] { CloseOrCancel(); }); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { SaveVoucher(); });
    connect(cmdvPrint, &QPushButton::clicked, this, [this] { PrintClicked(); });
    // The slip is printed for the serial in cmbSN. SerialValue is cut to int, and it goes with the
    // voucher date, the Account Of name and its code from LblAcOf. When the voucher has no income
    // line, PrintOrder shows the not-found message instead.
    connect(CmdSlip, &QPushButton::clicked, this, [this] {
        Run([this] {
            PrintOrder(session_,
                       {int(SerialValue(cmbSN->currentText().trimmed())), TxtDate->Date(),
                        TxtAccountOf->text(), LblAcOf->text().toInt()},
                       PrintParent());
        });
    });
    connect(CmdBilPrint, &QPushButton::clicked, this, [this] { PrintBillReports(); });
    // Copies the bills entered in the frame into the two read-only boxes, moves focus to TxtCBill
    // and closes the frame.
    connect(CmdBillOK, &QPushButton::clicked, this, [this] {
        const BillTexts bills = EnteredBills();
        txtBill->setText(bills.Bills);
        TxtCBill->setText(bills.Cancelled);
        TxtCBill->setFocus();
        HideBillFrame();
    });
    // Closing the claim list sends focus on to the line's particulars.
    connect(CmdClaimOK, &QPushButton::clicked, this, [this] {
        Frame3->hide();
        TxtRemarks->setFocus();
    });
    // A new filter type empties the grid before the voucher numbers of that type are loaded.
    connect(TxtVtype, &QComboBox::activated, this, [this] {
        Run([this] {
            ClearGrid();
            LoadVoucherNo();
        });
    });
    connect(cmbSN, &QComboBox::activated, this, [this] { Run([this] { cmbSN_Click(); }); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            [this] { Run([this] { EditSelectedLine(); }); });
    // A single click on a line only closes the bill frame; a double-click or Enter edits the line.
    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { HideBillFrame(); });
    connect(TxtVno, &QLineEdit::editingFinished, this,
            [this] { TxtVno->setText(TxtVno->text().toUpper()); });
    connect(LstAccountOf, &PopupLookupList::Typed, this, &JournalWindow::AccountOfTyped);
    connect(LstCareOf, &PopupLookupList::Typed, this, &JournalWindow::LoadCareOf);
    // An empty code is kept as "0", the same value LblCareOf starts with and that ControlLeft puts
    // back when no care-of name is chosen.
    connect(LstCareOf, &PopupLookupList::Chosen, this, [this](const QString&, const QString& code) {
        LblCareOf->setText(code.isEmpty() ? "0" : code);
    });
}

// ---- The claim list ----

void JournalWindow::ShowClaimList(int code)
{
    // Loads the account's open claims as of the voucher date, so a change of date can change the
    // list.
    std::vector<ClaimEntry> claims =
        LoadClaimVoucher(session_.MainConnection(), session_, code, TxtDate->Date());
    // The claims this line settles stay ticked: a line taken back keeps its own, and a loaded
    // receipt shows those it settled.
    if (lines_.Taking())
        TickClaims(claims, lines_.At(lines_.TakenRow()).Line.SettledClaims);
    else if (mode_ == VoucherMode::Edit && loaded_.VoucherNo != 0)
        TickClaims(claims,
                   ClaimSelected(session_.MainConnection(), session_, code, loaded_.VoucherNo));
    // The list is moved in, with the ticks set above.
    ShowClaims(std::move(claims));
}

// ---- The search frame ----

void JournalWindow::ShowSearchFrame()
{
    // Searching is only for finding a saved voucher to edit; in any other mode Ctrl+F and the menu
    // item do nothing.
    if (mode_ != VoucherMode::Edit)
        return;
    // The bill and claim frames share the side area with the search frame, so they are hidden
    // first.
    HideBillFrame();
    Frame3->hide();
    VoucherWindow::ShowSearchFrame();
}

void JournalWindow::LoadVno()
{
    // With no search field chosen, the found list is left as it was.
    if (const std::optional<SearchField> field = SearchFieldOf(TxtOption->currentText()))
        ListFoundVouchers(
            TxtSvNo, lblResult,
            ::LoadVno(session_.MainConnection(), session_, *field, TxtSearch->text()));
}

void JournalWindow::ChooseFoundVoucher(const QListWidgetItem* item)
{
    // An item that carries no voucher number loads nothing.
    if (const std::optional<int> voucherNo = FoundVoucherNo(item))
        Run([&] { LoadVoucher(*voucherNo); });
}

void JournalWindow::BillBoxEntered()
{
    try {
        // The bill frame opens only for a billable income account. The code comes from txtCode,
        // which reads as 0 when not a number, and the frame opens with the bills already in the
        // two bill boxes.
        if (IsBillableIncomeAccount(session_.MainConnection(), txtCode->text().toInt()))
            OpenBillFrame({txtBill->text(), TxtCBill->text()}, billRate_);
    } catch (const std::exception&) {
        // The frame's opening passes its errors over.
    }
}
