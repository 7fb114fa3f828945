// The journal voucher window.
#include "vouchers/windows/JournalWindow.h"
#include "vouchers/windows/CareOfList.h"

#include "accounts/AccountLookups.h"
#include "admin/Branches.h"
#include "app/Login.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "text/AmountInWords.h"
#include "text/BsDate.h"
#include "text/EmptyFieldMark.h"
#include "text/LegacyText.h"
#include "text/TextScript.h"
#include "vouchers/BillTexts.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/JournalEditRules.h"
#include "vouchers/JournalLookups.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/JournalSaveCheck.h"
#include "vouchers/Numbering.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/BillReportsPrinting.h"
#include "vouchers/windows/OrderSlipPrinting.h"
#include "vouchers/windows/VoucherPrinting.h"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTwipsPerPixel = 15;
const QString kCloseCaption = QStringLiteral("Cl&ose");
const QString kCancelCaption = QStringLiteral("Cancel");
const QString kCaption = QStringLiteral("Voucher Entry");

int Pixels(int twips)
{
    return twips / kTwipsPerPixel;
}

QString ThreeDigits(int n)
{
    return QString("%1").arg(n, 3, 10, QChar('0'));
}

QString FourDigits(int n)
{
    return QString("%1").arg(n, 4, 10, QChar('0'));
}

// An amount box's or a grid column's amount; 0 when it holds none.
Money AmountIn(const QString& text)
{
    return Money::FromText(text).value_or(Money());
}

// The number that a text's leading digits make, as the old bill test read "101M150".
long long LeadingNumber(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isDigit())
        ++n;
    return text.left(n).toLongLong();
}

// Up and Down move the selection of a pick list that has entries; false when it has none.
bool MoveInList(QListWidget* list, const QKeyEvent* key)
{
    if (list->count() == 0)
        return false;
    const int step = key->key() == Qt::Key_Up ? -1 : 1;
    list->setCurrentRow(std::clamp(list->currentRow() + step, 0, list->count() - 1));
    return true;
}

// The grid's cells of a line, in the order of the columns. ClaimR shows the claims the line
// settles, else the receipt that settled it.
QStringList RowCells(const JournalRow& row)
{
    const JournalLine& line = row.Line;
    QStringList settled;
    for (const ClaimRef& claim : line.SettledClaims)
        settled << QString::number(claim.VoucherNo);
    return {row.Sn,
            FourDigits(line.Code),
            row.Account,
            line.Particular,
            QString::number(line.CareOf),
            line.BillNo,
            line.CBillNo,
            line.Debit.ToText("#,##0.00"),
            line.Credit.ToText("#,##0.00"),
            settled.isEmpty() ? QString::number(line.StoredClaimR) : settled.join(',')};
}

} // namespace

JournalWindow::JournalWindow(Session& session, WindowHost* frame)
    : VoucherWindow(session, frame, kJournalWindowName),
      grid_({{"SN", 0},
             {"CODE", 820},
             {"PARTICULARS", 3600, GridColumn::Align::Left, TextScript::Legacy},
             {"NARRATION", 2160, GridColumn::Align::Left, TextScript::Legacy},
             {"CareOf", 2280},
             {"BILLNO", 1200},
             {"CBILLN", 1081},
             {"DEBIT", 1440, GridColumn::Align::Right},
             {"CREDIT", 1440, GridColumn::Align::Right},
             {"ClaimR", 1440, GridColumn::Align::Right}},
            12)
{
    SetFixedWindow(this, "Journal", kCaption);
    setFixedSize(Pixels(14565), Pixels(9375));
    BuildControls();
    ConnectHandlers();
}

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
        box->setMinimumWidth(Pixels(widths[column]) - entry->spacing());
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

void JournalWindow::LoadWindow()
{
    HoldMainMenu();
    Run([this] {
        GiveWay();
        if (session_.WorkingDate.isEmpty())
            session_.WorkingDate = BlankDateMask;
        TxtDate->SetDate(session_.WorkingDate);
        txtremarks1->clear();
        txtinwords->clear();
        CmdSave->setEnabled(true);
        lblbid->setText(ThreeDigits(session_.CurrentBranchId));
        const auto branch =
            FindListEntry(session_.MainConnection(), kBranchTable, session_.CurrentBranchId);
        txtbid->setText(branch ? branch->Name : QString());
        lstbid->hide();
        mnuSearch->setEnabled(false);
        MakeColumn();
        ShowNumberPreview();
        if (!txtvtype1->currentText().isEmpty()) {
            LblVC->setText(ClassLetterOf(txtvtype1->currentText()));
            ShowSerialPreview();
        } else {
            TxtVno->setText("...");
        }
        CmdSlip->setVisible(IsPerYearEdition(session_.SqlDatabase));
        // The caption shows only while the window is minimised.
        setWindowTitle(QString());
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates, Qt::WindowStates now) {
                        setWindowTitle(now & Qt::WindowMinimized ? kCaption : QString());
                    });
        }
        if (session_.VoucherOpenMode == kFinalTransMode)
            EnterOpeningMode();
    });
    PrintStatus();
    OpenAskedVoucher();
}

void JournalWindow::MakeColumn()
{
    lines_.Reset();
    grid_.SetUp();
}

void JournalWindow::MakeColumnB()
{
    LstBill->clear();
    LstBill->setColumnCount(4);
    LstBill->setHeaderLabels({"From", "To", "Cancel", "Count"});
    const int widths[] = {1770, 1845, 1800, 800};
    for (int c = 0; c < 4; ++c)
        LstBill->setColumnWidth(c, Pixels(widths[c]));
}

void JournalWindow::ClearGrid()
{
    lines_.Reset();
    ListView1->clear();
}

void JournalWindow::ShowLines()
{
    grid_.Draw(lines_.All(), RowCells);
    for (int i = 0; i < lines_.Count(); ++i) {
        const JournalRow& row = lines_.At(i);
        QTreeWidgetItem* item = ListView1->topLevelItem(i);
        item->setData(0, KeyRole, QString("a%1").arg(row.Key));
        const QBrush ink(row.Line.Credit > Money() ? Qt::red : Qt::blue);
        for (int c = 0; c < ColumnCount; ++c)
            item->setForeground(c, ink);
    }
}

// ---- Modes ----

void JournalWindow::Option1_Click()
{
    if (!txtvtype1->currentText().isEmpty()) {
        LblVC->setText(ClassLetterOf(txtvtype1->currentText()));
        ShowSerialPreview();
    } else {
        TxtVno->setText("0");
        LblVC->setText("A");
    }
    TxtVtype->setEnabled(false);
    txtbid->setEnabled(false);
    CmdSave->setEnabled(true);
    if (!Option1->isChecked())
        return;
    mnuSearch->setEnabled(false);
    ClearGrid();
    ShowNumberPreview();
    LstAc->hide();
    Frame1->hide();
    TxtVno->setEnabled(false);
    TxtVno->setReadOnly(true);
    lines_.GiveBack();
    SetPickersEnabled(false);
    mode_ = VoucherMode::New;
    loadedVoucherNo_ = 0;
    loadedVno_.clear();
    unsaved_.Forget();
    loadedRows_.clear();
    openedReadOnly_ = false;
    ListView1->setEnabled(true);
    LblCon->setText("New Voucher...!");
    for (QLineEdit* b : {TxtCheckno, TxtRemarks, txtremarks1, txtinwords})
        b->clear();
    LblTDr->clear();
    LblTcr->clear();
    txtvtype1->setEnabled(true);
    txtvtype1->setFocus();
}

void JournalWindow::Option2_Click()
{
    LstAc->hide();
    txtbid->setEnabled(true);
    ClearGrid();
    mnuSearch->setEnabled(true);
    lines_.GiveBack();
    SetPickersEnabled(true);
    mode_ = VoucherMode::Edit;
    loadedVoucherNo_ = 0;
    loadedVno_.clear();
    unsaved_.Forget();
    loadedRows_.clear();
    ListView1->setEnabled(true);
    LblVoucherNo->clear();
    TxtVno->clear();
    TxtVno->setEnabled(true);
    TxtVno->setReadOnly(true);
    LblCon->setText("Editing Voucher...!");
    TxtVtype->setEnabled(true);
    CmdSave->setEnabled(SaveEnabledOnEdit(session_.IsSuperUser) && !openedReadOnly_);
}

void JournalWindow::SetPickersEnabled(bool enabled)
{
    for (QComboBox* c : {cmbVoucher, cmbSN})
        SetPickerEnabled(c, enabled);
    if (enabled)
        cmbVoucher->setFocus();
    Fdate->setEnabled(enabled);
}

void JournalWindow::txtvtype1_CLICK()
{
    const QString type = txtvtype1->currentText();
    LblVC->setText(ClassLetterOf(type));
    if (mode_ == VoucherMode::New)
        ShowSerialPreview();
    const JournalTypeRule rule = RuleOfJournalType(type);
    TxtRemarks->setText(rule.Narration);
    SetBillBoxes(rule.Bills);
}

void JournalWindow::SetBillBoxes(JournalTypeRule::BillBoxes rule)
{
    using B = JournalTypeRule::BillBoxes;
    if (rule == B::Unchanged)
        return;
    for (QLineEdit* b : {txtBill, TxtCBill}) {
        b->setEnabled(rule == B::Enabled);
        if (rule == B::DisabledZero)
            b->setText("0");
    }
}

void JournalWindow::ShowNumberPreview()
{
    // A preview only: the save numbers the voucher again under the posting lock.
    LblVoucherNo->setText(FourDigits(GetNextVoucherNo(session_)));
}

void JournalWindow::ShowSerialPreview()
{
    TxtVno->setText(FormatSerial(GetNextVno(session_, ClassLetterOf(txtvtype1->currentText()))));
}

// ---- The line grid ----

void JournalWindow::PrintStatus()
{
    const bool edit = mode_ == VoucherMode::Edit;
    LblCon->setText(QString(lines_.Taking() ? "Editing item...!" : "Adding new item...!") +
                    (edit ? "(Editing Voucher)" : "(New Voucher)"));
}

void JournalWindow::StartAsNew()
{
    LstAc->hide();
    StartClaimsAfresh();
    for (QLineEdit* b : {txtParticulars, txtCode, txtDebit, txtCredit})
        b->clear();
    accountOk_ = false;
    txtParticulars->setFocus();
    txtDebit->setEnabled(false);
    txtCredit->setEnabled(false);
    PrintStatus();
}

void JournalWindow::MakeBuffer()
{
    JournalRow row = lines_.Taking() ? lines_.At(lines_.TakenRow()) : JournalRow{.Key = NextKey()};
    // Only a billable account's line carries bill texts.
    const auto billText = [this](const QLineEdit* box) {
        return lineBillable_ && !box->text().isEmpty() ? box->text() : QStringLiteral("0");
    };
    row.Sn = QString::number(lines_.NextRow() + 1);
    row.Account = txtParticulars->text();
    JournalLine& line = row.Line;
    line.Code = txtCode->text().toInt();
    line.Particular = TxtRemarks->text();
    line.CareOf = LblCareOf->text().toInt();
    line.BillNo = billText(txtBill);
    line.CBillNo = billText(TxtCBill);
    line.Debit = AmountIn(txtDebit->text());
    line.Credit = AmountIn(txtCredit->text());
    // A line keeps the claims ticked for it; a reloaded line without new ticks shows its
    // stored mark.
    ReadClaimTicks();
    line.SettledClaims = TickedClaims(claims_);
    const int at = lines_.Enter(row);
    ShowLines();
    ListView1->setCurrentItem(ListView1->topLevelItem(at));

    GetTotal();
    SetLinesChanged(true);
    txtDebit->setEnabled(false);
    txtCredit->setEnabled(false);
    StartAsNew();
}

int JournalWindow::NextKey() const
{
    int highest = 0;
    for (const JournalRow& row : lines_.All())
        highest = std::max(highest, row.Key);
    return highest + 1;
}

void JournalWindow::EditSelectedLine()
{
    const JournalRow* taken =
        lines_.TakeBack(ListView1->indexOfTopLevelItem(ListView1->currentItem()));
    if (!taken)
        return;
    const JournalRow row = *taken;
    loadingLine_ = true;
    TxtSn->setText(row.Sn);
    txtCode->setText(FourDigits(row.Line.Code));
    txtParticulars->setText(row.Account);
    TxtRemarks->setText(row.Line.Particular);
    const int careOf = row.Line.CareOf;
    LblCareOf->setText(QString::number(careOf));
    TxtCareOf->setText(
        careOf == 0 ? QString()
                    : GetFieldValue(session_.MainConnection(), "Acc", "Name", "Accode", careOf));
    txtBill->setText(row.Line.BillNo);
    TxtCBill->setText(row.Line.CBillNo);
    txtDebit->setText(row.Line.Debit.ToText("#,##0.00"));
    txtCredit->setText(row.Line.Credit.ToText("#,##0.00"));
    accountOk_ = false;
    PrintStatus();
    loadingLine_ = false;
    txtParticulars->setFocus();
}

void JournalWindow::DeleteSelectedLine()
{
    const int row = ListView1->indexOfTopLevelItem(ListView1->currentItem());
    if (row < 0)
        return;
    lines_.Remove(row);
    lines_.GiveBack();
    ShowLines();
    GetTotal();
}

void JournalWindow::GetTotal()
{
    const LineTotals totals = lines_.Totals();
    LblTDr->setText(totals.Debit.ToText("#,##0.00"));
    LblTcr->setText(totals.Credit.ToText("#,##0.00"));
    txtinwords->setText(totals.Balanced() ? GetAmountInWords(totals.Credit) : QString());
}

std::vector<JournalLine> JournalWindow::Lines() const
{
    std::vector<JournalLine> lines;
    for (const JournalRow& row : lines_.All())
        lines.push_back(row.Line);
    return lines;
}

void JournalWindow::LoadCareOf(const QString& text)
{
    ShowCareOfList(*LstCareOf, session_.MainConnection(), text);
}

// ---- The entry row ----

void JournalWindow::AccountEnter()
{
    const QString text = txtParticulars->text();
    if (enterCount_ == 0) {
        // The first Enter searches.
        if (text.isEmpty())
            return;
        const QString snapped = SnapVoucherType(txtvtype1->currentText());
        if (snapped != txtvtype1->currentText())
            txtvtype1->setCurrentText(snapped);
        pickEntries_ = ValidItem(session_.MainConnection(), snapped, StripSideMarks(text),
                                 mnuoption->isChecked());
        LstAc->clear();
        LstAc->addItems(EntryTexts(pickEntries_));
        LstAc->move(txtParticulars->mapTo(this, QPoint(0, txtParticulars->height())));
        LstAc->resize(txtParticulars->width() * 2, Pixels(3000));
        LstAc->show();
        LstAc->raise();
        // The entry that the typed text begins (its side mark included), else the first.
        const int typed = GetItem(text, EntryTexts(pickEntries_));
        if (!pickEntries_.empty())
            LstAc->setCurrentRow(typed >= 0 ? typed : 0);
        enterCount_ = 1;
        return;
    }
    // Every later Enter chooses the selected entry.
    const int row = LstAc->currentRow();
    if (row < 0 || row >= int(pickEntries_.size())) {
        LblCon->setText(kSelectProperAccountStatus);
        return;
    }
    TakePickEntry(row);
    const AccountBalance balance =
        BudgetCheck(session_.MainConnection(), session_, pickEntries_[row].Code);
    lblCap->setText(balance.Caption);
    lblbudget->setText(balance.Amount);
    EnterAsTab::FocusNextField(txtParticulars);
}

void JournalWindow::TakePickEntry(int row)
{
    const PickerEntry& entry = pickEntries_[row];
    settingAccount_ = true;
    txtParticulars->setText(entry.Text);
    settingAccount_ = false;
    txtCode->setText(FourDigits(entry.Code));
    accountOk_ = true;
    OpenSide(entry.Side);
    PrintStatus();
}

void JournalWindow::AccountTyped()
{
    if (settingAccount_ || loadingLine_)
        return;
    // A changed text is searched again before it can be chosen.
    enterCount_ = 0;
    accountOk_ = false;
}

void JournalWindow::AccountLeft()
{
    const QString text = txtParticulars->text();
    if (text.isEmpty()) {
        accountOk_ = false;
        LstAc->hide();
        return;
    }
    if (!accountOk_) {
        const int row = GetItem(text, EntryTexts(pickEntries_));
        if (row < 0) {
            LblCon->setText(kSelectProperAccountStatus);
            LstAc->show();
            QMetaObject::invokeMethod(
                this, [this] { txtParticulars->setFocus(); }, Qt::QueuedConnection);
            return;
        }
        TakePickEntry(row);
    }
    const QString vtype = txtvtype1->currentText();
    switch (BillBoxesOnLeaving(vtype)) {
    case BillBoxesRule::Enable:
        SetBillBoxes(JournalTypeRule::BillBoxes::Enabled);
        break;
    case BillBoxesRule::DisableAndZero:
        SetBillBoxes(JournalTypeRule::BillBoxes::DisabledZero);
        break;
    case BillBoxesRule::Keep:
        break;
    }
    const QSqlDatabase db = session_.MainConnection();
    const int code = txtCode->text().toInt();
    if (OpensClaimList(vtype, text, IsClaimAc(db, code)))
        ShowClaimList(code);
    else
        StartClaimsAfresh();
    billRate_ = GetBillRate(db, code);
    lineBillable_ = IsBillableIncomeAccount(db, code);
    LstAc->hide();
}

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
        ListView2->setColumnWidth(c, Pixels(widths[c]));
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

void JournalWindow::OpenSide(LineSide side)
{
    const AmountBoxes boxes = ::ApplySide(side, txtDebit->text(), txtCredit->text());
    txtDebit->setEnabled(boxes.DebitEnabled);
    txtCredit->setEnabled(boxes.CreditEnabled);
    txtDebit->setText(boxes.DebitText);
    txtCredit->setText(boxes.CreditText);
}

void JournalWindow::LineNarrationLeft()
{
    if (TxtRemarks->text().trimmed().isEmpty())
        TxtRemarks->setText(EmptyFieldMark);
    if (!accountOk_ || GetItem(txtParticulars->text(), EntryTexts(pickEntries_)) < 0)
        return;
    if (const std::optional<LineSide> side = SideOf(txtParticulars->text()))
        OpenSide(*side);
}

void JournalWindow::ProposeBalancingAmount(QLineEdit* box)
{
    const auto [debit, credit] = lines_.Totals();
    const std::optional<Money> proposal =
        box == txtDebit ? ProposeDebit(debit, credit, accountOk_, lines_.Taking())
                        : ProposeCredit(debit, credit, accountOk_);
    if (proposal)
        box->setText(proposal->ToText("0.00"));
}

void JournalWindow::AmountEnter(QLineEdit* box)
{
    // Bills let a billable line in with a zero amount; other lines carry no bills.
    if (accountOk_ &&
        (!AmountIn(box->text()).IsZero() || (lineBillable_ && LeadingNumber(txtBill->text()) != 0)))
        MakeBuffer();
    MoveOnWhenBalanced();
}

void JournalWindow::MoveOnWhenBalanced()
{
    const auto [debit, credit] = lines_.Totals();
    if (!(debit.IsZero() && credit.IsZero()) && debit == credit)
        TxtCheckno->setFocus();
}

void JournalWindow::SetLinesChanged(bool changed)
{
    linesChanged_ = changed;
    CmdCancel->setText(changed ? kCancelCaption : kCloseCaption);
}

void JournalWindow::CloseOrCancel()
{
    if (!linesChanged_) {
        CloseWindow();
        return;
    }
    if (mode_ == VoucherMode::Edit) {
        ReloadLoadedVoucher();
        SetLinesChanged(false);
        return;
    }
    ClearGrid();
    StartAsNew();
    SetLinesChanged(false);
    LblTDr->setText("0.00");
    LblTcr->setText("0.00");
    TxtCheckno->clear();
    TxtRemarks->clear();
}

// ---- Voucher-level boxes ----

void JournalWindow::AccountOfTyped(const QString& text)
{
    if (loadingLine_)
        return;
    Run([this, text] {
        QStringList names;
        for (const CodedName& n : AccountOfNames(session_.MainConnection(), text))
            names << n.Name;
        LstAccountOf->SetNames(names);
        LstAccountOf->ShowLookupList(text);
        if (LstAccountOf->count() > 0)
            LstAccountOf->setCurrentRow(0);
    });
}

void JournalWindow::FillCounterList()
{
    Run([this] { LstCID->SetNames(CounterNames(session_.MainConnection())); });
    LstCID->ShowLookupList(TxtCID->text());
    LstCID->hide();
}

void JournalWindow::FillBranchList()
{
    Run([this] { lstbid->SetNames(BranchNames(session_.MainConnection())); });
    lstbid->ShowLookupList(txtbid->text());
}

void JournalWindow::SnapToList(PopupLookupList* list)
{
    if (list->count() > 0) {
        const int found = list->FindListPrefix(list->Box()->text());
        list->TakeName(found >= 0 ? found : 0);
    }
    list->hide();
}

// ---- Keys and focus ----

void JournalWindow::FillKeys()
{
    using K = KeyTable;
    keys_->OnWindow(K::Ctrl(Qt::Key_A), [this] { OpenAccountsEditor(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_E), [this] { ShowCalculator(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_D), [this] { CtrlD(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_M), [this] { Minimise(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_F), [this] {
        if (mnuSearch->isEnabled())
            ShowSearchFrame();
    });

    // The account box: Ctrl+C does nothing, and no line is entered before a voucher is loaded.
    keys_->On(txtParticulars, K::Ctrl(Qt::Key_C), [] {});
    keys_->OnAnyKey(txtParticulars, [this](QKeyEvent* key) {
        if (EntryAllowed() || key->key() == Qt::Key_Escape)
            return false;
        LblCon->setText("Voucher not loaded...!");
        return true;
    });
    keys_->On(txtParticulars, K::Enter(), [this] { AccountEnter(); });
    keys_->OnKeys(txtParticulars, K::UpDown(),
                  [this](QKeyEvent* key) { return MoveInList(LstAc, key); });
    keys_->On(TxtSearch, K::Enter(), [this] { SearchEnter(); });
    keys_->OnKeys(TxtSearch, K::UpDown(),
                  [this](QKeyEvent* key) { return MoveInList(LstText, key); });
    keys_->On(cmbVoucher, K::Enter(), [this] { cmbVoucher_Click(); });
    keys_->On(cmbSN, K::Enter(), [this] { cmbSN_Click(); });
    keys_->On(Fdate, K::Enter(), [this] { EnterAsTab::FocusNextField(Fdate); });
    for (QLineEdit* box : {txtDebit, txtCredit}) {
        keys_->On(box, K::Enter(), [this, box] { AmountEnter(box); });
        // Escape empties the entry row first (EscapePressed); then the totals are looked at.
        // The keys of the amount being typed stay in its box.
        keys_->OnKeys(box, {K::Any(Qt::Key_Escape)}, [this](QKeyEvent*) {
            QMetaObject::invokeMethod(
                this, [this] { MoveOnWhenBalanced(); }, Qt::QueuedConnection);
            return false;
        });
    }
    keys_->On(TxtDate, K::Enter(), [this] {
        if (CheckDateBox(*TxtDate))
            txtParticulars->setFocus();
    });
    keys_->On(TxtRemarks, K::Enter(), [this] { EnterAsTab::FocusNextField(TxtRemarks); });
    keys_->On(ListView1, K::Enter(), [this] { EditSelectedLine(); });
    keys_->On(ListView1, K::Any(Qt::Key_Delete), [this] { DeleteSelectedLine(); });
    // The bill frame.
    keys_->On(TxtCancel, K::Enter(), [this] { EnterBillRange(); });
    keys_->OnAnyKey(TxtCancel, [this](QKeyEvent* key) {
        const QString typed = key->text();
        if (typed.size() != 1 || !typed.at(0).isPrint())
            return false;
        const auto accepted =
            CancelBoxKey(typed.at(0), TxtCancel->text(), TxtCancel->cursorPosition());
        if (accepted)
            TxtCancel->insert(QString(*accepted));
        return true;
    });
    keys_->On(LstBill, K::Enter(), [this] { TakeBillRow(); });
    keys_->On(LstBill, K::Any(Qt::Key_Delete), [this] { DeleteBillRow(); });

    keys_->Other = [this](QWidget* control, QEvent* event) {
        if (event->type() == QEvent::MouseButtonDblClick && control == TxtVno)
            TxtVno->setReadOnly(false);
        if (event->type() == QEvent::MouseButtonPress &&
            (control == ListView1->viewport() || control == TxtDate || control == txtvtype1 ||
             control == txtParticulars || control == TxtRemarks || control == TxtCBill ||
             control == txtDebit || control == txtCredit))
            HideBillFrame();
        return false;
    };
}

void JournalWindow::ControlEntered(QWidget* control)
{
    if (control == TxtDate || control == txtvtype1 || control == txtParticulars ||
        control == TxtRemarks || control == TxtCBill || control == txtDebit ||
        control == txtCredit || control == ListView1) {
        HideBillFrame();
    }
    if (control == TxtSearch)
        LstText->hide();
    if (control == TxtAccountOf)
        AccountOfTyped(TxtAccountOf->text());
    else if (control == TxtCID)
        FillCounterList();
    else if (control == txtbid)
        FillBranchList();
    else if (control == TxtCareOf && !loadingLine_)
        Run([this] { LoadCareOf(TxtCareOf->text()); });
    else if (control == txtBill)
        OpenBillFrame();
    else if (control == txtDebit || control == txtCredit)
        Run([this, control] { ProposeBalancingAmount(static_cast<QLineEdit*>(control)); });
    if (control == txtParticulars)
        enterCount_ = 0;
}

void JournalWindow::ControlLeft(QWidget* control)
{
    if (control == TxtAccountOf) {
        LstAccountOf->hide();
        Run([this] {
            LblAcOf->setText(QString::number(GetCodeByNameOrAlias(
                session_.MainConnection(), TxtAccountOf->text(), "Acc", "Accode")));
        });
    } else if (control == TxtCID) {
        SnapToList(LstCID);
    } else if (control == txtbid) {
        SnapToList(lstbid);
        Run([this] {
            lblbid->setText(ThreeDigits(BranchIdByName(session_.MainConnection(), txtbid->text())));
        });
    } else if (control == TxtCareOf) {
        const int row = LstCareOf->GetListText().isEmpty() ? -1 : LstCareOf->currentRow();
        if (row >= 0)
            LstCareOf->TakeName(row);
        LstCareOf->hide();
    } else if (control == TxtSearch) {
        if (!TxtSearch->text().isEmpty())
            LstText->hide();
    } else if (control == TxtCheckno) {
        if (TxtCheckno->text().trimmed().isEmpty())
            TxtCheckno->setText(EmptyFieldMark);
    } else if (control == TxtDate) {
        CheckDateBox(*TxtDate);
    } else if (control == Fdate) {
        if (Fdate->isEnabled() && CheckDateBox(*Fdate))
            Run([this] { LoadVoucherNo(); });
    } else if (control == txtvtype1) {
        Run([this] { txtvtype1_CLICK(); });
    } else if (control == txtParticulars) {
        if (EntryAllowed())
            Run([this] { AccountLeft(); });
        else
            LblCon->setText("Voucher not loaded...!");
    } else if (control == TxtRemarks) {
        LineNarrationLeft();
    } else if (control == TxtFrom) {
        TxtFrom->setText(BillFromLeft(TxtFrom->text()));
    } else if (control == TxtTo) {
        const BillToResult to = BillToLeft(TxtFrom->text(), TxtTo->text());
        TxtTo->setText(to.Text);
        if (!to.Check.Passed())
            ShowMessage(to.Check.Message, to.Check.Icon);
    }
}

void JournalWindow::mousePressEvent(QMouseEvent* event)
{
    HideBillFrame();
    LstCID->hide();
    WorkingWindow::mousePressEvent(event);
}

void JournalWindow::EscapePressed()
{
    if (txtParticulars->text().isEmpty()) {
        if (Frame1->isVisible()) {
            cmbVoucher->setFocus();
            Frame1->hide();
        } else {
            CloseWindow();
        }
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus == txtParticulars || focus == txtDebit || focus == txtCredit) {
        lines_.GiveBack();
        StartAsNew();
    }
}

// ---- Window keys ----

void JournalWindow::CtrlD()
{
    if (mode_ != VoucherMode::Edit)
        return;
    if (!session_.IsSuperUser) {
        ShowMessage("No Authority to edit record.");
        return;
    }
    if (loadedVoucherNo_ != 0)
        OpenCancelWindow(" " + QString::number(loadedVoucherNo_), true);
}

QString JournalWindow::CancelAuditDate() const
{
    return TxtDate->Date();
}

QString JournalWindow::CancelAuditVno() const
{
    return TxtVno->text();
}

void JournalWindow::ReloadCancelledVoucher()
{
    // The voucher shown is the one cancelled; a voucher found by the search may stand in
    // neither picker's list, so it is loaded by its number.
    LoadVoucher(loadedVoucherNo_);
}

void JournalWindow::Minimise()
{
    setWindowTitle(kCaption);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->showMinimized();
    else
        showMinimized();
}

bool JournalWindow::MayClose()
{
    const bool unsaved = unsaved_.HeldBy(mode_ == VoucherMode::Edit, !lines_.Empty(), Shown());
    return !unsaved || AskYesNo(kExitWithoutSavingQuestion, false, PromptIcon::Question);
}

void JournalWindow::Closing()
{
    if (frame_)
        frame_->SetPanelEnabled(true);
    session_.DialogCaller.clear();
    session_.VoucherOpenMode.clear();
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
        ShowMessage(entry.Check.Message, entry.Check.Icon);
        if (entry.Check.Box == "TxtTo")
            TxtTo->clear();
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

// ---- Loading a posted voucher ----

void JournalWindow::LoadVoucherNo()
{
    pickLists_ = ::LoadVoucherNo(session_.MainConnection(), session_, Fdate->Date(),
                                 ClassLetterOf(TxtVtype->currentText()));
    SetPickerNumbers(cmbSN, pickLists_.Numbers);
    SetPickerList(cmbVoucher, pickLists_.Serials);
}

void JournalWindow::cmbVoucher_Click()
{
    const VoucherPick pick =
        PickBySerial(session_.MainConnection(), session_, cmbVoucher->currentText(), pickLists_,
                     ClassLetterOf(TxtVtype->currentText()));
    if (pick.Outcome == PickOutcome::Emptied)
        cmbSN->setEditText(QString());
    ShowPick(pick);
    LstCID->hide();
    LstAccountOf->hide();
}

void JournalWindow::cmbSN_Click()
{
    if (cmbSN->currentText().isEmpty())
        return;
    const VoucherPick pick =
        PickByNumber(session_.MainConnection(), session_, cmbSN->currentText(), pickLists_);
    if (pick.Outcome == PickOutcome::Emptied)
        cmbVoucher->setEditText(QString());
    ShowPick(pick);
    if (pick.Outcome == PickOutcome::Loaded)
        cmbVoucher->setEditText(pick.Voucher->Voucher.LoadedVno);
    LstAccountOf->hide();
}

void JournalWindow::ShowPick(const VoucherPick& pick)
{
    switch (pick.Outcome) {
    case PickOutcome::Loaded:
        ShowLoadedVoucher(*pick.Voucher);
        break;
    case PickOutcome::Emptied:
        EmptyLoadedVoucher();
        if (!pick.Message.isEmpty())
            ShowMessage(pick.Message);
        break;
    case PickOutcome::Unchanged:
        break;
    }
}

bool JournalWindow::LoadVoucher(int voucherNo)
{
    LstCID->hide();
    const std::optional<LoadedVoucher> voucher =
        ::LoadVoucher(session_.MainConnection(), session_, voucherNo);
    if (!voucher) {
        EmptyLoadedVoucher();
        if (voucherNo != 0)
            ShowMessage(kVoucherNotFoundMessage);
        return false;
    }
    ShowLoadedVoucher(*voucher);
    return true;
}

void JournalWindow::EmptyLoadedVoucher()
{
    loadedVoucherNo_ = 0;
    loadedVno_.clear();
    unsaved_.Forget();
    loadedRows_.clear();
    LblVoucherNo->clear();
    StartAsNew();
    ClearGrid();
    LblTDr->clear();
    LblTcr->clear();
    txtinwords->clear();
    txtBill->clear();
    TxtVno->setText("...");
    txtremarks1->clear();
    TxtCheckno->clear();
    SetLinesChanged(false);
}

void JournalWindow::ShowLoadedVoucher(const LoadedVoucher& loaded)
{
    const JournalVoucher& v = loaded.Voucher;
    loadingLine_ = true;
    ClearGrid();
    LblCon->setText(kEditingVoucherStatus);
    TxtDate->SetDate(v.Date);
    LblVoucherNo->setText(FourDigits(v.VoucherNo));
    txtBill->setText(loaded.BillNo);
    TxtCheckno->setText(v.ChequeNo);
    TxtVno->setText(v.LoadedVno);
    txtremarks1->setText(v.Remarks);
    txtvtype1->setCurrentText(v.Vtype);
    TxtPaid->setText(v.PaidTo);
    cmbSN->setEditText(QString::number(v.VoucherNo));
    lblbid->setText(ThreeDigits(v.BranchId));
    LblCID->setText(ThreeDigits(v.CounterId));
    TxtCID->setText(loaded.CounterName);
    txtbid->setText(loaded.BranchName);
    LblVC->setText(loaded.VC);
    LblAcOf->setText(QString::number(v.AccountOf));
    TxtAccountOf->setText(loaded.AccountOfName);
    lstbid->hide();
    std::vector<JournalRow> rows;
    for (std::size_t i = 0; i < v.Lines.size(); ++i)
        rows.push_back({v.Lines[i], loaded.Views[i].Particulars(),
                        ThreeDigits(loaded.Views[i].RecNo), int(i)});
    lines_.Reset(rows);
    ShowLines();
    loadingLine_ = false;
    LstAccountOf->hide();
    loadedVoucherNo_ = v.VoucherNo;
    loadedVno_ = v.LoadedVno;
    loadedRows_ = v.LoadedRows;
    GetTotal();
    SetLinesChanged(false);
    ApplyEditRights(loaded.ReadOnly);
    unsaved_.Loaded(Shown());
}

void JournalWindow::ApplyEditRights(bool readOnly)
{
    const EditRights rights =
        LoadedVoucherRights(session_.IsSuperUser, readOnly || openedReadOnly_);
    CmdSave->setEnabled(rights.SaveEnabled);
    ListView1->setEnabled(rights.GridEnabled);
}

void JournalWindow::ReloadLoadedVoucher()
{
    StartAsNew();
    if (loadedVoucherNo_ == 0) {
        EmptyLoadedVoucher();
        return;
    }
    LoadVoucher(loadedVoucherNo_);
}

void JournalWindow::OpenPostedVoucher(const VoucherOpenRequest& request)
{
    openedReadOnly_ = request.ReadOnly;
    EnterOpeningMode();
    LoadVoucher(request.VoucherNo);
    if (request.ReadOnly)
        ApplyEditRights(true);
}

// ---- Saving ----

JournalVoucher JournalWindow::VoucherOnScreen() const
{
    JournalVoucher voucher;
    voucher.Mode = mode_;
    voucher.VoucherNo = loadedVoucherNo_;
    voucher.LoadedVno = loadedVno_;
    voucher.TypedVno = mode_ == VoucherMode::Edit ? TxtVno->text() : QString();
    voucher.Vtype = txtvtype1->currentText();
    voucher.Date = TxtDate->Date();
    voucher.Remarks = txtremarks1->text();
    voucher.PaidTo = TxtPaid->text();
    voucher.ChequeNo = TxtCheckno->text();
    voucher.AccountOf = LblAcOf->text().toInt();
    voucher.BranchId = lblbid->text().toInt();
    voucher.Lines = Lines();
    return voucher;
}

JournalWindow::ShownVoucher JournalWindow::Shown() const
{
    return {VoucherOnScreen(), {TxtAccountOf->text(), TxtCID->text(), txtbid->text()}};
}

void JournalWindow::SaveVoucher()
{
    JournalSaveInput input;
    JournalVoucher voucher = VoucherOnScreen();
    const bool built = Run([&] {
        voucher.CounterId =
            GetCodeByNameOrAlias(session_.MainConnection(), TxtCID->text(), kCounterTable, "SN");
        input.LineCount = int(voucher.Lines.size());
        input.Date = voucher.Date;
        input.FyearFrom = session_.CurrentFyearFrom;
        input.FyearTo = session_.CurrentFyearTo;
        input.TotalDebit = lines_.Totals().Debit;
        input.TotalCredit = lines_.Totals().Credit;
        input.Vtype = voucher.Vtype;
        input.Remarks = voucher.Remarks;
        input.InWords = txtinwords->text();
        input.AccountOf = voucher.AccountOf;
        input.CounterId = voucher.CounterId;
        voucher.LoadedRows = loadedRows_;
        input.RetypedVno = RetypedSerial(voucher);
    });
    if (!built || ShowFailedCheck(this, CheckJournalSave(input)))
        return;

    // A refusal is shown as its message, with the critical icon of any failure.
    std::optional<SavedVoucher> posted;
    if (!Run([&] { posted = PostJournalVoucher(session_, voucher); }))
        return; // the lines stay, so that the user can save again
    if (!posted->WorkingDateFailure.isEmpty())
        ShowMessage(posted->WorkingDateFailure, PromptIcon::Critical);
    Run([&] { ResetAfterSave(*posted); });
    Run([&] { OfferVoucherPrint(session_, posted->VoucherNo, PrintParent()); });
}

void JournalWindow::ResetAfterSave(const SavedVoucher& posted)
{
    TxtVno->setReadOnly(true);
    if (mode_ == VoucherMode::New) {
        Option1->setChecked(true);
        Option1_Click();
        LoadVoucherNo();
        txtvtype1->setFocus();
    } else {
        // The saved voucher stays in the serial picker, to be loaded again.
        session_.OpenVoucherNo = posted.VoucherNo;
        Option2_Click();
        GetTotal();
        LoadVoucherNo();
        cmbVoucher->setEditText(QString::number(SerialValue(posted.Vno)));
    }
    SetLinesChanged(false);
    session_.OpenVoucherNo = 0;
    txtBill->clear();
    TxtCBill->clear();
}

// ---- Printing ----

QWidget* JournalWindow::PrintParent()
{
    return frame_ ? frame_->HostWidget() : this;
}

void JournalWindow::PrintClicked()
{
    Run([this] { PrintShownVoucher(session_, LblVoucherNo->text(), PrintParent()); });
}

void JournalWindow::PrintBillReports()
{
    std::vector<BillListRow> rows;
    for (int i = 0; i < LstBill->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = LstBill->topLevelItem(i);
        rows.push_back({row->text(0), row->text(1), row->text(2), row->text(3)});
    }
    Run([&] {
        ::PrintBillReports(session_, rows, txtParticulars->text(), TxtVno->text(), TxtDate->Date(),
                           PrintParent());
    });
}
