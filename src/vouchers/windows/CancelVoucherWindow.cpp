// The cancel window.
#include "vouchers/windows/CancelVoucherWindow.h"

#include "db/Session.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherCancel.h"
#include "vouchers/windows/CancelCaller.h"
#include "widgets/FormControls.h"
#include "widgets/TitleWidth.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

CancelVoucherWindow::CancelVoucherWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("AmtEdit");
    setWindowTitle("Cancelling Transaction");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    lblVno = NamedLabel(this, "00000 ", "lblVno");
    OptSelected = new QRadioButton("Cancelling Selected Voucher", this);
    OptSelected->setObjectName("OptSelected");
    OptSelected->setChecked(true);
    cmdApply = NamedButton(this, "Apply", "cmdApply");
    auto* layout = new QGridLayout(this);
    layout->addWidget(NamedLabel(this, "Voucher No"), 0, 0);
    layout->addWidget(lblVno, 0, 1);
    layout->addWidget(OptSelected, 1, 0, 1, 2);
    layout->addWidget(cmdApply, 2, 1);
    setFixedSize(sizeHint());
    FitWidthToTitle(this);
    InstallKeys(EnterAsTab::EscapeKey);
    connect(cmdApply, &QPushButton::clicked, this, &CancelVoucherWindow::cmdApply_Click);
}

void CancelVoucherWindow::LoadWindow()
{
    // The voucher is cancelled by its number and shown by the reference the user knows.
    voucherNo_ = session_.SelectedVoucherNo.trimmed().toInt();
    lblVno->setText(QString::number(voucherNo_));
    Run([this] {
        lblVno->setText(CancelledVoucherRef(session_, session_.DialogCaller, voucherNo_));
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void CancelVoucherWindow::cmdApply_Click()
{
    CancelCaller* caller = FindCancelCaller(session_.DialogCaller, frame_);
    if (!caller) // the caller closed meanwhile: nothing to take the date from or reload
        return CloseWindow();
    if (session_.DialogCaller == kPurchaseOrderCaller) {
        // An order is zeroed at the first click, without a question or a message.
        if (Trap([&] { CancelPurchaseOrder(session_, voucherNo_, caller->CancelLoadedRows()); })) {
            Run([caller] { caller->ReloadCancelledVoucher(); });
            CloseWindow();
        }
        return;
    }
    if (!AskYesNo(kCancelQuestion))
        return;
    try {
        CancelVoucher(session_, {voucherNo_, caller->CancelAuditDate(), caller->CancelAuditVno(),
                                 caller->CancelLoadedRows()});
    } catch (const PostingRefused& refused) {
        ShowMessage(refused.Message());
        return;
    } catch (const std::exception& error) {
        ShowError(error);
        return;
    }
    ShowMessage(kCancelDoneMessage);
    Run([caller] { caller->ReloadCancelledVoucher(); });
    CloseWindow();
}

CancelVoucherWindow* OpenCancelVoucherWindow(Session& session, WindowHost* frame, bool modal)
{
    auto* window = new CancelVoucherWindow(session, frame);
    if (modal)
        window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->LoadWindow();
    return window;
}
