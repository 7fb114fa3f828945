// What the cancel window ("AmtEdit") asks of the voucher window that opened it, and the registry
// that finds that window by its caller tag ("Journal", "Item", "PO": each voucher window's
// registration registers it).
#pragma once

#include <QString>

#include <functional>

class WindowHost;

class CancelCaller {
public:
    virtual ~CancelCaller() = default;
    // What the cancel window shows of the voucher it cancels: the reference the user knows.
    virtual QString CancelledRef(int voucherNo) const = 0;
    // Cancels the voucher of that number as the caller loaded it, with the caller's own question
    // and messages; true when it was cancelled.
    virtual bool Cancel(int voucherNo) = 0;
    // Loads the cancelled voucher again, so that its zeros show at once.
    virtual void ReloadCancelledVoucher() = 0;
};

// Finds the open caller window in the frame; null when it is not open.
using CancelCallerFinder = std::function<CancelCaller*(WindowHost* frame)>;

// Registers (or replaces) how the caller of that tag is found.
void RegisterCancelCaller(const QString& callerTag, CancelCallerFinder find);
// The open caller window of that tag; null when none is registered or open.
CancelCaller* FindCancelCaller(const QString& callerTag, WindowHost* frame);
