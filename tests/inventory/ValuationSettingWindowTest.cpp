// The valuation method window: what it shows for each stored method, Save writing the one row
// and the session's method at once, and the refused empty choice.
#include "inventory/windows/ValuationSettingWindow.h"

#include "app/PanelLoaders.h"
#include "db/Sql.h"
#include "inventory/windows/InventoryWindows.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"

#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

// Joins each Valuation row as "SN:Method" with "|", so one string checks the whole table: "1:CV"
// means exactly one row.
QString Rows(const QSqlDatabase& db)
{
    QStringList rows;
    for (const SqlRow& r : RowsSql(db, "SELECT SN, Method FROM Valuation"))
        rows << r[0].toString() + ":" + r[1].toString();
    return rows.join('|');
}

// An invalid QVariant leaves the table with no row at all.
void Store(const QSqlDatabase& db, const QVariant& method)
{
    RunSql(db, "DELETE FROM Valuation");
    if (method.isValid())
        RunSql(db, "INSERT INTO Valuation (SN, Method) VALUES (1, ?)", {method});
}

} // namespace

TEST(ValuationSetting, ShowsTheStoredMethod)
{
    OfficeFixture office;
    Session& s = office.session();
    struct Case {
        QVariant stored;
        QString shown;
        QString method; // what the panel's load makes of it
    };
    // A stored code is shown by its full name, a stored full name is turned into its code when
    // loaded, and an empty table falls back to Cost Value.
    const Case cases[] = {
        {"CMV", "Current Value", "CMV"},
        {"CV", "Cost Value", "CV"},
        {"Cost Value", "Cost Value", "CV"},
        {QVariant(), "Cost Value", "CV"}, // no row: the method the reports use
    };
    for (const Case& c : cases) {
        Store(office.Db(), c.stored);
        // The session's method is loaded first, and the window is then built from that session.
        LoadValuationMethod(s);
        EXPECT_EQ(s.ValuationMethod, c.method) << c.stored.toString().toStdString();
        ValuationSettingWindow w(s);
        w.LoadWindow();
        EXPECT_EQ(w.TxtMethod->currentText(), c.shown) << c.stored.toString().toStdString();
    }
}

TEST(ValuationSetting, SaveWritesTheOneRowAndTheSessionsMethodAtOnce)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    WindowHarness windows(s, RegisterInventoryCommands);
    // With no row in the table, Save has to write the row itself.
    Store(office.Db(), QVariant()); // an empty table gets its row
    LoadValuationMethod(s);
    auto* w = windows.Open<ValuationSettingWindow>(Command::ValuationMethod, "ValuationSetting");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Valuation Method");

    w->TxtMethod->setCurrentText("Cost Value");
    // Each Save changes the row and the session's method together, with no reload in between.
    w->CmdSave->click();
    EXPECT_EQ(Rows(office.Db()), "1:CV");
    EXPECT_EQ(s.ValuationMethod, "CV");
    EXPECT_EQ(windows.frame.statusBar()->currentMessage(),
              "Stock valuation method saved: Cost Value.");

    w->TxtMethod->setCurrentText("Current Value");
    w->CmdSave->click();
    EXPECT_EQ(Rows(office.Db()), "1:CMV");
    EXPECT_EQ(s.ValuationMethod, "CMV");
    EXPECT_EQ(windows.frame.statusBar()->currentMessage(),
              "Stock valuation method saved: Current Value.");
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    EXPECT_TRUE(w->isVisible()); // confirmed in the status bar; the window stays open
}

TEST(ValuationSetting, AnEmptyChoiceIsRefused)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    Store(office.Db(), "CV");
    LoadValuationMethod(s);
    ValuationSettingWindow w(s);
    w.LoadWindow();
    // Index -1 clears the selection, so the combo's current text is empty.
    w.TxtMethod->setCurrentIndex(-1);
    w.CmdSave->click();
    EXPECT_EQ(prompt.Shown, QStringList{"Select Valuation Method from the list."});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);
    // The refusal comes before any write, so both the table and the session keep CV.
    EXPECT_EQ(Rows(office.Db()), "1:CV");
    EXPECT_EQ(s.ValuationMethod, "CV");
}

TEST(ValuationSetting, AFailedSaveKeepsTheRowAndTheMethod)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    Store(office.Db(), "CV");
    LoadValuationMethod(s);
    ValuationSettingWindow w(s);
    w.LoadWindow();
    // A table whose insert fails after the delete: the delete is undone with it.
    ExecSql(office.Db(), "DROP TABLE Valuation");
    // The new column X is NOT NULL, so an insert that names only SN and Method fails.
    ExecSql(office.Db(), "CREATE TABLE Valuation (SN int, Method varchar(30), X int NOT NULL)");
    // The seeded row supplies X so that it can exist under the new table.
    RunSql(office.Db(), "INSERT INTO Valuation (SN, Method, X) VALUES (1, 'CV', 0)");
    w.TxtMethod->setCurrentText("Current Value");
    w.CmdSave->click();
    // A single prompt reports the failure, and the session keeps CV, so the session's method is
    // not changed when the write fails.
    EXPECT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(Rows(office.Db()), "1:CV");
    EXPECT_EQ(s.ValuationMethod, "CV");
}
