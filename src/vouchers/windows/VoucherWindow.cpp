// The base of the voucher windows.
#include "vouchers/windows/VoucherWindow.h"

#include "db/Session.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherCancel.h"
#include "vouchers/windows/CancelVoucherWindow.h"
#include "vouchers/windows/VoucherWindowRegistry.h"
#include "widgets/WindowHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

namespace {
const QString kReadOnlyMode = QStringLiteral("ReadOnly");
} // namespace

VoucherWindow::VoucherWindow(Session& session, WindowHost* frame, const QString& callerTag)
    : WorkingWindow(session, frame), keys_(new KeyTable(this)), callerTag_(callerTag)
{
}

void VoucherWindow::GiveWay()
{
    if (frame_)
        GiveWayTo(*frame_, objectName());
}

void VoucherWindow::InstallVoucherKeys()
{
    InstallKeys();
    FillKeys();
    keys_->Entered = [this](QWidget* control) { ControlEntered(control); };
    keys_->Left = [this](QWidget* control) { ControlLeft(control); };
    keys_->Install();
}

void VoucherWindow::SetUpOptions(bool optionButtons)
{
    newOption_->setObjectName("Option1");
    editOption_->setObjectName("Option2");
    for (QAbstractButton* b : {newOption_, editOption_}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
    }
    newOption_->setChecked(true);
    const auto choose = [this, optionButtons](QAbstractButton* option,
                                              void (VoucherWindow::*chosen)()) {
        if (optionButtons)
            connect(option, &QAbstractButton::toggled, this, [this, chosen](bool on) {
                if (on)
                    Run([this, chosen] { (this->*chosen)(); });
            });
        else
            connect(option, &QAbstractButton::clicked, this,
                    [this, chosen] { Run([this, chosen] { (this->*chosen)(); }); });
    };
    choose(newOption_, &VoucherWindow::NewModeChosen);
    choose(editOption_, &VoucherWindow::EditModeChosen);
}

QComboBox* VoucherWindow::MakeVoucherPicker(bool editable)
{
    picker_ = new QComboBox(this);
    picker_->setObjectName("cmbVoucher");
    picker_->setEditable(editable);
    picker_->setEnabled(false);
    return picker_;
}

std::optional<int> VoucherWindow::PickedVoucherNo()
{
    const QString text = picker_->currentText().trimmed();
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
    box->addItems(types);
    box->setCurrentIndex(-1);
    return box;
}

void VoucherWindow::SetPickerEnabled(QComboBox* picker, bool enabled)
{
    QPalette p = picker->palette();
    p.setColor(QPalette::Base, enabled ? AccountBox()->palette().color(QPalette::Base)
                                       : palette().color(QPalette::Window));
    picker->setPalette(p);
    picker->setEnabled(enabled);
}

QGroupBox* VoucherWindow::BuildSearchFrame(const char* objectName, int searchLength,
                                           bool listsVouchers)
{
    const VoucherSearchFrame search =
        MakeVoucherSearchFrame(this, objectName, searchLength, listsVouchers);
    TxtOption = search.Option;
    TxtSearch = search.Search;
    LstText = search.Values;
    lblResult = search.Result;
    TxtSvNo = search.Found;
    CmdOK = search.Ok;
    return search.Frame;
}

void VoucherWindow::OpenAccountsEditor()
{
    session_.DialogCaller = callerTag_;
    if (!frame_)
        return;
    HideInFrame();
    CommandArgs args;
    args.Caller = callerTag_;
    RunCommand(Command::LedgerAccounts, *frame_, args);
}

void VoucherWindow::ReturnFromAccountsEditor()
{
    ShowInFrame();
    Run([this] { AccountsEdited(); });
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
    if (!Run([&] {
            try {
                CancelVoucher(session_,
                              {voucherNo, CancelAuditDate(), CancelAuditVno(), loadedRows_});
            } catch (const PostingRefused& refused) {
                ShowMessage(refused.Message());
                return false;
            }
            return true;
        }))
        return false;
    ShowMessage(kCancelDoneMessage);
    return true;
}

void VoucherWindow::OpenCancelWindow(const QString& selected, bool modal)
{
    session_.DialogCaller = callerTag_;
    session_.SelectedVoucherNo = selected;
    if (!frame_)
        return;
    CommandArgs args;
    args.Caller = callerTag_;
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
    if (Args().VoucherNo != 0)
        Run([this] { OpenPostedVoucher(OpenVoucherRequest(Args())); });
}

void VoucherWindow::EnterOpeningMode()
{
    picker_->setEditText(QString::number(session_.OpenVoucherNo));
    editOption_->setChecked(true);
    EditModeChosen();
    newOption_->setEnabled(false);
    editOption_->setEnabled(false);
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
    return {args.VoucherNo, args.Fyear, args.Vtype, args.Mode == kReadOnlyMode};
}

InputCheck FinalTransOpen(Session& session, WindowHost& host, int voucherNo, int fyear)
{
    const VoucherOpening opening = RouteFinalTrans(session, voucherNo, fyear);
    if (!opening.Refusal.Passed())
        return opening.Refusal;
    const QString command = OpenVoucherCommand(opening.Route.Window);
    if (!HasCommand(command))
        throw std::logic_error("No voucher window is registered as " +
                               opening.Route.Window.toStdString());
    session.OpenVoucherNo = voucherNo;
    session.VoucherOpenMode = kFinalTransMode;
    RunCommand(command, host, OpenVoucherArgs(opening.Request));
    return InputCheck::Pass();
}
