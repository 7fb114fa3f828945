// The frame and the main panel: the load with and without a fiscal year, menu gating,
// MainMenuLock, Refresh and the exit question.
#include "shell/MainFrame.h"
#include "db/Sql.h"
#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"
#include "shell/AppWindows.h"
#include "shell/FiscalYearsWindow.h"
#include "shell/MainPanel.h"
#include "shell/OfficeBanner.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/Commands.h"
#include "widgets/DateBox.h"
#include "widgets/MainMenuLock.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {
// The stored date separator "÷". The session's year and dates are built with it, so "2081" + D +
// "82" is the year 2081/82 as the status bar and the year window hold it.
const QString D = QString(QChar(0x00F7));

// Loading the frame in the constructor means each test begins after the load, either finished or
// stopped at the fiscal year window.
struct Frame : WindowHarness {
    explicit Frame(Session& s) : WindowHarness(s, RegisterShellWindows) { LoadFrame(); }
};
} // namespace

// With one year and one branch written, the load fills every session field it owns without asking
// anything.
TEST(MainFrame, LoadWithACurrentYearCompletesTheSession)
{
    OfficeFixture office;
    Session& s = office.session();
    BookBuilder book(office);
    book.FiscalYear(2081);
    book.Branch("x]^F", true);
    // Collects each message shown in Shown, and answers questions from Answers; the last check
    // expects the load to show none.
    RecordingPrompt prompt;
    Frame f(s);
    // The only year written becomes current, and 2081/82 has 365 days.
    EXPECT_EQ(s.CurrentFyear, 1);
    EXPECT_EQ(s.DaysInYear, 365);
    EXPECT_EQ(s.CurrentBranchId, 1);
    EXPECT_EQ(s.ValuationMethod, "CMV");
    EXPECT_TRUE(s.ConfirmExit);
    EXPECT_TRUE(s.ChartSeeded);
    // A working date such as "2081÷04÷01": four digits, two separators and two two-digit parts
    // make ten characters.
    EXPECT_EQ(s.WorkingDate.size(), 10);
    EXPECT_EQ(f.frame.Panel()->lblbranch->text(), "x]^F");
    EXPECT_TRUE(f.frame.StatusText(2).endsWith(s.WorkingDate));
    // The year's field shows the first year with the next year's last two digits.
    EXPECT_TRUE(f.frame.StatusText(1).endsWith("2081" + D + "82"));
    EXPECT_FALSE(f.frame.Panel()->lblweek->text().isEmpty());
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

// With no year written, the load stops at the fiscal year window and keeps the panel disabled
// until a year is saved and the window closes.
TEST(MainFrame, WithoutAYearTheFiscalYearWindowMustGiveOneBeforeTheLoadGoesOn)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    Frame f(s);
    auto* fy = qobject_cast<FiscalYearsWindow*>(f.frame.FindChildWindow("FYear"));
    ASSERT_NE(fy, nullptr);
    EXPECT_FALSE(f.frame.Panel()->isEnabled());
    EXPECT_EQ(s.DaysInYear, 0);
    // Closing is refused while no year is current, so the load cannot go on without one.
    EXPECT_FALSE(fy->close()); // no current year yet

    fy->AddClicked();
    // "2081÷83" spans two years. It is refused on leaving the box, and the first day stays blank.
    fy->TxtFyear->setText("2081" + D + "83");
    fy->FyearLeft();
    EXPECT_EQ(prompt.Shown.last(), "Enter Fiscal Year like 2063/64 or 2006/07.");
    EXPECT_EQ(fy->TxtFrom->Date(), BlankDateMask);
    fy->TxtFyear->setText("2081" + D + "82");
    fy->FyearLeft();
    // An accepted year fills its first day, 2081÷04÷01, and its last day, 2082÷03÷32.
    EXPECT_EQ(fy->TxtFrom->Date(), "2081" + D + "04" + D + "01");
    EXPECT_EQ(fy->TxtTo->Date(), "2082" + D + "03" + D + "32");
    // A last day before the first is refused, with the focus in its box.
    fy->TxtTo->SetDate("2080" + D + "03" + D + "31");
    prompt.Shown.clear();
    fy->SaveClicked();
    EXPECT_EQ(prompt.Shown, QStringList{"Enter valid ending date."});
    EXPECT_EQ(fy->focusWidget(), fy->TxtTo);
    EXPECT_EQ(fy->ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(s.CurrentFyear, 0);
    fy->TxtTo->SetDate("2082" + D + "03" + D + "32");
    // Saved again with a valid last day, the year is listed and named on the current-year button.
    fy->SaveClicked(); // the first year is current even without the tick
    EXPECT_EQ(fy->ListView1->topLevelItemCount(), 1);
    EXPECT_TRUE(fy->CmdCurrent->text().endsWith("2081" + D + "82"));

    // Now that a year is current the close is accepted, and the panel is enabled again.
    EXPECT_TRUE(fy->close());
    EXPECT_TRUE(f.frame.Panel()->isEnabled());
    EXPECT_EQ(s.DaysInYear, 365); // the load went on from the branch step
    EXPECT_EQ(s.ValuationMethod, "CMV");
    // The banner's line shows the new year beside the database at once, and so does the status
    // bar.
    EXPECT_EQ(f.frame.Banner()->findChild<QLabel*>("LblFyear")->text(),
              "2081/82 [" + s.SqlDatabase + "]");
    EXPECT_TRUE(f.frame.StatusText(1).endsWith("2081" + D + "82"));
}

// Menu items are enabled by the user's rights, by MainMenuLock and by whether a window is
// registered for the item's command.
TEST(MainFrame, MenusFollowTheUserTheLockAndTheRegisteredWindows)
{
    OfficeFixture office;
    Session& s = office.session();
    BookBuilder(office).FiscalYear(2081);
    // A user who is not a super user gets the User & Authority menu and its items disabled.
    s.IsSuperUser = false;
    RecordingPrompt prompt;
    Frame f(s);
    MainPanel* panel = f.frame.Panel();
    // Looks an item up by "Menu > Item" and reports the path when it is missing.
    const auto action = [&](const char* path) {
        QAction* a = panel->Action(path);
        EXPECT_NE(a, nullptr) << path;
        return a;
    };
    EXPECT_FALSE(action("User & Authority > User & Password")->isEnabled());
    EXPECT_FALSE(panel->Menu("User & Authority")->menuAction()->isEnabled());
    EXPECT_TRUE(action("Windows > Refresh")->isEnabled());
    EXPECT_TRUE(action("Open > Financial Year Setting")->isEnabled());
    // A command whose window does not exist yet is present but disabled.
    EXPECT_FALSE(action("Windows > Ledgers/Accounts")->isEnabled());
    EXPECT_EQ(action("Windows > Ledgers/Accounts")->shortcut(), QKeySequence("Ctrl+L"));

    int opened = 0;
    // Registering a window for the command and calling UpdateMenus enables its item. Triggering
    // the item then runs the registered function once.
    RegisterCommand(Command::LedgerAccounts, [&](WindowHost&, const CommandArgs&) { ++opened; });
    panel->UpdateMenus();
    EXPECT_TRUE(action("Windows > Ledgers/Accounts")->isEnabled());
    action("Windows > Ledgers/Accounts")->trigger();
    EXPECT_EQ(opened, 1);

    // The lock disables the listed items and whole menus, yet leaves Server Setting enabled.
    // Unlocking restores the items that were enabled before.
    SetMainMenuEnabled(false);
    for (const char* locked :
         {"Windows > Ledgers/Accounts", "Windows > Refresh", "Windows > Opening Balance",
          "Open > Financial Year Setting", "Voucher Entry > Journal Voucher",
          "Reports > Monthly Reports (Store)"})
        EXPECT_FALSE(action(locked)->isEnabled()) << locked;
    EXPECT_FALSE(panel->Menu("Voucher Entry")->menuAction()->isEnabled());
    EXPECT_FALSE(panel->Menu("Reports")->menuAction()->isEnabled());
    EXPECT_TRUE(action("Open > Server Setting")->isEnabled());
    SetMainMenuEnabled(true);
    EXPECT_TRUE(action("Windows > Ledgers/Accounts")->isEnabled());
    EXPECT_TRUE(action("Windows > Refresh")->isEnabled());
    // Unregistered so the command is registered only within this test.
    UnregisterCommand(Command::LedgerAccounts);

    // Hiding the main menu hides Windows but keeps Help visible.
    panel->SetMainMenuVisible(false);
    EXPECT_FALSE(panel->Menu("Windows")->menuAction()->isVisible());
    EXPECT_TRUE(panel->Menu("Help")->menuAction()->isVisible());
    panel->SetMainMenuVisible(true);
    EXPECT_TRUE(panel->Menu("Open")->menuAction()->isVisible());

    // Ctrl+Delete on the panel: only users who are not super users hear about it.
    QApplication::setActiveWindow(&f.frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.frame));
    panel->Button("Op3")->setFocus();
    QTest::keyClick(panel->Button("Op3"), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_FALSE(prompt.Shown.isEmpty());
    EXPECT_EQ(prompt.Shown.last(), "No Authority to delete records.");
    s.IsSuperUser = true;
    QTest::keyClick(panel->Button("Op3"), Qt::Key_Delete, Qt::ControlModifier);
    // For a super user the key shows nothing, so the count stays at the single earlier message.
    EXPECT_EQ(prompt.Shown.size(), 1);
}

// The report items of the option buttons' pop-up menus do nothing while the session is
// read-only; the main menu's items still open their windows.
TEST(MainFrame, PopUpReportItemsDoNothingWhileReadOnly)
{
    OfficeFixture office;
    Session& s = office.session();
    BookBuilder(office).FiscalYear(2081);
    RecordingPrompt prompt;
    Frame f(s);
    MainPanel* panel = f.frame.Panel();
    int opened = 0;
    // Both commands count into the same counter, so one number tells which triggers ran.
    for (const QString& id : {Command::FinalReports, Command::DayBooks})
        RegisterCommand(id, [&](WindowHost&, const CommandArgs&) { ++opened; });
    panel->UpdateMenus();
    s.IsReadOnly = true;
    // The pop-up menus' items, named "Report" and "AcStatement", run nothing while the session is
    // read-only.
    panel->Action("Report > Final Reports")->trigger();
    panel->Action("AcStatement > Day Books")->trigger();
    EXPECT_EQ(opened, 0);
    // The main menu's "Reports" item still runs while the session is read-only.
    panel->Action("Reports > Final Reports")->trigger();
    EXPECT_EQ(opened, 1);
    s.IsReadOnly = false;
    panel->Action("Report > Final Reports")->trigger();
    EXPECT_EQ(opened, 2);
    UnregisterCommand(Command::FinalReports);
    UnregisterCommand(Command::DayBooks);
}

TEST(MainFrame, ExitQuestionAndRefresh)
{
    OfficeFixture office;
    Session& s = office.session();
    BookBuilder(office).FiscalYear(2081);
    RecordingPrompt prompt;
    Frame f(s);
    // The exit question is answered no, so the close is refused and the frame stays visible.
    prompt.Answers = {false};
    EXPECT_FALSE(f.frame.close());
    EXPECT_EQ(prompt.Shown.last(), "Are you sure to Exit From Vessa Jux?");
    EXPECT_TRUE(f.frame.isVisible());

    // Refresh empties IsFree and clears ConfirmExit, so the next close asks nothing.
    RunSql(s.MainConnection(), "INSERT INTO IsFree (Free) VALUES (0)");
    f.frame.Panel()->Action("Windows > Refresh")->trigger();
    EXPECT_FALSE(s.ConfirmExit);
    EXPECT_EQ(ScalarSql(s.MainConnection(), "SELECT count(*) FROM IsFree").toInt(), 0);
    const int shown = prompt.Shown.size();
    EXPECT_TRUE(f.frame.close()); // no question after Refresh
    EXPECT_EQ(prompt.Shown.size(), shown);
}

// Server Setting opened from the menu is a separate top-level window. While it is open the frame
// is disabled, and closing it re-enables the frame with the connection open.
TEST(MainFrame, ServerSettingFromTheMenuReconnectsWhenItCloses)
{
    OfficeFixture office;
    Session& s = office.session();
    BookBuilder(office).FiscalYear(2081);
    RecordingPrompt prompt;
    Frame f(s);
    RunCommand(Command::ServerSetting, f.frame);
    EXPECT_TRUE(s.ServerSettingFromMenu);
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "ServerSetting" && w->isVisible())
            window = w;
    ASSERT_NE(window, nullptr);
    // Only the setting window takes input while it is open.
    EXPECT_FALSE(f.frame.isEnabled());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(s.ConfirmExit);
    window->close();
    EXPECT_TRUE(f.frame.isEnabled());
    EXPECT_FALSE(s.ConfirmExit);
    EXPECT_TRUE(s.MainConnection().isOpen());
}

// Ctrl+X and Ctrl+C keep their editing meaning inside a text box rather than reaching the frame's
// shortcuts.
TEST(MainFrame, TextBoxesKeepCutAndCopy)
{
    OfficeFixture office;
    Session& s = office.session();
    BookBuilder(office).FiscalYear(2081);
    RecordingPrompt prompt;
    Frame f(s);
    auto* box = new QLineEdit("some text");
    box->setObjectName("Box");
    f.frame.ShowChild(box);
    QApplication::setActiveWindow(&f.frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.frame));
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier); // cut, not "Exit Windows ?"
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier); // copy, not the server setting
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    // The cut removed the whole selected text.
    EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(s.ServerSettingFromMenu);
}

TEST(MainFrame, ReportPreviewsOpenInsideTheFrameAndHideTheMenus)
{
    OfficeFixture office;
    Session& s = office.session();
    BookBuilder(office).FiscalYear(2081);
    RecordingPrompt prompt;
    // A probe that reports a printer, so the preview can open.
    SetPrinterProbe([] { return true; });
    Frame f(s);
    ReportLayout layout("Sample", "Sample");
    // Setting HideMainMenus makes the preview hide the Windows menu while it is open.
    layout.Recipe.HideMainMenus = true;
    layout.AddBand(LayoutBandKind::Detail, "Section1", 300)
        .Items.push_back(LayoutItem::MakeField("text1", "Name", 0, 0, 3000, 240));
    ReportRecordSet rows({"Name"});
    rows.AddRow({"gub vftf"});
    QPointer<ReportPreviewWindow> preview = ReportPreviewWindow::Open(layout, rows);
    ASSERT_FALSE(preview.isNull());
    // The preview opens as an MDI subwindow inside the frame, not as a top-level window.
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(preview->parentWidget()), nullptr);
    MainPanel* panel = f.frame.Panel();
    EXPECT_FALSE(panel->Menu("Windows")->menuAction()->isVisible());
    EXPECT_TRUE(panel->Menu("Help")->menuAction()->isVisible());
    preview->parentWidget()->close();
    // The closed subwindow is only scheduled for deletion. Flushing deferred deletes makes the
    // menus come back before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel->Menu("Windows")->menuAction()->isVisible());
    // An empty probe clears the one set above, so later tests do not see a printer.
    SetPrinterProbe({});
}
