// The journal window's frames: its controls, the claim list, the search and bill frames.
#include "vouchers/windows/JournalWindow.h"

#include "accounts/AccountLookups.h"
#include "db/Session.h"
#include "layout/Twips.h"
#include "text/LegacyText.h"
#include "text/TextScript.h"
#include "vouchers/BillTexts.h"
#include "vouchers/Numbering.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/windows/BillReportsPrinting.h"
#include "vouchers/windows/JournalWindowShared.h"
#include "vouchers/windows/OrderSlipPrinting.h"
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
#include <QVBoxLayout>

using journal_window::kCloseCaption;

void JournalWindow::BuildControls()
{
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    BuildMenus();

    MakeModeOptions(Option1, Option2);

    txtvtype1 = MakeVoucherTypeBox(kJournalTypes, true);
    TxtDate = new DateBox(this);
    TxtDate->setObjectName("TxtDate");
    LblVC = NamedLabel(this, "A", "LblVC");
    // No length of its own: a box limit would cut a longer loaded serial, which the save then
    // took as typed; the save refuses a typed serial that does not fit (CheckTypedSerial).
    TxtVno = NamedBox(this, "TxtVno");
    TxtVno->setText("0");
    TxtVno->setReadOnly(true);
    lblCap = NamedLabel(this, {}, "lblCap");
    lblCap->setFont(legacy);
    lblbudget =
        new MarkedLabel(this, "lblbudget", LegacyRupeeMark, TextScript::Legacy, TextScript::Latin);
    lblbudget->setText("0.00");
    TxtAccountOf = NamedBox(this, "TxtAccountOf");
    TxtAccountOf->setFont(legacy);
    LblAcOf = NamedLabel(this, "0", "LblAcOf");
    LblAcOf->hide();

    txtCode = NamedBox(this, "txtCode");
    txtCode->setEnabled(false);
    txtParticulars = NamedBox(this, "txtParticulars");
    txtParticulars->setFont(legacy);
    EnterAsTab::KeepEnter(txtParticulars);
    LstAc = new QListWidget(this);
    LstAc->setObjectName("LstAc");
    LstAc->setFont(legacy);
    LstAc->setFocusPolicy(Qt::NoFocus);
    LstAc->hide();
    TxtRemarks = NamedBox(this, "TxtRemarks", 80);
    TxtRemarks->setFont(legacy);
    TxtCareOf = NamedBox(this, "TxtCareOf", 30);
    TxtCareOf->setFont(legacy);
    LblCareOf = NamedLabel(this, "0", "LblCareOf");
    LblCareOf->hide();
    txtBill = NamedBox(this, "txtBill");
    TxtCBill = NamedBox(this, "TxtCBill");
    for (QLineEdit* b : {txtBill, TxtCBill})
        b->setReadOnly(true);
    txtDebit = NamedBox(this, "txtDebit", 18);
    txtCredit = NamedBox(this, "txtCredit", 18);
    for (QLineEdit* b : {txtDebit, txtCredit}) {
        b->setAlignment(Qt::AlignRight);
        b->setEnabled(false);
        EnterAsTab::KeepEnter(b);
    }
    TxtSn = NamedBox(this, "TxtSn");
    TxtSn->hide();

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    EnterAsTab::KeepEnter(ListView1);
    grid_.Attach(ListView1);
    LblTDr = NamedLabel(this, {}, "LblTDr");
    LblTcr = NamedLabel(this, {}, "LblTcr");

    TxtCheckno = NamedBox(this, "TxtCheckno", 59);
    LblVoucherNo = NamedLabel(this, {}, "LblVoucherNo");
    TxtCID = NamedBox(this, "TxtCID", 30);
    TxtCID->setFont(legacy); // counters and branches have legacy names
    LblCID = NamedLabel(this, "0", "LblCID");
    LblCID->hide();
    txtbid = NamedBox(this, "txtbid", 30);
    txtbid->setFont(legacy);
    lblbid = NamedLabel(this, {}, "lblbid");
    lblbid->hide();
    txtremarks1 = NamedBox(this, "txtremarks1", 500);
    txtremarks1->setFont(legacy);
    TxtPaid = NamedBox(this, "TxtPaid", 79);
    TxtPaid->setFont(legacy);
    txtinwords = NamedBox(this, "txtinwords", 254);
    txtinwords->setFont(legacy);
    txtinwords->setEnabled(false);
    txtinwords->setReadOnly(true);

    Fdate = new DateBox(this);
    Fdate->setObjectName("Fdate");
    TxtVtype = new QComboBox(this);
    TxtVtype->setObjectName("TxtVtype");
    TxtVtype->setEditable(true);
    TxtVtype->addItems(kJournalTypes);
    TxtVtype->setCurrentIndex(-1);
    TxtVtype->setEnabled(false);
    cmbSN = new QComboBox(this);
    cmbSN->setObjectName("cmbSN");
    cmbSN->setEditable(true);
    LblVC1 = NamedLabel(this, "A", "LblVC1");
    cmbVoucher = MakeVoucherPicker(true);
    cmbSN->setEnabled(false);

    CmdSlip = NamedButton(this, "&Order Slip", "CmdSlip");
    cmdvPrint = NamedButton(this, "&Print", "cmdvPrint");
    CmdCancel = NamedButton(this, kCloseCaption, "CmdCancel");
    CmdSave = NamedButton(this, "&Save", "CmdSave");

    BuildBillFrame();
    BuildClaimAndSearchFrames();

    LblCon = NamedLabel(this, {}, "LblCon");
    LblCon->hide();

    // The pop-up lists are children of the window, placed under their boxes when shown.
    LstAccountOf = new PopupLookupList(TxtAccountOf);
    LstAccountOf->setObjectName("LstAccountOf");
    LstAccountOf->setFont(legacy);
    LstCareOf = new PopupLookupList(TxtCareOf);
    LstCareOf->setObjectName("LstCareOf");
    LstCareOf->setFont(legacy);
    LstCID = new PopupLookupList(TxtCID);
    LstCID->setObjectName("LstCID");
    lstbid = new PopupLookupList(txtbid);
    lstbid->setObjectName("lstbid");

    LayOutControls();
}

void JournalWindow::BuildMenus()
{
    menuBar = new QMenuBar(this);
    QMenu* option = menuBar->addMenu("Option");
    mnuoption = option->addAction("Show Accounts (Dr/Cr) Both");
    mnuoption->setObjectName("mnuoption");
    mnuoption->setCheckable(true);
    QMenu* open = menuBar->addMenu("Open");
    mnuCalculator = open->addAction("E-Calculator");
    mnuCalculator->setObjectName("mnuCalculator");
    mnuCalculator->setShortcut(QKeySequence("Ctrl+E"));
    mnuCalculator->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    mnuSearch = open->addAction("Advance Search");
    mnuSearch->setObjectName("mnuSearch");
    mnuSearch->setShortcut(QKeySequence("Ctrl+F"));
    mnuSearch->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

// The bill frame.
void JournalWindow::BuildBillFrame()
{
    FrmBill = new QGroupBox("Bill Records", this);
    FrmBill->setObjectName("FrmBill");
    TxtFrom = NamedBox(FrmBill, "TxtFrom", 12);
    TxtTo = NamedBox(FrmBill, "TxtTo", 12);
    TxtCancel = NamedBox(FrmBill, "TxtCancel", 254);
    EnterAsTab::KeepEnter(TxtCancel);
    LstBill = new QTreeWidget(FrmBill);
    LstBill->setObjectName("LstBill");
    LstBill->setRootIsDecorated(false);
    LstBill->setToolTip("Press 'Delete' key to remove record.");
    EnterAsTab::KeepEnter(LstBill);
    CmdClear = NamedButton(FrmBill, "Clea&r", "CmdClear");
    CmdBilPrint = NamedButton(FrmBill, "Print Bill Record", "CmdBilPrint");
    CmdBillOK = NamedButton(FrmBill, "&Done", "CmdBillOK");
    LblCaption = NamedLabel(FrmBill, "Amount (@100) Rs.", "LblCaption");
    LblAmount = NamedLabel(FrmBill, "0.00", "LblAmount");
    auto* bills = new QGridLayout(FrmBill);
    bills->addWidget(NamedLabel(FrmBill, "From"), 0, 0);
    bills->addWidget(TxtFrom, 1, 0);
    bills->addWidget(NamedLabel(FrmBill, "To"), 0, 1);
    bills->addWidget(TxtTo, 1, 1);
    bills->addWidget(NamedLabel(FrmBill, "Cancel"), 0, 2);
    bills->addWidget(TxtCancel, 1, 2);
    bills->addWidget(LstBill, 2, 0, 1, 3);
    bills->addWidget(LblCaption, 3, 0);
    bills->addWidget(LblAmount, 3, 1);
    bills->addWidget(CmdClear, 4, 0);
    bills->addWidget(CmdBilPrint, 4, 1);
    bills->addWidget(CmdBillOK, 4, 2);
    FrmBill->hide();
    MakeColumnB();
}

// The claim list and the search frame.
void JournalWindow::BuildClaimAndSearchFrames()
{
    Frame3 = new QGroupBox(this);
    Frame3->setObjectName("Frame3");
    ListView2 = new QTreeWidget(Frame3);
    ListView2->setObjectName("ListView2");
    CmdClaimOK = NamedButton(Frame3, "&OK", "CmdClaimOK");
    auto* claims = new QVBoxLayout(Frame3);
    claims->addWidget(NamedLabel(Frame3, "Claim Received from:"));
    claims->addWidget(ListView2);
    claims->addWidget(CmdClaimOK);
    Frame3->hide();
    // The found vouchers each keep their Voucher_No in Qt::UserRole.
    Frame1 = BuildSearchFrame("Frame1", 100, true);
    TxtOption->addItems(kSearchFieldCaptions);
    TxtOption->setCurrentIndex(-1);
}

// Head, entry row, grid, totals, foot, pickers and buttons.
void JournalWindow::LayOutControls()
{
    auto* head = new QGridLayout;
    head->addWidget(Option1, 0, 0);
    head->addWidget(Option2, 1, 0);
    head->addWidget(NamedLabel(this, "Vch Type"), 0, 1);
    head->addWidget(txtvtype1, 1, 1);
    head->addWidget(NamedLabel(this, "Date:"), 0, 2);
    head->addWidget(TxtDate, 1, 2);
    head->addWidget(NamedLabel(this, "Vch No"), 0, 3, 1, 2);
    head->addWidget(LblVC, 1, 3);
    head->addWidget(TxtVno, 1, 4);
    head->addWidget(lblCap, 0, 5);
    head->addWidget(lblbudget, 1, 5);
    head->addWidget(NamedLabel(this, "Account Of"), 0, 6);
    head->addWidget(TxtAccountOf, 1, 6);

    auto* entry = new QGridLayout;
    const std::pair<const char*, QWidget*> entryBoxes[] = {
        {"Code", txtCode},         {"Account Head", txtParticulars}, {"Particulars", TxtRemarks},
        {"CareOf", TxtCareOf},     {"Bill Used", txtBill},           {"Cancel Bill", TxtCBill},
        {"Dr (Amount)", txtDebit}, {"Cr(Amount)", txtCredit}};
    // Each box as wide as the grid column it fills, so that the entry row reads as the grid.
    const int widths[] = {820, 3600, 2160, 2280, 1200, 1081, 1440, 1440};
    int column = 0;
    for (const auto& [caption, box] : entryBoxes) {
        box->setMinimumWidth(TwipsToPixels(widths[column]) - entry->spacing());
        entry->addWidget(NamedLabel(this, caption), 0, column);
        entry->addWidget(box, 1, column++);
    }
    entry->setColumnStretch(1, 3);
    entry->setColumnStretch(2, 2);

    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(NamedLabel(this, "Total Amt"));
    totals->addWidget(LblTDr);
    totals->addWidget(LblTcr);

    auto* foot = new QGridLayout;
    foot->addWidget(NamedLabel(this, "Cheque No"), 0, 0);
    foot->addWidget(TxtCheckno, 0, 1);
    foot->addWidget(NamedLabel(this, "Serial No"), 0, 2);
    foot->addWidget(LblVoucherNo, 0, 3);
    foot->addWidget(NamedLabel(this, "Counter User"), 0, 4);
    foot->addWidget(TxtCID, 0, 5);
    foot->addWidget(NamedLabel(this, "Branch Name"), 0, 6);
    foot->addWidget(txtbid, 0, 7);
    foot->addWidget(NamedLabel(this, "Narration"), 1, 0);
    foot->addWidget(txtremarks1, 1, 1, 1, 7);
    foot->addWidget(NamedLabel(this, "Paid to:"), 2, 0);
    foot->addWidget(TxtPaid, 2, 1, 1, 3);
    foot->addWidget(NamedLabel(this, "Inwords"), 2, 4);
    foot->addWidget(txtinwords, 2, 5, 1, 3);

    auto* pickers = new QHBoxLayout;
    pickers->addWidget(NamedLabel(this, "Filter by"));
    pickers->addWidget(Fdate);
    pickers->addWidget(NamedLabel(this, "VType"));
    pickers->addWidget(TxtVtype);
    pickers->addWidget(NamedLabel(this, "SN"));
    pickers->addWidget(cmbSN);
    pickers->addWidget(NamedLabel(this, "Vch No"));
    pickers->addWidget(LblVC1);
    pickers->addWidget(cmbVoucher);
    pickers->addStretch();
    for (QPushButton* b : {CmdSlip, cmdvPrint, CmdCancel, CmdSave})
        pickers->addWidget(b);

    auto* side = new QHBoxLayout;
    side->addWidget(ListView1, 3);
    side->addWidget(FrmBill, 2);
    side->addWidget(Frame3, 2);
    side->addWidget(Frame1, 2);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menuBar);
    outer->addLayout(head);
    outer->addLayout(entry);
    outer->addLayout(side, 1);
    outer->addLayout(totals);
    outer->addLayout(foot);
    outer->addLayout(pickers);
    MakeColumn();
}

void JournalWindow::ConnectHandlers()
{
    for (QWidget* b : std::initializer_list<QWidget*>{
             TxtCheckno, TxtVno, TxtCBill, TxtFrom, TxtTo, TxtCancel, txtbid, TxtCID, TxtRemarks,
             TxtAccountOf, txtParticulars, txtDebit, txtCredit, TxtSearch})
        SelectOnFocus::Install(b);
    for (QWidget* b : std::initializer_list<QWidget*>{txtremarks1, TxtPaid, TxtCareOf,
                                                      txtParticulars, TxtRemarks, TxtSearch})
        QuoteKeyMapping::Install(b);
    NumericKeyFilter::Install(txtDebit, true);
    NumericKeyFilter::Install(txtCredit, true);
    NumericKeyFilter::Install(TxtFrom, false);
    NumericKeyFilter::Install(TxtTo, false);
    InstallVoucherKeys();

    connect(txtvtype1, &QComboBox::activated, this, [this] { Run([this] { txtvtype1_CLICK(); }); });
    connect(mnuCalculator, &QAction::triggered, this, &JournalWindow::ShowCalculator);
    connect(mnuSearch, &QAction::triggered, this, &JournalWindow::ShowSearchFrame);
    connect(TxtSearch, &QLineEdit::textEdited, this, [this] { Run([this] { LoadList(); }); });
    connect(TxtSvNo, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseFoundVoucher(item); });
    connect(CmdOK, &QPushButton::clicked, this, &JournalWindow::CmdOK_Click);
    connect(CmdCancel, &QPushButton::clicked, this, [this] { Run([this] { CloseOrCancel(); }); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { SaveVoucher(); });
    connect(cmdvPrint, &QPushButton::clicked, this, [this] { PrintClicked(); });
    connect(CmdSlip, &QPushButton::clicked, this, [this] {
        Run([this] {
            PrintOrder(session_,
                       {int(SerialValue(cmbSN->currentText().trimmed())), TxtDate->Date(),
                        TxtAccountOf->text(), LblAcOf->text().toInt()},
                       PrintParent());
        });
    });
    connect(CmdBilPrint, &QPushButton::clicked, this, [this] { PrintBillReports(); });
    connect(CmdClear, &QPushButton::clicked, this, &JournalWindow::ClearBillList);
    connect(CmdBillOK, &QPushButton::clicked, this, &JournalWindow::BillDone);
    connect(CmdClaimOK, &QPushButton::clicked, this, [this] {
        Frame3->hide();
        TxtRemarks->setFocus();
    });
    connect(txtParticulars, &QLineEdit::textChanged, this, [this] { AccountTyped(); });
    connect(TxtVtype, &QComboBox::activated, this, [this] {
        Run([this] {
            LblVC1->setText(ClassLetterOf(TxtVtype->currentText()));
            ClearGrid();
            LoadVoucherNo();
        });
    });
    connect(cmbVoucher, &QComboBox::activated, this,
            [this] { Run([this] { cmbVoucher_Click(); }); });
    connect(cmbSN, &QComboBox::activated, this, [this] { Run([this] { cmbSN_Click(); }); });
    // A double click on an entry of the account list chooses it, as the second Enter does.
    connect(LstAc, &QListWidget::itemDoubleClicked, this, [this] {
        if (enterCount_ > 0)
            Run([this] { AccountEnter(); });
    });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            [this] { Run([this] { EditSelectedLine(); }); });
    connect(ListView1, &QTreeWidget::itemClicked, this, &JournalWindow::HideBillFrame);
    connect(LstBill, &QTreeWidget::itemDoubleClicked, this, &JournalWindow::TakeBillRow);
    connect(TxtVno, &QLineEdit::editingFinished, this,
            [this] { TxtVno->setText(TxtVno->text().toUpper()); });
    connect(txtDebit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!loadingLine_ && !text.isEmpty() && !Money::FromText(text))
            txtDebit->clear();
    });
    connect(LstAccountOf, &PopupLookupList::Typed, this, &JournalWindow::AccountOfTyped);
    connect(LstCareOf, &PopupLookupList::Typed, this, [this](const QString& text) {
        if (!loadingLine_)
            Run([this, text] { LoadCareOf(text); });
    });
    connect(LstCareOf, &PopupLookupList::Chosen, this, [this](const QString&, const QString& code) {
        LblCareOf->setText(code.isEmpty() ? "0" : code);
    });
}

// ---- The claim list ----

void JournalWindow::StartClaimsAfresh()
{
    claims_.clear();
    ListView2->clear();
    Frame3->hide();
}

void JournalWindow::ShowClaimList(int code)
{
    claims_ = LoadClaimVoucher(session_.MainConnection(), session_, code, TxtDate->Date());
    // The claims this line settles stay ticked: a line taken back keeps its own, and a loaded
    // receipt shows those it settled.
    if (lines_.Taking())
        TickClaims(claims_, lines_.At(lines_.TakenRow()).Line.SettledClaims);
    else if (mode_ == VoucherMode::Edit && loadedVoucherNo_ != 0)
        TickClaims(claims_,
                   ClaimSelected(session_.MainConnection(), session_, code, loadedVoucherNo_));
    ListView2->clear();
    ListView2->setColumnCount(4);
    ListView2->setHeaderLabels({"ef}=g+=", "ldlt", "/sd", "s}lkmot"});
    ListView2->header()->setFont(FontFor(TextScript::Legacy, 12));
    for (int c : {1, 3}) // the date and the narration
        SetColumnScript(ListView2, c, TextScript::Legacy, 12);
    ListView2->headerItem()->setTextAlignment(2, Qt::AlignRight);
    const int widths[] = {1200, 1500, 2000, 1800};
    for (int c = 0; c < 4; ++c)
        ListView2->setColumnWidth(c, TwipsToPixels(widths[c]));
    for (const ClaimEntry& e : claims_) {
        auto* item = new QTreeWidgetItem(ListView2, e.Columns());
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setCheckState(0, e.Ticked ? Qt::Checked : Qt::Unchecked);
    }
    Frame3->show();
}

void JournalWindow::ReadClaimTicks()
{
    for (int i = 0; i < ListView2->topLevelItemCount() && i < int(claims_.size()); ++i)
        claims_[i].Ticked = ListView2->topLevelItem(i)->checkState(0) == Qt::Checked;
}

// ---- The search frame ----

void JournalWindow::ShowSearchFrame()
{
    HideBillFrame();
    Frame3->hide();
    Frame1->show();
    TxtOption->setFocus();
}

void JournalWindow::LoadList()
{
    LstText->clear();
    const std::optional<SearchField> field = SearchFieldOf(TxtOption->currentText());
    if (!field) {
        LstText->hide();
        return;
    }
    const QString typed = TxtSearch->text();
    const SearchValues found = ::LoadList(session_.MainConnection(), session_, *field, typed);
    LstText->addItems(found.Values);
    if (found.More) {
        auto* more = new QListWidgetItem(kMoreValuesLine, LstText);
        more->setFlags(Qt::ItemIsEnabled); // not a value: it cannot be selected
    }
    LstText->show();
    // Every value begins with the text as the search compares; the first is selected.
    if (found.Values.isEmpty())
        LstText->clearSelection();
    else
        LstText->setCurrentRow(0);
}

void JournalWindow::SearchEnter()
{
    const QListWidgetItem* chosen = LstText->currentItem();
    if (LstText->isHidden() || !chosen || !chosen->isSelected()) {
        TxtSearch->selectAll();
        return;
    }
    TxtSearch->setText(chosen->text());
    LstText->hide();
    LoadVno();
    TxtSvNo->setFocus();
}

void JournalWindow::LoadVno()
{
    const std::optional<SearchField> field = SearchFieldOf(TxtOption->currentText());
    if (!field)
        return;
    const std::vector<FoundVoucher> found =
        ::LoadVno(session_.MainConnection(), session_, *field, TxtSearch->text());
    for (const FoundVoucher& v : found) {
        auto* item = new QListWidgetItem(v.Text, TxtSvNo);
        item->setData(Qt::UserRole, v.VoucherNo);
    }
    lblResult->setText(SearchResultLine(int(found.size())));
}

void JournalWindow::ChooseFoundVoucher(const QListWidgetItem* item)
{
    if (!item || item->text().isEmpty())
        return;
    const int voucherNo = item->data(Qt::UserRole).toInt();
    Run([&] { LoadVoucher(voucherNo); });
}

void JournalWindow::CmdOK_Click()
{
    cmbVoucher->setFocus();
    Frame1->hide();
}

// ---- The bill frame ----

void JournalWindow::OpenBillFrame()
{
    try {
        if (!IsBillableIncomeAccount(session_.MainConnection(), txtCode->text().toInt()))
            return;
        FrmBill->show();
        MakeColumnB();
        billRowEditing_ = false;
        editBillItem_ = nullptr;
        const auto ranges = SplitBillRanges(txtBill->text(), TxtCBill->text());
        for (const BillRange& r : ranges.value_or(std::vector<BillRange>{}))
            AddBillRow(r, nullptr);
        ShowBillAmount();
        TxtFrom->setFocus();
    } catch (const std::exception&) {
        // The frame's opening passes its errors over.
    }
}

void JournalWindow::HideBillFrame()
{
    FrmBill->hide();
}

void JournalWindow::AddBillRow(const BillRange& range, QTreeWidgetItem* replacing)
{
    QTreeWidgetItem* row = replacing ? replacing : new QTreeWidgetItem(LstBill);
    row->setText(0, QString::number(range.First));
    row->setText(1, QString::number(range.Last));
    row->setText(2, range.Cancelled);
    row->setText(3, QString::number(range.Last - range.First + 1));
}

std::vector<BillRange> JournalWindow::BillRanges() const
{
    std::vector<BillRange> ranges;
    for (int i = 0; i < LstBill->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = LstBill->topLevelItem(i);
        ranges.push_back({row->text(0).toLongLong(), row->text(1).toLongLong(), row->text(2)});
    }
    return ranges;
}

void JournalWindow::ShowBillAmount()
{
    const BillAmount amount = BillAmountOf(BillRanges(), billRate_);
    LblCaption->setText(amount.Caption);
    LblAmount->setText(amount.Amount.ToText("0.00"));
}

void JournalWindow::EnterBillRange()
{
    const BillRangeEntry entry =
        ::EnterBillRange(TxtFrom->text(), TxtTo->text(), TxtCancel->text());
    if (!entry.Check.Passed()) {
        if (entry.Check.Box == "TxtTo")
            TxtTo->clear();
        ShowFailedCheck(this, entry.Check);
        return;
    }
    AddBillRow(*entry.Range, billRowEditing_ ? editBillItem_ : nullptr);
    billRowEditing_ = false;
    editBillItem_ = nullptr;
    ShowBillAmount();
    for (QLineEdit* b : {TxtFrom, TxtTo, TxtCancel})
        b->clear();
    TxtFrom->setFocus();
}

void JournalWindow::TakeBillRow()
{
    QTreeWidgetItem* row = LstBill->currentItem();
    if (!row)
        return;
    TxtFrom->setText(row->text(0));
    TxtTo->setText(row->text(1));
    TxtCancel->setText(row->text(2));
    billRowEditing_ = true;
    editBillItem_ = row;
    TxtFrom->setFocus();
}

void JournalWindow::DeleteBillRow()
{
    QTreeWidgetItem* row = LstBill->currentItem();
    if (!row)
        return;
    delete row;
    billRowEditing_ = false;
    editBillItem_ = nullptr;
    ShowBillAmount();
}

void JournalWindow::ClearBillList()
{
    MakeColumnB();
    billRowEditing_ = false;
    editBillItem_ = nullptr;
    ShowBillAmount();
    TxtFrom->setFocus();
}

void JournalWindow::BillDone()
{
    const std::vector<BillRange> ranges = BillRanges();
    const BillTexts texts = PackBillRanges(ranges);
    txtBill->setText(texts.Bills);
    TxtCBill->setText(texts.Cancelled);
    TxtCBill->setFocus();
    HideBillFrame();
}
