// A voucher window is registered in one place: its menu command, its object name and place, its
// caller tag (DialogCaller, and the return of the accounts editor and of the cancel window), the
// voucher types of the posted vouchers it opens (and its command that opens one), and whether it
// gives way to the other voucher windows. The window derives from VoucherWindow.
#pragma once

#include "vouchers/windows/VoucherWindow.h"
#include "widgets/WindowRegistry.h"

#include <QString>
#include <QStringList>

#include <functional>

struct VoucherWindowEntry {
    QString Command;    // the menu's command, e.g. Command::JournalVoucher
    QString ObjectName; // the window's object name and registry key
    WindowPlace Place;
    QString CallerTag;
    // The types of the posted vouchers that it opens (FinalTransOpen); none for a window that
    // opens no posted voucher.
    QStringList Vtypes = {};
    // It closes when another voucher window opens (the journal window).
    bool GivesWay = false;
    // What the menu's command sets in the session before the window shows.
    std::function<void(Session&)> Preparing = {};
};

void RegisterVoucherWindowEntry(const VoucherWindowEntry& entry, WindowFactory make);

template <typename W> void RegisterVoucherWindow(const VoucherWindowEntry& entry)
{
    RegisterVoucherWindowEntry(
        entry, [](Session& s, WindowHost* frame) -> QWidget* { return new W(s, frame); });
}

// The open voucher window of that object name in the frame; null when none is open.
VoucherWindow* FindVoucherWindow(WindowHost* frame, const QString& objectName);

// The voucher windows registered as giving way close, but the one opening; a window whose
// unsaved work keeps it open stays.
void GiveWayTo(WindowHost& frame, const QString& opening);
