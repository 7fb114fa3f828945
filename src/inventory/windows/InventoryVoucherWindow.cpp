// The inventory voucher window.
#include "inventory/windows/InventoryVoucherWindow.h"

#include "inventory/windows/InventoryVoucherPrinting.h"

#include "accounts/AccountLookups.h"
#include "core/NumberedError.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "inventory/AccountBalances.h"
#include "inventory/InventoryEntryLookups.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventoryLineEntry.h"
#include "inventory/InventoryPosting.h"
#include "inventory/InventorySaveCheck.h"
#include "inventory/ItemRates.h"
#include "inventory/StockIssuePricing.h"
#include "inventory/windows/InventoryVoucherPrinting.h"
#include "layout/FormatMask.h"
#include "money/DecimalRounding.h"
#include "text/AmountInWords.h"
#include "text/EmptyFieldMark.h"
#include "text/LegacyText.h"
#include "text/TextScript.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherWindows.h"
#include "widgets/ColumnScripts.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/KeyTable.h"
#include "widgets/MarkedLabel.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PickerList.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/ShowInputCheck.h"
#include "widgets/WindowHost.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTwipsPerPixel = 15;
const QString kCaption = QStringLiteral("Inventory Voucher");
const QString kCloseCaption = QStringLiteral("&Close");
const QString kCancelCaption = QStringLiteral("&Cancel");
const QString kNoBillDate = QString::fromUtf8("0000\u00F700\u00F700");
const QString kNotSufficientStock = QStringLiteral("Not sufficient stock.");
const QString kNoRecordsFound = QStringLiteral("No Record(s) Found. Search as next option.");
// The light grey of a rate-computed amount box (14737632, &HE0E0E0).
const QColor kLightGrey(0xE0, 0xE0, 0xE0);
// How long the account box waits after the last key before it reads the balance tip.
constexpr int kTipDelayMs = 250;

int Pixels(int twips)
{
    return twips / kTwipsPerPixel;
}

QString Digits(int n, int width)
{
    return QString("%1").arg(n, width, 10, QChar('0'));
}

Money AmountIn(const QString& text)
{
    return Money::FromText(text).value_or(Money());
}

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

    txtParticulars = NamedBox(this, "txtParticulars");
    txtParticulars->setFont(legacy);
    LstAc = new QListWidget(this);
    LstAc->setObjectName("LstAc");
    LstAc->setFont(legacy);
    LstAc->setFocusPolicy(Qt::NoFocus);
    LstAc->hide();
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    lblcount = NamedLabel(Picture1, {}, "lblcount");
    (new QHBoxLayout(Picture1))->addWidget(lblcount);
    Picture1->hide();
    TxtLhead = NamedBox(this, "TxtLhead", 29);
    TxtLhead->setFont(legacy);
    lblmes2 = NamedLabel(this, " Narration", "lblmes2");
    txtBill = NamedBox(this, "txtBill", 12);
    txtUnit = NamedBox(this, "txtUnit");
    txtUnit->setFont(legacy); // unit names are legacy texts
    Lstitem = NamedValueList(this, "Lstitem", legacy);
    TxtQty = NamedBox(this, "TxtQty", 10);
    TxtRate = NamedBox(this, "TxtRate", 12);
    txtDebit = NamedBox(this, "txtDebit", 12);
    txtCredit = NamedBox(this, "txtCredit", 12);
    TxtSn = NamedBox(this, "TxtSn");
    TxtSn->hide();
    txtCode = NamedBox(this, "txtCode");
    txtCode->hide();
    for (QLineEdit* b : {TxtPONo, TxtBillNo, txtBill, TxtQty, TxtRate, txtDebit, txtCredit})
        b->setAlignment(Qt::AlignRight);
    for (QWidget* b : std::initializer_list<QWidget*>{txtParticulars, txtUnit, TxtQty, TxtRate,
                                                      txtDebit, txtCredit})
        EnterAsTab::KeepEnter(b);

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
    CmdCancel = NamedButton(this, kCloseCaption, "CmdCancel");
    CmdPrint = NamedButton(this, "&Print", "CmdPrint");
    CmdBill = NamedButton(this, "Print &Dakhila", "CmdBill");
    CmdStatement = NamedButton(this, "S&tatement", "CmdStatement");
    // The goods receipt waits for a voucher chosen in the number combo; the account statement
    // is offered where its window is registered.
    CmdBill->setEnabled(false);
    CmdStatement->setEnabled(HasCommand(Command::AccountStatements));
    LblCon = NamedLabel(this, "New Voucher...!", "LblCon");
    LblVInfo = NamedLabel(this, {}, "LblVInfo");

    Frame2 = BuildSearchFrame("Frame2", 30, false);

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
        box->setMinimumWidth(Pixels(widths[column]) - entry->spacing());
        entry->addWidget(label, 0, column);
        entry->addWidget(box, 1, column++);
    }
    entry->setColumnStretch(0, 3);
    entry->addWidget(TxtDName, 2, 0, 1, 4);
    entry->addWidget(Picture1, 2, 4, 1, 4);

    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(NamedLabel(this, "Total Amt"));
    totals->addWidget(LblTDr);
    totals->addWidget(LblTcr);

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
    setMinimumSize(Pixels(14700), Pixels(8800));
}

void InventoryVoucherWindow::ConnectHandlers()
{
    for (QWidget* b : std::initializer_list<QWidget*>{
             TxtBillNo, TxtCustomer, TxtRemarks1, TxtCheckno, TxtSearch, txtParticulars, TxtLhead})
        QuoteKeyMapping::Install(b);
    // The date boxes select on entry by themselves.
    for (QWidget* b : std::initializer_list<QWidget*>{
             txtParticulars, TxtLhead, txtUnit, txtDebit, txtCredit, TxtSearch, TxtCustomer,
             TxtBillNo, TxtCheckno, TxtPONo, TxtRemarks1, txtBill, TxtQty, TxtRate})
        SelectOnFocus::Install(b);
    NumericKeyFilter::Install(TxtQty, true);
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
    connect(CmdPrint, &QPushButton::clicked, this, &InventoryVoucherWindow::CmdPrint_Click);
    connect(CmdBill, &QPushButton::clicked, this, &InventoryVoucherWindow::CmdBill_Click);
    connect(CmdOK, &QPushButton::clicked, this, &InventoryVoucherWindow::CmdOK_Click);
    connect(TxtSearch, &QLineEdit::textEdited, this, [this] { Run([this] { SearchTyped(); }); });
    connect(LstCustomer, &PopupLookupList::Typed, this, &InventoryVoucherWindow::CustomerTyped);
    connect(txtParticulars, &QLineEdit::textChanged, this,
            [this] { Run([this] { AccountTyped(); }); });
    connect(txtUnit, &QLineEdit::textChanged, this, [this] { UnitTyped(); });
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
        TxtDarta->setText(QString::number(qint64(NumberOrZero(TxtDarta->text()))));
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
    const int po = int(NumberOrZero(TxtPONo->text()));
    TxtPONo->setText(QString::number(po));
    const InputCheck check =
        CheckPurchaseOrder(session_.MainConnection(), session_.CurrentFyear, po,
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

// ---- The account box ----

int InventoryVoucherWindow::CurrentCode() const
{
    return txtCode->text().toInt();
}

bool InventoryVoucherWindow::IsStockJournal() const
{
    return txtvtype1->currentText() == kStockJournalType;
}

bool InventoryVoucherWindow::IsDiscountLine() const
{
    return IsDiscountAccount(StripSideMarks(txtParticulars->text()));
}

void InventoryVoucherWindow::AccountTyped()
{
    if (loadingLine_)
        return;
    const QString text = txtParticulars->text();
    if (noSearch_) {
        noSearch_ = false;
    } else {
        // The first characters only, so that a name taken with its mark finds itself again.
        const int n = std::max(int(text.size()) - 8, 4);
        const AccountSearchResult found = accounts_.Search(txtvtype1->currentText(), text.left(n));
        LstAc->clear();
        for (const PickerEntry& entry : found.Entries) {
            auto* item = new QListWidgetItem(entry.Text, LstAc);
            item->setData(Qt::UserRole, entry.Code);
        }
        if (found.Count)
            lblcount->setText(AccountCountLine(*found.Count));
        LstAc->move(txtParticulars->mapTo(this, QPoint(0, txtParticulars->height())));
        LstAc->resize(txtParticulars->width(), Pixels(3000));
        LstAc->setVisible(!found.Entries.empty() || found.Count);
        LstAc->raise();
        Picture1->setVisible(LstAc->isVisible());
        if (!LstAc->isVisible())
            Frame3->hide();
    }
    if (LstAc->count() > 0 && typing_) {
        QStringList texts;
        for (int i = 0; i < LstAc->count(); ++i)
            texts << LstAc->item(i)->text();
        LstAc->setCurrentRow(PopupLookupList::FindListPrefix(text, texts));
    }
    QListWidgetItem* selected = LstAc->currentItem();
    TxtDName->setText(selected ? "A/C: " + StripSideMarks(selected->text()) : QString());
    tipTimer_->start(); // the tip once the typing pauses
    typing_ = true;
    CmdSave->setDefault(false);
}

void InventoryVoucherWindow::MoveAccountSelection(int step)
{
    LstAc->setCurrentRow(std::clamp(LstAc->currentRow() + step, 0, LstAc->count() - 1));
    if (QListWidgetItem* selected = LstAc->currentItem()) {
        TxtDName->setText("A/C: " + StripSideMarks(selected->text()));
        tipTimer_->start();
    }
}

void InventoryVoucherWindow::ShowInTips()
{
    tipTimer_->stop();
    QListWidgetItem* selected = LstAc->currentItem();
    if (!selected || !LstAc->isVisible()) {
        Frame3->hide();
        return;
    }
    const QSqlDatabase db = session_.MainConnection();
    const int code = selected->data(Qt::UserRole).toInt();
    const QString date = txtdate->Date();
    const StockKind kind = ReadStockKind(db, code);
    const AccountSums sums = ReadAccountSums(db, code, date);
    lblCap1->setText(BalanceTipText(sums, kind, session_.IsSuperUser));
    if (kind.Stock) {
        averageRate_ = ::AverageStockRate(db, date, code, sums.OnHand());
        if (IsStockJournal())
            TxtRate->setText(RateBoxText(averageRate_));
    }
    Frame3->resize(lblCap1->fontMetrics().horizontalAdvance(lblCap1->text()) + 20,
                   Frame3->sizeHint().height());
    Frame3->move(LstAc->geometry().topRight());
    Frame3->show();
    Frame3->raise();
}

void InventoryVoucherWindow::BudgetCheck(int code)
{
    const QSqlDatabase db = session_.MainConnection();
    const BalanceLabel label =
        BalanceLabelOf(ReadAccountSums(db, code), ReadStockKind(db, code), session_.IsSuperUser);
    lblCap->setText(label.Caption);
    lblbudget->setText(label.Amount);
}

void InventoryVoucherWindow::AccountEnter()
{
    if (LblVoucherNo->text().isEmpty()) {
        LblCon->setText(kVoucherNotLoadedStatus);
        return;
    }
    noSearch_ = true;
    stockFlag_ = false;
    if (lines_.Taking()) {
        QStringList texts;
        for (int i = 0; i < LstAc->count(); ++i)
            texts << LstAc->item(i)->text();
        const int row = PopupLookupList::FindListPrefix(txtParticulars->text(), texts);
        if (row >= 0)
            LstAc->setCurrentRow(row);
    }
    QListWidgetItem* selected = LstAc->currentItem();
    const std::optional<LineSide> side = selected ? SideOf(selected->text()) : std::nullopt;
    if (!side) {
        noSearch_ = false;
        LblCon->setText(kSelectProperAccountStatus);
        return;
    }
    const int code = selected->data(Qt::UserRole).toInt();
    txtParticulars->setText(selected->text());
    QLineEdit* own = *side == LineSide::Debit ? txtDebit : txtCredit;
    QLineEdit* other = *side == LineSide::Debit ? txtCredit : txtDebit;
    if (AmountIn(own->text()) > Money())
        own->setText(AmountIn(own->text()).ToText("0.00"));
    other->setText("0.00");
    side_ = side;
    BudgetCheck(code);
    txtCode->setText(Digits(code, 4));
    PrintStatus();
    if (code > 0) {
        AttributeOfAll(code);
        Lstitem->clear();
        if (IsStockOrFixedAsset(session_.MainConnection(), code))
            LoadUnit(code);
        for (QLineEdit* b : {TxtLhead, txtBill, txtDebit, txtCredit})
            b->setEnabled(true);
        EnterAsTab::FocusNextField(txtParticulars);
    }
}

void InventoryVoucherWindow::AccountLeft()
{
    const auto hideLists = [this] {
        LstAc->hide();
        Picture1->hide();
        Frame3->hide();
        tipTimer_->stop();
    };
    if (LblVoucherNo->text().isEmpty()) {
        LblCon->setText(kVoucherNotLoadedStatus);
        hideLists();
        return;
    }
    accepted_ = false;
    const QString text = txtParticulars->text();
    if (text.isEmpty()) {
        hideLists();
        typing_ = false;
        return;
    }
    const std::optional<LineSide> side = SideOf(text);
    QListWidgetItem* match = nullptr;
    for (int i = 0; i < LstAc->count() && side && !match; ++i)
        if (LstAc->item(i)->text().startsWith(text))
            match = LstAc->item(i);
    if (!match) {
        LblCon->setText(kSelectProperAccountStatus);
        if (side || !LstAc->currentItem()) {
            txtParticulars->clear();
            SetBoxEnabled(txtDebit, false);
            SetBoxEnabled(txtCredit, false);
        }
        LstAc->hide();
        return;
    }
    // A marked name taken from the list: the line's account and side.
    const int code = match->data(Qt::UserRole).toInt();
    txtCode->setText(Digits(code, 4));
    side_ = side;
    AttributeOfAll(code);
    accepted_ = true;
    PrintStatus();
    const bool stockOrFixed = IsStockOrFixedAsset(session_.MainConnection(), code);
    if (stockOrFixed)
        LoadUnit(code);
    hideLists();
    typing_ = false;
    stockFlag_ = stockOrFixed;
    txtUnit->setEnabled(stockOrFixed);
    SetBoxEnabled(TxtRate, stockOrFixed);
    SetBoxEnabled(TxtQty, stockOrFixed);
}

void InventoryVoucherWindow::AttributeOfAll(int code)
{
    const StockKind kind = ReadStockKind(session_.MainConnection(), code);
    if (kind.Stock) {
        SetBoxEnabled(TxtRate, TxtRate->isEnabled());
        SetBoxEnabled(TxtQty, TxtQty->isEnabled());
        stockFlag_ = true;
    } else {
        TxtRate->setText("0.00");
        TxtQty->setText("0");
        SetBoxEnabled(TxtRate, false);
        SetBoxEnabled(TxtQty, false);
    }
    const bool debit = side_ == LineSide::Debit;
    SetBoxEnabled(txtDebit, debit);
    SetBoxEnabled(txtCredit, !debit);
    txtDebit->setToolTip(debit && IsDiscountLine() ? kDiscountTip : QString());
    LoadUnit(code);
}

void InventoryVoucherWindow::LoadUnit(int code)
{
    Lstitem->clear();
    const ItemUnits units = ReadItemUnits(session_.MainConnection(), code);
    Lstitem->addItems(units.Units);
    if (units.NoUnit)
        txtUnit->setText(EmptyFieldMark);
    Lstitem->move(txtUnit->mapTo(this, QPoint(0, txtUnit->height())));
    Lstitem->resize(txtUnit->width() * 2, Pixels(900));
}

// ---- Units, quantity, rate and amounts ----

void InventoryVoucherWindow::UnitTyped()
{
    if (loadingLine_ || !stockFlag_)
        return;
    if (Lstitem->count() == 0) {
        Lstitem->hide();
        return;
    }
    QStringList units;
    for (int i = 0; i < Lstitem->count(); ++i)
        units << Lstitem->item(i)->text();
    Lstitem->setCurrentRow(PopupLookupList::FindListPrefix(txtUnit->text(), units));
}

void InventoryVoucherWindow::UnitEnter()
{
    Lstitem->show();
    QListWidgetItem* unit = Lstitem->currentItem();
    if (!unit && Lstitem->count() > 0)
        unit = Lstitem->item(0);
    if (unit)
        txtUnit->setText(unit->text());
    Lstitem->hide();
    const QString side = txtDebit->isEnabled() ? "D" : "C";
    const QSqlDatabase db = session_.MainConnection();
    const double rate = IsStockJournal()
                            ? averageRate_
                            : GetDefaultUnitRate(db, CurrentCode(), side, txtUnit->text());
    TxtRate->setText(RateBoxText(rate));
    LblRate->setText(GetRateHint(db, CurrentCode(), side));
    txtDebit->setText("0.00");
    txtCredit->setText("0.00");
    EnterAsTab::FocusNextField(txtUnit);
}

void InventoryVoucherWindow::UnitLeft()
{
    QStringList units;
    for (int i = 0; i < Lstitem->count(); ++i)
        units << Lstitem->item(i)->text();
    if (stockFlag_) {
        if (PopupLookupList::FindListPrefix(txtUnit->text(), units) < 0 &&
            txtUnit->text() != EmptyFieldMark)
            txtUnit->setText(units.isEmpty() ? EmptyFieldMark : units.first());
    } else if (txtUnit->text().trimmed().isEmpty() && !units.isEmpty()) {
        txtUnit->setText(units.first());
    }
    if (txtUnit->text().trimmed().isEmpty())
        txtUnit->setText(EmptyFieldMark);
    Lstitem->hide();
}

void InventoryVoucherWindow::QtyLeft()
{
    const double qty = NumberOrZero(TxtQty->text());
    TxtRate->setReadOnly(false);
    if (IsStockJournal() && side_ == LineSide::Credit && stockFlag_) {
        // An issue is priced first-in-first-out; a line taken back in Edit mode counts its
        // old quantity as not yet issued, as the stored voucher still holds it.
        const bool returned = mode_ == VoucherMode::Edit && lines_.Taking() &&
                              takenBack_.Code == CurrentCode() &&
                              SideOf(takenBack_.Particulars) == LineSide::Credit;
        const StockIssuePrice price =
            PriceStockJournalIssue(session_.MainConnection(), txtdate->Date(), CurrentCode(), qty,
                                   returned ? rememberedQty_ : 0);
        if (price.Sufficient) {
            averageRate_ = price.AverageRate;
            TxtRate->setText(FormatNumber(price.Rate, "0.00"));
            TxtRate->setReadOnly(true);
        } else {
            TxtQty->setText("0");
            TxtRate->setText("0.00");
            ShowMessage(kNotSufficientStock, PromptIcon::Critical);
        }
    }
    TxtQty->setText(TakenBackQtyText(NumberOrZero(TxtQty->text())));
    CalcAmount();
}

void InventoryVoucherWindow::RateLeft()
{
    const double rate = RateOfText(TxtRate->text());
    TxtRate->setText(RateBoxText(rate));
    if (!accepted_)
        return;
    CalcAmount();
    const bool debit = side_ == LineSide::Debit;
    SetBoxEnabled(debit ? txtDebit : txtCredit, true, true);
    SetBoxEnabled(debit ? txtCredit : txtDebit, false);
}

void InventoryVoucherWindow::CalcAmount()
{
    if (!side_)
        return;
    const Money amount =
        ::CalcAmount(NumberOrZero(TxtQty->text()), RoundHalfAway(RateOfText(TxtRate->text()), 3));
    (*side_ == LineSide::Debit ? txtDebit : txtCredit)->setText(amount.ToText("0.00"));
    (*side_ == LineSide::Debit ? txtCredit : txtDebit)->setText("0.00");
}

void InventoryVoucherWindow::ProposeBalancingAmount(QLineEdit* box)
{
    if (lines_.Taking() || !accepted_ || NumberOrZero(TxtQty->text()) != 0 ||
        NumberOrZero(TxtRate->text()) != 0)
        return;
    const auto [debit, credit] = lines_.Totals();
    if (box == txtDebit && debit < credit)
        txtDebit->setText((credit - debit).ToText("0.00"));
    else if (box == txtCredit && credit < debit)
        txtCredit->setText((debit - credit).ToText("0.00"));
}

bool InventoryVoucherWindow::ReadDiscountFormula()
{
    const QString text = txtDebit->text().trimmed();
    if (!text.startsWith('='))
        return true;
    const std::optional<Money> amount = AmountOfText(text, true, lines_.Totals().Credit);
    if (!amount)
        return false;
    txtDebit->setText(amount->ToText("0.00"));
    return true;
}

bool InventoryVoucherWindow::BillRefused()
{
    if (txtBill->text().trimmed().isEmpty()) {
        txtBill->setText("0");
        return false;
    }
    if (mode_ != VoucherMode::New || txtvtype1->currentText() != kSalesType)
        return false;
    if (const auto voucher = IsBillExist(session_.MainConnection(), txtBill->text())) {
        ShowMessage(kBillExists + QString::number(*voucher));
        return true;
    }
    return false;
}

void InventoryVoucherWindow::DebitEnter()
{
    if (!accepted_)
        return;
    const bool discount = IsDiscountLine();
    if (discount && !ReadDiscountFormula())
        return;
    const std::optional<Money> amount =
        AmountOfText(txtDebit->text(), discount, lines_.Totals().Credit);
    if (!amount)
        return; // not an amount: the line waits for one
    const double qty = NumberOrZero(TxtQty->text());
    const double rate = NumberOrZero(TxtRate->text());
    const LineCorrection change = IsChanged(qty, rate, *amount);
    if (!change.Passed()) {
        using Box = LineCorrection::Box;
        QLineEdit* box = change.Changed == Box::Amount ? txtDebit
                         : change.Changed == Box::Qty  ? TxtQty
                                                       : TxtRate;
        box->setText(change.Text);
        if (change.Focus == Box::Qty)
            TxtQty->setFocus();
        else if (change.Focus == Box::Rate)
            TxtRate->setFocus();
        return;
    }
    if (!IsStockJournal() && IsStockOrFixedAsset(session_.MainConnection(), CurrentCode()) &&
        (qty == 0 || rate == 0)) {
        TxtQty->setFocus();
        return;
    }
    if (BillRefused())
        return;
    MakeBuffer();
    MoveOnWhenBalanced();
}

void InventoryVoucherWindow::CreditEnter()
{
    if (!accepted_)
        return;
    if (!AmountOfText(txtCredit->text(), false, Money()))
        return;
    const double qty = NumberOrZero(TxtQty->text());
    const double rate = NumberOrZero(TxtRate->text());
    const Money credit = AmountIn(txtCredit->text());
    if (!txtBill->text().trimmed().isEmpty() && !IsStockJournal() &&
        IsStockOrFixedAsset(session_.MainConnection(), CurrentCode()) &&
        credit != ::CalcAmount(qty, rate)) {
        if (qty == 0 && rate == 0) {
            txtCredit->setText("0.00");
            txtCredit->setFocus();
            return;
        }
        if (qty == 0) {
            TxtQty->setText(TakenBackQtyText(RoundHalfAway(credit.ToRupees() / rate, 3)));
            TxtQty->setFocus();
            return;
        }
        TxtRate->setText(RateBoxText(averageRate_));
    }
    if (txtBill->text().trimmed().isEmpty())
        txtBill->setText("0");
    MakeBuffer();
    MoveOnWhenBalanced();
}

void InventoryVoucherWindow::MoveOnWhenBalanced()
{
    const LineTotals totals = lines_.Totals();
    if (totals.Debit > Money() && totals.Balanced())
        TxtCheckno->setFocus();
}

void InventoryVoucherWindow::MakeBuffer()
{
    const EntryRow row{TxtSn->text(),    txtCode->text(),  txtParticulars->text(), TxtLhead->text(),
                       txtBill->text(),  txtUnit->text(),  TxtQty->text(),         TxtRate->text(),
                       txtDebit->text(), txtCredit->text()};
    const InventoryLine line = BuildLine(row);
    lines_.Enter(line);
    ShowLines();
    GetTotal();
    SetLinesAdded(true);
    DisableD();
    StartAsNew();
}

void InventoryVoucherWindow::StartAsNew()
{
    LstAc->hide();
    Picture1->hide();
    Frame3->hide();
    Lstitem->hide();
    tipTimer_->stop();
    loadingLine_ = true;
    for (QLineEdit* b : {txtParticulars, txtCode, txtDebit, txtCredit, TxtQty, TxtRate})
        b->clear();
    loadingLine_ = false;
    txtParticulars->setFocus();
    accepted_ = false;
    side_.reset();
    LstAc->setCurrentRow(-1);
    Lstitem->setCurrentRow(-1);
    SetBoxEnabled(txtDebit, false);
    SetBoxEnabled(txtCredit, false);
    stockFlag_ = false;
    PrintStatus();
}

void InventoryVoucherWindow::TakeLineBack()
{
    const int row = DataGrid1->indexOfTopLevelItem(DataGrid1->currentItem());
    const InventoryLine* taken = lines_.TakeBack(row);
    if (!taken)
        return;
    const InventoryLine line = *taken;
    loadingLine_ = true;
    takenBack_ = line;
    TxtSn->setText(Digits(line.SN, 3));
    txtCode->setText(Digits(line.Code, 4));
    txtParticulars->setText(line.Particulars);
    txtBill->setText(line.BillNo);
    TxtLhead->setText(line.Remarks);
    txtDebit->setText(line.Debit.ToText("0.00"));
    txtCredit->setText(line.Credit.ToText("0.00"));
    TxtRate->setText(FormatNumber(line.Rate, "0.00"));
    TxtQty->setText(TakenBackQtyText(line.Qty));
    rememberedQty_ = NumberOrZero(TxtQty->text());
    const AccountSearchResult found =
        accounts_.Search(txtvtype1->currentText(), StripSideMarks(line.Particulars).left(4));
    LstAc->clear();
    for (const PickerEntry& entry : found.Entries) {
        auto* item = new QListWidgetItem(entry.Text, LstAc);
        item->setData(Qt::UserRole, entry.Code);
    }
    const auto items = LstAc->findItems(line.Particulars, Qt::MatchExactly);
    LstAc->setCurrentItem(items.isEmpty() ? nullptr : items.first());
    txtUnit->setText(line.Unit);
    side_ = SideOf(line.Particulars);
    PrintStatus();
    typing_ = false;
    loadingLine_ = false;
    AttributeOfAll(line.Code);
    txtParticulars->setFocus();
}

void InventoryVoucherWindow::DeleteLine()
{
    const int row = DataGrid1->indexOfTopLevelItem(DataGrid1->currentItem());
    if (row < 0 || row >= lines_.Count())
        return;
    lines_.Remove(row);
    lines_.GiveBack();
    ShowLines();
    GetTotal();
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
    const std::optional<int> number = PickedVoucherNo();
    if (!number)
        return;
    if (*number != 0) {
        MakeColumn();
        LoadVoucher(*number);
        LstCustomer->hide();
        CmdPrint->setEnabled(true);
        CmdBill->setEnabled(true);
        CmdSave->setEnabled(session_.IsSuperUser);
        return;
    }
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

// ---- The search frame ----

void InventoryVoucherWindow::ShowSearchFrame()
{
    if (mode_ != VoucherMode::Edit)
        return;
    Frame2->show();
    TxtOption->setFocus();
}

void InventoryVoucherWindow::SearchTyped()
{
    const auto field = InventorySearchFieldOf(TxtOption->currentText());
    if (!field)
        return;
    const QString text = TxtSearch->text();
    LstText->clear();
    LstText->addItems(Inventory::LoadList(session_.MainConnection(), session_, *field, text));
    LstText->setCurrentRow(LstText->count() > 0 && !text.isEmpty() ? 0 : -1);
    LstText->show();
}

void InventoryVoucherWindow::SearchEnter()
{
    const auto field = InventorySearchFieldOf(TxtOption->currentText());
    QListWidgetItem* value = LstText->currentItem();
    if (!field || !value || !LstText->isVisible()) {
        lblResult->setText(kNoRecordsFound);
        TxtSearch->selectAll();
        return;
    }
    TxtSearch->setText(value->text());
    const std::vector<FoundInventoryVoucher> found =
        Inventory::LoadVno(session_.MainConnection(), session_, *field, value->text());
    if (found.empty()) {
        lblResult->setText(kNoRecordsFound);
    } else {
        QStringList numbers;
        for (const FoundInventoryVoucher& v : found)
            numbers << QString::number(v.VoucherNo);
        SetPickerList(cmbVoucher, numbers);
        lblResult->setText(
            QString::number(found.size()) +
            " Record(s) Found. Select Voucher_No or Serial No from below to view records.");
    }
    LstText->hide();
    EnterAsTab::FocusNextField(TxtSearch);
}

void InventoryVoucherWindow::CmdOK_Click()
{
    if (cmbVoucher->isEnabled())
        cmbVoucher->setFocus();
    Frame2->hide();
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
                                   totals.Credit};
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
