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
    picker_ = new VoucherAccountPicker(txtParticulars, VoucherAccountPicker::Listing::OnEnter,
                                       VoucherAccountPicker::Leaving::TakesBeginning,
                                       [this](const QString& typed) { return SideEntries(typed); });
    picker_->Chosen = [this](const PickerEntry& e, PickerStep step) { AccountChosen(e, step); };
    picker_->Refused = [this](const QString& m, PickerStep step) { AccountRefused(m, step); };
    picker_->Locked = [this] { return EntryAllowed() ? QString() : kVoucherNotLoadedStatus; };
    LstAc = picker_->List();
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

    BuildBillFrame(this);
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

// The claim list and the search frame.
void JournalWindow::BuildClaimAndSearchFrames()
{
    BuildClaimFrame(this);
    // The found vouchers each keep their Voucher_No in Qt::UserRole.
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

    QHBoxLayout* totals = MakeTotalsRow(LblTDr, LblTcr);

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
    connect(TxtSvNo, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseFoundVoucher(item); });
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
    connect(CmdBillOK, &QPushButton::clicked, this, [this] {
        const BillTexts bills = EnteredBills();
        txtBill->setText(bills.Bills);
        TxtCBill->setText(bills.Cancelled);
        TxtCBill->setFocus();
        HideBillFrame();
    });
    connect(CmdClaimOK, &QPushButton::clicked, this, [this] {
        Frame3->hide();
        TxtRemarks->setFocus();
    });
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
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            [this] { Run([this] { EditSelectedLine(); }); });
    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { HideBillFrame(); });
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

void JournalWindow::ShowClaimList(int code)
{
    std::vector<ClaimEntry> claims =
        LoadClaimVoucher(session_.MainConnection(), session_, code, TxtDate->Date());
    // The claims this line settles stay ticked: a line taken back keeps its own, and a loaded
    // receipt shows those it settled.
    if (lines_.Taking())
        TickClaims(claims, lines_.At(lines_.TakenRow()).Line.SettledClaims);
    else if (mode_ == VoucherMode::Edit && loaded_.VoucherNo != 0)
        TickClaims(claims,
                   ClaimSelected(session_.MainConnection(), session_, code, loaded_.VoucherNo));
    ShowClaims(std::move(claims));
}

// ---- The search frame ----

void JournalWindow::ShowSearchFrame()
{
    if (mode_ != VoucherMode::Edit)
        return;
    HideBillFrame();
    Frame3->hide();
    VoucherWindow::ShowSearchFrame();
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

void JournalWindow::BillBoxEntered()
{
    try {
        if (IsBillableIncomeAccount(session_.MainConnection(), txtCode->text().toInt()))
            OpenBillFrame({txtBill->text(), TxtCBill->text()}, billRate_);
    } catch (const std::exception&) {
        // The frame's opening passes its errors over.
    }
}
