// The voucher windows that open one posted voucher, keyed by voucher type: each window library
// registers its opener at start, and FinalTransOpen routes a voucher to the window of its type.
// Nothing here needs widgets: an opener is a plain function, given the frame that it shows its
// window in.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class WindowHost;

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

// What an opener does, in this order: shows its window in the frame (creating it, or bringing
// it forward when it is open); puts it into Edit mode as its Edit option does (lines emptied,
// the voucher pickers usable, the New and Edit options disabled), so that a window left in New
// mode never saves the voucher as a copy; then loads request.VoucherNo of the current branch
// and year, saying so when it is not found. With ReadOnly, Save and the grid stay disabled
// whoever the user is; otherwise the window's own super-user rules apply. Session's
// OpenVoucherNo and VoucherOpenMode are already set when it runs; the window clears
// VoucherOpenMode when it closes.
using VoucherOpener = std::function<void(WindowHost&, const VoucherOpenRequest&)>;

// Registers (or replaces) the window of that name for the voucher types.
void RegisterVoucherWindow(const QString& windowName, const QStringList& vtypes,
                           VoucherOpener opener);
void UnregisterVoucherWindow(const QString& windowName);

// The window registered for the voucher type, if any.
std::optional<QString> VoucherWindowOf(const QString& vtype);
// The opener of a registered window; an empty function when none.
VoucherOpener VoucherOpenerOf(const QString& windowName);
