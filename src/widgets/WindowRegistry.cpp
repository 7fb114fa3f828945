// The index of the program's working windows and how a window opens.
#include "widgets/WindowRegistry.h"

#include "db/Session.h"
#include "layout/Twips.h"
#include "widgets/Commands.h"
#include "widgets/TitleWidth.h"
#include "widgets/WindowHost.h"
#include "widgets/WorkingWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
std::vector<WindowEntry>& Entries()
{
    static std::vector<WindowEntry> entries;
    return entries;
}

void Load(QWidget* window, const CommandArgs& args)
{
    if (auto* working = qobject_cast<WorkingWindow*>(window)) {
        working->SetArgs(args);
        working->LoadWindow();
    }
}

// A fixed border: no minimise or maximise button. A sub-window's title bar draws its close box
// only with the system menu. Changing the flags hides the sub-window.
void FixBorder(QMdiSubWindow* sub, bool closeBox)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    sub->setWindowFlags(flags);
    sub->show();
}

void Open(const WindowEntry& entry, WindowHost& frame, const CommandArgs& args)
{
    if (entry.Access.SuperUsersOnly && !frame.session().IsSuperUser) {
        ShowMessage(entry.Access.Refusal, entry.Access.RefusalIcon);
        return;
    }
    if (QWidget* open = frame.FindChildWindow(entry.ObjectName)) {
        frame.ShowChild(open);
        if (auto* working = qobject_cast<WorkingWindow*>(open))
            working->Reopen(args);
        return;
    }
    QWidget* window = entry.Make(frame.session(), &frame);
    switch (entry.Place.Where) {
    case WindowPlace::Kind::ModalOverFrame:
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowModality(Qt::ApplicationModal);
        window->move(frame.HostWidget()->mapToGlobal(
            QPoint(TwipsToPixels(entry.Place.Twips.x()), TwipsToPixels(entry.Place.Twips.y()))));
        Load(window, args);
        window->show();
        FitWidthToTitle(window);
        return;
    case WindowPlace::Kind::CentredInFrame: {
        QMdiSubWindow* sub = frame.ShowChild(window);
        if (sub && entry.Place.FixedBorder)
            FixBorder(sub, entry.Place.CloseBox);
        Load(window, args);
        if (sub) {
            const QRect area = frame.MdiArea()->viewport()->rect();
            sub->move(area.center() - sub->rect().center());
        }
        return;
    }
    case WindowPlace::Kind::Maximised:
        if (QMdiSubWindow* sub = frame.ShowChild(window))
            sub->showMaximized();
        Load(window, args);
        return;
    case WindowPlace::Kind::InFrame:
        break;
    }
    QMdiSubWindow* sub = frame.ShowChild(window, entry.Place.Twips);
    if (sub && entry.Place.FixedBorder)
        FixBorder(sub, entry.Place.CloseBox);
    Load(window, args);
}
} // namespace

void RegisterWindowEntry(WindowEntry entry)
{
    auto& entries = Entries();
    std::erase_if(entries, [&](const WindowEntry& e) { return e.Command == entry.Command; });
    RegisterCommand(entry.Command, [entry](WindowHost& frame, const CommandArgs& args) {
        Open(entry, frame, args);
    });
    entries.push_back(std::move(entry));
}

const std::vector<WindowEntry>& RegisteredWindows()
{
    return Entries();
}
