// The base of the program's working windows.
#include "widgets/WorkingWindow.h"

#include "widgets/ShowInputCheck.h"

#include <QCloseEvent>

WorkingWindow::WorkingWindow(Session& session, WindowHost* frame, QWidget* parent)
    : QWidget(parent), session_(session), frame_(frame)
{
}

void WorkingWindow::CloseWindow()
{
    EnterAsTab::CloseWindow(this);
}

EnterAsTab* WorkingWindow::InstallKeys(EnterAsTab::Keys keys)
{
    EnterAsTab* filter = EnterAsTab::Install(this, keys);
    filter->SetEscapeAction([this] { EscapePressed(); });
    return filter;
}

void WorkingWindow::closeEvent(QCloseEvent* event)
{
    if (closed_) {
        event->accept();
        return;
    }
    if (!MayClose()) {
        event->ignore();
        return;
    }
    closed_ = true;
    Run([this] { Closing(); });
    ReleaseMainMenu();
    event->accept();
}

bool WorkingWindow::Refused(const InputCheck& check)
{
    return ShowFailedCheck(this, check);
}
