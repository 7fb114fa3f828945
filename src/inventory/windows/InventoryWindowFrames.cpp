// The inventory voucher window's frames: its controls, their wiring and the search frame.
#include "inventory/windows/InventoryVoucherWindow.h"

#include "db/Session.h"
#include "inventory/InventoryEntryLookups.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventorySaveCheck.h"
#include "layout/Twips.h"
#include "text/LegacyText.h"
#include "text/TextScript.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/BoxRows.h"
#include "vouchers/windows/PickerTip.h"
#include "vouchers/windows/VoucherBoxes.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/KeyTable.h"
#include "widgets/MarkedLabel.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PickerList.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

// Every control is made here, before LayOutControls places them and grid_.SetUp runs; the picker
// callbacks can only be set after BuildEntryRow, because that call creates picker_.
void InventoryVoucherWindow::BuildControls()
{
    const VoucherBoxes boxes(this, 12);
    constexpr TextScript legacy = TextScript::Legacy;

    menuBar = new QMenuBar(this);
    mnuadvsearch = MenuAction(menuBar->addMenu("Search"), "Advance Search Option", "mnuadvsearch",
                              QKeySequence("Ctrl+F"));
    mnujournal = MenuAction(menuBar->addMenu("Voucher"), "Journal Voucher", "mnujournal",
                            QKeySequence(Qt::Key_F2));

    MakeModeOptions<QPushButton>();

    // These are the five inventory types that the window's registration also lists as its Vtypes.
    txtvtype1 = MakeVoucherTypeBox(
        {kPurchaseType, kPurchaseReturnType, kSalesType, kSalesReturnType, kStockJournalType},
        false);
    txtdate = boxes.Date("txtdate");
    LblVoucherNo = boxes.Label("LblVoucherNo");
    LblVno = boxes.Label("LblVno");
    LblStatus = boxes.Label("LblStatus", "C");
    TxtPONo = boxes.Figure(kPurchaseOrderNoBox, 10);
    TxtBillNo = boxes.Box("TxtBillNo", 10);
    TxtBillDate = boxes.Date("TxtBillDate");
    TxtCustomer = boxes.Box("TxtCustomer", 80, legacy);
    LblCustomer = Hidden(boxes.Label("LblCustomer", "0"));

    TxtVType = boxes.Combo("TxtVType");
    TxtVType->setEnabled(false);
    VDate = boxes.Date("VDate");
    VDate->setEnabled(false);
    // This comes before SetCancelAudit, which takes the line edit of cmbVoucher.
    MakeVoucherPicker(true);
    // A cancellation's audit row: the date box and the number chosen.
    SetCancelAudit(txtdate, cmbVoucher->lineEdit());

    // The row gets a 29-character narration and a txtBill and txtCredit box. Its unit box keeps
    // its own length (UnitLength 0) and its amount box is kDebitBox. Typed text is listed through
    // TypeEntries.
    BuildEntryRow(boxes,
                  {.NarrationLength = 29,
                   .Leaving = VoucherAccountPicker::Leaving::TakesWhole,
                   .BillAndCredit = true},
                  [this](const QString& typed) { return TypeEntries(typed); });
    picker_->Chosen = [this](const PickerEntry& e, PickerStep step) { AccountChosen(e, step); };
    picker_->Refused = [this](const QString& m, PickerStep step) { AccountRefused(m, step); };
    // The picker gets the not-loaded status text while no voucher is loaded, and an empty string
    // otherwise.
    picker_->Locked = [this] { return VoucherNotLoaded() ? kVoucherNotLoadedStatus : QString(); };
    picker_->SelectionMoved = [this] { ShowSelectedAccount(); };
    // The lambda reads Picture1 and Frame3 only when it is called, so it works even though both
    // are made further down. The list must not be shown before those lines run.
    picker_->ListShown = [this](bool shown) {
        Picture1->setVisible(shown);
        if (!shown)
            Frame3->ListHidden();
    };
    Picture1 = Hidden(new QFrame(this));
    Picture1->setObjectName("Picture1");
    // lblcount lives inside Picture1, so it shows and hides together with the picker's list.
    lblcount = NamedLabel(Picture1, {}, "lblcount");
    (new QHBoxLayout(Picture1))->addWidget(lblcount);
    lblmes2 = boxes.Label("lblmes2", " Narration");
    for (QLineEdit* b : {TxtPONo, TxtBillNo})
        b->setAlignment(Qt::AlignRight);
    // The quantity box joins the boxes that BuildEntryRow already gives KeepEnter: the account,
    // unit, rate, debit and credit boxes.
    EnterAsTab::KeepEnter(TxtQty);

    // The balance of the account selected, beside the list.
    Frame3 = new PickerTip(this, "Frame3", "lblCap1", FontFor(legacy, 12), picker_,
                           [this](const PickerEntry& selected) {
                               QString tip;
                               Run([&] { tip = BalanceTip(selected.Code); });
                               return tip;
                           });
    TxtDName = new MarkedLabel(this, "TxtDName", "A/C: ", TextScript::Latin, TextScript::Legacy);
    lblCap = boxes.Label("lblCap", "Balance");
    lblbudget =
        new MarkedLabel(this, "lblbudget", LegacyRupeeMark, TextScript::Legacy, TextScript::Legacy);
    LblRate = boxes.Label("LblRate", "<0.00>");

    // The grid's columns come from grid_, which is only set up after the layout, at the end of
    // BuildControls.
    DataGrid1 = boxes.Grid("DataGrid1", grid_);
    LblTDr = boxes.Label("LblTDr", "0.00");
    LblTcr = boxes.Label("LblTcr", "0.00");
    txtinwords = boxes.Box("txtinwords", 0, legacy);
    txtinwords->setReadOnly(true);
    TxtRemarks1 = boxes.Box("TxtRemarks1", 80, legacy);
    TxtCheckno = boxes.Box("TxtCheckno", 20);
    TxtDarta = boxes.Box("TxtDarta");
    // TxtDarta is right-aligned here, and ConnectHandlers limits it to numeric keys.
    TxtDarta->setAlignment(Qt::AlignRight);

    CmdSave = NamedButton(this, "&Save", "CmdSave");
    MakeCloseButton("&Cancel");
    CmdPrint = NamedButton(this, "&Print", "CmdPrint");
    CmdBill = NamedButton(this, "Print &Dakhila", "CmdBill");
    CmdStatement = NamedButton(this, "S&tatement", "CmdStatement");
    // The goods receipt waits for a voucher chosen in the number combo; the account statement
    // is offered where its window is registered.
    CmdBill->setEnabled(false);
    CmdStatement->setEnabled(HasCommand(Command::AccountStatements));
    LblCon = boxes.Label("LblCon", "New Voucher...!");
    LblVInfo = boxes.Label("LblVInfo");

    // The first lambda turns the typed text into values for the field named in TxtOption, and
    // returns nullopt when that text names no field. The second lambda looks up the vouchers for a
    // chosen value. SearchResultLine(0) is the result line before any search.
    Frame2 = BuildSearchFrame(
        "Frame2", 30, false,
        {[this](const QString& typed) -> std::optional<SearchValues> {
             const auto field = InventorySearchFieldOf(TxtOption->currentText());
             if (!field)
                 return std::nullopt;
             return SearchValues{
                 Inventory::LoadList(session_.MainConnection(), session_, *field, typed)};
         },
         [this](const QString& value) { FindVouchers(value); }, SearchResultLine(0)});

    // The list under TxtCustomer is refilled from the database each time Typed fires (see
    // ConnectHandlers).
    LstCustomer = boxes.Lookup(TxtCustomer, "LstCustomer");

    // The layout needs every control above to exist already.
    LayOutControls();
    grid_.SetUp();
}

// Mode and header, pickers, entry row with its hints, grid and search frame, totals, foot,
// buttons.
void InventoryVoucherWindow::LayOutControls()
{
    // The header is two rows, with captions in row 0 over the controls in row 1. Column 9, the
    // related account, takes the extra width.
    auto* head = new QGridLayout;
    AddRow(this, head, 0,
           {Option1, "Vch Type", "Entry Date:", "Voucher No", "Serial", "", "PO No", "BillNo",
            "Bill Date:", "Related Account (Reference)"});
    AddRow(this, head, 1,
           {Option2, txtvtype1, txtdate, LblVoucherNo, LblVno, LblStatus, TxtPONo, TxtBillNo,
            TxtBillDate, TxtCustomer});
    head->setColumnStretch(9, 2);

    QHBoxLayout* pickers = RowOf(this, {"V Type", TxtVType, VDate, "Vch No", cmbVoucher, kStretch,
                                        lblCap, lblbudget, " SP Rate: ", LblRate});

    QGridLayout* entry = EntryRowOver(this, grid_, ColParticulars,
                                      {{" AC Name", txtParticulars},
                                       {lblmes2, TxtLhead},
                                       {"BillNo", txtBill},
                                       {"Unit", txtUnit},
                                       {"Qty", TxtQty},
                                       {"Rate ", TxtRate},
                                       {"Dr (Amount) ", txtDebit},
                                       {"Cr (Amount) ", txtCredit}});
    entry->setColumnStretch(0, 3);
    // Row 2 of the entry grid shares one line: TxtDName takes columns 0 to 3 and Picture1 takes
    // columns 4 to 7.
    entry->addWidget(TxtDName, 2, 0, 1, 4);
    entry->addWidget(Picture1, 2, 4, 1, 4);

    auto* foot = new QGridLayout;
    AddRow(this, foot, 0, {{txtinwords, 6}});
    AddRow(this, foot, 1, {"Narration", {TxtRemarks1, 5}});
    AddRow(this, foot, 2, {"Cheque No", TxtCheckno, "Darta No", TxtDarta});

    QHBoxLayout* buttons = RowOf(
        this, {LblCon, LblVInfo, kStretch, CmdStatement, CmdPrint, CmdBill, CmdCancel, CmdSave});

    // The grid gets three parts of the width and the search frame gets one.
    auto* middle = new QHBoxLayout;
    middle->addWidget(DataGrid1, 3);
    middle->addWidget(Frame2, 1);

    // The middle row has stretch 1, so the grid and the search frame take any extra height.
    StackRows(this, menuBar,
              {head, pickers, entry, {middle, 1}, MakeTotalsRow(LblTDr, LblTcr), foot, buttons});
    setMinimumSize(TwipsToPixels(14700), TwipsToPixels(8800));
}

void InventoryVoucherWindow::ConnectHandlers()
{
    // The quote-key mapping goes on the free-text boxes; figure boxes are left out.
    for (QWidget* b : std::initializer_list<QWidget*>{
             TxtBillNo, TxtCustomer, TxtRemarks1, TxtCheckno, TxtSearch, txtParticulars, TxtLhead})
        QuoteKeyMapping::Install(b);
    // The date boxes select on entry by themselves, the entry row's boxes by its own making.
    for (QWidget* b : std::initializer_list<QWidget*>{txtUnit, TxtSearch, TxtCustomer, TxtBillNo,
                                                      TxtCheckno, TxtPONo, TxtRemarks1})
        SelectOnFocus::Install(b);
    NumericKeyFilter::Install(TxtDarta);
    InstallVoucherKeys();

    // QComboBox::activated fires only on a user's choice, so setting the type from code does not
    // run txtvtype1_Click.
    connect(txtvtype1, &QComboBox::activated, this, [this] { Run([this] { txtvtype1_Click(); }); });
    connect(mnuadvsearch, &QAction::triggered, this, &InventoryVoucherWindow::ShowSearchFrame);
    connect(mnujournal, &QAction::triggered, this,
            [this] { GoToVoucherWindow(kJournalWindowName, Command::JournalVoucher); });
    connect(TxtVType, &QComboBox::activated, this, [this] { Run([this] { LoadVoucherNo(); }); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { SaveVoucher(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { Run([this] { CloseOrCancel(); }); });
    connect(CmdStatement, &QPushButton::clicked, this, &InventoryVoucherWindow::CmdStatement_Click);
    connect(CmdPrint, &QPushButton::clicked, this, [this] { Print(InventoryPrintKind::Voucher); });
    connect(CmdBill, &QPushButton::clicked, this,
            [this] { Print(InventoryPrintKind::GoodsReceipt); });
    // Each keystroke reloads the references matching the text, then shows the list for that text.
    connect(LstCustomer, &PopupLookupList::Typed, this, [this](const QString& text) {
        Run([this, text] {
            LstCustomer->SetNames(LoadReference(session_.MainConnection(), text));
            LstCustomer->ShowLookupList(text);
        });
    });
    // A click on a grid line takes that line back into the entry row.
    connect(DataGrid1, &QTreeWidget::itemClicked, this,
            [this] { Run([this] { TakeLineBack(); }); });
}

// ---- The search frame ----

void InventoryVoucherWindow::FindVouchers(const QString& value)
{
    // numbers stays empty when TxtOption names no search field.
    QStringList numbers;
    if (const auto field = InventorySearchFieldOf(TxtOption->currentText()))
        for (const FoundInventoryVoucher& v :
             Inventory::LoadVno(session_.MainConnection(), session_, *field, value))
            numbers << QString::number(v.VoucherNo);
    // When nothing is found, the picker keeps the list it had before.
    if (!numbers.isEmpty())
        SetPickerList(cmbVoucher, numbers);
    // The result line shows the count; for example, three vouchers found give SearchResultLine(3).
    lblResult->setText(SearchResultLine(int(numbers.size())));
    EnterAsTab::FocusNextField(TxtSearch);
}
