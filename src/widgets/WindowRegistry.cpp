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

#include <algorithm>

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

// Keeps a window whole inside the area (the frame's free area, beside the main panel): moved right
// off the panel's column, back left and up where it would stick out of the area, narrowed or
// shortened (never below its least size) where it is larger. A window inside already stays as it
// is. Positions and the area are in the window's parent's coordinates (global for a dialog).
void KeepInside(QWidget* window, const QRect& area)
{
    const QRect outer = window->frameGeometry();
    const QSize border = outer.size() - window->size();
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize()) + border;
    const QSize size = outer.size().boundedTo(area.size()).expandedTo(least);
    if (size != outer.size())
        window->resize(size - border);
    const auto fit = [](int at, int length, int first, int last) {
        return std::max(std::min(at, last - length + 1), first);
    };
    window->move(fit(outer.left(), size.width(), area.left(), area.right()),
                 fit(outer.top(), size.height(), area.top(), area.bottom()));
}

// A window that opens comes in front of the others and takes the keyboard, also when the
// window's load or the window before it tried to bring another forward.
void BringForward(WindowHost& frame, QMdiSubWindow* sub)
{
    if (!frame.MdiArea()->subWindowList().contains(sub))
        return; // it closed itself while it loaded
    sub->raise();
    frame.MdiArea()->setActiveSubWindow(sub);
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
        if (frame.MdiArea()) {
            const QRect free = frame.FreeArea();
            KeepInside(window,
                       {frame.MdiArea()->viewport()->mapToGlobal(free.topLeft()), free.size()});
        }
        return;
    case WindowPlace::Kind::CentredInFrame: {
        QMdiSubWindow* sub = frame.ShowChild(window);
        if (sub && entry.Place.FixedBorder)
            FixBorder(sub, entry.Place.CloseBox);
        Load(window, args);
        if (sub) {
            const QRect area = frame.FreeArea();
            sub->move(area.center() - sub->rect().center());
            KeepInside(sub, area);
            BringForward(frame, sub);
        }
        return;
    }
    case WindowPlace::Kind::Maximised:
        // The whole frame: a report's or a list's room; the main menu stays in the menu bar.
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
    if (sub) {
        KeepInside(sub, frame.FreeArea());
        BringForward(frame, sub);
    }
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
