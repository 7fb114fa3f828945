// The cancel window.
#include "vouchers/windows/CancelVoucherWindow.h"

#include "db/Session.h"
#include "vouchers/windows/CancelCaller.h"
#include "widgets/FormControls.h"
#include "widgets/TitleWidth.h"
#include "widgets/WindowHost.h"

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
    // The window is deleted when it closes; the command creates it with new and keeps no pointer
    // to it.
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
    // The size is fixed to the layout's hint and then widened as needed to fit the title.
    setFixedSize(sizeHint());
    FitWidthToTitle(this);
    InstallKeys(EnterAsTab::EscapeKey);
    connect(cmdApply, &QPushButton::clicked, this, &CancelVoucherWindow::cmdApply_Click);
}

void CancelVoucherWindow::LoadWindow()
{
    // The voucher is cancelled by its number and shown by the reference the user knows.
    const int voucherNo = Args().VoucherNo;
    // The bare number is shown first, so the label has text even when no caller is found. A found
    // caller's reference replaces it.
    lblVno->setText(QString::number(voucherNo));
    if (CancelCaller* caller = FindCancelCaller(Args().Caller, frame_))
        Run([&] { lblVno->setText(caller->CancelledRef(voucherNo)); });
    // The window is centred on the primary screen's available area. This is skipped when there is
    // no screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void CancelVoucherWindow::cmdApply_Click()
{
    // The caller is looked up again at Apply instead of being kept from LoadWindow.
    CancelCaller* caller = FindCancelCaller(Args().Caller, frame_);
    if (!caller) // the caller closed meanwhile: nothing to cancel from or reload
        return CloseWindow();
    // When the caller declines or fails the cancellation, the window stays open.
    if (!caller->Cancel(Args().VoucherNo))
        return;
    // The reload only follows a successful cancellation, and the window closes after it.
    Run([caller] { caller->ReloadCancelledVoucher(); });
    CloseWindow();
}

void RegisterCancelVoucherCommand()
{
    RegisterCommand(Command::CancelVoucher, [](WindowHost& frame, const CommandArgs& args) {
        auto* window = new CancelVoucherWindow(frame.session(), &frame);
        window->SetArgs(args);
        // Modality is set before show, since Qt applies it when the window is shown. Any other
        // Mode leaves the window modeless.
        if (args.Mode == kModalCancel)
            window->setWindowModality(Qt::ApplicationModal);
        window->show();
        // LoadWindow reads Args, so SetArgs must come before it.
        window->LoadWindow();
    });
}
