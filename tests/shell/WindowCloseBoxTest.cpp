// The accounts editor and the bill type window close as other windows do: by Escape (the open
// frame or entry first) and by the close box of their title bar; the bill panel, which has no
// close box, takes the bill type window with it.
#include "accounts/windows/AccountsEditorWindow.h"
#include "bills/windows/BillPanelWindow.h"
#include "bills/windows/BillTypeWindow.h"
#include "bills/windows/BillsWindows.h"
#include "shell/AppWindows.h"
#include "support/OfficeFixture.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/WindowClosing.h"
#include "support/WindowHarness.h"

#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QMdiSubWindow* SubOf(const QWidget* window)
{
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

class CloseBoxes : public ::testing::Test {
protected:
    CloseBoxes()
    {
        office_.session().IsSuperUser = true;
        windows_.LoadFrame();
        windows_.frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows_.frame));
    }
    ~CloseBoxes() override { LetClosedWindowsGo(); }

    OfficeFixture office_{OfficeFixture::Contents::WorkingOffice};
    RecordingPrompt prompt_;
    WindowHarness windows_{office_.session(), RegisterProgram};
};

// A window of the table: how it opens, the control Escape is pressed in while browsing, and how
// its work in progress (a frame open, an entry being added) is started and seen.
struct Window {
    const char* Name;
    std::function<QWidget*(WindowHarness&)> Open;
    std::function<QWidget*(QWidget*)> EscapeFrom;
    std::function<void(QWidget*)> StartWork;
    std::function<bool(QWidget*)> Working;
};

} // namespace

TEST_F(CloseBoxes, TheAccountsEditorAndTheBillTypeWindowAnswerEscapeAndTheirCloseBox)
{
    const Window table[] = {
        {"LedgerAc", [](WindowHarness& w) { return w.Open(Command::LedgerAccounts, "LedgerAc"); },
         [](QWidget* w) { return static_cast<AccountsEditorWindow*>(w)->TreeView1; },
         [](QWidget* w) {
             auto* editor = static_cast<AccountsEditorWindow*>(w);
             editor->TreeView1->setCurrentItem(editor->FindNode("1A"));
             editor->NodeClicked(editor->FindNode("1A"));
             editor->EditAccount();
         },
         [](QWidget* w) {
             return static_cast<AccountsEditorWindow*>(w)->CurrentMode() !=
                    AccountsEditorWindow::Mode::Browse;
         }},
        {"BillType", [](WindowHarness& w) { return w.Open(BillCommand::BillTypes, "BillType"); },
         [](QWidget* w) { return static_cast<BillTypeWindow*>(w)->List1; },
         [](QWidget* w) { static_cast<BillTypeWindow*>(w)->CmdAdd->click(); },
         [](QWidget* w) { return static_cast<BillTypeWindow*>(w)->CmdAdd->text() == "&Cancel"; }},
    };
    for (const Window& t : table) {
        SCOPED_TRACE(t.Name);
        // Escape ends the work in progress first, then closes the window.
        QPointer<QWidget> w = t.Open(windows_);
        ASSERT_TRUE(w);
        t.StartWork(w);
        ASSERT_TRUE(t.Working(w));
        QWidget* typing = w->focusWidget(); // where the work put the focus
        ASSERT_TRUE(typing);
        typing->setFocus();
        QTest::keyClick(typing, Qt::Key_Escape);
        EXPECT_FALSE(t.Working(w));
        ASSERT_TRUE(w && w->isVisible());
        QWidget* browsing = t.EscapeFrom(w);
        browsing->setFocus();
        QTest::keyClick(browsing, Qt::Key_Escape);
        LetClosedWindowsGo();
        EXPECT_FALSE(w && w->isVisible());

        // The title bar has a close box, which closes the window.
        w = t.Open(windows_);
        ASSERT_TRUE(w);
        QMdiSubWindow* sub = SubOf(w);
        ASSERT_TRUE(sub);
        ASSERT_TRUE(ClickCloseBox(sub));
        LetClosedWindowsGo();
        EXPECT_FALSE(w && w->isVisible());
    }
    EXPECT_TRUE(prompt_.Shown.isEmpty()) << prompt_.Shown.join('|').toStdString();
}

TEST_F(CloseBoxes, TheBillPanelHasNoCloseBoxAndTakesTheBillTypeWindowWithIt)
{
    auto* panel = windows_.Open<BillPanelWindow>(Command::BillManagement, "BillManagement");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(CloseBoxOf(SubOf(panel)).isEmpty());
    panel->CmdType->click();
    QPointer<QWidget> types = windows_.FindWindow("BillType");
    ASSERT_TRUE(types);
    panel->CmdClose->click();
    LetClosedWindowsGo();
    EXPECT_FALSE(types);
    EXPECT_EQ(windows_.FindWindow("BillManagement"), nullptr);
}
