// The cancel window "Cancelling Transaction": the voucher that its command names (the caller's
// Ctrl+D) is cancelled by the caller window, which then loads it again.
#pragma once

#include "widgets/WorkingWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;
class WindowHost;
struct Session;

// "AmtEdit": its object name. A top-level window centred on the screen, fixed border.
class CancelVoucherWindow : public WorkingWindow {
    Q_OBJECT
public:
    CancelVoucherWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    // Apply: the caller's cancellation (its question and messages), its reload and closing.
    void cmdApply_Click();

    QLabel* lblVno; // the voucher's reference ("A0002")
    QRadioButton* OptSelected;
    QPushButton* cmdApply;
};

// The cancel window's command (Command::CancelVoucher): the caller's tag, the voucher number,
// and Mode "Modal" for a modal window. The callers set the session's DialogCaller and
// SelectedVoucherNo as well.
void RegisterCancelVoucherCommand();
inline const QString kModalCancel = QStringLiteral("Modal");
