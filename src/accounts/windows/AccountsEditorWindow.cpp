// The accounts editor.
#include "accounts/windows/AccountsEditorWindow.h"

#include "accounts/windows/EditorLook.h"
#include "layout/FormatMask.h"
#include "widgets/FormControls.h"

#include "accounts/AccountLookups.h"
#include "accounts/ChartInputChecks.h"
#include "accounts/ChartNames.h"
#include "accounts/windows/FindDialog.h"
#include "core/Prompt.h"
#include "db/DbError.h"
#include "db/OfficeSchema.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "text/LegacyText.h"
#include "text/TextMatch.h"
#include "widgets/Commands.h"
#include "widgets/EmptyFieldMarker.h"
#include "widgets/EnterAsTab.h"
#include "widgets/MainMenuLock.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/WindowHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <cmath>

bool AccountsEditorWindow::PopupsForTests = false;

namespace {

const QString kRootText = QStringLiteral("==================== n]vf ljj/)FM =====================");

QString Digits(int code, int width)
{
    return QString("%1").arg(code, width, 10, QChar('0'));
}

const char* TagOf(ChartLevel level)
{
    switch (level) {
    case ChartLevel::Group:
        return "def";
    case ChartLevel::Ledger:
        return "ledger";
    case ChartLevel::SubLedger:
        return "subledger";
    case ChartLevel::Account:
        return "account";
    }
    return "";
}

QChar KeyLetter(ChartLevel level)
{
    switch (level) {
    case ChartLevel::Group:
        return 'D';
    case ChartLevel::Ledger:
        return 'L';
    case ChartLevel::SubLedger:
        return 'S';
    case ChartLevel::Account:
        return 'A';
    }
    return ' ';
}

QString NodeKey(ChartLevel level, int code)
{
    return QString::number(code) + KeyLetter(level);
}

QString Tag(const QTreeWidgetItem* item)
{
    return item ? item->data(0, AccountsEditorWindow::TagRole).toString() : QString();
}

int CodeOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, AccountsEditorWindow::CodeRole).toInt() : 0;
}

// Every box of the editor selects its text on focus.
QLineEdit* Box(QWidget* owner, const char* name, int maxLength = 0)
{
    QLineEdit* box = NamedBox(owner, name, maxLength);
    SelectOnFocus::Install(box);
    return box;
}

QLineEdit* NumberBox(QWidget* owner, const char* name, bool decimals, bool plain = false)
{
    QLineEdit* box = Box(owner, name);
    NumericKeyFilter::Install(box, decimals);
    QObject::connect(box, &QLineEdit::editingFinished, box, [box, plain] {
        const double v = NumberOrZero(box->text());
        box->setText(plain ? QString::number(v) : TwoDecimals(v));
    });
    return box;
}

PopupLookupList* Lookup(QLineEdit* box, const char* name, const QStringList& items = {})
{
    auto* list = new PopupLookupList(box);
    list->setObjectName(name);
    if (!items.isEmpty())
        list->SetNames(items);
    return list;
}

} // namespace

AccountsEditorWindow::AccountsEditorWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    SetFixedWindow(this, "LedgerAc", "Ledger Accounts");
    ApplyEditorLook(this);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setFont(QFont(LegacyFontName, 12));
    TreeView1->installEventFilter(this);
    TreeView1->viewport()->installEventFilter(this);
    TxtOwner = Box(this, "TxtOwner");
    TxtOwner->setReadOnly(true);

    Frame1 = new QGroupBox("Creating/Editing Main Ledger", this);
    Frame1->setObjectName("Frame1");
    Frame2 = new QGroupBox("Creating/Editing Sub Ledger", this);
    Frame2->setObjectName("Frame2");
    Frame3 = new QGroupBox("Creating/Editing Account", this);
    Frame3->setObjectName("Frame3");
    BuildLedgerFrame();
    BuildSubLedgerFrame();
    BuildAccountFrame();
    BuildMenus();

    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addWidget(Frame2);
    right->addWidget(Frame3);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(TreeView1);
    top->addLayout(right, 1);
    TreeView1->setFixedWidth(340);
    // Room for the largest frame with all its parts shown, beside the tree.
    setMinimumSize(960, 700);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(TxtOwner);
    for (QGroupBox* f : {Frame1, Frame2, Frame3})
        f->hide();

    connect(TreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { NodeClicked(item); });
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { NodeClicked(item); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { TreeDoubleClick(); });

    InstallKeys();
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this, this,
                               &AccountsEditorWindow::ShowFind, Qt::WidgetWithChildrenShortcut);
    find->setObjectName("FindShortcut");

    // The budget and minimum-balance boxes are emptied whenever their text stops being a
    // number.
    for (QLineEdit* box : {txtBd, txtOC})
        connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
            bool number = false;
            text.toDouble(&number);
            if (!text.isEmpty() && !number)
                box->clear();
        });

    // Focus behaviour: number boxes drop a lone zero, pop-up boxes show their list.
    for (QLineEdit* box : {TxtLSortNo, TxtSortNo, txtNBPPs, txtbRATEs, txtBd, txtOC, TxtBillRate,
                           txtPrate, txtsrate}) {
        zeroBoxes_ << box;
        box->installEventFilter(this);
    }
    for (auto [box, list] :
         {std::pair{TxtType, cmbType}, std::pair{cmbLtype, List1}, std::pair{txtdc, cmbDC},
          std::pair{txtDC1, cmbDC1}, std::pair{txtbigunit, cmBbigunit}}) {
        focusLists_.insert(box, list);
        box->installEventFilter(this);
    }
}

void AccountsEditorWindow::BuildLedgerFrame()
{
    QWidget* f = Frame1;
    lblmainCode = NamedLabel(f, "", "lblmainCode");
    lblLcode = NamedLabel(f, "", "lblLcode");
    TxtName = Box(f, "TxtName", 50);
    TxtName->setFont(QFont(LegacyFontName, 12));
    QuoteKeyMapping::Install(TxtName);
    TxtLSortNo = NumberBox(f, "TxtLSortNo", true);
    TxtType = Box(f, "TxtType", 2);
    cmdgrcancel = NamedButton(f, "&Cancel", "cmdgrcancel");
    cmdSave = NamedButton(f, "&Save", "cmdSave");
    auto* g = new QGridLayout(f);
    g->addWidget(NamedLabel(f, "Default Code:"), 0, 0);
    g->addWidget(lblmainCode, 0, 1);
    g->addWidget(NamedLabel(f, "Group Code:"), 1, 0);
    g->addWidget(lblLcode, 1, 1);
    g->addWidget(NamedLabel(f, "Name:"), 2, 0);
    g->addWidget(TxtName, 2, 1, 1, 2);
    g->addWidget(NamedLabel(f, "Sort No"), 3, 0);
    g->addWidget(TxtLSortNo, 3, 1);
    g->addWidget(NamedLabel(f, "AC Type:"), 4, 0);
    g->addWidget(TxtType, 4, 1);
    g->addWidget(cmdgrcancel, 5, 1);
    g->addWidget(cmdSave, 5, 2);
    cmbType = Lookup(TxtType, "cmbType", {"PL", "BS"});
    connect(TxtName, &QLineEdit::textChanged, this, [this] { TestName(TxtName); });
    connect(cmdSave, &QPushButton::clicked, this, &AccountsEditorWindow::SaveLedgerClicked);
    connect(cmdgrcancel, &QPushButton::clicked, this, &AccountsEditorWindow::CancelAll);
}

void AccountsEditorWindow::BuildSubLedgerFrame()
{
    QWidget* f = Frame2;
    lblSlCode = NamedLabel(f, "", "lblSlCode");
    lblPcode = NamedLabel(f, "", "lblPcode");
    txtSname = Box(f, "txtSname", 50);
    txtSname->setFont(QFont(LegacyFontName, 12));
    QuoteKeyMapping::Install(txtSname);
    cmbLtype = Box(f, "cmbLtype", 6);
    TxtSortNo = NumberBox(f, "TxtSortNo", true);
    TxtAcNum = Box(f, "TxtAcNum", ColumnWidth("SubLedger", "AcNum"));
    QuoteKeyMapping::Install(TxtAcNum);
    ChCGS = NamedTick(f, QStringLiteral("ljlqm nfutdf ;dfj]z ug{] ."), "ChCGS");
    ChBudget = NamedTick(f, QStringLiteral("jflif{s ah]^df ;dfj]z ug{] ."), "ChBudget");
    for (QCheckBox* c : {ChCGS, ChBudget})
        c->setFont(QFont(LegacyFontName, 12));
    chkSubbill = NamedTick(f, "Behaves as general bill pad.", "chkSubbill");
    lbl1 = NamedLabel(f, "Bill per pad", "lbl1");
    txtNBPPs = NumberBox(f, "txtNBPPs", false, true);
    lbl2 = NamedLabel(f, "Rate", "lbl2");
    txtbRATEs = NumberBox(f, "txtbRATEs", false, true);
    ChCareOf = NamedTick(f, "Care Of Account", "ChCareOf");
    ChClaim = NamedTick(f, "Claim Account", "ChClaim");
    cmdldcancel = NamedButton(f, "&Cancel", "cmdldcancel");
    cmdSaveS = NamedButton(f, "&Save", "cmdSaveS");
    auto* g = new QGridLayout(f);
    g->addWidget(NamedLabel(f, "Sub ledger Code:"), 0, 0);
    g->addWidget(lblSlCode, 0, 1);
    g->addWidget(NamedLabel(f, "Parent Code:"), 1, 0);
    g->addWidget(lblPcode, 1, 1);
    g->addWidget(NamedLabel(f, "Name:"), 2, 0);
    g->addWidget(txtSname, 2, 1, 1, 3);
    g->addWidget(NamedLabel(f, "AC Type:"), 3, 0);
    g->addWidget(cmbLtype, 3, 1);
    g->addWidget(NamedLabel(f, "Sort No"), 4, 0);
    g->addWidget(TxtSortNo, 4, 1);
    g->addWidget(NamedLabel(f, "Ac Num"), 5, 0);
    g->addWidget(TxtAcNum, 5, 1);
    g->addWidget(ChCGS, 6, 0, 1, 4);
    g->addWidget(ChBudget, 7, 0, 1, 4);
    g->addWidget(chkSubbill, 8, 0, 1, 4);
    g->addWidget(lbl1, 9, 0);
    g->addWidget(txtNBPPs, 9, 1);
    g->addWidget(lbl2, 9, 2);
    g->addWidget(txtbRATEs, 9, 3);
    g->addWidget(ChCareOf, 10, 0, 1, 2);
    g->addWidget(ChClaim, 10, 2, 1, 2);
    g->addWidget(cmdldcancel, 11, 2);
    g->addWidget(cmdSaveS, 11, 3);
    List1 = Lookup(cmbLtype, "List1", {"PL", "BS"});
    ShowBillPadBoxes(false);
    connect(txtSname, &QLineEdit::textChanged, this, [this] { TestName(txtSname); });
    connect(chkSubbill, &QCheckBox::toggled, this, [this](bool on) {
        ShowBillPadBoxes(on);
        txtNBPPs->setText("100");
        txtbRATEs->setText("100");
    });
    connect(cmdSaveS, &QPushButton::clicked, this, &AccountsEditorWindow::SaveSubLedgerClicked);
    connect(cmdldcancel, &QPushButton::clicked, this, &AccountsEditorWindow::CancelAll);
}

void AccountsEditorWindow::BuildAccountFrame()
{
    QWidget* f = Frame3;
    LblAccode = NamedLabel(f, "", "LblAccode");
    LblLedgercode = NamedLabel(f, "", "LblLedgercode");
    txtNameA = Box(f, "txtNameA", 60);
    txtNameA->setFont(QFont(LegacyFontName, 12));
    QuoteKeyMapping::Install(txtNameA);
    txtvehicle = Box(f, "txtvehicle", 80);
    TxtLhead = Box(f, "TxtLhead", 50);
    TxtLhead->setFont(QFont(LegacyFontName, 12));
    QuoteKeyMapping::Install(TxtLhead);
    cmbAt = Box(f, "cmbAt", 2);
    cmbAt->setReadOnly(true);
    chkBc = NamedTick(f, "Budget", "chkBc");
    lblbudget = NamedLabel(f, "Budget Limitation", "lblbudget");
    txtBd = NumberBox(f, "txtBd", true);
    txtDC1 = Box(f, "txtDC1", 3);
    Check1 = NamedTick(f, "Use Minimum Balance", "Check1");
    lblmin = NamedLabel(f, "Min Balance", "lblmin");
    txtOC = NumberBox(f, "txtOC", true);
    txtdc = Box(f, "txtdc", 3);
    for (QLineEdit* b : {txtDC1, txtdc})
        b->setFont(QFont(LegacyFontName, 12));
    ChWB = NamedTick(f, "Working  Cash/Bank", "ChWB");
    ChBillRate = NamedLabel(f, "Bill Rate", "ChBillRate");
    TxtBillRate = NumberBox(f, "TxtBillRate", true);
    FrmAst = new QGroupBox(f);
    FrmAst->setObjectName("FrmAst");
    txtbigunit = Box(FrmAst, "txtbigunit", ColumnWidth("Acc", "BigUnit"));
    txtPrate = NumberBox(FrmAst, "txtPrate", true);
    txtsrate = NumberBox(FrmAst, "txtsrate", true);
    chkUnitMore = NamedTick(FrmAst, "Unit more", "chkUnitMore");
    txtBigUnitNo = Box(FrmAst, "txtBigUnitNo");
    txtSmallUnitNo = Box(FrmAst, "txtSmallUnitNo");
    txtSmallUnit = Box(FrmAst, "txtSmallUnit", ColumnWidth("Acc", "SmallUnit"));
    lblAd1 = NamedLabel(FrmAst, "", "lblAd1");
    lblAd2 = NamedLabel(FrmAst, "", "lblAd2");
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkUnitMore, txtBigUnitNo, txtSmallUnitNo, txtSmallUnit})
        w->setEnabled(false);
    auto* a = new QGridLayout(FrmAst);
    a->addWidget(NamedLabel(FrmAst, "Unit"), 0, 0);
    a->addWidget(txtbigunit, 0, 1);
    a->addWidget(NamedLabel(FrmAst, "Pur. Rate"), 1, 0);
    a->addWidget(txtPrate, 1, 1);
    a->addWidget(NamedLabel(FrmAst, "Sales Rate"), 1, 2);
    a->addWidget(txtsrate, 1, 3);
    a->addWidget(chkUnitMore, 2, 0);
    a->addWidget(txtBigUnitNo, 2, 1);
    a->addWidget(lblAd1, 2, 2);
    a->addWidget(NamedLabel(FrmAst, "="), 2, 3);
    a->addWidget(txtSmallUnitNo, 3, 1);
    a->addWidget(lblAd2, 3, 2);
    a->addWidget(NamedLabel(FrmAst, "Small Unit"), 4, 0);
    a->addWidget(txtSmallUnit, 4, 1);
    TxtAcNumA = Box(f, "TxtAcNumA", ColumnWidth("Acc", "AcNum"));
    QuoteKeyMapping::Install(TxtAcNumA);
    LblMap = NamedLabel(f, "Map A/C", "LblMap");
    TxtMapName = Box(f, "TxtMapName");
    LblMapID = NamedLabel(f, "0", "LblMapID");
    Chpinfo = NamedTick(f, "Personal Information ?", "Chpinfo");
    txtsecondname = Box(f, "txtsecondname", 50);
    TxtAddress = Box(f, "TxtAddress", 50);
    txtPhone = Box(f, "txtPhone", 40);
    txtbankac = Box(f, "txtbankac", 50);
    TxtPan = Box(f, "TxtPan", 15);
    TxtRemarks = Box(f, "TxtRemarks", 254);
    for (QLineEdit* b : {txtsecondname, TxtAddress, txtPhone, txtbankac, TxtPan, TxtRemarks})
        QuoteKeyMapping::Install(b);
    for (QLineEdit* b : {TxtAddress, txtPhone, txtbankac, TxtPan, TxtRemarks})
        EmptyFieldMarker::Install(b);
    ChDisable = NamedTick(f, "Account is Disable", "ChDisable");
    cmdaccancel = NamedButton(f, "Cl&ose", "cmdaccancel");
    CmdAdd = NamedButton(f, "&Add", "CmdAdd");
    cmdSaveA = NamedButton(f, "&Save", "cmdSaveA");

    auto* g = new QGridLayout(f);
    int r = 0;
    g->addWidget(NamedLabel(f, "  Account Code"), r, 0);
    g->addWidget(LblAccode, r, 1);
    g->addWidget(NamedLabel(f, "Ledger Code"), r, 2);
    g->addWidget(LblLedgercode, r++, 3);
    g->addWidget(NamedLabel(f, "Name:"), r, 0);
    g->addWidget(txtNameA, r++, 1, 1, 3);
    g->addWidget(NamedLabel(f, "Vehicle No:"), r, 0);
    g->addWidget(txtvehicle, r++, 1, 1, 3);
    g->addWidget(NamedLabel(f, "Under"), r, 0);
    g->addWidget(TxtLhead, r, 1);
    g->addWidget(NamedLabel(f, "AC Type"), r, 2);
    g->addWidget(cmbAt, r++, 3);
    g->addWidget(chkBc, r, 0);
    g->addWidget(lblbudget, r, 1);
    g->addWidget(txtBd, r, 2);
    g->addWidget(txtDC1, r++, 3);
    g->addWidget(Check1, r, 0);
    g->addWidget(lblmin, r, 1);
    g->addWidget(txtOC, r, 2);
    g->addWidget(txtdc, r++, 3);
    g->addWidget(ChWB, r, 0);
    g->addWidget(ChBillRate, r, 2);
    g->addWidget(TxtBillRate, r++, 3);
    g->addWidget(FrmAst, r++, 0, 1, 4);
    g->addWidget(NamedLabel(f, "Ac Num"), r, 0);
    g->addWidget(TxtAcNumA, r, 1);
    g->addWidget(LblMap, r, 2);
    g->addWidget(TxtMapName, r++, 3);
    g->addWidget(LblMapID, r, 3);
    g->addWidget(Chpinfo, r++, 0, 1, 2);
    const std::pair<const char*, QLineEdit*> details[] = {
        {"Contact Person", txtsecondname}, {"Address:", TxtAddress}, {"Phone No", txtPhone},
        {"Bank A/C", txtbankac},           {"PAN/VAT No", TxtPan},   {"Remarks:", TxtRemarks}};
    for (const auto& [caption, box] : details) {
        QLabel* l = NamedLabel(f, caption);
        connect(Chpinfo, &QCheckBox::toggled, l, &QWidget::setVisible);
        connect(Chpinfo, &QCheckBox::toggled, box, &QWidget::setVisible);
        l->hide();
        box->hide();
        g->addWidget(l, r, 0);
        g->addWidget(box, r++, 1, 1, 3);
    }
    g->addWidget(ChDisable, r++, 0, 1, 2);
    g->addWidget(cmdaccancel, r, 1);
    g->addWidget(CmdAdd, r, 2);
    g->addWidget(cmdSaveA, r, 3);

    lstLhead = Lookup(TxtLhead, "lstLhead");
    cmbDC1 = Lookup(txtDC1, "cmbDC1", {DebitSideWord, CreditSideWord});
    cmbDC = Lookup(txtdc, "cmbDC", {DebitSideWord, CreditSideWord});
    cmBbigunit = Lookup(txtbigunit, "cmBbigunit");
    CmbSmallUnit = Lookup(txtSmallUnit, "CmbSmallUnit");
    LstMapName = Lookup(TxtMapName, "LstMapName");
    LblMapID->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblbudget, txtBd, txtDC1, lblmin, txtOC, txtdc, LblMap,
                                         TxtMapName, FrmAst, ChBillRate, TxtBillRate})
        w->hide();

    connect(txtNameA, &QLineEdit::textChanged, this, [this] { TestName(txtNameA); });
    connect(txtvehicle, &QLineEdit::editingFinished, this, [this] {
        if (txtvehicle->text().isEmpty())
            txtvehicle->setText(EmptyFieldMark);
    });
    connect(chkBc, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblbudget, txtBd, txtDC1})
            w->setVisible(on);
    });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblmin, txtOC, txtdc})
            w->setVisible(on);
    });
    connect(lstLhead, &PopupLookupList::Typed, this, [this] {
        try {
            lstLhead->SetNames(ListLedger(session_.MainConnection(), "A", ""));
        } catch (const std::exception& e) {
            ShowError(e);
        }
    });
    connect(TxtLhead, &QLineEdit::editingFinished, this, &AccountsEditorWindow::GroupLeft);
    connect(txtbigunit, &QLineEdit::textChanged, lblAd1, &QLabel::setText);
    connect(txtSmallUnit, &QLineEdit::textChanged, lblAd2, &QLabel::setText);
    txtbigunit->installEventFilter(this);
    connect(LstMapName, &PopupLookupList::Typed, this, [this](const QString& text) {
        if (!session_.HasSecondaryDatabase)
            return;
        Trap([&] {
            LstMapName->SetNames(MemberVehiclesBeginningWith(session_.SecondaryConnection(), text));
        });
    });
    connect(TxtMapName, &QLineEdit::editingFinished, this, [this] {
        if (!session_.HasSecondaryDatabase)
            return;
        Trap([this] {
            const auto member = MemberByVehicle(session_.SecondaryConnection(), TxtMapName->text());
            LblMapID->setText(member ? QString::number(member->VID) : QString("0"));
            TxtOwner->setText(member ? member->OwnerName : QString());
        });
    });
    connect(cmdSaveA, &QPushButton::clicked, this, &AccountsEditorWindow::SaveAccountClicked);
    connect(CmdAdd, &QPushButton::clicked, this, &AccountsEditorWindow::AddClicked);
    connect(cmdaccancel, &QPushButton::clicked, this, &AccountsEditorWindow::CancelAll);
}

void AccountsEditorWindow::BuildMenus()
{
    ledger = new QMenu("Ledger", this);
    ledger->setObjectName("ledger");
    mnuledger = ledger->addAction("Add");
    ledger->addSeparator();
    mnurnode = ledger->addAction("Refresh");
    subledger = new QMenu("Sub Ledger", this);
    subledger->setObjectName("subledger");
    mnusubledger = subledger->addAction("Add");
    subledger->addSeparator();
    mnuedititem = subledger->addAction("Edit");
    mnuDelItem1 = subledger->addAction("Delete");
    subledger->addSeparator();
    mnurefnode1 = subledger->addAction("Refresh");
    account = new QMenu("Account", this);
    account->setObjectName("account");
    mnuaccount = account->addAction("Add");
    account->addSeparator();
    mnuedititem1 = account->addAction("Edit");
    mnudelItem = account->addAction("Delete");
    account->addSeparator();
    mnurefnode = account->addAction("Refresh");
    mnuacc2 = new QMenu("Acc2", this);
    mnuacc2->setObjectName("mnuacc2");
    mnuaEitem = mnuacc2->addAction("Edit");
    mnudelItemacc2 = mnuacc2->addAction("Delete");
    mnuacc2->addSeparator();
    mnurefnode11 = mnuacc2->addAction("Refresh");

    connect(mnuledger, &QAction::triggered, this, &AccountsEditorWindow::NewLedger);
    connect(mnusubledger, &QAction::triggered, this, &AccountsEditorWindow::NewSubLedger);
    connect(mnuedititem, &QAction::triggered, this, &AccountsEditorWindow::EditLedger);
    connect(mnuDelItem1, &QAction::triggered, this, &AccountsEditorWindow::DeleteLedger);
    connect(mnuaccount, &QAction::triggered, this, &AccountsEditorWindow::NewAccount);
    connect(mnuedititem1, &QAction::triggered, this, &AccountsEditorWindow::EditSubLedger);
    connect(mnudelItem, &QAction::triggered, this, &AccountsEditorWindow::DeleteSubLedger);
    connect(mnuaEitem, &QAction::triggered, this, &AccountsEditorWindow::EditAccount);
    connect(mnudelItemacc2, &QAction::triggered, this, &AccountsEditorWindow::DeleteAccount);
    for (QAction* refresh : {mnurnode, mnurefnode1, mnurefnode, mnurefnode11})
        connect(refresh, &QAction::triggered, this, &AccountsEditorWindow::PopulateNode);
}

void AccountsEditorWindow::LoadWindow()
{
    caller_ = Args().Caller.isEmpty() ? session_.DialogCaller : Args().Caller;
    try {
        PopulateNode();
        rememberedKey_ = "def";
        if (QTreeWidgetItem* root = TreeView1->topLevelItem(0))
            root->setExpanded(true);
    } catch (const std::exception& e) {
        ShowError(e);
    }
    HoldMainMenu();
    chkBc->setEnabled(session_.OptionBudgeting);
}

QTreeWidgetItem* AccountsEditorWindow::AddNode(QTreeWidgetItem* parent, ChartLevel level, int code,
                                               const QString& name)
{
    static const QStyle::StandardPixmap icons[] = {QStyle::SP_DriveHDIcon, QStyle::SP_DirIcon,
                                                   QStyle::SP_DirOpenIcon, QStyle::SP_FileIcon};
    auto* item = new QTreeWidgetItem(parent, {name});
    item->setData(0, KeyRole, NodeKey(level, code));
    item->setData(0, CodeRole, code);
    item->setData(0, TagRole, QString(TagOf(level)));
    item->setIcon(0, style()->standardIcon(icons[static_cast<int>(level)]));
    return item;
}

void AccountsEditorWindow::PopulateNode()
{
    const std::vector<ChartNode> groups = LoadChartTree(session_.MainConnection());
    QSignalBlocker block(TreeView1);
    TreeView1->clear();
    auto* root = new QTreeWidgetItem(TreeView1, {kRootText});
    root->setData(0, KeyRole, QString("MAIN"));
    root->setData(0, TagRole, QString("MAIN"));
    QFont bold = TreeView1->font();
    bold.setBold(true);
    root->setFont(0, bold);
    root->setForeground(0, Qt::white);
    root->setBackground(0, QColor(128, 64, 64));
    std::function<void(QTreeWidgetItem*, const ChartNode&)> add = [&](QTreeWidgetItem* parent,
                                                                      const ChartNode& node) {
        QTreeWidgetItem* item = AddNode(parent, node.Level, node.Code, node.Name);
        for (const ChartNode& child : node.Children)
            add(item, child);
    };
    for (const ChartNode& g : groups)
        add(root, g);
    TreeView1->setCurrentItem(root);
    // The old selection names no node of the new tree.
    rememberedKey_.clear();
    selected_ = false;
}

QTreeWidgetItem* AccountsEditorWindow::FindNode(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        if (AsciiUpper((*it)->data(0, KeyRole).toString()) == AsciiUpper(key))
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem* AccountsEditorWindow::RememberedNode() const
{
    return FindNode(rememberedKey_);
}

void AccountsEditorWindow::NodeClicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    rememberedKey_ = AsciiUpper(item->data(0, KeyRole).toString());
    selected_ = true;
    const QString tag = Tag(item);
    if (tag == "subledger" || tag == "account") {
        try {
            lstLhead->SetNames(ListLedger(session_.MainConnection(), "A", ""));
        } catch (const std::exception& e) {
            ShowError(e);
        }
    }
}

void AccountsEditorWindow::MenuEnabled(bool enabled)
{
    for (QAction* a :
         {mnuedititem, mnuedititem1, mnudelItem, mnuDelItem1, mnuaEitem, mnudelItemacc2})
        a->setEnabled(enabled);
}

void AccountsEditorWindow::AMenu()
{
    const QString tag = Tag(RememberedNode());
    QMenu* menu = nullptr;
    if (tag == "def") {
        mnuledger->setVisible(true);
        menu = ledger;
    } else if (tag == "ledger") {
        menu = subledger;
    } else if (tag == "subledger") {
        menu = account;
    } else if (tag == "account") {
        menu = mnuacc2;
    }
    lastPopup_ = menu;
    if (menu && !PopupsForTests)
        menu->popup(QCursor::pos());
}

void AccountsEditorWindow::TreeRightClick()
{
    lastPopup_ = nullptr;
    QTreeWidgetItem* node = RememberedNode();
    if (!selected_ || !node)
        return;
    MenuEnabled(true);
    selected_ = false; // the next right click needs a new selection
    if (IsPopupProtected(node->text(0)))
        MenuEnabled(false);
    AMenu();
}

void AccountsEditorWindow::TreeMenuKey()
{
    lastPopup_ = nullptr;
    QTreeWidgetItem* node = RememberedNode();
    if (!selected_ || !node)
        return;
    MenuEnabled(true);
    if (NotEditable(node->text(0)))
        MenuEnabled(false);
    AMenu();
}

void AccountsEditorWindow::TreeDoubleClick()
{
    QTreeWidgetItem* node = RememberedNode();
    if (!node)
        return;
    if (QTreeWidgetItem* root = TreeView1->topLevelItem(0))
        root->setExpanded(true);
    if (NotEditable(node->text(0)))
        return;
    const QString tag = Tag(node);
    if (tag == "def")
        NewLedger();
    else if (tag == "ledger")
        EditLedger();
    else if (tag == "subledger")
        EditSubLedger();
    else if (tag == "account")
        EditAccount();
}

void AccountsEditorWindow::TreeCtrlN()
{
    QTreeWidgetItem* node = RememberedNode();
    const QString tag = Tag(node);
    if (tag == "def") {
        NewLedger();
    } else if (tag == "ledger") {
        NewSubLedger();
    } else if (tag == "subledger") {
        NewAccount();
    } else if (tag == "account" && node->parent()) {
        rememberedKey_ = AsciiUpper(node->parent()->data(0, KeyRole).toString());
        NewAccount();
    }
}

void AccountsEditorWindow::HideTypeLists()
{
    cmbType->hide();
    List1->hide();
}

void AccountsEditorWindow::ShowFrame(QGroupBox* frame, const QString& caption)
{
    for (QGroupBox* f : {Frame1, Frame2, Frame3})
        f->setVisible(f == frame);
    frame->setTitle(caption);
}

void AccountsEditorWindow::DVisible()
{
    for (QGroupBox* f : {Frame1, Frame2, Frame3})
        f->hide();
    TreeView1->setEnabled(true);
}

void AccountsEditorWindow::CancelAll()
{
    editing_ = false;
    editedKey_.clear();
    DVisible();
    TreeView1->setFocus();
}

void AccountsEditorWindow::ResetAll()
{
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box != TxtOwner)
            box->setText(EmptyFieldMark);
    }
    chkBc->setChecked(false);
    cmbDC->hide();
    cmbDC1->hide();
}

bool AccountsEditorWindow::Passes(const InputCheck& check, PromptIcon icon)
{
    if (check.Passed())
        return true;
    ShowMessage(check.Message, icon);
    if (check.Box.isEmpty())
        return false;
    if (QWidget* box = findChild<QWidget*>(check.Box))
        box->setFocus();
    return false;
}

void AccountsEditorWindow::TestName(QLineEdit* box)
{
    if (testingName_ || box->text().trimmed().isEmpty() || IsSafeName(box->text()))
        return;
    testingName_ = true;
    ShowMessage("Do not use the symbol ' or \".", PromptIcon::Critical);
    box->setText(box->text().chopped(1));
    box->end(false);
    testingName_ = false;
}

// ---- Ledgers -------------------------------------------------------------------------------

void AccountsEditorWindow::NewLedger()
{
    QTreeWidgetItem* group = RememberedNode();
    if (Tag(group) != "def")
        return;
    try {
        editing_ = false;
        editedKey_.clear();
        ResetAll();
        ShowFrame(Frame1, "Creating Ledger Group");
        const QSqlDatabase db = session_.MainConnection();
        lblLcode->setText(Digits(GetNextId(db, "Ledger", "Lcode"), 4));
        lblmainCode->setText(Digits(CodeOf(group), 4));
        TxtType->setText(GetDefaultType(db, CodeOf(group)));
        TxtLSortNo->setText(EmptyFieldMark);
        TxtName->setFocus();
        HideTypeLists();
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void AccountsEditorWindow::EditLedger()
{
    QTreeWidgetItem* node = RememberedNode();
    if (Tag(node) != "ledger")
        return;
    try {
        const std::optional<LedgerRow> row = LoadLedger(session_.MainConnection(), CodeOf(node));
        if (!row) {
            ShowMessage("Record not found.", PromptIcon::None);
            return;
        }
        lblmainCode->setText(Digits(row->DID, 4));
        lblLcode->setText(Digits(row->Lcode, 4));
        TxtName->setText(row->Name);
        TxtType->setText(row->Type);
        TxtLSortNo->setText(TwoDecimals(row->SortNo));
        editing_ = true;
        editedKey_ = node->data(0, KeyRole).toString();
        ShowFrame(Frame1, "Editing Ledger Group");
        HideTypeLists();
        cmBbigunit->hide();
        TxtName->setFocus();
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void AccountsEditorWindow::SaveLedgerClicked()
{
    LedgerRow row{lblLcode->text().toInt(), lblmainCode->text().toInt(), TxtName->text(),
                  TxtType->text().trimmed().toUpper(), NumberOrZero(TxtLSortNo->text())};
    if (!Passes(CheckLedgerInput(row)))
        return;
    try {
        const SaveOutcome outcome = SaveLedger(session_.MainConnection(), row, editing_);
        if (outcome == SaveOutcome::Saved) {
            if (editing_) {
                if (QTreeWidgetItem* node = FindNode(editedKey_))
                    node->setText(0, row.Name);
            } else if (QTreeWidgetItem* group = FindNode(NodeKey(ChartLevel::Group, row.DID))) {
                AddNode(group, ChartLevel::Ledger, row.Lcode, row.Name);
                group->setExpanded(true);
            }
        } else {
            if (outcome == SaveOutcome::NotFound)
                ShowMessage("Record not found.", PromptIcon::None);
            else
                ShowMessage("Ledger name already exists.", PromptIcon::Warning);
            ShowMessage("Unable to perform operation.");
        }
    } catch (const std::exception& e) {
        ShowError(e);
    }
    CancelAll();
}

// ---- Sub-ledgers ---------------------------------------------------------------------------

void AccountsEditorWindow::ShowBillPadBoxes(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lbl1, txtNBPPs, lbl2, txtbRATEs})
        w->setVisible(shown);
}

void AccountsEditorWindow::NewSubLedger()
{
    QTreeWidgetItem* node = RememberedNode();
    if (Tag(node) != "ledger")
        return;
    try {
        ResetAll();
        editing_ = false;
        editedKey_.clear();
        ShowFrame(Frame2, "Creating ledger");
        const QSqlDatabase db = session_.MainConnection();
        // The code is taken again when the sub-ledger is saved.
        lblSlCode->setText(Digits(GetNextId(db, "SubLedger", "SubCode"), 4));
        lblPcode->setText(Digits(CodeOf(node), 4));
        const bool expense = IsExpAc(db, CodeOf(node));
        ChCGS->setVisible(expense);
        ChCareOf->setVisible(!expense);
        ChClaim->show();
        for (QCheckBox* c : {ChCGS, ChBudget, chkSubbill, ChCareOf, ChClaim})
            c->setChecked(false);
        ShowBillPadBoxes(false);
        cmbLtype->setText(GetLedgerType(db, CodeOf(node)));
        TxtSortNo->setText(EmptyFieldMark);
        List1->hide();
        cmBbigunit->hide();
        txtSname->setFocus();
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void AccountsEditorWindow::EditSubLedger()
{
    QTreeWidgetItem* node = RememberedNode();
    if (Tag(node) != "subledger")
        return;
    try {
        const QSqlDatabase db = session_.MainConnection();
        const std::optional<SubLedgerRow> row = LoadSubLedger(db, CodeOf(node));
        if (!row) {
            ShowMessage("Record not found.", PromptIcon::Critical);
            return;
        }
        lblPcode->setText(QString::number(row->LCode));
        lblSlCode->setText(QString::number(row->SubCode));
        txtSname->setText(row->Name);
        cmbLtype->setText(row->Type);
        TxtSortNo->setText(TwoDecimals(row->SortNo));
        TxtAcNum->setText(row->AcNum);
        // Every flag comes from the row, shown or hidden, so a save keeps what was not seen.
        chkSubbill->setChecked(row->SubBill);
        ShowBillPadBoxes(row->SubBill);
        txtNBPPs->setText(QString::number(row->NoBPP));
        txtbRATEs->setText(QString::number(row->BillRate));
        ChCGS->setChecked(row->CGS);
        ChBudget->setChecked(row->Budget);
        ChCareOf->setChecked(row->CareOf);
        ChClaim->setChecked(row->ClaimAc);
        const bool expense = IsExpAc(db, row->LCode);
        ChCGS->setVisible(expense);
        ChCareOf->setVisible(!expense);
        ChClaim->show();
        List1->hide();
        editing_ = true;
        editedKey_ = node->data(0, KeyRole).toString();
        ShowFrame(Frame2, "Editing Ledger");
        txtSname->setFocus();
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void AccountsEditorWindow::SaveSubLedgerClicked()
{
    SubLedgerRow row;
    row.SubCode = lblSlCode->text().toInt();
    row.LCode = lblPcode->text().toInt();
    row.Name = txtSname->text();
    row.Type = cmbLtype->text();
    row.SortNo = NumberOrZero(TxtSortNo->text());
    row.AcNum = TxtAcNum->text();
    row.SubBill = chkSubbill->isChecked();
    row.Budget = ChBudget->isChecked();
    row.CGS = ChCGS->isChecked();
    row.CareOf = ChCareOf->isChecked();
    row.ClaimAc = ChClaim->isChecked();
    row.BillRate = NumberOrZero(txtbRATEs->text());
    row.NoBPP = static_cast<int>(NumberOrZero(txtNBPPs->text()));
    if (!Passes(CheckSubLedgerInput(row)))
        return;
    try {
        const SaveOutcome outcome = SaveSubLedger(session_.MainConnection(), row, editing_);
        if (outcome == SaveOutcome::NotFound) {
            ShowMessage("Record not found.", PromptIcon::Critical);
            return;
        }
        if (outcome == SaveOutcome::DuplicateName) {
            ShowMessage("Duplicated name or Anusuchi no.");
            return;
        }
    } catch (const std::exception& e) {
        ShowError(e);
        return;
    }
    if (editing_) {
        if (QTreeWidgetItem* node = FindNode(editedKey_))
            node->setText(0, row.Name);
    } else if (QTreeWidgetItem* parent = FindNode(NodeKey(ChartLevel::Ledger, row.LCode))) {
        AddNode(parent, ChartLevel::SubLedger, row.SubCode, row.Name);
        parent->setExpanded(true);
    }
    CancelAll();
}

// ---- Accounts ------------------------------------------------------------------------------

void AccountsEditorWindow::ApplyStockFrameRule(int subCode)
{
    FrmAst->setVisible(IsStockOrFixedSubLedger(session_.MainConnection(), subCode));
}

void AccountsEditorWindow::ApplyBillRateRule(int subCode)
{
    const bool shown = IsIncomeSubLedger(session_.MainConnection(), subCode);
    ChBillRate->setVisible(shown);
    TxtBillRate->setVisible(shown);
}

void AccountsEditorWindow::ApplyWorkingCashRule(const QString& group)
{
    ChWB->setVisible(group == CashSubLedgerName || group == BankSubLedgerName);
}

void AccountsEditorWindow::ApplyMapRule(int subCode)
{
    bool shown = false;
    if (session_.HasSecondaryDatabase) {
        const QSqlDatabase db = session_.MainConnection();
        shown = GetLedgerNameByCode(db, GetSubLedgerLedger(db, subCode)) == LoansAdvancesLedgerName;
    }
    LblMap->setVisible(shown);
    TxtMapName->setVisible(shown);
}

void AccountsEditorWindow::StartAccount(const QString& group, int subCode, const QString& type)
{
    const QSqlDatabase db = session_.MainConnection();
    staffLoans_ = group == StaffLoansName;
    ResetAll();
    editing_ = false;
    editedKey_.clear();
    ShowFrame(Frame3, "Creating Account");
    LblLedgercode->setText(Digits(subCode, 4));
    LblAccode->setText(Digits(GetNextId(db, "Acc", "Accode"), 5));
    cmbAt->setText(type);
    ApplyStockFrameRule(subCode);
    ApplyBillRateRule(subCode); // no bill rate is kept from the account shown before
    ApplyWorkingCashRule(group);
    cmdSaveA->setEnabled(true);
    CmdAdd->setText("&Add");
    cmdSaveA->setText("&Save");
    cmdaccancel->setText("Cl&ose");
    lstLhead->SetNames(ListLedger(db, "A", ""));
    TxtLhead->setText(group);
    lstLhead->hide();
    Check1->setChecked(staffLoans_);
    ChWB->setChecked(true);
    Chpinfo->setChecked(false);
    ChDisable->setChecked(false);
    LblMapID->setText("0");
    TxtBillRate->setText(TwoDecimals(0));
    txtBd->setText(TwoDecimals(0));
    txtOC->setText(TwoDecimals(0));
    cmBbigunit->SetNames(LoadUnits(db));
    CmbSmallUnit->SetNames(LoadUnits(db));
    cmBbigunit->hide();
    CmbSmallUnit->hide();
    ApplyMapRule(subCode);
    txtNameA->setFocus();
}

void AccountsEditorWindow::NewAccount()
{
    QTreeWidgetItem* node = RememberedNode();
    if (Tag(node) != "subledger")
        return;
    try {
        StartAccount(node->text(0), CodeOf(node),
                     GetSubLedgerType(session_.MainConnection(), CodeOf(node)));
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void AccountsEditorWindow::AddClicked()
{
    if (CmdAdd->text() != "&Add") {
        CmdAdd->setText("&Add");
        return;
    }
    const QString group = TxtLhead->text();
    const int subCode = LblLedgercode->text().toInt();
    const QString type = cmbAt->text();
    try {
        StartAccount(group, subCode, type);
    } catch (const std::exception& e) {
        ShowError(e);
        return;
    }
    CmdAdd->setText("&Cancel");
    cmdSaveA->setEnabled(true);
}

void AccountsEditorWindow::EditAccount()
{
    QTreeWidgetItem* node = RememberedNode();
    if (Tag(node) != "account")
        return;
    try {
        const QSqlDatabase db = session_.MainConnection();
        cmbDC->hide();
        const std::optional<AccountRow> row = LoadAccount(db, CodeOf(node));
        if (!row) {
            ShowMessage("Record not found.", PromptIcon::Critical);
            return;
        }
        ResetAll();
        LblLedgercode->setText(Digits(row->SubCode, 4));
        LblAccode->setText(Digits(row->Accode, 4));
        txtNameA->setText(row->Name);
        txtvehicle->setText(row->Vehicle);
        cmbAt->setText(row->AcType);
        TxtBillRate->setText(TwoDecimals(row->BillRate));
        TxtAcNumA->setText(row->AcNum);
        ApplyStockFrameRule(row->SubCode);
        cmBbigunit->SetNames(LoadUnits(db));
        CmbSmallUnit->SetNames(LoadUnits(db));
        if (!FrmAst->isHidden()) {
            txtSmallUnit->setText(row->SmallUnit == "..." ? QString() : row->SmallUnit);
            txtbigunit->setText(row->BigUnit);
            chkUnitMore->setChecked(false);
            txtBigUnitNo->setText("0");
            txtSmallUnitNo->setText("0");
            txtPrate->setText(TwoDecimals(row->Prate));
            txtsrate->setText(TwoDecimals(row->Srate));
        }
        ChWB->setChecked(row->WB);
        chkBc->setChecked(row->Bcom);
        if (row->Bcom) {
            const bool debit = row->BudgetCr == 0;
            txtBd->setText(TwoDecimals(debit ? row->BudgetDr : row->BudgetCr));
            txtDC1->setText(debit ? DebitSideWord : CreditSideWord);
            cmbDC1->hide();
        } else {
            txtBd->setText(TwoDecimals(0));
        }
        Check1->setChecked(row->MBalance != 0);
        if (row->MBalance != 0) {
            txtdc->setText(row->MBalance > 0 ? DebitSideWord : CreditSideWord);
            txtOC->setText(QString::number(std::fabs(row->MBalance)));
        } else {
            txtOC->setText(TwoDecimals(0));
        }
        cmbDC->hide();
        ApplyBillRateRule(row->SubCode);
        Chpinfo->setChecked(row->PInfo);
        if (row->PInfo) {
            txtsecondname->setText(row->Title);
            TxtAddress->setText(row->Address);
            txtPhone->setText(row->Phone);
            TxtRemarks->setText(row->Remarks);
            txtbankac->setText(row->Bank);
            TxtPan->setText(row->PAN);
        }
        ChDisable->setChecked(row->Disable);
        LblMapID->setText(QString::number(row->VID));
        TxtOwner->clear();
        if (session_.HasSecondaryDatabase) {
            const auto member = MemberById(session_.SecondaryConnection(), row->VID);
            TxtMapName->setText(member ? member->VehicleNo : QString());
            TxtOwner->setText(member ? member->OwnerName : QString());
        }
        editing_ = true;
        editedKey_ = node->data(0, KeyRole).toString();
        ShowFrame(Frame3, "Editing Account");
        const QString group = GetSubLedgerName(db, row->SubCode);
        TxtLhead->setText(group);
        ApplyWorkingCashRule(group);
        ApplyMapRule(row->SubCode);
        cmdSaveA->setEnabled(true);
        CmdAdd->setText("&Add");
        cmdSaveA->setText("&Save");
        cmdaccancel->setText("Cl&ose");
        for (QWidget* w : std::initializer_list<QWidget*>{lstLhead, cmbDC, cmbDC1, cmBbigunit,
                                                          CmbSmallUnit, LstMapName})
            w->hide();
        txtNameA->setFocus();
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void AccountsEditorWindow::GroupLeft()
{
    try {
        const QSqlDatabase db = session_.MainConnection();
        const int code = GetSubLedgerCodeNoCase(db, TxtLhead->text());
        LblLedgercode->setText(Digits(code, 4));
        cmbAt->setText(GetSubLedgerType(db, code));
        lstLhead->hide();
        ApplyStockFrameRule(code);
        ApplyBillRateRule(code);
        ApplyWorkingCashRule(GetSubLedgerName(db, code));
        ApplyMapRule(code);
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void AccountsEditorWindow::SaveAccountClicked()
{
    AccountRow row;
    row.Accode = LblAccode->text().toInt();
    row.SubCode = LblLedgercode->text().toInt();
    row.Name = txtNameA->text();
    row.Vehicle = txtvehicle->text();
    row.AcType = cmbAt->text();
    row.AcNum = TxtAcNumA->text();
    row.Bcom = chkBc->isChecked();
    row.BillRate = TxtBillRate->isHidden() ? 0.0 : NumberOrZero(TxtBillRate->text());
    row.PInfo = Chpinfo->isChecked();
    row.Title = txtsecondname->text();
    row.Address = TxtAddress->text();
    row.Phone = txtPhone->text();
    row.Remarks = TxtRemarks->text();
    row.PAN = TxtPan->text();
    row.Bank = txtbankac->text();
    row.BigUnit = txtbigunit->text();
    row.SmallUnit = txtSmallUnit->text();
    row.Prate = NumberOrZero(txtPrate->text());
    row.Srate = NumberOrZero(txtsrate->text());
    if (Check1->isChecked()) {
        const double amount = NumberOrZero(txtOC->text());
        row.MBalance = txtdc->text() == DebitSideWord ? amount : -amount;
    }
    row.WB = ChWB->isChecked();
    row.Disable = ChDisable->isChecked();
    row.VID = LblMapID->text().toInt();
    // Every account needs its group, also one with personal details.
    if (!Passes(CheckAccountInput(row)) || !Passes(CheckAccountGroup(row), PromptIcon::Critical))
        return;
    bool stockOrFixed = false;
    if (!Run([&] {
            stockOrFixed = IsStockOrFixedSubLedger(session_.MainConnection(), row.SubCode);
        }))
        return;
    if (!Passes(CheckAccountUnit(row, stockOrFixed)))
        return;
    if (!AskYesNo("Are you sure to save the record?", true, PromptIcon::Information))
        return;
    try {
        const SaveOutcome outcome = SaveAccount(session_, row, editing_);
        if (outcome != SaveOutcome::Saved) {
            ShowMessage(outcome == SaveOutcome::NotFound ? "Record not found."
                                                         : "Same Record already exists.",
                        PromptIcon::Critical);
            ShowMessage("Unable to perform operation.", PromptIcon::None);
            return;
        }
    } catch (const std::exception& e) {
        ShowError(e);
        return;
    }
    if (editing_) {
        delete FindNode(editedKey_);
        editedKey_.clear();
    }
    if (QTreeWidgetItem* parent = FindNode(NodeKey(ChartLevel::SubLedger, row.SubCode))) {
        parent->setExpanded(true);
        QTreeWidgetItem* node = AddNode(parent, ChartLevel::Account, row.Accode, row.Name);
        node->setExpanded(true);
        rememberedKey_ = AsciiUpper(node->data(0, KeyRole).toString());
        QSignalBlocker block(TreeView1);
        TreeView1->setCurrentItem(node);
    }
    // The frame stays open under the same group; "&Add" starts the next account.
    const QString group = TxtLhead->text();
    const QString type = cmbAt->text();
    const QString code = LblLedgercode->text();
    editing_ = false;
    ResetAll();
    CmdAdd->setText("&Add");
    TxtLhead->setText(group);
    cmbAt->setText(type);
    LblLedgercode->setText(code);
    cmdSaveA->setEnabled(false);
    lstLhead->hide();
}

// ---- Deleting ------------------------------------------------------------------------------

void AccountsEditorWindow::DeleteNode(ChartLevel level, const char* tag)
{
    if (!session_.IsSuperUser) {
        ShowMessage("No Authority to delete Account or Ledger Name.", PromptIcon::Critical);
        return;
    }
    QTreeWidgetItem* node = RememberedNode();
    if (Tag(node) != tag)
        return;
    const int code = CodeOf(node);
    try {
        DeleteRefusal refusal = CheckDelete(session_.MainConnection(), level, code);
        if (refusal != DeleteRefusal::None) {
            ShowMessage(RefusalMessage(refusal), PromptIcon::Critical);
            return;
        }
        if (!AskYesNo("Are you sure to delete?", false, PromptIcon::Question))
            return;
        refusal = DeleteChartRow(session_, level, code);
        if (refusal != DeleteRefusal::None) {
            ShowMessage(RefusalMessage(refusal), PromptIcon::Critical);
            return;
        }
    } catch (const std::exception& e) {
        ShowError(e);
        return;
    }
    delete node;
    rememberedKey_.clear();
    selected_ = false;
}

void AccountsEditorWindow::DeleteLedger()
{
    DeleteNode(ChartLevel::Ledger, "ledger");
}

void AccountsEditorWindow::DeleteSubLedger()
{
    DeleteNode(ChartLevel::SubLedger, "subledger");
}

void AccountsEditorWindow::DeleteAccount()
{
    DeleteNode(ChartLevel::Account, "account");
}

// ---- Keys, Find and closing ----------------------------------------------------------------

void AccountsEditorWindow::ShowFind()
{
    if (!frame_)
        return;
    auto* dialog = new FindDialog(*frame_, TreeView1, "LedgerAc");
    if (QMdiSubWindow* sub = frame_->ShowChild(dialog, {6400, 3000}))
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
    dialog->LoadDialog();
}

bool AccountsEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TreeView1 && event->type() == QEvent::FocusIn) {
        if (QTreeWidgetItem* item = TreeView1->currentItem())
            NodeClicked(item);
    }
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        TreeRightClick();
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && zeroBoxes_.contains(box) && (box->text() == "0" || box->text() == "0.00"))
            box->clear();
        if (PopupLookupList* list = focusLists_.value(watched)) {
            if (watched == txtbigunit) {
                try {
                    const QStringList units = LoadUnits(session_.MainConnection());
                    cmBbigunit->SetNames(units);
                    CmbSmallUnit->SetNames(units);
                } catch (const std::exception& e) {
                    ShowError(e);
                }
            }
            list->ShowLookupList(box->text());
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    if (watched == txtbigunit && ctrl && key->key() == Qt::Key_U) {
        // The units window, where a library registers one.
        if (frame_)
            RunCommand(Command::GeneralSettings, *frame_, {"LedgerAc"});
        return true;
    }
    if (watched == TreeView1) {
        bool handled = true;
        if (key->key() == Qt::Key_F2)
            TreeDoubleClick();
        else if (key->key() == Qt::Key_F5)
            PopulateNode();
        else if (ctrl && key->key() == Qt::Key_N)
            TreeCtrlN();
        else if (key->key() == Qt::Key_Menu)
            TreeMenuKey();
        else
            handled = false;
        HideTypeLists();
        if (handled)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AccountsEditorWindow::EscapePressed()
{
    if (!Frame1->isHidden() || !Frame2->isHidden() || !Frame3->isHidden())
        CancelAll();
    else
        CloseWindow();
}

void AccountsEditorWindow::Closing()
{
    if (frame_)
        ReturnToOpener(*frame_, caller_);
}
