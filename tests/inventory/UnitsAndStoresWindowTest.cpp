// The units and stores window: adding, renaming and deleting through its buttons, the main
// menus locked while it is open, and Ctrl+U in the accounts editor's unit box opening it.
#include "inventory/windows/UnitsAndStoresWindow.h"
#include "accounts/windows/AccountFrame.h"
#include "accounts/windows/AccountsEditorWindow.h"
#include "accounts/windows/AccountsWindows.h"
#include "db/Sql.h"
#include "inventory/UnitsAndStores.h"
#include "inventory/windows/InventoryWindows.h"
#include "shell/MainFrame.h"
#include "shell/MainPanel.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/Commands.h"
#include "widgets/MainMenuLock.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <QStatusBar>

#include <gtest/gtest.h>

namespace {
// Gathers the three button captions in the order add, edit, close, so one comparison tells the
// window's mode: Add/Edit/Close when idle, Save/Edit/Cancel while adding, Add/Update/Cancel while
// renaming.
QStringList Captions(const UnitsAndStoresWindow& w)
{
    return {w.cmdAdd->text(), w.cmdEdit->text(), w.cmdclose->text()};
}
} // namespace

TEST(UnitsAndStoresWindow, AddsRenamesAndDeletesWhileTheMenusAreLocked)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    book.FiscalYear(2081);
    // Kg is listed as unit 001 before the window opens, and the book line below uses it, which is
    // why deleting it is refused later.
    ASSERT_EQ(AddStockListName(db, StockList::Units, "Kg"), "");
    book.Line({.Unit = "Kg"});
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterInventoryCommands);
    windows.LoadFrame();
    MainPanel* panel = windows.frame.Panel();
    // The window is reached through its menu path, and the action must be enabled before
    // triggering it.
    QAction* opener = panel->Action("Info Setting > General Settings");
    ASSERT_NE(opener, nullptr);
    ASSERT_TRUE(opener->isEnabled());
    opener->trigger();
    auto* w = qobject_cast<UnitsAndStoresWindow*>(windows.FindWindow("frmSetting"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Info Setting");
    // Opening the window takes one hold on the main menu lock, which disables menu actions such as
    // Refresh until the window closes.
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 1);
    EXPECT_FALSE(panel->Action("Windows > Refresh")->isEnabled());
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(w->LblCaption->text(), "Unit Name");
    EXPECT_EQ(w->txtName->maxLength(), 15);
    // Each line is the three-digit serial, a TAB, then the name.
    EXPECT_EQ(ListTexts(w->lstData), QStringList{"001\tKg"});
    // Edit stays disabled until a line is selected.
    EXPECT_FALSE(w->cmdEdit->isEnabled());

    // Adding: an empty name is refused and the window stays in its mode.
    w->AddClicked();
    // The first AddClicked only enters adding mode: the Add button becomes Save, the list is
    // disabled and the name box becomes editable.
    EXPECT_EQ(Captions(*w), QStringList({"Save", "Edit", "Cancel"}));
    EXPECT_FALSE(w->lstData->isEnabled());
    EXPECT_FALSE(w->txtName->isReadOnly());
    // The second AddClicked acts as Save, and with an empty name it is refused by a prompt,
    // leaving the status bar empty.
    w->AddClicked();
    EXPECT_EQ(prompt.Shown, QStringList{kEnterNameMessage});
    EXPECT_EQ(w->cmdAdd->text(), "Save");
    EXPECT_EQ(windows.frame.statusBar()->currentMessage(), "");
    w->txtName->setText("ltr");
    w->AddClicked();
    // The new unit takes the next serial after 001.
    EXPECT_EQ(windows.frame.statusBar()->currentMessage(), "Unit 002 added.");
    EXPECT_EQ(Captions(*w), QStringList({"Add", "Edit", "Close"}));
    EXPECT_TRUE(w->lstData->isEnabled());
    EXPECT_TRUE(w->txtName->isReadOnly());
    EXPECT_EQ(ListTexts(w->lstData), QStringList({"001\tKg", "002\tltr"}));

    // Renaming: the name comes from the line, a listed name is refused, and Cancel puts the
    // line's name back.
    QTest::keyClick(w->lstData, Qt::Key_Down);
    // Moving onto the first line copies its name into the box and enables Edit.
    EXPECT_EQ(w->txtName->text(), "Kg");
    EXPECT_TRUE(w->cmdEdit->isEnabled());
    w->EditClicked();
    EXPECT_EQ(Captions(*w), QStringList({"Add", "Update", "Cancel"}));
    EXPECT_FALSE(w->cmdAdd->isEnabled());
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    w->txtName->setText("ltr");
    // "ltr" is already unit 002, so the update is refused and the window stays in renaming mode.
    w->EditClicked();
    EXPECT_EQ(prompt.Shown.last(), kNameInListMessage);
    EXPECT_EQ(w->cmdEdit->text(), "Update");
    // In renaming mode the close button acts as Cancel.
    w->CloseClicked();
    EXPECT_EQ(Captions(*w), QStringList({"Add", "Edit", "Close"}));
    EXPECT_EQ(w->txtName->text(), "Kg");
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    w->EditClicked();
    // A change of case alone is accepted, and the rename reaches the Unit column of Master, so the
    // line that used Kg now reads kg.
    w->txtName->setText("kg");
    w->EditClicked();
    EXPECT_EQ(ListTexts(w->lstData), QStringList({"001\tkg", "002\tltr"}));
    EXPECT_EQ(ScalarSql(db, "SELECT Unit FROM Master").toString(), "kg");

    // Deleting: a unit in use is refused; the question is asked, No by default.
    prompt.Shown.clear();
    w->lstData->setCurrentRow(0);
    // A unit in use is refused with a critical prompt before any confirmation is asked.
    w->DeleteClicked();
    EXPECT_EQ(prompt.Shown, QStringList{kNameInUseMessage});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);
    prompt.Shown.clear();
    w->lstData->setCurrentRow(1);
    // The recording prompt's queued answer false declines the deletion, so the list keeps both
    // lines.
    prompt.Answers = {false};
    w->DeleteClicked();
    EXPECT_EQ(w->lstData->count(), 2);
    prompt.Answers = {true};
    w->DeleteClicked();
    EXPECT_EQ(prompt.Shown, QStringList(2, "Confirm to delete ?"));
    EXPECT_EQ(ListTexts(w->lstData), QStringList{"001\tkg"});
    // After a deletion nothing is selected, so the name box is cleared and Delete is disabled.
    EXPECT_EQ(w->txtName->text(), "");
    EXPECT_FALSE(w->cmdDelete->isEnabled());

    // The stores' list.
    w->Option3->click();
    // Stores keep their own serials and names, so "kg" is accepted as store 001 although unit kg
    // exists.
    EXPECT_EQ(w->List(), StockList::Stores);
    EXPECT_EQ(w->LblCaption->text(), "Store & Location");
    EXPECT_EQ(w->Option3->text(), "Stores && Location"); // shown with one ampersand
    w->AddClicked();
    w->txtName->setText("kg");
    w->AddClicked();
    EXPECT_EQ(ListTexts(w->lstData), QStringList{"001\tkg"});
    EXPECT_EQ(ScalarSql(db, "SELECT Name FROM Stores WHERE sn = 1").toString(), "kg");
    EXPECT_EQ(windows.frame.statusBar()->currentMessage(), "Store 001 added.");

    // Clicked while idle, the close button closes the window and releases its hold on the lock.
    w->cmdclose->click();
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 0);
    EXPECT_TRUE(panel->Action("Windows > Refresh")->isEnabled());
    EXPECT_TRUE(panel->isEnabled());
}

TEST(UnitsAndStoresWindow, CtrlUInTheAccountsEditorsUnitBoxOpensIt)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    BookBuilder(office).FiscalYear(2081);
    RecordingPrompt prompt;
    // The editor's static flag is set before the harness opens it.
    AccountsEditorWindow::PopupsForTests = true;
    // Both command sets are registered, because the editor is an accounts window and the window it
    // opens is an inventory one.
    WindowHarness windows(
        office.session(), +[] {
            RegisterAccountsCommands();
            RegisterInventoryCommands();
        });
    windows.LoadFrame();
    auto* editor = windows.Open<AccountsEditorWindow>(Command::LedgerAccounts, "LedgerAc");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor->accountFrame->txtbigunit, Qt::Key_U, Qt::ControlModifier);
    auto* w = qobject_cast<UnitsAndStoresWindow*>(windows.FindWindow("frmSetting"));
    ASSERT_NE(w, nullptr);
    // The opened window records the editor's name as its caller, and it starts on the units' list.
    EXPECT_EQ(w->Args().Caller, "LedgerAc");
    EXPECT_EQ(w->List(), StockList::Units);
    // Printing the joined prompts on failure shows which message appeared.
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}
