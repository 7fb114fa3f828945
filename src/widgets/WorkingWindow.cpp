// The base of the program's working windows.
#include "widgets/WorkingWindow.h"

#include "widgets/CalculatorWindow.h"
#include "widgets/ShowInputCheck.h"
#include "widgets/WindowHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>

WorkingWindow::WorkingWindow(Session& session, WindowHost* frame, QWidget* parent)
    : QWidget(parent), session_(session), frame_(frame)
{
}

WorkingWindow::~WorkingWindow()
{
    // The calculator lives in the frame, not in this window.
    if (calculator_)
        calculator_->deleteLater();
}

void WorkingWindow::CloseWindow()
{
    EnterAsTab::CloseWindow(this);
}

void WorkingWindow::HideInFrame()
{
    QWidget* focus = QApplication::focusWidget();
    focusWhenHidden_ = isAncestorOf(focus) ? focus : nullptr;
    // Its control is not left: the focus goes out of the window before it hides (hiding would
    // hand it to the next control), and comes back to that control when it shows.
    if (focusWhenHidden_) {
        if (frame_)
            frame_->HostWidget()->setFocus();
        else
            focusWhenHidden_->clearFocus();
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->hide();
    else
        hide();
}

void WorkingWindow::ShowInFrame()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->show();
    show();
    if (focusWhenHidden_ && focusWhenHidden_->isEnabled() && focusWhenHidden_->isVisible())
        focusWhenHidden_->setFocus();
    focusWhenHidden_ = nullptr;
}

CalculatorWindow* WorkingWindow::ShowCalculator()
{
    if (!calculator_) {
        QWidget* host = frame_ ? frame_->HostWidget() : this;
        calculator_ = new CalculatorWindow(host);
        calculator_->PlaceInFrame();
    }
    calculator_->show();
    calculator_->raise();
    calculator_->setFocus();
    return calculator_;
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
    if (calculator_)
        calculator_->close();
    ReleaseMainMenu();
    event->accept();
}

bool WorkingWindow::Refused(const InputCheck& check)
{
    return ShowFailedCheck(this, check);
}
