// The accounts editor's account frame.
#include "accounts/windows/AccountFrame.h"

#include "accounts/AccountLookups.h"
#include "accounts/ChartInputChecks.h"
#include "accounts/ChartNames.h"
#include "accounts/windows/EditorBoxes.h"
#include "core/Prompt.h"
#include "db/OfficeSchema.h"
#include "db/Session.h"
#include "layout/FormatMask.h"
#include "text/EmptyFieldMark.h"
#include "text/TextScript.h"
#include "widgets/EmptyFieldMarker.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds every widget first and connects them after, since Connect wires widgets that Build
// creates.
AccountFrame::AccountFrame(Session& session, QWidget* parent)
    : QGroupBox("Creating/Editing Account", parent), session_(session)
{
    setObjectName("Frame3");
    Build();
    Connect();
}

void AccountFrame::Build()
{
    LblAccode = NamedLabel(this, "", "LblAccode");
    LblLedgercode = NamedLabel(this, "", "LblLedgercode");
    txtNameA = EditorBox(this, "txtNameA", 60);
    txtNameA->setFont(FontFor(TextScript::Legacy, 12));
    QuoteKeyMapping::Install(txtNameA);
    txtvehicle = EditorBox(this, "txtvehicle", 80);
    TxtLhead = EditorBox(this, "TxtLhead", 50);
    TxtLhead->setFont(FontFor(TextScript::Legacy, 12));
    QuoteKeyMapping::Install(TxtLhead);
    cmbAt = EditorBox(this, "cmbAt", 2);
    // The type is never typed: GroupLeft, StartNew and Load set it from the group.
    cmbAt->setReadOnly(true);
    chkBc = NamedTick(this, "Budget", "chkBc");
    lblbudget = NamedLabel(this, "Budget Limitation", "lblbudget");
    txtBd = EditorNumberBox(this, kBudgetLimitBox);
    txtDC1 = EditorBox(this, "txtDC1", 3);
    Check1 = NamedTick(this, "Use Minimum Balance", "Check1");
    lblmin = NamedLabel(this, "Min Balance", "lblmin");
    txtOC = EditorNumberBox(this, kMinimumBalanceBox);
    txtdc = EditorBox(this, "txtdc", 3);
    for (QLineEdit* b : {txtDC1, txtdc})
        b->setFont(FontFor(TextScript::Legacy, 12));
    ChWB = NamedTick(this, "Working  Cash/Bank", "ChWB");
    ChBillRate = NamedLabel(this, "Bill Rate", "ChBillRate");
    TxtBillRate = EditorNumberBox(this, kBillRateBox);
    FrmAst = new QGroupBox(this);
    FrmAst->setObjectName("FrmAst");
    txtbigunit = EditorBox(FrmAst, "txtbigunit", ColumnWidth("Acc", "BigUnit"));
    txtPrate = EditorNumberBox(FrmAst, kPurchaseRateBox);
    txtsrate = EditorNumberBox(FrmAst, kSalesRateBox);
    chkUnitMore = NamedTick(FrmAst, "Unit more", "chkUnitMore");
    txtBigUnitNo = EditorBox(FrmAst, "txtBigUnitNo");
    txtSmallUnitNo = EditorBox(FrmAst, "txtSmallUnitNo");
    txtSmallUnit = EditorBox(FrmAst, "txtSmallUnit", ColumnWidth("Acc", "SmallUnit"));
    lblAd1 = NamedLabel(FrmAst, "", "lblAd1");
    lblAd2 = NamedLabel(FrmAst, "", "lblAd2");
    // Unit names are legacy texts.
    for (QWidget* w : std::initializer_list<QWidget*>{txtbigunit, txtSmallUnit, lblAd1, lblAd2})
        w->setFont(FontFor(TextScript::Legacy, 12));
    // The conversion boxes are shown disabled; Load fills them and Row writes their stored figures
    // back.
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
    TxtAcNumA = EditorBox(this, "TxtAcNumA", ColumnWidth("Acc", "AcNum"));
    QuoteKeyMapping::Install(TxtAcNumA);
    LblMap = NamedLabel(this, "Map A/C", "LblMap");
    TxtMapName = EditorBox(this, "TxtMapName");
    LblMapID = NamedLabel(this, "0", "LblMapID");
    Chpinfo = NamedTick(this, "Personal Information ?", "Chpinfo");
    txtsecondname = EditorBox(this, "txtsecondname", 50);
    TxtAddress = EditorBox(this, "TxtAddress", 50);
    txtPhone = EditorBox(this, "txtPhone", 40);
    txtbankac = EditorBox(this, "txtbankac", 50);
    TxtPan = EditorBox(this, "TxtPan", 15);
    TxtRemarks = EditorBox(this, "TxtRemarks", 254);
    for (QLineEdit* b : {txtsecondname, TxtAddress, txtPhone, txtbankac, TxtPan, TxtRemarks})
        QuoteKeyMapping::Install(b);
    for (QLineEdit* b : {TxtAddress, txtPhone, txtbankac, TxtPan, TxtRemarks})
        EmptyFieldMarker::Install(b);
    ChDisable = NamedTick(this, "Account is Disable", "ChDisable");
    cmdaccancel = NamedButton(this, "Cl&ose", "cmdaccancel");
    MarkDiscarding(cmdaccancel);
    CmdAdd = NamedButton(this, "&Add", "CmdAdd");
    cmdSaveA = NamedButton(this, "&Save", "cmdSaveA");

    auto* g = new QGridLayout(this);
    int r = 0;
    g->addWidget(NamedLabel(this, "  Account Code"), r, 0);
    g->addWidget(LblAccode, r, 1);
    g->addWidget(NamedLabel(this, "Ledger Code"), r, 2);
    g->addWidget(LblLedgercode, r++, 3);
    g->addWidget(NamedLabel(this, "Name:"), r, 0);
    g->addWidget(txtNameA, r++, 1, 1, 3);
    g->addWidget(NamedLabel(this, "Vehicle No:"), r, 0);
    g->addWidget(txtvehicle, r++, 1, 1, 3);
    g->addWidget(NamedLabel(this, "Under"), r, 0);
    g->addWidget(TxtLhead, r, 1);
    g->addWidget(NamedLabel(this, "AC Type"), r, 2);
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
    g->addWidget(NamedLabel(this, "Ac Num"), r, 0);
    g->addWidget(TxtAcNumA, r, 1);
    g->addWidget(LblMap, r, 2);
    g->addWidget(TxtMapName, r++, 3);
    // LblMapID shares the map name's cell and is hidden at the end of Build; it only carries the
    // member's VID for Row.
    g->addWidget(LblMapID, r, 3);
    g->addWidget(Chpinfo, r++, 0, 1, 2);
    const std::pair<const char*, QLineEdit*> details[] = {
        {"Contact Person", txtsecondname}, {"Address:", TxtAddress}, {"Phone No", txtPhone},
        {"Bank A/C", txtbankac},           {"PAN/VAT No", TxtPan},   {"Remarks:", TxtRemarks}};
    // Each caption and box follows the tick's toggled signal, and both start hidden, so they show
    // only while Personal Information is ticked.
    for (const auto& [caption, box] : details) {
        QLabel* l = NamedLabel(this, caption);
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

    lstLhead = EditorLookup(TxtLhead, "lstLhead");
    cmbDC1 = EditorLookup(txtDC1, "cmbDC1", {DebitSideWord, CreditSideWord});
    cmbDC = EditorLookup(txtdc, "cmbDC", {DebitSideWord, CreditSideWord});
    cmBbigunit = EditorLookup(txtbigunit, "cmBbigunit");
    CmbSmallUnit = EditorLookup(txtSmallUnit, "CmbSmallUnit");
    LstMapName = EditorLookup(TxtMapName, "LstMapName");
    LblMapID->hide();
    // These start hidden; the ticks and the Apply…Rule methods show them as the account and group
    // call for.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblbudget, txtBd, txtDC1, lblmin, txtOC, txtdc, LblMap,
                                         TxtMapName, FrmAst, ChBillRate, TxtBillRate})
        w->hide();
}

void AccountFrame::Connect()
{
    RefuseQuotes(txtNameA);
    // A vehicle box left empty is filled with EmptyFieldMark, the same text Reset puts in every
    // box.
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
    // The group list is read again from the database on each Typed signal, so a sub-ledger added
    // meanwhile appears.
    connect(lstLhead, &PopupLookupList::Typed, this, [this] { Trap([this] { LoadGroupList(); }); });
    connect(TxtLhead, &QLineEdit::editingFinished, this, &AccountFrame::GroupLeft);
    // The conversion row's labels mirror the unit names as they are typed.
    connect(txtbigunit, &QLineEdit::textChanged, lblAd1, &QLabel::setText);
    connect(txtSmallUnit, &QLineEdit::textChanged, lblAd2, &QLabel::setText);
    // Member lookups need the secondary database; without it the map list stays as it is.
    connect(LstMapName, &PopupLookupList::Typed, this, [this](const QString& text) {
        if (!session_.HasSecondaryDatabase)
            return;
        Trap([&] {
            LstMapName->SetNames(MemberVehiclesBeginningWith(session_.SecondaryConnection(), text));
        });
    });
    connect(TxtMapName, &QLineEdit::editingFinished, this, &AccountFrame::TakeMember);

    ShowListOnFocus(txtdc, cmbDC);
    ShowListOnFocus(txtDC1, cmbDC1);
    // The unit lists are read again on entry: the units window may have added one.
    OnFocusIn(txtbigunit, [this] {
        Trap([this] { LoadUnitLists(); });
        cmBbigunit->ShowLookupList(txtbigunit->text());
    });
    // The filter below gets the unit box's key presses for its Ctrl+U shortcut.
    txtbigunit->installEventFilter(this);
}

bool AccountFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtbigunit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+U asks for the units window and is swallowed so that the box does not see it; every
        // other key goes to the base filter.
        if ((key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_U) {
            emit UnitsWindowWanted();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

// Every line edit below the frame, the unit frame's and the number boxes included, is set to
// EmptyFieldMark. Dropping loadedItem_ means that Row then reports no LeftAsLoaded.
void AccountFrame::Reset()
{
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setText(EmptyFieldMark);
    chkBc->setChecked(false);
    cmbDC->hide();
    cmbDC1->hide();
    loadedItem_.reset();
}

void AccountFrame::TakeMember()
{
    // It does nothing without the secondary database or while the map box is hidden by
    // ApplyMapRule.
    if (!session_.HasSecondaryDatabase || TxtMapName->isHidden())
        return;
    Trap([this] {
        const std::optional<Member> member =
            MemberNamedBy(session_.SecondaryConnection(), TxtMapName->text());
        // A name that matches no member clears the box, sets the VID to "0" and sends an empty
        // owner.
        TxtMapName->setText(member ? member->VehicleNo : QString());
        LblMapID->setText(member ? QString::number(member->VID) : QString("0"));
        emit OwnerChanged(member ? member->OwnerName : QString());
    });
}

// Takes the choice of the visible list whose box holds the focus, as leaving that box would, so a
// caller can read the boxes while the focus is still in them. The group box also runs GroupLeft,
// whose rules set the type and the frames that Row and CheckFigures read.
void AccountFrame::LeaveFocusedList()
{
    const QWidget* focus = QApplication::focusWidget();
    for (PopupLookupList* list : {lstLhead, cmbDC, cmbDC1, cmBbigunit, CmbSmallUnit})
        if (list->Box() == focus && list->isVisible())
            list->TakeOnLeave();
    if (focus == TxtLhead)
        GroupLeft();
}

void AccountFrame::LoadGroupList()
{
    lstLhead->SetNames(ListLedger(session_.MainConnection(), "A", ""));
}

void AccountFrame::LoadUnitLists()
{
    // One read of the units feeds both unit lists, so they always offer the same units.
    const QStringList units = LoadUnits(session_.MainConnection());
    cmBbigunit->SetNames(units);
    CmbSmallUnit->SetNames(units);
}

void AccountFrame::HideLists()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lstLhead, cmbDC, cmbDC1, cmBbigunit,
                                                      CmbSmallUnit, LstMapName})
        w->hide();
}

// ---- The group's rules ---------------------------------------------------------------------

void AccountFrame::ApplyStockFrameRule(int subCode)
{
    // The unit and rate frame shows only for a stock or fixed sub-ledger; Load, Row and
    // CheckFigures treat its visibility as "this is a stock item".
    FrmAst->setVisible(IsStockOrFixedSubLedger(session_.MainConnection(), subCode));
}

void AccountFrame::ApplyBillRateRule(int subCode)
{
    const bool shown = IsIncomeSubLedger(session_.MainConnection(), subCode);
    ChBillRate->setVisible(shown);
    TxtBillRate->setVisible(shown);
}

void AccountFrame::ApplyWorkingCashRule(const QString& group)
{
    // The match is on the group's name, so only the cash and bank sub-ledgers offer the working
    // cash/bank tick.
    ChWB->setVisible(group == CashSubLedgerName || group == BankSubLedgerName);
}

void AccountFrame::ApplyMapRule(int subCode)
{
    // Without the secondary database the map boxes stay hidden whatever the group.
    bool shown = false;
    if (session_.HasSecondaryDatabase) {
        const QSqlDatabase db = session_.MainConnection();
        // The map shows when the sub-ledger's parent ledger is the loans and advances ledger.
        shown = GetLedgerNameByCode(db, GetSubLedgerLedger(db, subCode)) == LoansAdvancesLedgerName;
    }
    LblMap->setVisible(shown);
    TxtMapName->setVisible(shown);
}

void AccountFrame::GroupLeft()
{
    Trap([this] {
        const QSqlDatabase db = session_.MainConnection();
        // The group is looked up without regard to case; the code is shown padded, e.g. 12 as
        // "0012", and sets the type and each rule below.
        const int code = GetSubLedgerCodeNoCase(db, TxtLhead->text());
        LblLedgercode->setText(ZeroPadded(code, 4));
        cmbAt->setText(GetSubLedgerType(db, code));
        lstLhead->hide();
        ApplyStockFrameRule(code);
        ApplyBillRateRule(code);
        ApplyWorkingCashRule(GetSubLedgerName(db, code));
        ApplyMapRule(code);
    });
}

// ---- Loading and reading -------------------------------------------------------------------

void AccountFrame::StartNew(const QString& group, int subCode, int accode, const QString& type)
{
    // The group's code is padded to 4 digits and the new account's code to 5, e.g. 37 as "00037".
    LblLedgercode->setText(ZeroPadded(subCode, 4));
    LblAccode->setText(ZeroPadded(accode, 5));
    cmbAt->setText(type);
    ApplyStockFrameRule(subCode);
    ApplyBillRateRule(subCode); // no bill rate is kept from the account shown before
    ApplyWorkingCashRule(group);
    LoadGroupList();
    TxtLhead->setText(group);
    lstLhead->hide();
    // A staff loan starts with its minimum balance ticked.
    Check1->setChecked(group == StaffLoansName);
    // A new account starts ticked as working cash/bank; the tick shows only for the cash and bank
    // groups.
    ChWB->setChecked(true);
    Chpinfo->setChecked(false);
    ChDisable->setChecked(false);
    LblMapID->setText("0");
    // The number boxes start at "0.00" rather than the empty mark, so CheckFigure finds a figure
    // if they are shown.
    TxtBillRate->setText(TwoDecimals(0));
    txtBd->setText(TwoDecimals(0));
    txtOC->setText(TwoDecimals(0));
    // The unit lists are read afresh for each new account, and their popups are hidden right
    // after.
    LoadUnitLists();
    cmBbigunit->hide();
    CmbSmallUnit->hide();
    ApplyMapRule(subCode);
}

void AccountFrame::Load(const AccountRow& row)
{
    const QSqlDatabase db = session_.MainConnection();
    LblLedgercode->setText(ZeroPadded(row.SubCode, 4));
    LblAccode->setText(ZeroPadded(row.Accode, 4));
    txtNameA->setText(row.Name);
    txtvehicle->setText(row.Vehicle);
    cmbAt->setText(row.AcType);
    ShowStoredFigure(TxtBillRate, row.BillRate);
    TxtAcNumA->setText(row.AcNum);
    ApplyStockFrameRule(row.SubCode);
    LoadUnitLists();
    // ApplyStockFrameRule must run before this test; it decides whether the row is loaded as a
    // stock item.
    if (!FrmAst->isHidden()) {
        // A stored small unit of "..." is shown as an empty box.
        txtSmallUnit->setText(row.SmallUnit == "..." ? QString() : row.SmallUnit);
        txtbigunit->setText(row.BigUnit);
        chkUnitMore->setChecked(false);
        ShowStoredFigure(txtPrate, row.Prate);
        ShowStoredFigure(txtsrate, row.Srate);
        // The texts are kept as the boxes show them after formatting, so Row can tell which of
        // them the user left untouched.
        loadedItem_ =
            ItemTexts{txtPrate->text(), txtsrate->text(), txtbigunit->text(), txtSmallUnit->text()};
    } else {
        loadedItem_.reset();
    }
    // The conversion pair, shown in its closed boxes and written back as loaded.
    ShowStoredFigure(txtBigUnitNo, row.BigUnitNo, 0);
    ShowStoredFigure(txtSmallUnitNo, row.SmallUnitNo, 0);
    ChWB->setChecked(row.WB);
    chkBc->setChecked(row.Bcom);
    if (row.Bcom) {
        // The budget has one side: a credit budget of 0 means a debit budget, e.g. BudgetDr 500
        // and BudgetCr 0 show 500 with the debit word.
        const bool debit = row.BudgetCr == 0;
        ShowStoredFigure(txtBd, debit ? row.BudgetDr : row.BudgetCr);
        txtDC1->setText(debit ? DebitSideWord : CreditSideWord);
        cmbDC1->hide();
    } else {
        txtBd->setText(TwoDecimals(0));
    }
    Check1->setChecked(!row.MBalance.IsZero());
    if (!row.MBalance.IsZero()) {
        // The sign carries the side: a stored -250 is shown as 250 with the credit word; Row
        // negates it back.
        txtdc->setText(row.MBalance > Money() ? DebitSideWord : CreditSideWord);
        ShowStoredFigure(txtOC, row.MBalance.Abs());
    } else {
        txtOC->setText(TwoDecimals(0));
    }
    cmbDC->hide();
    ApplyBillRateRule(row.SubCode);
    Chpinfo->setChecked(row.PInfo);
    // Without the personal-information tick the detail boxes keep what they held before (the marks
    // of Reset) and are not filled from the row.
    if (row.PInfo) {
        txtsecondname->setText(row.Title);
        TxtAddress->setText(row.Address);
        txtPhone->setText(row.Phone);
        TxtRemarks->setText(row.Remarks);
        txtbankac->setText(row.Bank);
        TxtPan->setText(row.PAN);
    }
    ChDisable->setChecked(row.Disable);
    LblMapID->setText(QString::number(row.VID));
    QString owner;
    // With no secondary database the map box is not touched, and an empty owner is sent.
    if (session_.HasSecondaryDatabase) {
        const auto member = MemberById(session_.SecondaryConnection(), row.VID);
        TxtMapName->setText(member ? member->VehicleNo : QString());
        owner = member ? member->OwnerName : QString();
    }
    emit OwnerChanged(owner);
    // The group name is read from the row's sub-ledger code, and the working cash and map rules
    // are applied to it last.
    const QString group = GetSubLedgerName(db, row.SubCode);
    TxtLhead->setText(group);
    ApplyWorkingCashRule(group);
    ApplyMapRule(row.SubCode);
}

AccountRow AccountFrame::Row() const
{
    AccountRow row;
    // The codes are parsed back from the padded labels, e.g. "0012" as 12.
    row.Accode = LblAccode->text().toInt();
    row.SubCode = LblLedgercode->text().toInt();
    row.Name = txtNameA->text();
    row.Vehicle = txtvehicle->text();
    row.AcType = cmbAt->text();
    row.AcNum = TxtAcNumA->text();
    row.Bcom = chkBc->isChecked();
    // Each figure passed CheckFigures before the row is read.
    row.BillRate =
        TxtBillRate->isHidden() ? 0.0 : EditorNumber(HeldIn(TxtBillRate), kBillRateBox).value_or(0);
    row.PInfo = Chpinfo->isChecked();
    row.Title = txtsecondname->text();
    row.Address = TxtAddress->text();
    row.Phone = txtPhone->text();
    row.Remarks = TxtRemarks->text();
    row.PAN = TxtPan->text();
    row.Bank = txtbankac->text();
    row.BigUnit = txtbigunit->text();
    row.SmallUnit = txtSmallUnit->text();
    // The rates are read even when the stock frame is hidden; an unreadable text gives 0.
    row.Prate = EditorNumber(HeldIn(txtPrate), kPurchaseRateBox).value_or(0);
    row.Srate = EditorNumber(HeldIn(txtsrate), kSalesRateBox).value_or(0);
    // The conversion pair is written back as it was loaded, from the disabled boxes.
    row.BigUnitNo = StoredFigureIn(txtBigUnitNo).value_or(0);
    row.SmallUnitNo = StoredFigureIn(txtSmallUnitNo).value_or(0);
    // Each flag compares the box's current text with the text shown at Load, e.g. a rate shown and
    // left unchanged compares equal.
    if (loadedItem_)
        row.LeftAsLoaded = {txtPrate->text() == loadedItem_->Prate,
                            txtsrate->text() == loadedItem_->Srate,
                            txtbigunit->text() == loadedItem_->BigUnit,
                            txtSmallUnit->text() == loadedItem_->SmallUnit};
    // Unticked, the minimum balance stays at its default; ticked, the credit word negates the
    // amount, e.g. 250 on the credit side gives -250.
    if (Check1->isChecked()) {
        const Money amount = AmountIn(HeldIn(txtOC), kMinimumBalanceBox).value_or(Money());
        row.MBalance = txtdc->text() == DebitSideWord ? amount : -amount;
    }
    row.WB = ChWB->isChecked();
    row.Disable = ChDisable->isChecked();
    // The VID comes from the hidden label, which TakeMember and Load set.
    row.VID = LblMapID->text().toInt();
    return row;
}

InputCheck AccountFrame::CheckFigures() const
{
    // The boxes shown for the account: those whose figures the save writes, and the budget,
    // which it shows and does not write, so that no text typed there passes unread.
    const auto check = [](bool shown, const QLineEdit* box, const FigureBox& figure) {
        // A hidden or unticked box passes without being checked.
        return shown ? CheckFigure(HeldIn(box), figure) : InputCheck::Pass();
    };
    // Stock-item status follows the frame's visibility, as set by ApplyStockFrameRule.
    const bool stockItem = !FrmAst->isHidden();
    return FirstFailed({check(chkBc->isChecked(), txtBd, kBudgetLimitBox),
                        check(Check1->isChecked(), txtOC, kMinimumBalanceBox),
                        check(!TxtBillRate->isHidden(), TxtBillRate, kBillRateBox),
                        check(stockItem, txtPrate, kPurchaseRateBox),
                        check(stockItem, txtsrate, kSalesRateBox)});
}

void AccountFrame::ClearForNext()
{
    // Reset blanks every box, so the group, type and ledger code are saved first and restored
    // after it; the account code and the ticks are not restored here.
    const QString group = TxtLhead->text();
    const QString type = cmbAt->text();
    const QString code = LblLedgercode->text();
    Reset();
    TxtLhead->setText(group);
    cmbAt->setText(type);
    LblLedgercode->setText(code);
    lstLhead->hide();
}
