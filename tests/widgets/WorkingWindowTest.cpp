// The working-window base: the main menu's lock counts its holders, a window that may not
// close stays open, and closing runs once.
#include "widgets/WorkingWindow.h"
#include "db/Session.h"
#include "support/RecordingPrompt.h"
#include "widgets/MainMenuLock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
class HoldingWindow : public WorkingWindow {
public:
    explicit HoldingWindow(Session& s) : WorkingWindow(s, nullptr) {}
    void LoadWindow() override { HoldMainMenu(); }
    bool MayClose() override { return mayClose; }
    void Closing() override { ++closings; }

    bool mayClose = true;
    int closings = 0;
};
} // namespace

TEST(WorkingWindow, TheMainMenuComesBackWhenTheLastHolderCloses)
{
    Session s;
    QSignalSpy menu(&MainMenuLock::Instance(), &MainMenuLock::MainMenuEnabledChanged);
    HoldingWindow first(s);
    HoldingWindow second(s);
    first.LoadWindow();
    second.LoadWindow();
    second.LoadWindow(); // holding twice counts once
    ASSERT_EQ(menu.size(), 1);
    EXPECT_FALSE(menu.last().at(0).toBool());

    EXPECT_TRUE(first.close());
    EXPECT_EQ(menu.size(), 1); // the second window still holds the menu
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 1);

    second.mayClose = false;
    EXPECT_FALSE(second.close());
    EXPECT_EQ(second.closings, 0);
    EXPECT_EQ(menu.size(), 1);

    second.mayClose = true;
    EXPECT_TRUE(second.close());
    EXPECT_TRUE(second.close()); // a second close runs nothing again
    EXPECT_EQ(second.closings, 1);
    ASSERT_EQ(menu.size(), 2);
    EXPECT_TRUE(menu.last().at(0).toBool());
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 0);
}

TEST(WorkingWindow, AFailingCloseStepIsShownAndTheWindowStillCloses)
{
    class Failing : public WorkingWindow {
    public:
        using WorkingWindow::WorkingWindow;
        void Closing() override { throw std::runtime_error("disk full"); }
    };
    Session s;
    RecordingPrompt prompt;
    Failing w(s, nullptr);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(prompt.Shown, QStringList{"disk full"});
}
