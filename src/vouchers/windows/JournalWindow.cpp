// The journal voucher window: construction, modes, lines, loading, saving and printing.
#include "vouchers/windows/JournalWindow.h"

#include "accounts/AccountLookups.h"
#include "admin/Branches.h"
#include "app/Login.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "layout/Twips.h"
#include "money/TypedFigure.h"
#include "text/BsDate.h"
#include "text/TextScript.h"
#include "text/ZeroPadded.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/JournalEditRules.h"
#include "vouchers/JournalLookups.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/JournalSaveCheck.h"
#include "vouchers/Numbering.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/BillReportsPrinting.h"
#include "vouchers/windows/CareOfList.h"
#include "vouchers/windows/VoucherBoxes.h"
#include "vouchers/windows/VoucherPrinting.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/MarkedLabel.h"
#include "widgets/PickerList.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ShowInputCheck.h"
#include "widgets/ShownAtLoad.h"
#include "widgets/WindowHost.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The caption CmdCancel takes while any line has changed since the voucher was emptied, loaded or
// saved; SetLinesChanged swaps it with kCloseCaption.
const QString kCancelCaption = QStringLiteral("Cancel");
// The window title, shown only while the window is minimised: the sub-window's state handler and
// Minimise set it, and LoadWindow blanks it otherwise.
const QString kCaption = QStringLiteral("Voucher Entry");

} // namespace

// The grid's ten columns are listed in the order of the Column enum, ColSn to ColClaimR, because
// ShowLines colours columns 0 to ColumnCount - 1 and column 0 carries the line key. The SN column
// is given width 0.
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
    // BuildControls runs before ConnectHandlers, because the connections need the controls to
    // exist.
    SetFixedWindow(this, "Journal", kCaption);
    // The window size is given in twips and converted to pixels, like the grid's column widths.
    setFixedSize(TwipsToPixels(14565), TwipsToPixels(9375));
    BuildControls();
    ConnectHandlers();
}

void JournalWindow::LoadWindow()
{
    // The window's set-up runs inside Run; the status line and the voucher asked for by another
    // window follow it.
    HoldMainMenu();
    Run([this] {
        GiveWay();
        ShowWorkingDate(TxtDate);
        ClearAll(txtremarks1, txtinwords);
        CmdSave->setEnabled(true);
        // The branch id padded to three digits, e.g. branch 7 shows as "007".
        lblbid->setText(ZeroPadded(session_.CurrentBranchId, 3));
        const auto branch =
            FindListEntry(session_.MainConnection(), kBranchTable, session_.CurrentBranchId);
        // A branch id not in the branch table leaves the name box blank.
        txtbid->setText(branch ? branch->Name : QString());
        lstbid->hide();
        mnuSearch->setEnabled(false);
        MakeColumn();
        // "..." stands in the serial box while no voucher type is chosen; EmptyLoadedVoucher shows
        // the same text.
        ShowPreviews("...");
        // The slip button shows only for a per-year edition database.
        CmdSlip->setVisible(IsPerYearEdition(session_.SqlDatabase));
        // The caption shows only while the window is minimised.
        setWindowTitle(QString());
        // Only a window hosted in an MDI sub-window follows its state; the title becomes kCaption
        // on minimise and blank on restore.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates, Qt::WindowStates now) {
                        setWindowTitle(now & Qt::WindowMinimized ? kCaption : QString());
                    });
        }
        // A window opened in the final-transaction mode enters the opening mode; Closing clears
        // the mode, so later windows do not inherit it.
        if (session_.VoucherOpenMode == kFinalTransMode)
            EnterOpeningMode();
    });
    PrintStatus();
    OpenAskedVoucher();
}

void JournalWindow::MakeColumn()
{
    // Both the lines and the grid's columns are reset, so row i of the tree stays line i of
    // lines_.
    lines_.Reset();
    grid_.SetUp();
}

void JournalWindow::ClearGrid()
{
    // The lines and the tree items are emptied together; ShowLines relies on item i matching line
    // i.
    lines_.Reset();
    ListView1->clear();
}

void JournalWindow::ShowLines()
{
    // Draw rebuilds every row from lines_; the loop then finds each line's item by the same index.
    grid_.Draw(lines_.All(), RowCells);
    for (int i = 0; i < lines_.Count(); ++i) {
        const JournalRow& row = lines_.At(i);
        QTreeWidgetItem* item = ListView1->topLevelItem(i);
        // The line key is stored with an "a" prefix, e.g. key 7 as "a7".
        item->setData(0, KeyRole, QString("a%1").arg(row.Key));
        // Lines with a credit above zero are drawn red; every other line, zero-credit ones
        // included, is blue.
        const QBrush ink(row.Line.Credit > Money() ? Qt::red : Qt::blue);
        for (int c = 0; c < ColumnCount; ++c)
            item->setForeground(c, ink);
    }
}

// ---- Modes ----

void JournalWindow::Option1_Click()
{
    StartNew();
    txtvtype1->setFocus();
}

void JournalWindow::Option2_Click()
{
    // StartEdit applies the Edit mode; the serial picker then takes the focus.
    StartEdit();
    cmbVoucher->setFocus();
}

void JournalWindow::ApplyMode()
{
    // Edit opens the filter boxes, the pickers and the search menu; New closes them.
    const bool edit = mode_ == VoucherMode::Edit;
    for (QWidget* box : std::initializer_list<QWidget*>{TxtVtype, txtbid, TxtVno, Fdate})
        box->setEnabled(edit);
    for (QComboBox* picker : {cmbVoucher, cmbSN})
        SetBoxEnabled(picker, edit);
    mnuSearch->setEnabled(edit);
    // The serial box is read-only in both modes; only previews and loaded serials fill it.
    TxtVno->setReadOnly(true);
    // New mode can always save; Edit saves only when SaveEnabledOnEdit allows it for this user and
    // the voucher was not opened read-only.
    CmdSave->setEnabled(!edit || (SaveEnabledOnEdit(session_.IsSuperUser) && !openedReadOnly_));
    ListView1->setEnabled(true);
    LblCon->setText(edit ? "Editing Voucher...!" : "New Voucher...!");
    picker_->Hide();
    ClearGrid();
    // Edit mode stops here with the number and serial blank until a voucher is picked; the
    // New-mode resets below do not run.
    if (edit) {
        ClearAll(LblVoucherNo, TxtVno);
        return;
    }
    // In New mode "0" stands in the serial box while no type is chosen.
    ShowPreviews("0");
    Frame1->hide();
    ClearAll(TxtCheckno, TxtRemarks, txtremarks1, txtinwords, LblTDr, LblTcr);
    txtvtype1->setEnabled(true);
}

void JournalWindow::txtvtype1_CLICK()
{
    const QString type = txtvtype1->currentText();
    // The class letter of the type, e.g. the one the serial preview and the pickers use.
    LblVC->setText(ClassLetterOf(type));
    // The serial preview runs only in New mode; in Edit mode TxtVno holds the loaded voucher's
    // serial.
    if (mode_ == VoucherMode::New)
        ShowSerialPreview();
    const JournalTypeRule rule = RuleOfJournalType(type);
    // The type's rule overwrites the line narration, which is why SnapTypeBox reruns this only
    // when the type text actually changed.
    TxtRemarks->setText(rule.Narration);
    SetBillBoxes(rule.Bills);
}

namespace {

// Shows the type in the type box: the listed item, or the text (a blank box).
void ShowType(QComboBox* box, const QString& type)
{
    // findText gives -1 for an unlisted text, which is then shown as the edit text instead.
    const int listed = box->findText(type);
    if (listed >= 0)
        box->setCurrentIndex(listed);
    else
        box->setEditText(type);
}

} // namespace

void JournalWindow::TypeBoxLeft()
{
    // Leaving the box always reruns the type's rules, even if the text was already a listed type.
    ShowType(txtvtype1, SnapVoucherType(txtvtype1->currentText()));
    txtvtype1_CLICK();
}

void JournalWindow::SnapTypeBox()
{
    // The rules (narration, bill boxes) rerun only when snapping changed the text, so a narration
    // typed since is kept otherwise.
    const QString snapped = SnapVoucherType(txtvtype1->currentText());
    if (snapped == txtvtype1->currentText())
        return;
    ShowType(txtvtype1, snapped);
    txtvtype1_CLICK();
}

void JournalWindow::FilterTypeLeft()
{
    ShowType(TxtVtype, SnapVoucherType(TxtVtype->currentText()));
    // The pickers' lists stay when the class letter is unchanged; a new class empties the grid and
    // reloads both pickers.
    if (ClassLetterOf(TxtVtype->currentText()) == pickClass_)
        return;
    ClearGrid();
    LoadVoucherNo();
}

void JournalWindow::SetBillBoxes(JournalTypeRule::BillBoxes rule)
{
    using B = JournalTypeRule::BillBoxes;
    // Unchanged leaves both bill boxes as they are.
    if (rule == B::Unchanged)
        return;
    for (QLineEdit* b : {txtBill, TxtCBill}) {
        // Enabled opens both boxes; DisabledZero closes them and writes "0"; any other value
        // closes them and keeps their text.
        b->setEnabled(rule == B::Enabled);
        if (rule == B::DisabledZero)
            b->setText("0");
    }
}

void JournalWindow::ShowPreviews(const QString& noSerial)
{
    // Previews only: the save numbers the voucher again under the posting lock.
    LblVoucherNo->setText(ZeroPadded(GetNextVoucherNo(session_), 4));
    LblVC->setText(ClassLetterOf(txtvtype1->currentText()));
    if (txtvtype1->currentText().isEmpty())
        TxtVno->setText(noSerial);
    else
        ShowSerialPreview();
}

void JournalWindow::ShowSerialPreview()
{
    // The next serial of the type's class, formatted by FormatSerial.
    TxtVno->setText(FormatSerial(GetNextVno(session_, ClassLetterOf(txtvtype1->currentText()))));
}

// ---- The line grid ----

void JournalWindow::PrintStatus()
{
    ShowEntryStatus(LblCon, lines_.Taking(), mode_);
}

void JournalWindow::StartAsNew()
{
    // The held account, the ticked claims and the code and amount boxes are all cleared for the
    // next line.
    picker_->Empty();
    StartClaimsAfresh();
    ClearAll(txtCode, txtDebit, txtCredit);
    txtParticulars->setFocus();
    // Both amount boxes stay closed until an account's side opens one through OpenSide.
    txtDebit->setEnabled(false);
    txtCredit->setEnabled(false);
    PrintStatus();
}

void JournalWindow::MakeBuffer()
{
    // A line taken back for editing is rebuilt from its stored row, keeping its Key; otherwise the
    // row gets a new key.
    JournalRow row = lines_.Taking() ? lines_.At(lines_.TakenRow()) : JournalRow{.Key = NextKey()};
    // Only a billable account's line carries bill texts.
    const auto billText = [this](const QLineEdit* box) {
        // A bill box yields its text only for a billable account's line with text in it; otherwise
        // "0".
        return lineBillable_ && !box->text().isEmpty() ? box->text() : QStringLiteral("0");
    };
    // The SN is one-based, e.g. the line at row 0 shows "1".
    row.Sn = QString::number(lines_.NextRow() + 1);
    row.Account = txtParticulars->text();
    JournalLine& line = row.Line;
    line.Code = txtCode->text().toInt();
    line.Particular = TxtRemarks->text();
    line.CareOf = LblCareOf->text().toInt();
    line.BillNo = billText(txtBill);
    line.CBillNo = billText(TxtCBill);
    // The amount typed passed AmountEnter's check; the other side's box holds the program's own.
    line.Debit = AmountIn(txtDebit->text(), kDebitAmountBox).value_or(Money());
    line.Credit = AmountIn(txtCredit->text(), kCreditAmountBox).value_or(Money());
    // A line keeps the claims ticked for it; a reloaded line without new ticks shows its
    // stored mark.
    line.SettledClaims = TickedNow();
    // Enter returns the row index the line lands at, which is selected after the grid is redrawn.
    const int at = lines_.Enter(row);
    ShowLines();
    ListView1->setCurrentItem(ListView1->topLevelItem(at));

    GetTotal();
    // The line counts as a change, so CmdCancel becomes Cancel; StartAsNew then readies the entry
    // row.
    SetLinesChanged(true);
    StartAsNew();
}

int JournalWindow::NextKey() const
{
    // One above the highest key, or 1 for an empty grid; e.g. keys 1, 4, 2 give 5. Deleting the
    // highest line lets its key be given again.
    return lines_.Empty() ? 1 : std::ranges::max(lines_.All(), {}, &JournalRow::Key).Key + 1;
}

void JournalWindow::EditSelectedLine()
{
    // TakeBack gives null when no line can be taken back, e.g. with no row selected.
    const JournalRow* taken = lines_.TakeBack(grid_.CurrentRow());
    if (!taken)
        return;
    // The row is copied before the boxes are filled.
    const JournalRow row = *taken;
    // While set, LoadCareOf and AccountOfTyped return at once, so filling the boxes starts no
    // lookups.
    loadingLine_ = true;
    TxtSn->setText(row.Sn);
    txtCode->setText(ZeroPadded(row.Line.Code, 4));
    // The line's account and side held while the box shows them, whatever the list offers for a
    // new line (an income account's debit, an expense's credit): Enter and leaving keep them.
    const LineSide side =
        SideOf(row.Account)
            .value_or(row.Line.Credit > Money() ? LineSide::Credit : LineSide::Debit);
    picker_->Hold({row.Account, row.Line.Code, side});
    TxtRemarks->setText(row.Line.Particular);
    const int careOf = row.Line.CareOf;
    LblCareOf->setText(QString::number(careOf));
    // Care-of code 0 shows a blank name; any other code shows the Acc name whose Accode it is.
    TxtCareOf->setText(
        careOf == 0 ? QString()
                    : GetFieldValue(session_.MainConnection(), "Acc", "Name", "Accode", careOf));
    txtBill->setText(row.Line.BillNo);
    TxtCBill->setText(row.Line.CBillNo);
    txtDebit->setText(row.Line.Debit.ToText("#,##0.00"));
    txtCredit->setText(row.Line.Credit.ToText("#,##0.00"));
    PrintStatus();
    loadingLine_ = false;
    txtParticulars->setFocus();
}

void JournalWindow::DeleteSelectedLine()
{
    // A negative row means no line is selected, and nothing is removed.
    const int row = grid_.CurrentRow();
    if (row < 0)
        return;
    lines_.Remove(row);
    // GiveBack follows the removal, so no line stays taken for editing.
    lines_.GiveBack();
    ShowLines();
    GetTotal();
}

void JournalWindow::GetTotal()
{
    ShowTotals(lines_.Totals(), LblTDr, LblTcr, txtinwords);
}

// ---- The entry row ----

std::vector<PickerEntry> JournalWindow::SideEntries(const QString& typed)
{
    // The type is snapped first, so the entries are looked up for a listed type.
    SnapTypeBox();
    // The side marks are stripped from the typed text before the lookup; the option menu's check
    // is passed on.
    return ValidItem(session_.MainConnection(), txtvtype1->currentText(), StripSideMarks(typed),
                     mnuoption->isChecked());
}

void JournalWindow::AccountChosen(const PickerEntry& entry, PickerStep step)
{
    txtCode->setText(ZeroPadded(entry.Code, 4));
    OpenSide(entry.Side);
    PrintStatus();
    const QSqlDatabase db = session_.MainConnection();
    // Enter shows the account's budget balance and moves on; only leaving the box applies the
    // type's rules below.
    if (step == PickerStep::Enter) {
        const AccountBalance balance = BudgetCheck(db, session_, entry.Code);
        lblCap->setText(balance.Caption);
        lblbudget->setText(balance.Amount);
        EnterAsTab::FocusNextField(txtParticulars);
        return;
    }
    const QString vtype = txtvtype1->currentText();
    SetBillBoxes(BillBoxesOnLeaving(vtype));
    // The claim list opens for a claim account where OpensClaimList allows it; otherwise the
    // ticked claims start afresh.
    if (OpensClaimList(vtype, entry.Text, IsClaimAc(db, entry.Code)))
        ShowClaimList(entry.Code);
    else
        StartClaimsAfresh();
    billRate_ = GetBillRate(db, entry.Code);
    // The billable flag decides whether MakeBuffer keeps the bill texts and AmountEnter allows a
    // zero amount.
    lineBillable_ = IsBillableIncomeAccount(db, entry.Code);
}

void JournalWindow::AccountRefused(const QString& message, PickerStep step)
{
    LblCon->setText(message);
    // On Enter, or when no line may be entered, only the message is shown.
    if (step == PickerStep::Enter || !EntryAllowed())
        return;
    // A text that names no entry keeps the focus in the box, the list shown.
    LstAc->show();
    // The focus is set back through the event queue, so it runs after the focus change that left
    // the box.
    QMetaObject::invokeMethod(
        this, [this] { txtParticulars->setFocus(); }, Qt::QueuedConnection);
}

void JournalWindow::OpenSide(LineSide side)
{
    // ApplySide decides which amount box opens for the side and what both boxes then hold.
    const AmountBoxes boxes = ::ApplySide(side, txtDebit->text(), txtCredit->text());
    txtDebit->setEnabled(boxes.DebitEnabled);
    txtCredit->setEnabled(boxes.CreditEnabled);
    txtDebit->setText(boxes.DebitText);
    txtCredit->setText(boxes.CreditText);
}

void JournalWindow::LineNarrationLeft()
{
    MarkIfBlank(TxtRemarks);
    // Leaving the narration reopens the amount box of the held account's side, if any.
    if (const std::optional<LineSide> side = picker_->HeldSide())
        OpenSide(*side);
}

void JournalWindow::ProposeBalancingAmount(QLineEdit* box)
{
    const auto [debit, credit] = lines_.Totals();
    // Whether an account is held is passed to both proposals; the debit one also gets whether a
    // line is being edited.
    const bool accepted = picker_->Held().has_value();
    const std::optional<Money> proposal =
        box == txtDebit ? ProposeDebit(debit, credit, accepted, lines_.Taking())
                        : ProposeCredit(debit, credit, accepted);
    if (proposal)
        box->setText(proposal->ToText("0.00"));
}

const FigureBox& JournalWindow::AmountBoxFigure(const QLineEdit* box) const
{
    return box == txtDebit ? kDebitAmountBox : kCreditAmountBox;
}

void JournalWindow::AmountEnter(QLineEdit* box)
{
    // A text that is no amount adds no line.
    const FigureBox& figure = AmountBoxFigure(box);
    // A failed amount check is shown and no line is added.
    if (ShowFailedCheck(this, CheckFigure(box->text(), figure)))
        return;
    // Bills let a billable line in with a zero amount; other lines carry no bills.
    if (picker_->Held() && (!AmountIn(box->text(), figure)->IsZero() ||
                            (lineBillable_ && HoldsBills(txtBill->text()))))
        MakeBuffer();
    // This runs whether or not a line was added.
    MoveOnWhenBalanced();
}

void JournalWindow::MoveOnWhenBalanced()
{
    const auto [debit, credit] = lines_.Totals();
    // Both totals zero does not count as balanced; e.g. 500.00 against 500.00 moves the focus to
    // the cheque box.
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
    // Without changes the button closes the window.
    if (!linesChanged_)
        return CloseWindow();
    if (mode_ == VoucherMode::Edit) {
        // The voucher loaded as it was; with none loaded, the window emptied.
        StartAsNew();
        // A loaded number of 0 empties the window without the not-found message.
        LoadVoucher(loaded_.VoucherNo);
    } else {
        ClearGrid();
        StartAsNew();
        // New mode resets the totals to "0.00" and clears the cheque number and line narration.
        LblTDr->setText("0.00");
        LblTcr->setText("0.00");
        ClearAll(TxtCheckno, TxtRemarks);
    }
    SetLinesChanged(false);
}

// ---- Voucher-level boxes ----

void JournalWindow::LoadCareOf(const QString& text)
{
    // Skipped while a line or voucher is being loaded into the boxes.
    if (!loadingLine_)
        Run([this, text] { ShowCareOfList(*LstCareOf, session_.MainConnection(), text); });
}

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
        // The first name is selected whenever the list has any.
        if (LstAccountOf->count() > 0)
            LstAccountOf->setCurrentRow(0);
    });
}

void JournalWindow::FillCounterList()
{
    Run([this] {
        const std::vector<CodedName> counters = CounterEntries(session_.MainConnection());
        // The list gets the counters' names with their codes; it is filtered to the box's text,
        // then hidden.
        LstCID->SetNames(NamesOf(counters), CodesOf(counters));
    });
    LstCID->ShowLookupList(TxtCID->text());
    LstCID->hide();
}

void JournalWindow::FillBranchList()
{
    Run([this] {
        const std::vector<CodedName> branches = BranchEntries(session_.MainConnection());
        lstbid->SetNames(NamesOf(branches), CodesOf(branches));
    });
    lstbid->ShowLookupList(txtbid->text());
}

void JournalWindow::CounterLeft()
{
    // The counter loaded with the voucher is kept, by its id, while the box shows it.
    if (ShowsLoaded(TxtCID))
        LstCID->hide();
    else
        LstCID->LeaveNamed(kCounterName);
}

void JournalWindow::BranchLeft()
{
    // A branch box still showing the loaded name keeps the loaded id in lblbid.
    if (const std::optional<QVariant> loaded = LoadedIn(txtbid)) {
        lstbid->hide();
        lblbid->setText(ZeroPadded(loaded->toInt(), 3));
        return;
    }
    const bool named = lstbid->LeaveNamed(kBranchName);
    Run([this, named] {
        const std::optional<int> id =
            named ? CodeNamed(txtbid->text(), BranchEntries(session_.MainConnection()))
                  : std::nullopt;
        // A text that names no branch leaves "000" in lblbid.
        lblbid->setText(ZeroPadded(id.value_or(0), 3));
    });
}

InputCheck JournalWindow::CheckCounterAndBranch(JournalVoucher& voucher) const
{
    const QSqlDatabase db = session_.MainConnection();
    const auto idOf = [](const QLineEdit* box, const std::vector<CodedName>& entries) {
        const std::optional<QVariant> loaded = LoadedIn(box);
        // A box showing the loaded name gives the loaded id; otherwise the id of the entry its
        // text names, or none.
        return loaded ? std::optional(loaded->toInt()) : CodeNamed(box->text(), entries);
    };
    const std::optional<int> counter = idOf(TxtCID, CounterEntries(db));
    // A counter text that names no entry refuses the save with the counter list's own message.
    if (!counter)
        return LstCID->CheckNamed(kCounterName);
    voucher.CounterId = *counter;
    // The branch box is open in Edit mode only; New posts under the branch the window shows.
    if (txtbid->isEnabled()) {
        const std::optional<int> branch = idOf(txtbid, BranchEntries(db));
        // Branch id 0 passes only when it is the loaded voucher's branch; a typed name giving 0 is
        // refused like no name.
        if (!branch || (*branch == 0 && !ShowsLoaded(txtbid)))
            return lstbid->CheckNamed(kBranchName);
        voucher.BranchId = *branch;
    }
    return InputCheck::Pass();
}

// ---- Window keys ----

void JournalWindow::ReloadCancelledVoucher()
{
    // The voucher shown is the one cancelled; a voucher found by the search may stand in
    // neither picker's list, so it is loaded by its number.
    LoadVoucher(loaded_.VoucherNo);
}

void JournalWindow::Minimise()
{
    // The title is set before minimising; the sub-window's state handler also sets it when hosted.
    setWindowTitle(kCaption);
    MinimiseInFrame();
}

void JournalWindow::Closing()
{
    // The host's panel is re-enabled, and the session's caller and open mode are cleared, so the
    // next voucher window does not read them.
    if (frame_)
        frame_->SetPanelEnabled(true);
    session_.DialogCaller.clear();
    session_.VoucherOpenMode.clear();
}

// ---- Loading a posted voucher ----

void JournalWindow::LoadVoucherNo()
{
    // The class comes from the snapped filter type, and is kept for the serial pick and for
    // FilterTypeLeft's check.
    pickClass_ = ClassLetterOf(SnapVoucherType(TxtVtype->currentText()));
    LblVC1->setText(pickClass_);
    // The lists hold the vouchers of the filter date and that class: numbers for cmbSN, serials
    // for cmbVoucher.
    pickLists_ = ::LoadVoucherNo(session_.MainConnection(), session_, Fdate->Date(), pickClass_);
    SetPickerNumbers(cmbSN, pickLists_.Numbers);
    SetPickerList(cmbVoucher, pickLists_.Serials);
}

void JournalWindow::cmbVoucher_Click()
{
    const VoucherPick pick = PickBySerial(session_.MainConnection(), session_,
                                          cmbVoucher->currentText(), pickLists_, pickClass_);
    ShowPick(pick, cmbSN);
    LstCID->hide();
    LstAccountOf->hide();
}

void JournalWindow::cmbSN_Click()
{
    // An empty number box picks nothing.
    if (cmbSN->currentText().isEmpty())
        return;
    const VoucherPick pick =
        PickByNumber(session_.MainConnection(), session_, cmbSN->currentText(), pickLists_);
    ShowPick(pick, cmbVoucher);
    if (pick.Outcome == PickOutcome::Loaded)
        cmbVoucher->setEditText(pick.Voucher->Voucher.LoadedVno);
    LstAccountOf->hide();
}

void JournalWindow::ShowPick(const VoucherPick& pick, QComboBox* otherPicker)
{
    // Loaded shows the voucher and Unchanged does nothing; any other outcome empties the window
    // and the other picker, with a message when it has one.
    if (pick.Outcome == PickOutcome::Loaded)
        return ShowLoadedVoucher(*pick.Voucher);
    if (pick.Outcome == PickOutcome::Unchanged)
        return;
    otherPicker->setEditText(QString());
    EmptyLoadedVoucher();
    if (!pick.Message.isEmpty())
        ShowMessage(pick.Message);
}

bool JournalWindow::LoadVoucher(int voucherNo)
{
    LstCID->hide();
    const std::optional<LoadedVoucher> voucher =
        ::LoadVoucher(session_.MainConnection(), session_, voucherNo);
    // A missing voucher empties the window and returns false; the not-found message shows only for
    // a non-zero number.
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
    // The held voucher is forgotten before the boxes are emptied.
    ForgetLoaded();
    StartAsNew();
    ClearGrid();
    ClearAll(LblVoucherNo, LblTDr, LblTcr, txtinwords, txtBill, txtremarks1, TxtCheckno);
    TxtVno->setText("...");
    SetLinesChanged(false);
}

void JournalWindow::ShowLoadedVoucher(const LoadedVoucher& loaded)
{
    const JournalVoucher& v = loaded.Voucher;
    // While set, the texts filled in start no care-of or "Account Of" lookups.
    loadingLine_ = true;
    ClearGrid();
    LblCon->setText(kEditingVoucherStatus);
    TxtDate->SetDate(v.Date);
    txtvtype1->setCurrentText(v.Vtype);
    cmbSN->setEditText(QString::number(v.VoucherNo));
    ShowTexts({{LblVoucherNo, ZeroPadded(v.VoucherNo, 4)},
               {txtBill, loaded.BillNo},
               {TxtCheckno, v.ChequeNo},
               {TxtVno, v.LoadedVno},
               {txtremarks1, v.Remarks},
               {TxtPaid, v.PaidTo},
               {lblbid, ZeroPadded(v.BranchId, 3)},
               {LblCID, ZeroPadded(v.CounterId, 3)},
               {LblVC, loaded.VC},
               {LblAcOf, QString::number(v.AccountOf)},
               {TxtAccountOf, loaded.AccountOfName}});
    // The voucher's counter and branch, held by their ids while the boxes show their names.
    ShowLoaded(TxtCID, loaded.CounterName, v.CounterId);
    ShowLoaded(txtbid, loaded.BranchName, v.BranchId);
    lstbid->hide();
    lines_.Reset(RowsOf(loaded));
    ShowLines();
    loadingLine_ = false;
    LstAccountOf->hide();
    GetTotal();
    // A freshly loaded voucher counts as unchanged, so CmdCancel reads Close.
    SetLinesChanged(false);
    // Shown is handed over as a callback that reads the window's current state when called.
    HoldLoaded({v.VoucherNo, v.LoadedVno, v.LoadedRows, loaded.ReadOnly},
               [this] { return Shown(); });
    // Save and the grid are enabled by the user's rights and the voucher's read-only flag.
    const EditRights rights = LoadedVoucherRights(session_.IsSuperUser, loaded_.ReadOnly);
    CmdSave->setEnabled(rights.SaveEnabled);
    ListView1->setEnabled(rights.GridEnabled);
}

void JournalWindow::OpenPostedVoucher(const VoucherOpenRequest& request)
{
    // The opening mode comes first, with the request's read-only flag, then the voucher is loaded.
    EnterOpeningMode(request.ReadOnly);
    LoadVoucher(request.VoucherNo);
}

// ---- Saving ----

JournalVoucher JournalWindow::VoucherOnScreen() const
{
    JournalVoucher voucher;
    voucher.Mode = mode_;
    // Number and loaded serial come from the held voucher; New mode has none loaded.
    voucher.VoucherNo = loaded_.VoucherNo;
    voucher.LoadedVno = loaded_.Vno;
    // Only Edit mode passes the serial box's text; New leaves it empty.
    voucher.TypedVno = mode_ == VoucherMode::Edit ? TxtVno->text() : QString();
    voucher.Vtype = txtvtype1->currentText();
    voucher.Date = TxtDate->Date();
    voucher.Remarks = txtremarks1->text();
    voucher.PaidTo = TxtPaid->text();
    voucher.ChequeNo = TxtCheckno->text();
    voucher.AccountOf = LblAcOf->text().toInt();
    // The branch id is read from lblbid; the counter id is not set here, CheckCounterAndBranch
    // sets it.
    voucher.BranchId = lblbid->text().toInt();
    voucher.Lines = Lines();
    return voucher;
}

JournalWindow::ShownVoucher JournalWindow::Shown() const
{
    // The names are compared as typed, so a renamed box counts as a change even when the ids
    // match.
    return {VoucherOnScreen(), {TxtAccountOf->text(), TxtCID->text(), txtbid->text()}};
}

void JournalWindow::SaveVoucher()
{
    // The type is snapped first, so the checks and the posting read a listed type; a failed Run
    // stops the save.
    if (!Run([this] { SnapTypeBox(); }))
        return;
    LeaveFocusedBox({TxtAccountOf});
    // The counter or branch box that has the focus takes the name its text names, as leaving
    // it does; the check below refuses, once, a text that names none.
    for (PopupLookupList* list : {LstCID, lstbid})
        if (QApplication::focusWidget() == list->Box() && !ShowsLoaded(list->Box()))
            list->TakeOnLeave();
    JournalSaveInput input;
    JournalVoucher voucher = VoucherOnScreen();
    InputCheck names;
    // The counter and branch check, the loaded rows and the save input are all built in one Run; a
    // failure stops the save.
    const bool built = Run([&] {
        names = CheckCounterAndBranch(voucher);
        voucher.LoadedRows = loaded_.Rows;
        input = SaveInputOf(voucher, session_, txtinwords->text());
    });
    if (!built || ShowFailedCheck(this, names) || ShowFailedCheck(this, CheckJournalSave(input)))
        return;

    // A refusal is shown as its message, with the critical icon of any failure.
    std::optional<SavedVoucher> posted;
    // posted is set whenever this Run succeeds; a failed posting returns before it is read.
    if (!Run([&] { posted = PostJournalVoucher(session_, voucher); }))
        return; // the lines stay, so that the user can save again
    // A working-date failure is shown as critical, yet the reset and print offer still follow.
    if (!posted->WorkingDateFailure.isEmpty())
        ShowMessage(posted->WorkingDateFailure, PromptIcon::Critical);
    // Reset and print offer run separately, so a failing print offer does not undo the reset.
    Run([&] { ResetAfterSave(*posted); });
    Run([&] { OfferVoucherPrint(session_, posted->VoucherNo, PrintParent()); });
}

void JournalWindow::ResetAfterSave(const SavedVoucher& posted)
{
    // The mode chosen again empties the window and makes the serial box read-only.
    if (mode_ == VoucherMode::New) {
        Option1->setChecked(true);
        Option1_Click();
        LoadVoucherNo();
    } else {
        // The saved voucher stays in the serial picker, to be loaded again.
        session_.OpenVoucherNo = posted.VoucherNo;
        Option2_Click();
        GetTotal();
        LoadVoucherNo();
        // The serial picker shows the saved serial's numeric value.
        cmbVoucher->setEditText(QString::number(SerialValue(posted.Vno)));
    }
    SetLinesChanged(false);
    session_.OpenVoucherNo = 0;
    // Both bill boxes are emptied after either mode's reset.
    ClearAll(txtBill, TxtCBill);
}

// ---- Printing ----

QWidget* JournalWindow::PrintParent()
{
    // Prints are parented to the host widget when there is one, else to this window.
    return frame_ ? frame_->HostWidget() : this;
}

void JournalWindow::PrintClicked()
{
    // The voucher is printed by the number LblVoucherNo shows, padded to four digits.
    Run([this] { PrintShownVoucher(session_, LblVoucherNo->text(), PrintParent()); });
}

void JournalWindow::PrintBillReports()
{
    // The bill frame's listed bills are printed with the entry row's account, the serial and the
    // voucher date.
    Run([this] {
        ::PrintBillReports(session_, ListedBills(), txtParticulars->text(), TxtVno->text(),
                           TxtDate->Date(), PrintParent());
    });
}
