// Every window that the program registers, and the start-up windows, open wide enough to show
// their whole title: a window whose contents are narrower than its title is widened to it.
#include "shell/AppWindows.h"
#include "support/OfficeFixture.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/EnterAsTab.h"
#include "widgets/TitleWidth.h"
#include "widgets/WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The window as the user sees it: its sub-window in the frame, or itself.
QWidget* Framed(QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    return sub ? sub : window;
}

QWidget* OpenedWindow(const WindowHarness& windows, const QString& objectName)
{
    if (QWidget* inside = windows.FindWindow(objectName))
        return inside;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == objectName && top->isVisible())
            return top;
    return nullptr;
}

} // namespace

TEST(WindowTitles, EveryRegisteredWindowShowsItsWholeTitle)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    office.session().IsSuperUser = true;
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterProgram);
    windows.LoadFrame();
    int checked = 0;
    for (const WindowEntry& entry : RegisteredWindows()) {
        RunCommand(entry.Command, windows.frame);
        QWidget* window = OpenedWindow(windows, entry.ObjectName);
        if (!window)
            continue; // a window that needs more than an open office to open
        ++checked;
        QWidget* framed = Framed(window);
        EXPECT_GT(TitleWidth(framed), 0) << entry.ObjectName.toStdString();
        EXPECT_GE(framed->width(), TitleWidth(framed))
            << entry.ObjectName.toStdString() << ": " << framed->windowTitle().toStdString();
        EnterAsTab::CloseWindow(window);
        LetClosedWindowsGo();
    }
    EXPECT_GT(checked, 15);

    // The start-up windows of their own: the server setting (from the menu) and the login.
    RunCommand(Command::ServerSetting, windows.frame);
    ShowLogin(office.session());
    for (const char* name : {"ServerSetting", "Login"}) {
        QWidget* window = OpenedWindow(windows, name);
        ASSERT_TRUE(window) << name;
        EXPECT_GE(window->width(), TitleWidth(window)) << name;
        window->close();
    }
    LetClosedWindowsGo();
}

TEST(WindowTitles, ANarrowWindowWidensToItsTitleInTheFrameAndAlone)
{
    OfficeFixture office;
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), nullptr);
    const QString title = "A title far longer than the one small label of this window";
    const auto narrow = [&](bool fixed) {
        auto* w = new QWidget;
        w->setObjectName(fixed ? "FixedNarrow" : "Narrow");
        w->setWindowTitle(title);
        (new QVBoxLayout(w))->addWidget(new QLabel("x"));
        if (fixed)
            w->setFixedSize(w->sizeHint());
        return w;
    };
    for (const bool fixed : {false, true}) {
        QMdiSubWindow* sub = windows.frame.ShowChild(narrow(fixed));
        ASSERT_TRUE(sub);
        EXPECT_GE(sub->width(), TitleWidth(sub)) << fixed;
        EXPECT_GT(TitleWidth(sub), QFontMetrics(sub->font()).horizontalAdvance(title));
        sub->close();

        std::unique_ptr<QWidget> alone(narrow(fixed));
        alone->show();
        FitWidthToTitle(alone.get());
        EXPECT_GE(alone->width(), TitleWidth(alone.get())) << fixed;
    }
    LetClosedWindowsGo();
}
