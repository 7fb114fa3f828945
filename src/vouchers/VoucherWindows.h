// The voucher windows that open one posted voucher, keyed by voucher type: each window's
// registration names its types (vouchers/windows/VoucherWindowRegistry.h), and FinalTransOpen
// routes a voucher to the window of its type. Plain names only: the window opens through its
// command.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The journal voucher window, which also opens, read-only, every type without a window of its
// own, and the types that it is registered for.
inline const QString kJournalWindowName = QStringLiteral("Journal");
inline const QStringList kJournalWindowTypes = {"Journal",   "Journal-A", "Journal-B", "Journal-C",
                                                "Journal-D", "Journal-E", "Journal-F"};

// One posted voucher to open. ReadOnly: the window shows the voucher but keeps Save and the
// line grid disabled.
struct VoucherOpenRequest {
    int VoucherNo = 0;
    int Fyear = 0;
    QString Vtype;
    bool ReadOnly = false;
    friend bool operator==(const VoucherOpenRequest&, const VoucherOpenRequest&) = default;
};

// Registers (or replaces) the window of that name for the voucher types; and takes it away.
void RegisterVoucherTypes(const QString& windowName, const QStringList& vtypes);
void UnregisterVoucherTypes(const QString& windowName);

// The window registered for the voucher type, if any.
std::optional<QString> VoucherWindowOf(const QString& vtype);
