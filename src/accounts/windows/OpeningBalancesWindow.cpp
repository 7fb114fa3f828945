// The opening balances window.
#include "accounts/windows/OpeningBalancesWindow.h"

#include "widgets/FormControls.h"

#include "accounts/ItemUnits.h"
#include "accounts/OpeningBalances.h"
#include "accounts/StockMoves.h"
#include "app/FiscalYears.h"
#include "core/InputCheck.h"
#include "core/Prompt.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "layout/FormatMask.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FigureBoxes.h"
#include "widgets/MainMenuLock.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/ShowInputCheck.h"
#include "widgets/WindowHost.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace {

} // namespace

OpeningBalancesWindow::OpeningBalancesWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    // SetFixedWindow gives the window its object name "Opening_Balance" and its caption.
    SetFixedWindow(this, "Opening_Balance", "Set Opening Balance");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    menuBar = new QMenuBar(this);
    QMenu* mnuopen = menuBar->addMenu("Setup");
    mnuopen->setObjectName("mnuopen");
    mnuapply = mnuopen->addAction("Apply Opening Balance");
    mnuapply->setObjectName("mnuapply");
    QMenu* mnuprint = menuBar->addMenu("Printer");
    mnuprint->setObjectName("mnuprint");
    QMenu* mnuprintpre = mnuprint->addMenu("Print Preview");
    mnuprintpre->setObjectName("mnuprintpre");
    mnuallaccount = mnuprintpre->addAction("All Accounts");
    mnuallaccount->setObjectName("mnuallaccount");
    mnustockonly = mnuprintpre->addAction("Stock Only");
    mnustockonly->setObjectName("mnustockonly");

    Option1 = new QRadioButton("Stock", this);
    Option1->setObjectName("Option1");
    Option2 = new QRadioButton("General", this);
    Option2->setObjectName("Option2");
    TxtLedger = new QComboBox(this);
    TxtLedger->setObjectName("TxtLedger");
    TxtLedger->setFont(legacy);
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setFont(legacy);
    LblRecords = NamedLabel(this, {}, "LblRecords");
    TxtSearch = NamedBox(this, "TxtSearch");
    TxtSearch->setMaxLength(15);
    TxtSearch->setFont(legacy);
    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");

    lblacCode = NamedLabel(this, "0000", "lblacCode");
    lblLcode = NamedLabel(this, "0000", "lblLcode");
    LblName = NamedBox(this, "LblName");
    LblName->setReadOnly(true);
    LblName->setFont(legacy);
    lblType = NamedLabel(this, {}, "lblType");

    // Two frames share one spot in the layout; OptionClicked shows the stock frame (quantities and
    // rate) or the general frame (debit and credit), never both.
    FrameStock = new QGroupBox("Set Opening Balance", this);
    FrameStock->setObjectName("FrameStock");
    lblbu = NamedLabel(FrameStock, {}, "lblbu");
    lblbu->setFont(legacy);
    TxtQty = NamedBox(FrameStock, "TxtQty");
    lblsu = NamedLabel(FrameStock, {}, "lblsu");
    lblsu->setFont(legacy);
    txtsqty = NamedBox(FrameStock, "txtsqty");
    TxtRate = NamedBox(FrameStock, "TxtRate");
    txtamt = NamedBox(FrameStock, "txtamt");
    // The amount cannot be typed: ShowStockAmount works it out from quantity and rate and copies
    // it into the debit box.
    txtamt->setReadOnly(true);
    auto* stockGrid = new QGridLayout(FrameStock);
    stockGrid->addWidget(NamedLabel(FrameStock, "Quantity"), 0, 0);
    stockGrid->addWidget(TxtQty, 0, 1);
    stockGrid->addWidget(lblbu, 0, 2);
    stockGrid->addWidget(txtsqty, 0, 3);
    stockGrid->addWidget(lblsu, 0, 4);
    stockGrid->addWidget(NamedLabel(FrameStock, "Purchase Rate"), 1, 0);
    stockGrid->addWidget(TxtRate, 1, 1);
    stockGrid->addWidget(NamedLabel(FrameStock, "Amount Rs."), 2, 0);
    stockGrid->addWidget(txtamt, 2, 1);

    FrameGeneral = new QGroupBox("Set Opening Balance", this);
    FrameGeneral->setObjectName("FrameGeneral");
    txtopendr = NamedBox(FrameGeneral, "txtopendr");
    txtopencr = NamedBox(FrameGeneral, "txtopencr");
    auto* generalGrid = new QGridLayout(FrameGeneral);
    generalGrid->addWidget(NamedLabel(FrameGeneral, "Debit Rs."), 0, 0);
    generalGrid->addWidget(txtopendr, 0, 1);
    generalGrid->addWidget(NamedLabel(FrameGeneral, "Credit Rs."), 1, 0);
    generalGrid->addWidget(txtopencr, 1, 1);

    TxtRemarks = NamedBox(this, "TxtRemarks");
    TxtRemarks->setMaxLength(254);
    TxtRemarks->setFont(legacy);
    txtUnit = NamedBox(this, "txtUnit");
    // txtUnit is never shown, but its text is still passed to UpdateOpeningBalance.
    txtUnit->setVisible(false);
    txtoptdr = NamedBox(this, "txtoptdr");
    txtoptcr = NamedBox(this, "txtoptcr");
    // The two total boxes are filled only by GetTotal from the database, so they cannot be typed
    // into.
    for (QLineEdit* b : {txtoptdr, txtoptcr}) {
        b->setReadOnly(true);
        b->setEnabled(false);
    }
    lbldifference = NamedLabel(this, {}, "lbldifference");
    LblApplyNote = NamedLabel(this, {}, "LblApplyNote");
    LblApplyNote->setWordWrap(true);
    QFont bold = LblApplyNote->font();
    bold.setBold(true);
    LblApplyNote->setFont(bold);
    // Its room is kept from the start, three lines for the longest word, so that the boxes
    // above do not move under the pointer when it appears after an Update.
    QSizePolicy keepRoom = LblApplyNote->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    LblApplyNote->setSizePolicy(keepRoom);
    LblApplyNote->setMinimumHeight(3 * QFontMetrics(bold).lineSpacing());
    LblApplyNote->hide();
    CmdUpdate = new QPushButton("Update", this);
    CmdUpdate->setObjectName("CmdUpdate");
    CmdClose = new QPushButton("Close", this);
    CmdClose->setObjectName("CmdClose");
    MarkDiscarding(CmdClose);

    auto* grid = new QGridLayout;
    grid->addWidget(Option1, 0, 0);
    grid->addWidget(Option2, 0, 1);
    grid->addWidget(NamedLabel(this, "Look In"), 1, 0);
    grid->addWidget(TxtLedger, 1, 1);
    grid->addWidget(NamedLabel(this, "Account Name"), 2, 0);
    grid->addWidget(LblRecords, 2, 1);
    grid->addWidget(List1, 3, 0, 6, 2);
    grid->addWidget(NamedLabel(this, "&Search"), 9, 0);
    grid->addWidget(TxtSearch, 9, 1);
    grid->addWidget(NamedLabel(this, "Current Date"), 0, 2);
    grid->addWidget(txtdate, 0, 3);
    grid->addWidget(NamedLabel(this, "Ac.Code:"), 1, 2);
    grid->addWidget(lblacCode, 1, 3);
    grid->addWidget(NamedLabel(this, "L.Code:"), 2, 2);
    grid->addWidget(lblLcode, 2, 3);
    grid->addWidget(NamedLabel(this, "Ac Name"), 3, 2);
    grid->addWidget(LblName, 3, 3);
    grid->addWidget(NamedLabel(this, "Ac Type:"), 4, 2);
    grid->addWidget(lblType, 4, 3);
    grid->addWidget(FrameStock, 5, 2, 1, 2);
    grid->addWidget(FrameGeneral, 6, 2, 1, 2);
    grid->addWidget(NamedLabel(this, "Remarks"), 7, 2);
    grid->addWidget(TxtRemarks, 7, 3);
    grid->addWidget(NamedLabel(this, "Total"), 8, 2);
    auto* totals = new QHBoxLayout;
    totals->addWidget(txtoptdr);
    totals->addWidget(txtoptcr);
    grid->addLayout(totals, 8, 3);
    grid->addWidget(NamedLabel(this, "Diff. In Opening Balance"), 9, 2);
    grid->addWidget(lbldifference, 9, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdUpdate);
    buttons->addWidget(CmdClose);
    grid->addWidget(LblApplyNote, 10, 0, 1, 4);
    grid->addLayout(buttons, 11, 0, 1, 4);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menuBar);
    outer->addLayout(grid);

    // Key filters, focus and leaving rules of the number boxes.
    NumericKeyFilter::Install(TxtQty);
    NumericKeyFilter::Install(txtsqty);
    QuoteKeyMapping::Install(TxtRemarks);
    QuoteKeyMapping::Install(TxtSearch);
    // The filter clears a box that shows "0.00" or "0" when it gets the focus (eventFilter).
    for (QLineEdit* b : {TxtQty, txtsqty, TxtRate, txtopendr, txtopencr})
        b->installEventFilter(this);
    for (QWidget* b :
         std::initializer_list<QWidget*>{TxtSearch, txtUnit, TxtRemarks, txtamt, txtdate})
        SelectOnFocus::Install(b);
    // Leaving a figure box rounds it to two decimals unless it still shows its stored figure
    // (NumberBoxLeft).
    for (QLineEdit* b : {TxtQty, txtsqty, TxtRate, txtopencr, txtopendr})
        connect(b, &QLineEdit::editingFinished, this, [this, b] { NumberBoxLeft(b); });
    // textEdited fires only for typing, so the amount is not worked out again when Opening_Data or
    // LoadBlank sets these boxes.
    for (QLineEdit* b : {TxtQty, txtsqty, TxtRate})
        connect(b, &QLineEdit::textEdited, this, [this, b] { StockAmountChanged(b); });
    // textChanged also fires on text set by code, so a debit filled in by ShowStockAmount closes
    // the credit side too.
    connect(txtopendr, &QLineEdit::textChanged, this,
            [this] { SideChanged(txtopendr, txtopencr); });
    connect(txtopencr, &QLineEdit::textChanged, this,
            [this] { SideChanged(txtopencr, txtopendr); });
    connect(txtdate, &QLineEdit::editingFinished, this, [this] { CheckDateBox(*txtdate); });
    TxtSearch->installEventFilter(this);
    Option1->installEventFilter(this);
    Option2->installEventFilter(this);
    InstallKeys();
    for (QWidget* w : std::initializer_list<QWidget*>{TxtSearch, Option1, Option2})
        EnterAsTab::KeepEnter(w);

    // toggled fires for the button turned off as well as the one turned on; acting only on "on"
    // runs OptionClicked once for each switch.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionClicked(true);
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionClicked(false);
    });
    // activated fires only when the user picks a group, not when GetLedgerName refills the combo.
    connect(TxtLedger, &QComboBox::activated, this,
            [this] { Trap([this] { LoadAcName(StockMode(), TxtLedger->currentText()); }); });
    connect(TxtSearch, &QLineEdit::textChanged, this, &OpeningBalancesWindow::SearchChanged);
    // currentItemChanged follows keyboard moves, including Up and Down sent from the search box;
    // itemClicked also covers clicking the item that is already current, which changes nothing.
    connect(List1, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { AccountChosen(item); });
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { AccountChosen(item); });
    connect(CmdUpdate, &QPushButton::clicked, this, &OpeningBalancesWindow::UpdateClicked);
    connect(CmdClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
    connect(mnuapply, &QAction::triggered, this, &OpeningBalancesWindow::ApplyClicked);
    connect(mnuallaccount, &QAction::triggered, this, [this] { PreviewClicked(false); });
    connect(mnustockonly, &QAction::triggered, this, [this] { PreviewClicked(true); });
}

void OpeningBalancesWindow::LoadWindow()
{
    HoldMainMenu();
    Trap([this] {
        LoadAcName(false, {});
        LoadBlank();
        GetTotal();
        GetLedgerName(false);
        txtdate->SetDate(GetOpDate(session_));
    });
    Option1->setEnabled(true);
    // setChecked on a button that is already checked emits no toggled, so OptionClicked is called
    // directly; either way the general mode is loaded once.
    if (Option2->isChecked())
        OptionClicked(false);
    else
        Option2->setChecked(true);
    // locked_ is cleared first, so if HasPreviousYearData fails inside Trap the window opens
    // unlocked.
    locked_ = false;
    Trap([this] { locked_ = HasPreviousYearData(session_); });
    for (QWidget* w :
         std::initializer_list<QWidget*>{TxtQty, txtamt, TxtRate, txtopencr, txtopendr})
        w->setEnabled(!locked_);
    // An item without a small unit has already had txtsqty disabled by LoadUnit, and unlocking
    // does not enable it again.
    txtsqty->setEnabled(!locked_ && txtsqty->isEnabled());
    mnuapply->setEnabled(!locked_);
    // Update waits for an account to be chosen; AccountChosen enables it, and only for super
    // users.
    CmdUpdate->setEnabled(false);
}

void OpeningBalancesWindow::FillList(const std::vector<OpeningAccount>& accounts, int count)
{
    // Blocked signals keep clear() and addItem from firing currentItemChanged, which would load an
    // account while the list is rebuilt.
    const QSignalBlocker block(List1);
    List1->clear();
    for (const OpeningAccount& a : accounts) {
        // Code 7 named "Cash" shows as "0007\tCash"; the code also goes into CodeRole, so
        // AccountChosen never has to parse the text.
        auto* item =
            new QListWidgetItem(QString("%1\t%2").arg(a.Code, 4, 10, QChar('0')).arg(a.Name));
        item->setData(CodeRole, a.Code);
        List1->addItem(item);
    }
    LblRecords->setText(QString(" %1 Record(s)").arg(count));
}

// The stock flag is not used: which accounts are listed depends only on the group.
void OpeningBalancesWindow::LoadAcName(bool /*stock*/, const QString& group)
{
    const auto accounts = LoadOpeningAccounts(session_.MainConnection(), group);
    FillList(accounts, int(accounts.size()));
    // The chosen account is dropped with the old list, and Update stays off until another account
    // is chosen.
    LblName->clear();
    lblacCode->setText("0000");
    CmdUpdate->setEnabled(false);
}

void OpeningBalancesWindow::GetLedgerName(bool stock)
{
    TxtLedger->clear();
    TxtLedger->addItems(GetOpeningGroupNames(session_.MainConnection(), stock));
}

void OpeningBalancesWindow::LoadBlank()
{
    lblLcode->setText("0000");
    lblacCode->setText("0000");
    LblName->clear();
    lblType->clear();
    for (QLineEdit* b : {txtamt, txtopencr, txtopendr, TxtQty, txtsqty, TxtRate})
        b->setText("0.00");
    // With shown_ empty, CombinedQty and ShowStockAmount fall back to the figures in the boxes,
    // and UpdateOpeningBalance is given no earlier figures to compare with.
    pair_ = {};
    shown_.reset();
}

void OpeningBalancesWindow::GetTotal()
{
    const OpeningTotals t = GetOpeningTotals(session_.MainConnection());
    txtoptdr->setText(t.Dr.ToText("0.00"));
    txtoptcr->setText(t.Cr.ToText("0.00"));
    lbldifference->setText(OpeningDifferenceText(t));
}

void OpeningBalancesWindow::OptionClicked(bool stock)
{
    // Only one frame is visible at a time, and the Enter handling in eventFilter goes to the first
    // box of that frame.
    FrameStock->setVisible(stock);
    FrameGeneral->setVisible(!stock);
    Trap([this, stock] {
        LoadAcName(stock, TxtLedger->currentText());
        GetLedgerName(stock);
    });
    CmdUpdate->setEnabled(false);
    // Clearing last means no account or figures from the other mode stay on show after a switch.
    LoadBlank();
}

void OpeningBalancesWindow::SearchChanged()
{
    const QString text = TxtSearch->text();
    // A character that is refused is taken to be the last one typed and is cut off: "ab'" becomes
    // "ab". The signal block keeps this shortening from reloading the list.
    if (!IsSafeName(text)) {
        const QSignalBlocker block(TxtSearch);
        TxtSearch->setText(text.left(text.size() - 1));
        TxtSearch->end(false);
        ShowMessage("Do not use the symbol ' or \".", PromptIcon::Critical);
        return;
    }
    Trap([this, text] {
        // LoadAcName also clears the chosen account; the list it fills is then replaced by the
        // search results.
        LoadAcName(StockMode(), TxtLedger->currentText());
        const auto found = SearchOpeningAccounts(session_.MainConnection(), text, StockMode(),
                                                 TxtLedger->currentText());
        FillList(found, int(found.size()));
    });
}

void OpeningBalancesWindow::AccountChosen(QListWidgetItem* item)
{
    if (!item)
        return;
    const int code = item->data(CodeRole).toInt();
    // Each step is trapped on its own, so a failure loading the figures does not stop the units or
    // the totals from loading.
    Trap([this, code] { Opening_Data(code); });
    Trap([this, code] { LoadUnit(code); });
    Trap([this] { GetTotal(); });
    CmdUpdate->setEnabled(session_.IsSuperUser);
}

const FigureBox& OpeningBalancesWindow::FigureOf(const QLineEdit* box) const
{
    // Any box not named here is treated as the credit box.
    return box == TxtQty      ? kOpeningQtyBox
           : box == txtsqty   ? kOpeningSmallQtyBox
           : box == TxtRate   ? kOpeningRateBox
           : box == txtopendr ? kOpeningDebitBox
                              : kOpeningCreditBox;
}

HeldFigure OpeningBalancesWindow::Held(const QLineEdit* box) const
{
    // The figure is paired with whether the box still shows its stored value, so OpeningFigure and
    // CheckFigure can accept a value stored at full precision.
    return {box->text(), StoredFigureShown(box)};
}

double OpeningBalancesWindow::Figure(const QLineEdit* box) const
{
    // A figure the box refuses counts nothing in the amount shown; Update refuses it.
    return OpeningFigure(Held(box), FigureOf(box));
}

bool OpeningBalancesWindow::StockFiguresAsShown() const
{
    // True only while an account is loaded and none of the three stock boxes has moved off its
    // loaded figure.
    return shown_ && StoredFigureShown(TxtQty) && StoredFigureShown(txtsqty) &&
           StoredFigureShown(TxtRate);
}

double OpeningBalancesWindow::CombinedQty(const UnitPair& pair) const
{
    // While both quantity boxes are untouched, the stored quantity is used whole, so splitting it
    // over two boxes and joining it again loses nothing.
    if (shown_ && StoredFigureShown(TxtQty) && StoredFigureShown(txtsqty))
        return shown_->Qty;
    return Figure(TxtQty) + pair.SmallToBig(Figure(txtsqty));
}

void OpeningBalancesWindow::Opening_Data(int code)
{
    const auto f = LoadOpeningData(session_.MainConnection(), code);
    // Without data the window is left as it was, and shown_ keeps the account loaded before.
    if (!f)
        return;
    shown_ = f;
    pair_ = ReadUnitPair(session_.MainConnection(), code);
    lblLcode->setText(QString("%1").arg(f->SubCode, 4, 10, QChar('0')));
    lblacCode->setText(QString("%1").arg(f->Code, 4, 10, QChar('0')));
    LblName->setText(f->Name);
    lblType->setText(f->AcType);
    // The stored figures, each shown whole, so that Update stores them again unchanged. The
    // rate is the opening's own (the item's purchase rate only while it holds no quantity), and
    // the amount the stored debit: it is worked out again only while the quantity or the rate
    // differs from what its box showed.
    ShowStoredFigure(txtopencr, f->Credit);
    ShowStoredFigure(txtopendr, f->Debit);
    ShowStoredFigure(TxtRate, OpeningRateShown(*f));
    // The quantity over the two boxes: whole big units and the rest in small units when the
    // item has a small unit, else all in the big-unit box (which takes decimals).
    const bool hasSmall = !f->SmallUnit.isEmpty() && f->SmallUnit != "===";
    // std::trunc rounds toward zero, so a stored -2.5 splits into -2 and -0.5.
    const double whole = std::trunc(f->Qty);
    const double small = pair_.BigToSmall(f->Qty - whole);
    // A stored 2.5 becomes 2 plus BigToSmall(0.5). When that is a whole number to within 1e-6, the
    // boxes show 2 and that number; otherwise TxtQty shows 2.5 and txtsqty 0.
    const bool split = hasSmall && std::abs(small - std::round(small)) < 1e-6;
    ShowStoredFigure(TxtQty, split ? whole : f->Qty, 0);
    ShowStoredFigure(txtsqty, split ? std::round(small) : 0, 0);
    // txtamt only ever shows text, so it is set straight from the stored debit rather than through
    // ShowStoredFigure.
    txtamt->setText(StoredFigureText(f->Debit));
    TxtRemarks->setText(f->Remarks);
}

void OpeningBalancesWindow::LoadUnit(int code)
{
    // Code 0 is the blank account that LoadBlank shows, so there are no units to load.
    if (code == 0)
        return;
    const auto f = LoadOpeningData(session_.MainConnection(), code);
    if (!f)
        return;
    lblbu->setText(f->BigUnit + " ");
    const bool noSmall = f->SmallUnit == "===";
    lblsu->setText(noSmall ? QStringLiteral("=== ") : f->SmallUnit + " ");
    // locked_ keeps the small-quantity box off even for an item that has a small unit.
    txtsqty->setEnabled(!noSmall && !locked_);
}

void OpeningBalancesWindow::StockAmountChanged(QLineEdit* box)
{
    try {
        ShowStockAmount();
    } catch (const std::exception& e) {
        // An error from a half-typed rate is not shown; errors from the quantity boxes are.
        if (box != TxtRate)
            ShowError(e);
    }
}

void OpeningBalancesWindow::NumberBoxLeft(QLineEdit* box)
{
    // A box that still shows its stored figure is left alone so that figure stays exact; a refused
    // figure stops here with the box unchanged.
    if (StoredFigureShown(box) || RefuseOnLeaving(box, FigureOf(box)))
        return;
    box->setText(TwoDecimals(Figure(box)));
    if (box == txtopendr)
        txtamt->setText(txtopendr->text());
    // The amount was computed from the text as typed: computed again from the rounded text, the
    // stored debit is the stored quantity times the stored rate.
    if (box == TxtQty || box == txtsqty || box == TxtRate)
        StockAmountChanged(box);
}

void OpeningBalancesWindow::ShowStockAmount()
{
    // While the three boxes show what they showed at load, also after a change taken back, the
    // amount is the stored debit.
    if (StockFiguresAsShown()) {
        txtamt->setText(StoredFigureText(shown_->Debit));
        // The debit box is reset to the stored debit too, so undoing an edit also undoes the
        // amount it put there.
        ShowStoredFigure(txtopendr, shown_->Debit);
        return;
    }
    // While a box holds no figure (a figure half typed, "35,"), the amount stays as it was.
    for (const QLineEdit* box : {TxtQty, txtsqty, TxtRate})
        if (!NumberIn(Held(box), FigureOf(box)))
            return;
    // The big-unit quantity, with the small units converted and added, times the rate, shown to
    // two decimals and copied into the debit.
    txtamt->setText(StockOpeningAmount(CombinedQty(pair_), Figure(TxtRate)).ToText("0.00"));
    txtopendr->setText(txtamt->text());
}

void OpeningBalancesWindow::SideChanged(const QLineEdit* box, QLineEdit* other)
{
    // An amount above 0 closes the other side; while the box holds no figure the other side
    // stays as it was.
    const std::optional<double> amount = NumberIn(Held(box), FigureOf(box));
    // A debit of 100 disables credit, and setting it back to 0 enables credit again. While locked,
    // neither side is touched, because LoadWindow has disabled both.
    if (!locked_ && amount)
        other->setEnabled(!(*amount > 0));
}

void OpeningBalancesWindow::UpdateClicked()
{
    const int code = lblacCode->text().toInt();
    // "0000" in lblacCode reads as 0, meaning no account has been chosen since the last LoadBlank
    // or list load.
    if (code == 0 || LblName->text().isEmpty()) {
        ShowMessage("Select Account Name.");
        return;
    }
    // A figure past its range is refused, and nothing is written.
    const auto check = [this](const QLineEdit* box) {
        return CheckFigure(Held(box), FigureOf(box));
    };
    // All five boxes are checked, the hidden stock boxes in general mode too, and only the first
    // refusal is shown.
    if (ShowFailedCheck(this, FirstFailed({check(TxtQty), check(txtsqty), check(TxtRate),
                                           check(txtopendr), check(txtopencr)})))
        return;
    Trap([this, code] {
        // The unit pair is read again from the database rather than taken from pair_, so the
        // quantity is joined with the item's current units.
        const double qty = CombinedQty(ReadUnitPair(session_.MainConnection(), code));
        // Written over the figures the window showed only: once they changed (a merge, another
        // workstation), the account is shown again as it stands.
        const QString refusal = UpdateOpeningBalance(
            session_.MainConnection(), code, txtUnit->text(), qty, Figure(txtopendr),
            Figure(txtopencr), TxtRemarks->text(), shown_ ? &*shown_ : nullptr);
        if (!refusal.isEmpty()) {
            ShowMessage(refusal);
            Opening_Data(code);
            LoadUnit(code);
            GetTotal();
            return;
        }
        // shown_ is refreshed so the next Update compares with what was just written.
        shown_ = LoadOpeningData(session_.MainConnection(), code);
        GetTotal();
        TxtSearch->setFocus();
        CmdClose->setEnabled(true);
        CmdUpdate->setEnabled(false);
        // Nothing to apply while earlier years lock the opening voucher.
        if (!locked_) {
            // The note's wording depends on whether a preview has already been shown (previewed_).
            LblApplyNote->setText(OpeningSavedText(previewed_));
            LblApplyNote->show();
        }
    });
}

void OpeningBalancesWindow::ApplyClicked()
{
    // This guards a call made while the action is off: a locked year, or after a preview.
    if (!mnuapply->isEnabled())
        return;
    if (txtdate->Date() == BlankDateMask || txtdate->Date() == NoDate) {
        ShowMessage("Enter valid date.");
        txtdate->setFocus();
        return;
    }
    if (!CheckDateBox(*txtdate))
        return;
    QString refusal;
    Trap([this, &refusal] {
        // The totals are read from the database, not from the total boxes, so an Update made
        // elsewhere is counted.
        refusal = CheckOpeningTotals(GetOpeningTotals(session_.MainConnection()));
    });
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    if (!AskYesNo(OpeningApplyQuestion(txtdate->Date())))
        return;
    // Progress is shown in the frame's caption, or in this window's when there is no frame.
    QWidget* captionOwner = frame_ ? frame_->HostWidget() : this;
    const QString caption = captionOwner->windowTitle();
    // Close and the list are turned back on afterwards; Update stays off until another account is
    // chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{CmdClose, CmdUpdate, List1})
        w->setEnabled(false);
    const QString date = txtdate->Date();
    int pricedAgain = 0;
    const bool ran = Trap([&] {
        refusal = ApplyOpeningBalances(
            session_, date,
            [captionOwner](int percent) {
                captionOwner->setWindowTitle(
                    QString("Applying Opening Balance: %1% Completed.").arg(percent));
            },
            &pricedAgain);
    });
    // The caption is put back whether the apply finished or Trap caught an error.
    captionOwner->setWindowTitle(caption);
    CmdClose->setEnabled(true);
    List1->setEnabled(true);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
    } else if (ran) {
        // ran is false when Trap caught an error, and then the note stays on show.
        LblApplyNote->hide();
        if (frame_)
            frame_->ShowStatusMessage(OpeningAppliedText(date));
        if (const QString priced = PricedAgainText(pricedAgain); !priced.isEmpty())
            ShowMessage(priced);
    }
}

void OpeningBalancesWindow::PreviewClicked(bool stockOnly)
{
    if (!CheckDateBox(*txtdate))
        return;
    Trap([this, stockOnly] {
        OpeningPreview preview =
            ShowDetails(session_.MainConnection(), TxtLedger->currentText(), stockOnly);
        if (preview.Records.IsEmpty()) {
            ShowMessage("No Record Found.");
            return;
        }
        ReportLayout layout = OpeningBalLayout();
        FillOpeningBalLabels(layout, session_, preview, txtdate->Date(), stockOnly);
        // After a preview, Apply stays off until LoadWindow turns it on again, and only for an
        // unlocked year.
        mnuapply->setEnabled(false);
        previewed_ = true;
        ReportPreviewWindow::Show(layout, preview.Records, session_,
                                  frame_ ? frame_->HostWidget() : nullptr);
    });
}

bool OpeningBalancesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // A zero figure box is emptied when it gets the focus, so typing replaces it. Option1 and
        // Option2 fail the cast and are skipped, and TxtSearch is left as it is.
        if (auto* box = qobject_cast<QLineEdit*>(watched);
            box && box != TxtSearch && (box->text() == "0.00" || box->text() == "0")) {
            box->clear();
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == TxtSearch) {
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                // Up and Down move the list selection while the focus stays in the search box; at
                // the first or last row the key is used up and nothing moves.
                const int row = List1->currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
                if (row >= 0 && row < List1->count())
                    List1->setCurrentRow(row);
                return true;
            }
            if (enter) {
                // Enter jumps to the first figure box of the visible frame, and does nothing if a
                // locked year has disabled it.
                QLineEdit* next = StockMode() ? TxtQty : txtopendr;
                if (next->isEnabled())
                    next->setFocus();
                return true;
            }
        } else if ((watched == Option1 || watched == Option2) && enter) {
            // Enter on either option button moves to the account list.
            List1->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
