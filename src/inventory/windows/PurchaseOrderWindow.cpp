// The purchase-order window.
#include "inventory/windows/PurchaseOrderWindow.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "inventory/InventoryLineEntry.h"
#include "inventory/ItemRates.h"
#include "inventory/PurchaseOrderPrint.h"
#include "inventory/PurchaseOrders.h"
#include "layout/FormatMask.h"
#include "text/EmptyFieldMark.h"
#include "text/TextScript.h"
#include "vouchers/Numbering.h"
#include "vouchers/VoucherCancel.h"
#include "vouchers/windows/BoxRows.h"
#include "vouchers/windows/LineGrid.h"
#include "vouchers/windows/VoucherBoxes.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/KeyTable.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PickerList.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/WindowHost.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

// The SN and CODE columns have width 0, and the other widths are in twips. Closing the window
// deletes it. BuildControls must run before ConnectHandlers, because the handlers connect to the
// controls it makes.
PurchaseOrderWindow::PurchaseOrderWindow(Session& session, WindowHost* frame)
    : VoucherWindow(session, frame, kPurchaseOrderCaller),
      grid_({{"SN", 0},
             {"CODE", 0},
             {"PARTICULARS", 4800, GridColumn::Align::Left, TextScript::Legacy},
             {"Description", 3000, GridColumn::Align::Left, TextScript::Legacy},
             {"Unit", 866, GridColumn::Align::Left, TextScript::Legacy},
             {"Qty", 834, GridColumn::Align::RightCells},
             {"Rate", 1560, GridColumn::Align::RightCells},
             {"Amount", 1570, GridColumn::Align::RightCells}})
{
    setObjectName(kPurchaseOrderWindowName);
    setWindowTitle("Purchase Order");
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    ConnectHandlers();
}

void PurchaseOrderWindow::BuildControls()
{
    const VoucherBoxes boxes(this);
    constexpr TextScript legacy = TextScript::Legacy;
    MakeModeOptions<QRadioButton>();
    TxtPONo = boxes.Box("TxtPONo");
    // The order number is never typed. It comes from GetNextPONo or from a loaded order.
    TxtPONo->setEnabled(false);
    TxtDate = new DateBox(this);
    TxtDate->setObjectName(kOrderDateBox);
    Text1 = boxes.Box("Text1", 0, legacy);
    // The supplier list hangs under Text1. The hidden LblCID holds the supplier's code, and "0"
    // means none.
    List1 = boxes.Lookup(Text1, "List1");
    LblCID = Hidden(boxes.Label("LblCID", "0"));
    // There is no bill or credit box, so txtBill and txtCredit stay null. Leaving the box uses the
    // default TakesBeginning. The picker lists the matching order items as name and code pairs.
    BuildEntryRow(boxes,
                  {.NarrationLength = kOrderDescriptionWidth - 1,
                   .UnitLength = kOrderUnitWidth,
                   .Amount = &kOrderAmountBox},
                  [this](const QString& typed) {
                      std::vector<PickerEntry> items;
                      for (const OrderAccount& a : OrderItems(session_.MainConnection(), typed))
                          items.push_back({a.Name, a.Code});
                      return items;
                  });
    picker_->Chosen = [this](const PickerEntry& item, PickerStep step) { ItemChosen(item, step); };
    // Only leaving the box with a refused text clears the box and disables the amount. The message
    // and the other steps are ignored.
    picker_->Refused = [this](const QString&, PickerStep step) {
        if (step == PickerStep::Leave) {
            txtParticulars->clear();
            txtDebit->setEnabled(false);
        }
    };
    DataGrid1 = boxes.Grid("DataGrid1", grid_);
    // Unlike the inventory window, this grid is set up as soon as it is made, before the layout.
    grid_.SetUp();
    LblTDr = boxes.Label("LblTDr", "0.00");
    TxtRemarks = boxes.Box("TxtRemarks", kOrderRemarksWidth, legacy);
    VDate = boxes.Date("VDate");
    MakeVoucherPicker(false);
    CmdPrint = NamedButton(this, "&Print", "CmdPrint");
    MakeCloseButton("&Cancel");
    CmdSave = NamedButton(this, "&Save", "CmdSave");

    LayOutControls();
}

// The mode, order number and date; the entry row, the grid and its total; the remarks, the
// picker and the buttons; and the order of the boxes.
void PurchaseOrderWindow::LayOutControls()
{
    auto* grid = new QGridLayout(this);
    auto* modes = new QHBoxLayout;
    modes->addWidget(Option1);
    modes->addWidget(Option2);
    modes->addWidget(NamedLabel(this, "PO No", "LblPONo"));
    modes->addWidget(TxtPONo);
    modes->addWidget(NamedLabel(this, "Entry Date:", "Label11"));
    modes->addWidget(TxtDate);
    modes->addWidget(NamedLabel(this, "Invoice of ", "Label3"));
    modes->addWidget(Text1, 1);
    grid->addLayout(modes, 0, 0, 1, 6);
    AddRow(this, grid, 1,
           {"Item Details", " Specifications (if any)", "Unit", "Qty", "Rate ", "Amount Rs "});
    AddRow(this, grid, 2, {txtParticulars, TxtLhead, txtUnit, TxtQty, TxtRate, txtDebit});
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->addWidget(DataGrid1, 3, 0, 1, 6);
    auto* foot = new QHBoxLayout;
    foot->addWidget(NamedLabel(this, "Remarks:", "Label2"));
    foot->addWidget(TxtRemarks, 1);
    foot->addWidget(NamedLabel(this, "Total Amt", "Label6"));
    foot->addWidget(LblTDr);
    grid->addLayout(foot, 4, 0, 1, 6);
    auto* pick = new QHBoxLayout;
    pick->addWidget(NamedLabel(this, "Entry Date:", "Label1"));
    pick->addWidget(VDate);
    pick->addWidget(NamedLabel(this, "PO No", "Label14"));
    pick->addWidget(cmbVoucher);
    pick->addStretch(1);
    pick->addWidget(CmdPrint);
    pick->addWidget(CmdCancel);
    pick->addWidget(CmdSave);
    grid->addLayout(pick, 5, 0, 1, 6);
    resize(1000, 560);

    // The boxes follow in the order they were made, but Save comes straight after the picker
    // (the order number, never typed, after Save).
    setTabOrder(cmbVoucher, CmdSave);
    // With these two calls, Tab goes from the picker to Save and from Save to the order number.
    setTabOrder(CmdSave, TxtPONo);
}

void PurchaseOrderWindow::ConnectHandlers()
{
    QuoteKeyMapping::Install(TxtRemarks);
    for (QWidget* box : std::initializer_list<QWidget*>{TxtRemarks, Text1})
        SelectOnFocus::Install(box);
    InstallVoucherKeys();

    connect(List1, &PopupLookupList::Typed, this, &PurchaseOrderWindow::SupplierTyped);
    // A name taken from the list (Enter, a click, or leaving the box) brings its code.
    connect(List1, &PopupLookupList::Chosen, this, [this](const QString&, const QString& code) {
        // An empty code is stored as "0", the same value that LblCID starts with.
        LblCID->setText(code.isEmpty() ? "0" : code);
    });
    connect(DataGrid1, &QTreeWidget::itemClicked, this,
            [this] { Run([this] { EditSelectedLine(); }); });
    connect(CmdSave, &QPushButton::clicked, this, &PurchaseOrderWindow::SaveOrder);
    connect(CmdPrint, &QPushButton::clicked, this, &PurchaseOrderWindow::CmdPrint_Click);
    // The cancel button closes the window only when no lines have been added; otherwise it does
    // nothing here.
    connect(CmdCancel, &QPushButton::clicked, this, [this] {
        if (!LinesAdded())
            CloseWindow();
    });
}

// The wait cursor lasts for the whole call. The lines are emptied, the next order number is shown,
// both dates are set to the working date and VDate is disabled. The rate, quantity and amount
// boxes stay disabled until an item is chosen.
void PurchaseOrderWindow::LoadWindow()
{
    GiveWay();
    WaitCursor wait;
    Run([this] {
        MakeColumn();
        TxtPONo->setText(QString::number(GetNextPONo(session_)));
        TxtDate->SetDate(session_.WorkingDate);
        VDate->SetDate(session_.WorkingDate);
        VDate->setEnabled(false);
        disableD();
        CmdPrint->setEnabled(false);
        session_.VoucherOpenMode.clear();
    });
}

// ---- Modes and loading ----

void PurchaseOrderWindow::NewModeChosen()
{
    StartNew();
    TxtDate->setFocus();
}

void PurchaseOrderWindow::EditModeChosen()
{
    StartEdit();
    // In edit mode the picker is filled with every order number of the current fiscal year.
    LoadPNO();
    cmbVoucher->setFocus();
}

// In both modes, the picker is emptied, VDate and cmbVoucher are enabled only for editing, the
// quantity is set to "0" and the lines are cleared. Editing then shows order number "0" until an
// order is picked. A new order gets the next number, Save on, Print off, the empty-field mark in
// the remarks and the working date.
void PurchaseOrderWindow::ApplyMode()
{
    const bool edit = mode_ == VoucherMode::Edit;
    picker_->Empty();
    VDate->setEnabled(edit);
    cmbVoucher->setEnabled(edit);
    TxtQty->setText("0");
    MakeColumn();
    if (edit) {
        TxtPONo->setText("0");
        TxtRemarks->clear();
        TxtRate->setText("0.000");
        return;
    }
    TxtPONo->setText(QString::number(GetNextPONo(session_)));
    CmdSave->setEnabled(true);
    cmbVoucher->clear();
    CmdPrint->setEnabled(false);
    TxtRemarks->setText(EmptyFieldMark);
    TxtRate->setText("0.00");
    TxtDate->SetDate(session_.WorkingDate);
}

void PurchaseOrderWindow::LoadPNO()
{
    SetPickerNumbers(cmbVoucher,
                     PurchaseOrderNumbers(session_.MainConnection(), session_.CurrentFyear));
}

// Unlike LoadPNO, this call lists only the orders on VDate's date; ControlLeft calls it when VDate
// is left in edit mode.
void PurchaseOrderWindow::LoadPONo()
{
    SetPickerNumbers(cmbVoucher, PurchaseOrderNumbersOn(session_.MainConnection(),
                                                        session_.CurrentFyear, VDate->Date()));
}

// LoadVoucher empties the grid before it fills it.
void PurchaseOrderWindow::ShowPickedVoucher(int orderNo)
{
    LoadVoucher(orderNo);
    List1->hide();
    CmdPrint->setEnabled(true);
    // Only a super user may save an order that has been picked.
    CmdSave->setEnabled(session_.IsSuperUser);
}

void PurchaseOrderWindow::EmptyPickedVoucher()
{
    CmdPrint->setEnabled(false);
    ForgetLoaded();
    MakeColumn();
    TxtRemarks->clear();
    TxtDate->SetDate(session_.WorkingDate);
}

// When the order is not found, the window is emptied, its order number set to "0" and false
// returned. Otherwise every box and line is filled from the order, and HoldLoaded receives the
// number, the rows as loaded, and Order as a callback.
bool PurchaseOrderWindow::LoadVoucher(int orderNo)
{
    MakeColumn();
    const std::optional<PurchaseOrder> order =
        LoadPurchaseOrder(session_.MainConnection(), session_.CurrentFyear, orderNo);
    if (!order) {
        EmptyPickedVoucher();
        Text1->clear();
        TxtPONo->setText("0");
        return false;
    }
    TxtRemarks->setText(order->Remarks);
    Text1->setText(order->SupplierName);
    LblCID->setText(QString::number(order->SupplierCode));
    TxtDate->SetDate(order->Date);
    TxtPONo->setText(QString::number(orderNo));
    lines_.Reset(order->Lines);
    ShowLines();
    CmdSave->setDefault(false);
    CmdSave->setEnabled(session_.IsSuperUser);
    HoldLoaded({orderNo, {}, order->LoadedRows}, [this] { return Order(); });
    return true;
}

// The lines are emptied and redrawn, which also brings the total back to 0.00.
void PurchaseOrderWindow::MakeColumn()
{
    lines_.Reset();
    ShowLines();
}

// These boxes stay off until AttributeOfAll enables them again for the next item.
void PurchaseOrderWindow::disableD()
{
    for (QLineEdit* box : {TxtRate, TxtQty, txtDebit})
        box->setEnabled(false);
}

// ---- The supplier ----

void PurchaseOrderWindow::SupplierTyped(const QString& text)
{
    // Empty text leaves the list as it was.
    if (text.isEmpty())
        return;
    Run([this, text] {
        QStringList names;
        QStringList codes;
        for (const OrderAccount& a : OrderSuppliers(session_.MainConnection(), text)) {
            names << a.Name;
            codes << QString::number(a.Code);
        }
        // names and codes are parallel lists. A search that finds nothing hides the list.
        List1->SetNames(names, codes);
        if (names.isEmpty())
            List1->hide();
    });
}

// ---- The entry row ----

void PurchaseOrderWindow::ItemChosen(const PickerEntry& item, PickerStep step)
{
    // The code is padded to four digits, so 42 becomes "0042". Leaving the box only reads the
    // attributes. Otherwise, only a code above 0 enables the row's boxes and moves the focus on.
    txtCode->setText(FormatNumber(item.Code, "0000"));
    if (step == PickerStep::Leave)
        return AttributeOfAll(item.Code);
    if (item.Code > 0) {
        AttributeOfAll(item.Code);
        for (QLineEdit* box : {txtUnit, TxtRate, TxtQty, TxtLhead})
            box->setEnabled(true);
        EnterAsTab::FocusNextField(txtParticulars);
    }
}

// Rate and quantity are enabled only for a stock item. Any other item gets rate "0.000" and
// quantity "0". An item with no units gets the empty-field mark in its unit box.
void PurchaseOrderWindow::AttributeOfAll(int code)
{
    const OrderItemAttributes attributes = ReadOrderItemAttributes(session_.MainConnection(), code);
    stockItem_ = attributes.Stock;
    TxtRate->setEnabled(stockItem_);
    TxtQty->setEnabled(stockItem_);
    txtUnit->setEnabled(true);
    if (!stockItem_) {
        TxtRate->setText("0.000");
        TxtQty->setText("0");
    }
    txtDebit->setEnabled(true);
    ListUnits(attributes.Units);
    if (attributes.Units.isEmpty())
        txtUnit->setText(EmptyFieldMark);
}

// This is the unitTaken callback from FillRowKeys. It sends "D" while the amount box is enabled
// and "C" otherwise, and resets the amount to "0.00". For example, a default rate of 12.5 is shown
// as "12.500".
void PurchaseOrderWindow::UnitRate()
{
    // A line taken back keeps its rate and amount while its unit is the one it was stored with.
    if (Lstitem->count() == 0 ||
        KeepsTakenRate(lines_.Taking(), lines_.Taking() ? lines_.At(lines_.TakenRow()).Unit : ""))
        return;
    const double rate = GetDefaultUnitRate(session_.MainConnection(), CurrentCode(),
                                           txtDebit->isEnabled() ? "D" : "C", txtUnit->text());
    TxtRate->setText(FormatNumber(rate, "0.000"));
    txtDebit->setText("0.00");
}

void PurchaseOrderWindow::RateLeft()
{
    // A refused rate stops here, and the amount is left as it was.
    if (RefuseOnLeaving(TxtRate, CheckRate(TxtRate->text())))
        return;
    // A rate held as its line stored it stays as shown; the amount follows a quantity or a rate
    // changed, and a line taken back unchanged keeps its own.
    const bool rateTyped = !StoredFigureIn(TxtRate);
    // Only a typed rate is reformatted to three decimals; a stored rate stays as shown.
    if (rateTyped)
        TxtRate->setText(FormatNumber(*RateOfText(TxtRate->text()), "0.000"));
    // The amount is worked out only while the picker holds an item.
    if (!picker_->Held())
        return;
    // A quantity that is no figure is refused when its box is left.
    if (const std::optional<double> qty = NumberIn(TxtQty->text(), kQtyBox);
        qty && (rateTyped || !StoredFigureIn(TxtQty)))
        txtDebit->setText(
            FormatNumber(OrderLineAmount(*qty, *RateOfText(TxtRate->text())), "0.00"));
    txtDebit->setEnabled(true);
}

// The figure boxes are disabled only after the line has been entered.
void PurchaseOrderWindow::AmountEnter()
{
    if (picker_->Held() && MakeBuffer())
        disableD();
}

// The figures go in as HeldIn gives them. When CheckOrderEntry refuses the row, it stays in the
// boxes for correction and false is returned. Otherwise the line is entered and drawn, the window
// is marked as having added lines, and the row is emptied for the next line.
bool PurchaseOrderWindow::MakeBuffer()
{
    const OrderEntryTexts row{TxtSn->text(),    txtCode->text(), txtParticulars->text(),
                              TxtLhead->text(), txtUnit->text(), HeldIn(TxtQty),
                              HeldIn(TxtRate),  HeldIn(txtDebit)};
    if (Refused(CheckOrderEntry(row)))
        return false;
    lines_.Enter(OrderLineOf(row));
    ShowLines();
    SetLinesAdded(true);
    StartAsNew();
    return true;
}

void PurchaseOrderWindow::StartAsNew()
{
    EmptyRow();
    // The amount stays disabled until the next item is chosen.
    txtDebit->setEnabled(false);
    txtParticulars->setFocus();
}

void PurchaseOrderWindow::ShowLines()
{
    grid_.Draw(lines_.All(), OrderLineCells);
    // The total is formatted with separators; for example, 12345.6 shows as "12,345.60".
    LblTDr->setText(lines_.Totals().Debit.ToText("#,##0.00"));
}

void PurchaseOrderWindow::EditSelectedLine()
{
    // Nothing happens when no line can be taken back.
    const PurchaseOrderLine* taken = lines_.TakeBack(grid_.CurrentRow());
    if (!taken)
        return;
    const PurchaseOrderLine line = *taken;
    // The serial is padded to three digits, so 7 becomes "007".
    TxtSn->setText(FormatNumber(line.Sn, "000"));
    txtCode->setText(FormatNumber(line.Code, "0000"));
    picker_->Hold({line.Item, line.Code});
    TxtLhead->setText(line.Description);
    // This must run before the stored figures and unit are shown, because for some items it writes
    // "0.000", "0" or the empty-field mark into those boxes.
    AttributeOfAll(line.Code);
    // The figures as the line stored them, so that it is accepted again unchanged.
    ShowStoredFigure(txtDebit, line.Amount);
    ShowStoredFigure(TxtQty, line.Qty);
    ShowStoredFigure(TxtRate, line.Rate);
    txtUnit->setText(line.Unit);
    txtParticulars->setFocus();
}

void PurchaseOrderWindow::DeleteSelectedLine()
{
    const int row = grid_.CurrentRow();
    // CurrentRow is below 0 when no line is selected.
    if (row < 0)
        return;
    lines_.Remove(row);
    ShowLines();
}

PurchaseOrder PurchaseOrderWindow::Order() const
{
    PurchaseOrder order;
    order.Mode = mode_;
    // A new order carries order number 0. Its loaded rows come from RowsFingerprint rather than
    // from the loaded order.
    order.OrderNo = mode_ == VoucherMode::Edit ? TxtPONo->text().toInt() : 0;
    order.LoadedRows = mode_ == VoucherMode::Edit ? loaded_.Rows : RowsFingerprint();
    order.Date = TxtDate->Date();
    order.SupplierCode = LblCID->text().toInt();
    order.SupplierName = Text1->text();
    order.Remarks = TxtRemarks->text();
    order.Lines = lines_.All();
    return order;
}

// ---- Save and print ----

void PurchaseOrderWindow::SaveOrder()
{
    LeaveFocusedBox({Text1});
    const PurchaseOrder order = Order();
    if (Refused(CheckPurchaseOrderSave(order)))
        return;
    if (TxtRemarks->text().trimmed().isEmpty())
        TxtRemarks->setText(EmptyFieldMark);
    const bool edit = order.Mode == VoucherMode::Edit;
    if (!AskYesNo(edit ? kUpdateOrderQuestion : kPostOrderQuestion))
        return;
    // A refusal is shown as its message, with the critical icon of any failure.
    int orderNo = 0;
    // If the save fails, the method returns here and the lines stay on screen.
    if (!Run([&] {
            const SavedPurchaseOrder saved = SavePurchaseOrder(session_, order);
            orderNo = saved.OrderNo;
            Saved(saved.Rows); // an update stays the order loaded
        }))
        return;
    // After a save the lines are emptied and the order's printout is shown. A new order then shows
    // the next order number.
    Run([&] {
        MakeColumn();
        SaveNPrint(orderNo);
        if (!edit)
            TxtPONo->setText(QString::number(GetNextPONo(session_)));
    });
}

// Returns nullptr, after an information message, when the printout cannot be built. The preview is
// parented to the host frame's widget when there is one, and to this window otherwise.
ReportPreviewWindow* PurchaseOrderWindow::SaveNPrint(int orderNo)
{
    std::optional<PurchaseOrderPrintout> print =
        BuildPurchaseOrderPrintout(session_, orderNo, Text1->text());
    if (!print) {
        ShowMessage(kOrderNotFoundMessage, PromptIcon::Information);
        return nullptr;
    }
    VDate->SetDate(print->Date);
    QWidget* parent = frame_ ? frame_->HostWidget() : this;
    return ReportPreviewWindow::Show(print->Layout, print->Records, session_, parent);
}

void PurchaseOrderWindow::CmdPrint_Click()
{
    // Text that is not a number gives 0, which is refused just below.
    const int orderNo = cmbVoucher->currentText().trimmed().toInt();
    if (orderNo == 0) {
        ShowMessage(kOrderNotMatchedMessage.arg(orderNo), PromptIcon::Critical);
        return;
    }
    Run([this, orderNo] { SaveNPrint(orderNo); });
}

// ---- Keys ----

void PurchaseOrderWindow::FillKeys()
{
    using K = KeyTable;
    keys_->OnWindow(K::Ctrl(Qt::Key_E), [this] { ShowCalculator(); });
    keys_->OnWindow(K::Ctrl(Qt::Key_D), [this] {
        CancelLoadedVoucher({.NoVoucher = "Select PO Number from the list.",
                             .NoAuthority = "No authority to delete voucher.",
                             .Selected = QString::number(loaded_.VoucherNo)});
    });
    // Ctrl+A and Ctrl+N both open the accounts editor.
    for (const int key : {Qt::Key_A, Qt::Key_N})
        keys_->OnWindow(K::Ctrl(key), [this] { OpenAccountsEditor(); });

    // A stock item's units are listed; another item's unit is typed.
    FillRowKeys(
        *keys_, OrderUnitLeft, [this] { UnitRate(); },
        [this] {
            // For a line taken back, this gives its stored unit; for a new line, none.
            return lines_.Taking() ? std::optional(lines_.At(lines_.TakenRow()).Unit)
                                   : std::nullopt;
        });
    // Returning true drops the key. '=' is kept only at position 0 while the box holds no '='.
    keys_->OnCharacter(TxtRate, [this](QChar typed) {
        // "=" opens a rate with the tax added, once and only at the start.
        if (typed == '=')
            return TxtRate->cursorPosition() != 0 || TxtRate->text().contains('=');
        return FigureKeyDropped(typed);
    });
    keys_->On(txtDebit, K::Enter(), [this] { AmountEnter(); });
    keys_->On(DataGrid1, K::Enter(), [this] { EditSelectedLine(); });
    // Delete on the grid removes the selected line.
    keys_->On(DataGrid1, K::Any(Qt::Key_Delete), [this] { DeleteSelectedLine(); });
}

void PurchaseOrderWindow::ControlEntered(QWidget* control)
{
    if (control == txtParticulars) {
        CmdSave->setDefault(false);
        // A new line gets the next serial: with four lines entered, it shows "005".
        if (!lines_.Taking())
            TxtSn->setText(FormatNumber(lines_.Count() + 1, "000"));
    } else if (control == Text1) {
        // Entering the supplier box reloads the list for the text already there, then shows it.
        SupplierTyped(Text1->text());
        List1->ShowLookupList(Text1->text());
    } else if (control == txtUnit) {
        ShowUnits();
    }
}

void PurchaseOrderWindow::ControlLeft(QWidget* control)
{
    if (control == Text1) {
        // The supplier code is looked up from whatever name is in the box.
        LblCID->setText(QString::number(
            GetCodeByNameOrAlias(session_.MainConnection(), Text1->text(), "Acc", "Accode")));
        List1->hide();
    } else if (control == txtUnit) {
        LeaveUnit(OrderUnitLeft);
    } else if (control == TxtRate) {
        RateLeft();
    } else if (control == TxtQty) {
        // Only a quantity that was typed is reformatted to two decimals.
        if (LeftWithTypedFigure(TxtQty, kQtyBox))
            TxtQty->setText(FormatNumber(*NumberIn(TxtQty->text(), kQtyBox), "0.00"));
    } else if (control == txtDebit) {
        RefuseOnLeaving(txtDebit, kOrderAmountBox);
    } else if (control == TxtLhead && TxtLhead->text().isEmpty()) {
        // An empty description or remarks box is filled with "..." when left.
        TxtLhead->setText("...");
    } else if (control == TxtRemarks && TxtRemarks->text().isEmpty()) {
        TxtRemarks->setText("...");
    } else if (control == VDate && mode_ == VoucherMode::Edit) {
        // In edit mode, leaving the date reloads the picker with that day's orders.
        NormalizeDateBox(*VDate);
        LoadPONo();
    }
}

void PurchaseOrderWindow::EscapePressed()
{
    // The first Escape only clears a typed account. The second, with the box empty, gives back any
    // line taken and closes the window.
    if (!txtParticulars->text().isEmpty()) {
        txtParticulars->clear();
        return;
    }
    lines_.GiveBack();
    CloseWindow();
}

bool PurchaseOrderWindow::Cancel(int orderNo)
{
    // The rows as they were loaded go with the cancel, and the result of Run is returned.
    return Run([&] { CancelPurchaseOrder(session_, orderNo, loaded_.Rows); });
}
