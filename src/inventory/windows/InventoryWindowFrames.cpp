// The inventory voucher window's frames: its controls, their wiring and the search frame.
#include "inventory/windows/InventoryVoucherWindow.h"

#include "db/Session.h"
#include "inventory/InventoryEntryLookups.h"
#include "inventory/InventoryKinds.h"
#include "layout/FormatMask.h"
#include "layout/Twips.h"
#include "text/LegacyText.h"
#include "text/TextScript.h"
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
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// How long the account box waits after the last key before it reads the balance tip.
constexpr int kTipDelayMs = 250;

} // namespace

void InventoryVoucherWindow::BuildControls()
{
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    BuildMenus();

    MakeModeOptions(Option1, Option2);

    txtvtype1 = MakeVoucherTypeBox(
        {kPurchaseType, kPurchaseReturnType, kSalesType, kSalesReturnType, kStockJournalType},
        false);
    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");
    LblVoucherNo = NamedLabel(this, {}, "LblVoucherNo");
    LblVno = NamedLabel(this, {}, "LblVno");
    LblStatus = NamedLabel(this, "C", "LblStatus");
    TxtPONo = NamedBox(this, "TxtPONo", 10);
    TxtBillNo = NamedBox(this, "TxtBillNo", 10);
    TxtBillDate = new DateBox(this);
    TxtBillDate->setObjectName("TxtBillDate");
    TxtCustomer = NamedBox(this, "TxtCustomer", 80);
    TxtCustomer->setFont(legacy);
    LblCustomer = NamedLabel(this, "0", "LblCustomer");
    LblCustomer->hide();

    TxtVType = new QComboBox(this);
    TxtVType->setObjectName("TxtVType");
    TxtVType->setEditable(true);
    TxtVType->setEnabled(false);
    VDate = new DateBox(this);
    VDate->setObjectName("VDate");
    VDate->setEnabled(false);
    cmbVoucher = MakeVoucherPicker(true);

    BuildEntryRow(this, legacy, 29, 0, VoucherAccountPicker::Leaving::TakesWhole,
                  [this](const QString& typed) { return TypeEntries(typed); });
    picker_->Chosen = [this](const PickerEntry& e, PickerStep step) { AccountChosen(e, step); };
    picker_->Refused = [this](const QString& m, PickerStep step) { AccountRefused(m, step); };
    picker_->Locked = [this] { return VoucherNotLoaded() ? kVoucherNotLoadedStatus : QString(); };
    picker_->SelectionMoved = [this] { ShowSelectedAccount(); };
    picker_->ListShown = [this](bool shown) {
        Picture1->setVisible(shown);
        if (!shown) {
            Frame3->hide();
            tipTimer_->stop();
        }
    };
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    lblcount = NamedLabel(Picture1, {}, "lblcount");
    (new QHBoxLayout(Picture1))->addWidget(lblcount);
    Picture1->hide();
    lblmes2 = NamedLabel(this, " Narration", "lblmes2");
    txtBill = NamedBox(this, "txtBill", 12);
    txtCredit = NamedBox(this, "txtCredit", 12);
    for (QLineEdit* b : {TxtPONo, TxtBillNo, txtBill, txtCredit})
        b->setAlignment(Qt::AlignRight);
    for (QWidget* b : std::initializer_list<QWidget*>{TxtQty, txtCredit})
        EnterAsTab::KeepEnter(b);
    // The line's bill number is typed after its narration, the credit after the debit.
    setTabOrder(TxtLhead, txtBill);
    setTabOrder(txtDebit, txtCredit);

    Frame3 = new QFrame(this);
    Frame3->setObjectName("Frame3");
    Frame3->setFrameShape(QFrame::Box);
    lblCap1 = NamedLabel(Frame3, {}, "lblCap1");
    lblCap1->setFont(legacy);
    (new QHBoxLayout(Frame3))->addWidget(lblCap1);
    Frame3->hide();
    TxtDName = new MarkedLabel(this, "TxtDName", "A/C: ", TextScript::Latin, TextScript::Legacy);
    lblCap = NamedLabel(this, "Balance", "lblCap");
    lblbudget =
        new MarkedLabel(this, "lblbudget", LegacyRupeeMark, TextScript::Legacy, TextScript::Legacy);
    LblRate = NamedLabel(this, "<0.00>", "LblRate");

    DataGrid1 = new QTreeWidget(this);
    DataGrid1->setObjectName("DataGrid1");
    DataGrid1->setRootIsDecorated(false);
    grid_.Attach(DataGrid1);
    EnterAsTab::KeepEnter(DataGrid1);
    LblTDr = NamedLabel(this, "0.00", "LblTDr");
    LblTcr = NamedLabel(this, "0.00", "LblTcr");
    txtinwords = NamedBox(this, "txtinwords");
    txtinwords->setFont(legacy);
    txtinwords->setReadOnly(true);
    TxtRemarks1 = NamedBox(this, "TxtRemarks1", 80);
    TxtRemarks1->setFont(legacy);
    TxtCheckno = NamedBox(this, "TxtCheckno", 20);
    TxtDarta = NamedBox(this, "TxtDarta");
    TxtDarta->setAlignment(Qt::AlignRight);

    CmdSave = NamedButton(this, "&Save", "CmdSave");
    CmdCancel = MakeCloseButton("&Cancel");
    CmdPrint = NamedButton(this, "&Print", "CmdPrint");
    CmdBill = NamedButton(this, "Print &Dakhila", "CmdBill");
    CmdStatement = NamedButton(this, "S&tatement", "CmdStatement");
    // The goods receipt waits for a voucher chosen in the number combo; the account statement
    // is offered where its window is registered.
    CmdBill->setEnabled(false);
    CmdStatement->setEnabled(HasCommand(Command::AccountStatements));
    LblCon = NamedLabel(this, "New Voucher...!", "LblCon");
    LblVInfo = NamedLabel(this, {}, "LblVInfo");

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

    LstCustomer = new PopupLookupList(TxtCustomer);
    LstCustomer->setObjectName("LstCustomer");
    LstCustomer->setFont(legacy);

    tipTimer_ = new QTimer(this);
    tipTimer_->setSingleShot(true);
    tipTimer_->setInterval(kTipDelayMs);

    LayOutControls();
    MakeColumn();
}

void InventoryVoucherWindow::BuildMenus()
{
    menuBar = new QMenuBar(this);
    mnuadvsearch = menuBar->addMenu("Search")->addAction("Advance Search Option");
    mnuadvsearch->setObjectName("mnuadvsearch");
    mnuadvsearch->setShortcut(QKeySequence("Ctrl+F"));
    mnuadvsearch->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    mnujournal = menuBar->addMenu("Voucher")->addAction("Journal Voucher");
    mnujournal->setObjectName("mnujournal");
    mnujournal->setShortcut(QKeySequence(Qt::Key_F2));
    mnujournal->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

// Mode and header, pickers, entry row with its hints, grid and search frame, totals, foot,
// buttons.
void InventoryVoucherWindow::LayOutControls()
{
    auto* head = new QGridLayout;
    const std::pair<const char*, QWidget*> headBoxes[] = {
        {"Vch Type", txtvtype1},
        {"Entry Date:", txtdate},
        {"Voucher No", LblVoucherNo},
        {"Serial", LblVno},
        {"", LblStatus},
        {"PO No", TxtPONo},
        {"BillNo", TxtBillNo},
        {"Bill Date:", TxtBillDate},
        {"Related Account (Reference)", TxtCustomer}};
    head->addWidget(Option1, 0, 0);
    head->addWidget(Option2, 1, 0);
    int column = 1;
    for (const auto& [caption, box] : headBoxes) {
        head->addWidget(NamedLabel(this, caption), 0, column);
        head->addWidget(box, 1, column++);
    }
    head->setColumnStretch(column - 1, 2);

    auto* pickers = new QHBoxLayout;
    pickers->addWidget(NamedLabel(this, "V Type"));
    pickers->addWidget(TxtVType);
    pickers->addWidget(VDate);
    pickers->addWidget(NamedLabel(this, "Vch No"));
    pickers->addWidget(cmbVoucher);
    pickers->addStretch();
    pickers->addWidget(lblCap);
    pickers->addWidget(lblbudget);
    pickers->addWidget(NamedLabel(this, " SP Rate: "));
    pickers->addWidget(LblRate);

    auto* entry = new QGridLayout;
    const std::pair<QLabel*, QWidget*> entryBoxes[] = {
        {NamedLabel(this, " AC Name"), txtParticulars},
        {lblmes2, TxtLhead},
        {NamedLabel(this, "BillNo"), txtBill},
        {NamedLabel(this, "Unit"), txtUnit},
        {NamedLabel(this, "Qty"), TxtQty},
        {NamedLabel(this, "Rate "), TxtRate},
        {NamedLabel(this, "Dr (Amount) "), txtDebit},
        {NamedLabel(this, "Cr (Amount) "), txtCredit}};
    // Each box as wide as the grid column it fills.
    const int widths[] = {4200, 2515, 866, 834, 834, 960, 1560, 1560};
    column = 0;
    for (const auto& [label, box] : entryBoxes) {
        box->setMinimumWidth(TwipsToPixels(widths[column]) - entry->spacing());
        entry->addWidget(label, 0, column);
        entry->addWidget(box, 1, column++);
    }
    entry->setColumnStretch(0, 3);
    entry->addWidget(TxtDName, 2, 0, 1, 4);
    entry->addWidget(Picture1, 2, 4, 1, 4);

    QHBoxLayout* totals = MakeTotalsRow(LblTDr, LblTcr);

    auto* foot = new QGridLayout;
    foot->addWidget(txtinwords, 0, 0, 1, 6);
    foot->addWidget(NamedLabel(this, "Narration"), 1, 0);
    foot->addWidget(TxtRemarks1, 1, 1, 1, 5);
    foot->addWidget(NamedLabel(this, "Cheque No"), 2, 0);
    foot->addWidget(TxtCheckno, 2, 1);
    foot->addWidget(NamedLabel(this, "Darta No"), 2, 2);
    foot->addWidget(TxtDarta, 2, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LblCon);
    buttons->addWidget(LblVInfo);
    buttons->addStretch();
    for (QPushButton* b : {CmdStatement, CmdPrint, CmdBill, CmdCancel, CmdSave})
        buttons->addWidget(b);

    auto* middle = new QHBoxLayout;
    middle->addWidget(DataGrid1, 3);
    middle->addWidget(Frame2, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menuBar);
    outer->addLayout(head);
    outer->addLayout(pickers);
    outer->addLayout(entry);
    outer->addLayout(middle, 1);
    outer->addLayout(totals);
    outer->addLayout(foot);
    outer->addLayout(buttons);
    setMinimumSize(TwipsToPixels(14700), TwipsToPixels(8800));
}

void InventoryVoucherWindow::ConnectHandlers()
{
    for (QWidget* b : std::initializer_list<QWidget*>{
             TxtBillNo, TxtCustomer, TxtRemarks1, TxtCheckno, TxtSearch, txtParticulars, TxtLhead})
        QuoteKeyMapping::Install(b);
    // The date boxes select on entry by themselves, the entry row's boxes by its own making.
    for (QWidget* b :
         std::initializer_list<QWidget*>{txtUnit, txtCredit, TxtSearch, TxtCustomer, TxtBillNo,
                                         TxtCheckno, TxtPONo, TxtRemarks1, txtBill})
        SelectOnFocus::Install(b);
    NumericKeyFilter::Install(txtCredit, true);
    NumericKeyFilter::Install(TxtDarta, false);
    InstallVoucherKeys();

    connect(txtvtype1, &QComboBox::activated, this, [this] { Run([this] { txtvtype1_Click(); }); });
    connect(mnuadvsearch, &QAction::triggered, this, &InventoryVoucherWindow::ShowSearchFrame);
    connect(mnujournal, &QAction::triggered, this, &InventoryVoucherWindow::ShowJournalWindow);
    connect(TxtVType, &QComboBox::activated, this, [this] { Run([this] { LoadVoucherNo(); }); });
    connect(cmbVoucher, &QComboBox::activated, this,
            [this] { Run([this] { cmbVoucher_Click(); }); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { SaveVoucher(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { Run([this] { CloseOrCancel(); }); });
    connect(CmdStatement, &QPushButton::clicked, this, &InventoryVoucherWindow::CmdStatement_Click);
    connect(CmdPrint, &QPushButton::clicked, this, [this] { Print(InventoryPrintKind::Voucher); });
    connect(CmdBill, &QPushButton::clicked, this,
            [this] { Print(InventoryPrintKind::GoodsReceipt); });
    connect(LstCustomer, &PopupLookupList::Typed, this, [this](const QString& text) {
        Run([this, text] {
            LstCustomer->SetNames(LoadReference(session_.MainConnection(), text));
            LstCustomer->ShowLookupList(text);
        });
    });
    connect(tipTimer_, &QTimer::timeout, this, [this] { Run([this] { ShowInTips(); }); });
    for (QLineEdit* box : {TxtQty, txtCredit}) {
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
            if (!loadingLine_ && !text.isEmpty() && !ReadNumber(text))
                box->clear();
        });
    }
    connect(DataGrid1, &QTreeWidget::itemClicked, this,
            [this] { Run([this] { TakeLineBack(); }); });
}

// ---- The search frame ----

void InventoryVoucherWindow::FindVouchers(const QString& value)
{
    const auto field = InventorySearchFieldOf(TxtOption->currentText());
    const std::vector<FoundInventoryVoucher> found =
        field ? Inventory::LoadVno(session_.MainConnection(), session_, *field, value)
              : std::vector<FoundInventoryVoucher>();
    QStringList numbers;
    for (const FoundInventoryVoucher& v : found)
        numbers << QString::number(v.VoucherNo);
    if (!found.empty())
        SetPickerList(cmbVoucher, numbers);
    lblResult->setText(SearchResultLine(int(found.size())));
    EnterAsTab::FocusNextField(TxtSearch);
}
