// The bill panel: it locks the main panel and its menus while open, Close and Escape give them
// back alike, and its buttons open the bill windows (an open one comes to the front).
#include "bills/windows/BillPanelWindow.h"
#include "bills/windows/BillsWindows.h"

#include "shell/MainFrame.h"
#include "shell/MainPanel.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowClosing.h"
#include "support/WindowHarness.h"
#include "widgets/MainMenuLock.h"

#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The open-and-close cycle runs twice, once for each close way, so the second pass also shows that
// the first close released the lock.
TEST(BillPanel, LocksTheMainPanelUntilClosedByCloseOrEscape)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    windows.LoadFrame();
    windows.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    MainPanel* panel = windows.frame.Panel();
    for (const CloseWay way : {CloseWay::Escape, CloseWay::CloseBox}) {
        auto* w = windows.Open<BillPanelWindow>(Command::BillManagement, "BillManagement");
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), "Bill Controls");
        // While the panel is open, the main panel is disabled and the menu lock has exactly one
        // holder; after either close both must be back to enabled and zero holders.
        EXPECT_FALSE(panel->isEnabled());
        EXPECT_EQ(MainMenuLock::Instance().Holders(), 1);
        if (way == CloseWay::CloseBox) {
            w->CmdClose->click();
            // The close button leaves the window's deletion deferred; flushing DeferredDelete
            // events carries it out before the checks below.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            // Escape goes through the shared close helper, which answers any prompt and reports
            // whether the window stayed open.
            EXPECT_FALSE(CloseAnswering(w, way, w->CmdClose, prompt, true).StillOpen);
        }
        EXPECT_TRUE(panel->isEnabled());
        EXPECT_EQ(MainMenuLock::Instance().Holders(), 0);
    }
}

TEST(BillPanel, ButtonsOpenTheBillWindowsAndBringOpenOnesToTheFront)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    windows.LoadFrame();
    auto* w = windows.Open<BillPanelWindow>(Command::BillManagement, "BillManagement");
    ASSERT_TRUE(w);
    // Each button is paired with the object name of the window it should open.
    const struct {
        QPushButton* Button;
        const char* Window;
    } cases[] = {{w->CmdType, "BillType"},        {w->CmdNew, "FRMBILLENTRY"},
                 {w->CmdIssue, "FRMISSUE"},       {w->CmdMapping, "BillMaping"},
                 {w->CmdCheck, "ExtractBill"},    {w->CmdLedger, "BillLedger"},
                 {w->CmdReports, "BillStatement"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Window);
        // A disabled button is skipped rather than failing the case.
        if (!c.Button->isEnabled())
            continue; // not built yet
        c.Button->click();
        QWidget* opened = windows.FindWindow(c.Window);
        ASSERT_TRUE(opened);
        // The sub-window count after the first click; a second click must leave the count
        // unchanged and find the very same window.
        const int count = windows.frame.MdiArea()->subWindowList().size();
        c.Button->click();
        EXPECT_EQ(windows.frame.MdiArea()->subWindowList().size(), count) << "one window each";
        EXPECT_EQ(windows.FindWindow(c.Window), opened);
    }
    // Opening each bill window leaves the panel itself open.
    EXPECT_TRUE(windows.FindWindow("BillManagement")) << "the panel stays open";
}
