// Registering a voucher window in one place.
#include "vouchers/windows/VoucherWindowRegistry.h"

#include "db/Session.h"
#include "vouchers/windows/CancelCaller.h"
#include "widgets/Commands.h"
#include "widgets/EnterAsTab.h"
#include "widgets/WindowHost.h"

namespace {

QStringList& GivingWay()
{
    static QStringList names;
    return names;
}

} // namespace

void RegisterVoucherWindowEntry(const VoucherWindowEntry& entry, WindowFactory make)
{
    const QString name = entry.ObjectName;
    // The registry opens the window by a command of its own, which touches no session state:
    // the menu's command prepares the session first, a report's opening has just set it.
    const QString show = entry.Command + ".Show";
    RegisterWindowEntry({show, name, entry.Place, Access::Anyone, std::move(make)});
    RegisterCommand(entry.Command, [show, preparing = entry.Preparing](WindowHost& frame,
                                                                       const CommandArgs& args) {
        if (preparing)
            preparing(frame.session());
        RunCommand(show, frame, args);
    });
    // A posted voucher: the window opens it once loaded, or, open already, once handed it.
    if (!entry.Vtypes.isEmpty()) {
        RegisterVoucherTypes(name, entry.Vtypes);
        RegisterCommand(
            OpenVoucherCommand(name),
            [show](WindowHost& frame, const CommandArgs& args) { RunCommand(show, frame, args); });
    }
    RegisterCancelCaller(entry.CallerTag, [name](WindowHost* frame) -> CancelCaller* {
        return FindVoucherWindow(frame, name);
    });
    RegisterCommand(Command::ReturnTo(entry.CallerTag),
                    [name](WindowHost& frame, const CommandArgs&) {
                        if (VoucherWindow* w = FindVoucherWindow(&frame, name))
                            w->ReturnFromAccountsEditor();
                    });
    GivingWay().removeAll(name);
    if (entry.GivesWay)
        GivingWay() << name;
}

VoucherWindow* FindVoucherWindow(WindowHost* frame, const QString& objectName)
{
    return frame ? qobject_cast<VoucherWindow*>(frame->FindChildWindow(objectName)) : nullptr;
}

void GiveWayTo(WindowHost& frame, const QString& opening)
{
    for (const QString& name : GivingWay())
        if (name != opening)
            if (QWidget* window = frame.FindChildWindow(name))
                EnterAsTab::CloseWindow(window);
}
