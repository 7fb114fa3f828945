// The cancel window "Cancelling Transaction": the voucher of SelectedVoucherNo (shown by its
// reference) has its amounts, quantities and rates set to 0, and the window that opened it
// (DialogCaller) loads it again.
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
    // Apply: the question, the cancellation, the message, the caller's reload and closing.
    void cmdApply_Click();

    QLabel* lblVno; // the voucher's reference ("A0002")
    QRadioButton* OptSelected;
    QPushButton* cmdApply;

private:
    int voucherNo_ = 0; // SelectedVoucherNo: the number cancelled
};

// Opens the cancel window for the session's DialogCaller and SelectedVoucherNo; modal for the
// journal window, without waiting for the others.
CancelVoucherWindow* OpenCancelVoucherWindow(Session& session, WindowHost* frame, bool modal);
