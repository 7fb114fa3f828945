// The base of the voucher windows.
#include "vouchers/windows/VoucherWindow.h"

#include "accounts/StockMoves.h"
#include "db/Session.h"
#include "text/BsDate.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherCancel.h"
#include "vouchers/windows/CancelVoucherWindow.h"
#include "vouchers/windows/VoucherWindowRegistry.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/WindowHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace {
// OpenVoucherArgs writes this Mode text and OpenVoucherRequest tests for it, so both sides must
// use the same value.
const QString kReadOnlyMode = QStringLiteral("ReadOnly");
// SetLinesAdded(false) puts this caption back on the close button.
const QString kCloseCaption = QStringLiteral("&Close");
} // namespace

// The key table is a child of the window; it is created empty and filled and installed only by
// InstallVoucherKeys.
VoucherWindow::VoucherWindow(Session& session, WindowHost* frame, const QString& callerTag)
    : WorkingWindow(session, frame), keys_(new KeyTable(this)), callerTag_(callerTag)
{
}

void VoucherWindow::GiveWay()
{
    // Without a frame there are no other windows to close.
    if (frame_)
        GiveWayTo(*frame_, objectName());
}

void VoucherWindow::MinimiseInFrame()
{
    // Inside an MDI frame the window's parent is its sub-window, and that is what must be
    // minimised; a window without one minimises itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->showMinimized();
    else
        showMinimized();
}

void VoucherWindow::GoToVoucherWindow(const QString& name, const QString& command)
{
    if (!frame_)
        return;
    // An open window of that name is restored through its sub-window; otherwise its command opens
    // it. In both cases this window then minimises.
    if (QWidget* other = frame_->FindChildWindow(name)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(other->parentWidget()))
            sub->showNormal();
    } else {
        RunCommand(command, *frame_);
    }
    MinimiseInFrame();
}

void VoucherWindow::InstallVoucherKeys()
{
    InstallKeys();
    FillKeys();
    // The search keys are bound only when BuildSearchFrame has already run, so a window must build
    // its frame before calling this.
    if (searchFrame_) {
        keys_->OnWindow(KeyTable::Ctrl(Qt::Key_F), [this] { ShowSearchFrame(); });
        keys_->On(TxtSearch, KeyTable::Enter(), [this] { TakeSearchValue(); });
        keys_->OnKeys(TxtSearch, KeyTable::UpDown(), [this](QKeyEvent* key) {
            if (LstText->count() == 0)
                return false;
            // The selection moves one row and is clamped: with 3 items at row 2, Down stays at 2.
            // An empty list returns false so the key goes on to the box.
            const int step = key->key() == Qt::Key_Up ? -1 : 1;
            LstText->setCurrentRow(
                std::clamp(LstText->currentRow() + step, 0, LstText->count() - 1));
            return true;
        });
    }
    // Entering the search text always hides the list; leaving it hides the list only when text was
    // typed. Both then reach the window's own hooks.
    keys_->Entered = [this](QWidget* control) {
        if (control == TxtSearch)
            LstText->hide();
        ControlEntered(control);
    };
    keys_->Left = [this](QWidget* control) {
        if (control == TxtSearch && !TxtSearch->text().isEmpty())
            LstText->hide();
        ControlLeft(control);
    };
    keys_->Install();
}

void VoucherWindow::LeaveFocusedBox(std::initializer_list<QWidget*> boxes)
{
    // Only the box holding the focus gets ControlLeft; the others were read when they lost it.
    const QWidget* focus = QApplication::focusWidget();
    for (QWidget* box : boxes)
        if (box == focus)
            ControlLeft(box);
}

void VoucherWindow::SetUpOptions(bool optionButtons)
{
    Option1->setObjectName("Option1");
    Option2->setObjectName("Option2");
    for (QAbstractButton* b : {Option1, Option2}) {
        b->setCheckable(true);
        // autoExclusive keeps exactly one of the two checkable buttons checked, whatever the
        // button class.
        b->setAutoExclusive(true);
    }
    Option1->setChecked(true);
    const auto choose = [this, optionButtons](QAbstractButton* option,
                                              void (VoucherWindow::*chosen)()) {
        // Radio buttons choose on turning on, so the option turning off does nothing; other
        // buttons choose on every click, so clicking the checked option runs its mode again.
        if (optionButtons)
            connect(option, &QAbstractButton::toggled, this, [this, chosen](bool on) {
                if (on)
                    Run([this, chosen] { (this->*chosen)(); });
            });
        else
            connect(option, &QAbstractButton::clicked, this,
                    [this, chosen] { Run([this, chosen] { (this->*chosen)(); }); });
    };
    choose(Option1, &VoucherWindow::NewModeChosen);
    choose(Option2, &VoucherWindow::EditModeChosen);
}

void VoucherWindow::MakeVoucherPicker(bool editable)
{
    cmbVoucher = new QComboBox(this);
    cmbVoucher->setObjectName("cmbVoucher");
    cmbVoucher->setEditable(editable);
    cmbVoucher->setEnabled(false);
    connect(cmbVoucher, &QComboBox::activated, this,
            [this] { Run([this] { cmbVoucher_Click(); }); });
}

std::optional<int> VoucherWindow::PickedVoucherNo()
{
    // Three outcomes: an empty or blank text gives nullopt without a message; " 12 " gives 12;
    // "abc" or "0" shows the message and gives 0, which VoucherPicked turns into an empty window.
    const QString text = cmbVoucher->currentText().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool numeric = false;
    const int number = text.toInt(&numeric);
    if (numeric && number != 0)
        return number;
    ShowMessage("Not a valid voucher no.", PromptIcon::Critical);
    return 0;
}

void VoucherWindow::VoucherPicked()
{
    const std::optional<int> number = PickedVoucherNo();
    if (!number)
        return;
    if (*number != 0)
        ShowPickedVoucher(*number);
    else
        EmptyPickedVoucher();
}

QComboBox* VoucherWindow::MakeVoucherTypeBox(const QStringList& types, bool editable)
{
    auto* box = new QComboBox(this);
    box->setObjectName("txtvtype1");
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert); // a typed text never joins the list
    box->addItems(types);
    box->setCurrentIndex(-1);
    return box;
}

void VoucherWindow::MakeCloseButton(const QString& cancelCaption)
{
    cancelCaption_ = cancelCaption;
    CmdCancel = NamedButton(this, kCloseCaption, "CmdCancel");
    MarkDiscarding(CmdCancel);
}

void VoucherWindow::SetLinesAdded(bool added)
{
    linesAdded_ = added;
    CmdCancel->setText(added ? cancelCaption_ : kCloseCaption);
}

QHBoxLayout* VoucherWindow::MakeTotalsRow(QLabel* debitTotal, QLabel* creditTotal)
{
    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(NamedLabel(this, "Total Amt"));
    totals->addWidget(debitTotal);
    totals->addWidget(creditTotal);
    return totals;
}

void VoucherWindow::SetBoxEnabled(QWidget* box, bool enabled, bool lightGrey)
{
    // The light grey of a rate-computed amount box (14737632, &HE0E0E0).
    static const QColor kLightGrey(0xE0, 0xE0, 0xE0);
    QPalette p = box->palette();
    // A disabled box takes the window's background; an enabled one takes light grey, or else the
    // account box's base colour, so AccountBox must exist first.
    p.setColor(QPalette::Base, !enabled    ? palette().color(QPalette::Window)
                               : lightGrey ? kLightGrey
                                           : AccountBox()->palette().color(QPalette::Base));
    box->setPalette(p);
    box->setEnabled(enabled);
}

void VoucherWindow::SetBoxEnabled(std::initializer_list<QWidget*> boxes, bool enabled)
{
    for (QWidget* box : boxes)
        SetBoxEnabled(box, enabled);
}

QGroupBox* VoucherWindow::BuildSearchFrame(const char* objectName, int searchLength,
                                           bool listsVouchers, SearchSteps steps)
{
    // A non-null searchFrame_ marks that the window has a search frame; InstallVoucherKeys,
    // EscapeFromSearch and ShowSearchFrame rely on it.
    const VoucherSearchFrame search =
        MakeVoucherSearchFrame(this, objectName, searchLength, listsVouchers);
    TxtOption = search.Option;
    TxtSearch = search.Search;
    LstText = search.Values;
    lblResult = search.Result;
    TxtSvNo = search.Found;
    CmdOK = search.Ok;
    searchFrame_ = search.Frame;
    search_ = std::move(steps);
    // textEdited fires only on user edits, so the setText in TakeSearchValue does not reopen the
    // list.
    connect(TxtSearch, &QLineEdit::textEdited, this,
            [this] { Run([this] { ListSearchValues(); }); });
    connect(CmdOK, &QPushButton::clicked, this, &VoucherWindow::CloseSearchFrame);
    return searchFrame_;
}

void VoucherWindow::ShowSearchFrame()
{
    // Outside Edit mode, Ctrl+F does nothing.
    if (mode_ != VoucherMode::Edit)
        return;
    searchFrame_->show();
    TxtOption->setFocus();
}

void VoucherWindow::CloseSearchFrame()
{
    // The focus moves before the frame hides, so it is not left on a hidden control; a disabled
    // picker is skipped.
    if (cmbVoucher->isEnabled())
        cmbVoucher->setFocus();
    searchFrame_->hide();
}

bool VoucherWindow::EscapeFromSearch()
{
    if (!searchFrame_ || !searchFrame_->isVisible())
        return false;
    CloseSearchFrame();
    return true;
}

void VoucherWindow::ListSearchValues()
{
    // The list is emptied first; when Values gives nullopt (no field chosen) it also stays hidden.
    LstText->clear();
    const std::optional<SearchValues> found = search_.Values(TxtSearch->text());
    if (!found) {
        LstText->hide();
        return;
    }
    LstText->addItems(found->Values);
    if (found->More) {
        auto* more = new QListWidgetItem(kMoreValuesLine, LstText);
        // TakeSearchValue refuses this line, because it can never be selected.
        more->setFlags(Qt::ItemIsEnabled); // not a value: it cannot be selected
    }
    LstText->show();
    // Every value begins with the text as the search compares; the first is selected.
    if (found->Values.isEmpty())
        LstText->clearSelection();
    else
        LstText->setCurrentRow(0);
}

void VoucherWindow::TakeSearchValue()
{
    const QListWidgetItem* chosen = LstText->currentItem();
    // No value is taken when the list is hidden, has no current item, or its current item is not
    // selected; the result line then shows NoValue if there is one, and the text is selected for
    // retyping.
    if (LstText->isHidden() || !chosen || !chosen->isSelected()) {
        if (!search_.NoValue.isEmpty())
            lblResult->setText(search_.NoValue);
        TxtSearch->selectAll();
        return;
    }
    const QString value = chosen->text();
    TxtSearch->setText(value);
    LstText->hide();
    search_.Found(value);
}

void VoucherWindow::OpenAccountsEditor()
{
    // DialogCaller is set even without a frame; the editor opens only with one.
    session_.DialogCaller = callerTag_;
    if (!frame_)
        return;
    // The window is hidden, not closed, so what was typed in it survives the round trip.
    HideInFrame();
    CommandArgs args;
    args.Caller = callerTag_;
    RunCommand(Command::LedgerAccounts, *frame_, args);
}

void VoucherWindow::ReturnFromAccountsEditor()
{
    ShowInFrame();
    Run([this] { AccountsEdited(); });
    // When the focus ended up outside the window, for example because its box is gone, the account
    // box takes it.
    if (!isAncestorOf(QApplication::focusWidget()))
        AccountBox()->setFocus();
}

QString VoucherWindow::CancelledRef(int voucherNo) const
{
    return CancelledVoucherRef(session_, voucherNo);
}

bool VoucherWindow::Cancel(int voucherNo)
{
    if (!AskYesNo(kCancelQuestion))
        return false;
    // A refusal is told as information; any other failure as an error.
    int pricedAgain = 0;
    // On a refusal the step shows the message and gives false, and Cancel then returns false
    // without the done message.
    if (!Run([&] {
            try {
                pricedAgain = CancelVoucher(
                    session_, {voucherNo, auditDate_ ? auditDate_->Date() : QString(),
                               auditSerial_ ? auditSerial_->text() : QString(), loaded_.Rows});
            } catch (const PostingRefused& refused) {
                ShowMessage(refused.Message());
                return false;
            }
            return true;
        }))
        return false;
    // When the re-pricing count gives no text, only the done message shows; otherwise the count's
    // text follows on a new line.
    const QString priced = PricedAgainText(pricedAgain);
    ShowMessage(priced.isEmpty() ? kCancelDoneMessage : kCancelDoneMessage + "\n" + priced);
    return true;
}

bool VoucherWindow::RunPosting(const std::function<void()>& post, const QString& failureEnding)
{
    return TrapEnding<PostingRefused>(failureEnding, post);
}

void VoucherWindow::StartNew()
{
    mode_ = VoucherMode::New;
    // Only New clears openedReadOnly_; Edit keeps it, so a window opened read-only stays so across
    // Edit reloads.
    openedReadOnly_ = false;
    ForgetLoaded();
    ApplyMode();
}

void VoucherWindow::StartEdit()
{
    mode_ = VoucherMode::Edit;
    ForgetLoaded();
    ApplyMode();
}

void VoucherWindow::ForgetLoaded()
{
    // Resetting loaded_ sets VoucherNo back to 0, which LoadedVoucherNo and the cancel checks read
    // as no voucher.
    loaded_ = {};
    unsaved_.Forget();
}

void VoucherWindow::Saved(const RowsFingerprint& written)
{
    // The number and serial stay; only the rows fingerprint becomes what was written.
    loaded_.Rows = written;
    unsaved_.Forget();
}

bool VoucherWindow::MayClose()
{
    return !unsaved_.HeldBy(mode_ == VoucherMode::Edit, HoldsLines()) ||
           AskYesNo(kExitWithoutSavingQuestion, false, PromptIcon::Question);
}

void VoucherWindow::ShowWorkingDate(DateBox* box)
{
    // A missing working date is replaced with the blank mask in the session itself, so later
    // windows show the mask too.
    if (session_.WorkingDate.isEmpty())
        session_.WorkingDate = BlankDateMask;
    box->SetDate(session_.WorkingDate);
}

void VoucherWindow::SetCancelAudit(const DateBox* date, const QLineEdit* serial)
{
    auditDate_ = date;
    auditSerial_ = serial;
}

void VoucherWindow::CancelLoadedVoucher(const CancelChecks& checks)
{
    const auto refuseVoucher = [&] {
        // The voucher check passes only with a voucher loaded in Edit mode.
        if (loaded_.VoucherNo != 0 && mode_ == VoucherMode::Edit)
            return false;
        ShowMessage(mode_ == VoucherMode::Edit ? checks.NoVoucher : kLoadToCancelMessage);
        if (mode_ == VoucherMode::Edit && cmbVoucher && cmbVoucher->isEnabled())
            cmbVoucher->setFocus();
        return true;
    };
    const auto refuseAuthority = [&] {
        if (session_.IsSuperUser)
            return false;
        ShowMessage(checks.NoAuthority, checks.NoAuthorityIcon);
        return true;
    };
    // With AuthorityFirst in Edit mode, authority is checked before the voucher; otherwise after
    // it.
    if (mode_ == VoucherMode::Edit && checks.AuthorityFirst && refuseAuthority())
        return;
    if (refuseVoucher() || refuseAuthority())
        return;
    OpenCancelWindow(checks.Selected, checks.Modal);
}

void VoucherWindow::OpenCancelWindow(const QString& selected, bool modal)
{
    session_.DialogCaller = callerTag_;
    session_.SelectedVoucherNo = selected;
    if (!frame_)
        return;
    CommandArgs args;
    args.Caller = callerTag_;
    // The selected text is trimmed before conversion: " 17 " gives 17, and a non-numeric text
    // gives 0.
    args.VoucherNo = selected.trimmed().toInt();
    args.Mode = modal ? kModalCancel : QString();
    RunCommand(Command::CancelVoucher, *frame_, args);
}

void VoucherWindow::Reopen(const CommandArgs& args)
{
    WorkingWindow::Reopen(args);
    OpenAskedVoucher();
}

void VoucherWindow::OpenAskedVoucher()
{
    // A VoucherNo of 0 means the arguments ask for no voucher.
    if (Args().VoucherNo != 0)
        Run([this] { OpenPostedVoucher(OpenVoucherRequest(Args())); });
}

void VoucherWindow::EnterOpeningMode(bool readOnly)
{
    openedReadOnly_ = readOnly;
    cmbVoucher->setEditText(QString::number(session_.OpenVoucherNo));
    Option2->setChecked(true);
    EditModeChosen();
    // The options are disabled after Edit is chosen, so New cannot be chosen while the posted
    // voucher is open.
    Option1->setEnabled(false);
    Option2->setEnabled(false);
}

QString OpenVoucherCommand(const QString& windowName)
{
    return "OpenVoucher:" + windowName;
}

CommandArgs OpenVoucherArgs(const VoucherOpenRequest& request)
{
    CommandArgs args;
    args.VoucherNo = request.VoucherNo;
    args.Fyear = request.Fyear;
    args.Vtype = request.Vtype;
    args.Mode = request.ReadOnly ? kReadOnlyMode : QString();
    return args;
}

VoucherOpenRequest OpenVoucherRequest(const CommandArgs& args)
{
    // Read-only is true only when Mode is exactly kReadOnlyMode.
    return {args.VoucherNo, args.Fyear, args.Vtype, args.Mode == kReadOnlyMode};
}

InputCheck FinalTransOpen(Session& session, WindowHost& host, int voucherNo, int fyear)
{
    const VoucherOpening opening = RouteFinalTrans(session, voucherNo, fyear);
    // A refusal returns before anything in the session changes.
    if (!opening.Refusal.Passed())
        return opening.Refusal;
    const QString command = OpenVoucherCommand(opening.Route.Window);
    // Registration is checked before the session is touched, so a missing window throws with the
    // session unchanged.
    if (!HasCommand(command))
        throw std::logic_error("No voucher window is registered as " +
                               opening.Route.Window.toStdString());
    // These session values are set just before the command runs; the opening window reads
    // OpenVoucherNo in EnterOpeningMode.
    session.OpenVoucherNo = voucherNo;
    session.VoucherOpenMode = kFinalTransMode;
    RunCommand(command, host, OpenVoucherArgs(opening.Request));
    return InputCheck::Pass();
}
