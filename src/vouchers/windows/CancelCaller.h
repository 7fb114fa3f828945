// What the cancel window ("AmtEdit") needs of the voucher window that opened it, and the
// registry that finds that window by the session's DialogCaller ("Journal"; the inventory and
// purchase-order windows register theirs).
#pragma once

#include "vouchers/RowsFingerprint.h"

#include <QString>

#include <functional>

class WindowHost;

class CancelCaller {
public:
    virtual ~CancelCaller() = default;
    // The audit row's date and voucher number: the caller's date box and the serial it shows.
    virtual QString CancelAuditDate() const = 0;
    virtual QString CancelAuditVno() const = 0;
    // The fingerprint of the voucher's rows as the caller loaded them: the cancellation is
    // refused when they changed since.
    virtual RowsFingerprint CancelLoadedRows() const = 0;
    // Loads the cancelled voucher again, so that its zeros show at once.
    virtual void ReloadCancelledVoucher() = 0;
};

// Finds the open caller window in the frame; null when it is not open.
using CancelCallerFinder = std::function<CancelCaller*(WindowHost* frame)>;

// Registers (or replaces) how the caller of that DialogCaller is found.
void RegisterCancelCaller(const QString& dialogCaller, CancelCallerFinder find);
// The open caller window of that DialogCaller; null when none is registered or open.
CancelCaller* FindCancelCaller(const QString& dialogCaller, WindowHost* frame);
