// The vendor listing: vendors added, edited, moved to another year and deleted through the
// window, the search with its wildcards, the export and the print of a year's vendors, and the
// objectives window with its refusal.
#include "admin/VendorListing.h"
#include "admin/windows/AdminWindows.h"
#include "admin/windows/VendorListingWindow.h"
#include "admin/windows/VendorObjectivesWindow.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/LayoutCheck.h"
#include "support/NoSpreadsheet.h"
#include "support/OfficeFixture.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "text/LegacyText.h"
#include "widgets/EnterAsTab.h"
#include "widgets/ExcelPasteExport.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

Vendor SomeVendor(int fyear, const QString& name, int objective = 1)
{
    return {fyear, name,         "sf7df*f}+", "123/80", "301234567",
            "/fd", "9841000000", objective,   "",       "45"};
}

QString FyearText(const QSqlDatabase& db, int sn)
{
    return ScalarSql(db, "SELECT FYear FROM YearSetting WHERE Sn = ?", {sn}).toString();
}

} // namespace

// The fixture's current year is where the window opens, and the vendors are added and edited
// there.
TEST(VendorListing, AddsEditsMovesAndDeletesVendorsThroughTheWindow)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QSqlDatabase db = office.Db();
    const int thisYear = office.session().CurrentFyear;
    // A second fiscal year is added so that the update below has a year to move the vendor into.
    const int nextYear = BookBuilder(office).FiscalYear(2082, false);
    // The two objectives added here fill TxtFor, which is why its count is 2.
    AddObjective(db, "vfBfGg");
    AddObjective(db, "lgdf{0f");
    // RecordingPrompt keeps every message shown, so the test can check which saves were refused
    // and that deleting shows nothing.
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterAdminCommands);
    // The window opens on the CustomerListing table in the current year, with its boxes disabled
    // until Add or Edit is pressed.
    auto* w = windows.Open<VendorListingWindow>(Command::VendorListing, "CustomerListing");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Fyear(), thisYear);
    EXPECT_EQ(w->TxtFyear->currentText(), FyearText(db, thisYear));
    EXPECT_EQ(w->TxtFor->count(), 2);
    EXPECT_EQ(w->LblCount->text(), "0 Record(s)");
    EXPECT_FALSE(w->TxtName->isEnabled());

    // Add puts the window in adding mode: Add becomes Cancel, Delete becomes Save, and Edit and
    // the list are locked until the save or cancel.
    w->CmdAdd_Click();
    EXPECT_EQ(w->CmdAdd->text(), "&Cancel");
    EXPECT_EQ(w->CmdDelete->text(), "&Save");
    EXPECT_TRUE(w->CmdDelete->isEnabled());
    EXPECT_FALSE(w->CmdEdit->isEnabled());
    EXPECT_FALSE(w->List1->isEnabled());
    EXPECT_TRUE(w->TxtName->isEnabled());
    w->TxtName->setText("sDkgL ln=");
    w->TxtAddress->setText("sf7df*f}+");
    w->TxtDartaNo->setText("123/80");
    w->TxtPan->setText("301234567");
    w->TxtContactPerson->setText("/fd");
    w->TxtContactNumber->setText("9841000000");
    w->TxtFileDarta->setText("45");
    w->TxtFor->setEditText("gofF"); // typed, in no entry of the list
    // The save is refused with the objective message, because TxtFor's text matches none of its
    // entries even though every other box is filled.
    w->CmdDelete_Click();
    EXPECT_EQ(prompt.Shown, QStringList{kNoVendorObjectiveMessage});
    EXPECT_EQ(w->CmdDelete->text(), "&Save"); // still adding
    // Index 1 is the second objective, "lgdf{0f"; choosing it lets the same save through and
    // returns the buttons to Add and a disabled Delete.
    w->TxtFor->setCurrentIndex(1);
    w->CmdDelete_Click();
    EXPECT_EQ(w->CmdAdd->text(), "&Add");
    EXPECT_EQ(w->CmdDelete->text(), "&Delete");
    EXPECT_FALSE(w->CmdDelete->isEnabled());
    EXPECT_FALSE(w->TxtName->isEnabled());
    // The list entry is the vendor's serial text followed by its name; this single vendor has
    // serial 1.
    ASSERT_EQ(ListTexts(w->List1), QStringList{"0001M sDkgL ln="});
    EXPECT_EQ(w->LblCount->text(), "1 Record(s)");

    // An empty remarks box is stored, and shown again, as "===".
    w->List1_Click(w->List1->item(0));
    EXPECT_EQ(w->TxtRemarks->text(), "===");
    // The objective box shows the entry chosen at save, so the objective is stored and read back
    // by its list position.
    EXPECT_EQ(w->TxtFor->currentText(), "lgdf{0f");
    EXPECT_TRUE(w->CmdEdit->isEnabled());
    EXPECT_TRUE(w->CmdDelete->isEnabled());

    // Updating while another year is chosen moves the vendor to that year.
    w->CmdEdit_Click();
    EXPECT_EQ(w->CmdEdit->text(), "&Cancel");
    EXPECT_EQ(w->CmdDelete->text(), "&Update");
    EXPECT_FALSE(w->CmdAdd->isEnabled());
    // The year box keeps each year's serial as item data, so findData picks the year by serial
    // rather than by its text.
    w->TxtFyear->setCurrentIndex(w->TxtFyear->findData(nextYear));
    w->TxtContactNumber->setText("01-4400000");
    w->CmdDelete_Click();
    // After the update the window follows the vendor into the year that was chosen, rather than
    // staying on the year it was edited from.
    EXPECT_EQ(w->Fyear(), nextYear);
    EXPECT_EQ(ListTexts(w->List1), QStringList{"0001M sDkgL ln="});
    // SN 1 is the only vendor, and its Fyear column now holds the new year.
    EXPECT_EQ(ScalarSql(db, "SELECT Fyear FROM CustomerListing WHERE SN = 1").toInt(), nextYear);
    EXPECT_EQ(ScalarSql(db, "SELECT ContactNumber FROM CustomerListing").toString(), "01-4400000");
    w->TxtFyear->setCurrentIndex(w->TxtFyear->findData(thisYear));
    // TxtFyear_Click reloads the list for the chosen year; the old year now has no vendors.
    w->TxtFyear_Click();
    EXPECT_TRUE(ListTexts(w->List1).isEmpty());

    // Deleting asks nothing.
    w->TxtFyear->setCurrentIndex(w->TxtFyear->findData(nextYear));
    w->TxtFyear_Click();
    w->List1_Click(w->List1->item(0));
    // With a vendor selected, Delete removes it at once, with no question asked.
    w->CmdDelete_Click();
    EXPECT_TRUE(ListTexts(w->List1).isEmpty());
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM CustomerListing").toInt(), 0);
    // The single message is still the save refused at the start.
    EXPECT_EQ(prompt.Shown.size(), 1);
}

TEST(VendorListing, TheSearchLooksInFourFieldsAndKeepsItsWildcards)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QSqlDatabase db = office.Db();
    const int year = office.session().CurrentFyear;
    const int nextYear = BookBuilder(office).FiscalYear(2082, false);
    // Four vendors are in the current year and one, also named Alpha, is in the next year; that
    // one never appears, so the search stays within the year.
    const struct {
        int Fyear;
        const char* Name;
        const char* Person;
        const char* Number;
        const char* Pan;
    } vendors[] = {{year, "Alpha Traders", "Ram", "9841", "301"},
                   {year, "Beta_Co", "Sita", "01-4", "555"},
                   {year, "Gamma 50%", "Hari", "9800", "777"},
                   {year, "back\\slash", "Gita", "9700", "888"},
                   {nextYear, "Alpha", "Ram", "9841", "301"}};
    // Each vendor sets the four fields the search looks in: name, contact person, contact number
    // and PAN.
    for (const auto& v : vendors) {
        Vendor vendor = SomeVendor(v.Fyear, v.Name);
        vendor.ContactPerson = v.Person;
        vendor.ContactNumber = v.Number;
        vendor.PAN = v.Pan;
        AddVendor(db, vendor);
    }
    // The text is used as a LIKE pattern inside wildcards. For example, "5_%" matches PAN "555"
    // (5, any character, then anything) and "50%" in "Gamma 50%", but no field of the other two
    // vendors.
    const struct {
        const char* Search;
        QStringList Names;
    } cases[] = {{"", {"Alpha Traders", "Beta_Co", "Gamma 50%", "back\\slash"}},
                 {"pha", {"Alpha Traders"}},
                 {"Sit", {"Beta_Co"}},
                 {"01-", {"Beta_Co"}},
                 {"77", {"Gamma 50%"}},
                 {"alpha", {}}, // letter case counts
                 {"%", {"Alpha Traders", "Beta_Co", "Gamma 50%", "back\\slash"}},
                 {"a_C", {"Beta_Co"}},
                 {"5_%", {"Beta_Co", "Gamma 50%"}},
                 {"\\", {"back\\slash"}}}; // the escape character is only itself
    for (const auto& c : cases) {
        QStringList names;
        // ListVendors returns PickEntry items in its own order, and only their names are compared.
        for (const PickEntry& e : ListVendors(db, year, c.Search))
            names << e.Name;
        // The search text is printed on failure, to name the failing case.
        EXPECT_EQ(names, c.Names) << c.Search;
    }
}

TEST(VendorListing, ExportAndPrintTheYearsVendorsWithAnObjective)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QSqlDatabase db = office.Db();
    const int year = office.session().CurrentFyear;
    const QString yearText = FyearText(db, year);
    AddObjective(db, "vfBfGg");
    Vendor first = SomeVendor(year, "sDkgL s");
    first.Remarks = "/fd|f] sfd";
    AddVendor(db, first);
    // LoadVendorReport drops this vendor, so two rows come back, with vendor ids 1 and 3.
    AddVendor(db, SomeVendor(year, "sDkgL v", 99)); // its objective is gone
    AddVendor(db, SomeVendor(year, "sDkgL u"));

    const auto rows = LoadVendorReport(db, year);
    ASSERT_EQ(rows.size(), 2u);
    // The export text is tab-separated and joined by CRLF, with the header row first; an empty
    // remarks field comes out as "===".
    const QStringList lines = VendorExport(rows).Text().split("\r\n");
    EXPECT_EQ(lines,
              QStringList({"SN\tName\tAddress\tRegd\tPAN\tContactPerson\tContactNumber\t"
                           "Objectives\tRemarks\tFileDarta",
                           "1\tsDkgL s\tsf7df*f}+\t123/80\t301234567\t/fd\t9841000000\tvfBfGg\t"
                           "/fd|f] sfd\t45",
                           "3\tsDkgL u\tsf7df*f}+\t123/80\t301234567\t/fd\t9841000000\tvfBfGg\t"
                           "===\t45"}));
    // In the spreadsheet the English names and the serial in the ordinary font, the fields in
    // the legacy font and all text: the numbers keep their form.
    const QString html = QString::fromLatin1(VendorExport(rows).Html());
    // Every cell carries this same sdnum attribute; cells in the legacy font also wrap their text
    // in a font tag naming LegacyFontName.
    const QString text = "<td sdnum=\"1033;0;@\">";
    const QString legacy = text + "<font face=\"" + LegacyFontName + "\">";
    EXPECT_TRUE(html.contains("<tr>" + text + "SN</td>" + text + "Name</td>"));
    EXPECT_TRUE(html.contains("<tr>" + text + "1</td>" + legacy + "sDkgL s</font></td>"));
    EXPECT_TRUE(html.contains(legacy + "9841000000</font></td>"));

    // The print numbers its own rows, not the vendor ids.
    const ReportRecordSet records = VendorPrintRecords(rows);
    ASSERT_EQ(records.RowCount(), 2);
    // Row 1 is the second printed vendor. Its SN holds the print's own count, 2, even though its
    // vendor id is 3, and then the year text.
    EXPECT_EQ(records.Value(1, "SN"), "l;=g+=M 2\r\ncf=j=M " + yearText);
    EXPECT_EQ(records.Value(1, "Name_Address"), "sDkgL u\r\nsf7df*f}+");
    EXPECT_EQ(records.Value(1, "Regd_PAN"), "123/80\r\n301234567");
    EXPECT_EQ(records.Value(1, "Contact"), "/fd\r\n9841000000");
    // The file number 45 follows a label, and the objective's name comes after it.
    EXPECT_EQ(records.Value(1, "Objectives"), "btf{ g+=M 45\r\nvfBfGg");
    ReportLayout layout = VendorListingLayout(yearText, "2081\u00F704\u00F715");
    EXPECT_EQ(layout.Item("LblFyear").Text, "cf=j=M " + yearText);
    EXPECT_EQ(layout.Recipe.Page, PageKind::LandscapeLegal);
    // PageAsPrinted lays out the records on pages; LayoutFaults returns any faults it finds, and
    // they are printed one per line on failure.
    const PagedReport paged = PageAsPrinted(layout, records, {"sfof{no", "sf7df*f}+", {}});
    EXPECT_TRUE(LayoutFaults(paged).isEmpty()) << LayoutFaults(paged).join('\n').toStdString();

    // The window hands the same to the spreadsheet and the preview; an empty year has nothing.
    RecordingPrompt prompt;
    NoSpreadsheet noSpreadsheet;
    WindowHarness windows(office.session(), RegisterAdminCommands);
    auto* w = windows.Open<VendorListingWindow>(Command::VendorListing, "CustomerListing");
    w->CmdExport_Click();
    // Export puts on the clipboard the same CRLF text that VendorExport produced above.
    EXPECT_EQ(QGuiApplication::clipboard()->text().split("\r\n"), lines);
    // Print returns its preview window: one page for the two rows. The preview is closed before
    // the table is emptied.
    ReportPreviewWindow* preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().Pages.size(), 1u);
    ClosePreview(preview);
    RunSql(db, "DELETE FROM CustomerListing");
    // With no rows, Print opens nothing, returns null and shows "Record not found."
    EXPECT_EQ(w->CmdPrint_Click(), nullptr);
    EXPECT_EQ(prompt.Shown.last(), "Record not found.");
}

TEST(VendorObjectives, AreKeptWhileAVendorUsesThemAndReachTheListingWhenItComesBack)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QSqlDatabase db = office.Db();
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterAdminCommands);
    auto* listing = windows.Open<VendorListingWindow>(Command::VendorListing, "CustomerListing");
    ASSERT_NE(listing, nullptr);
    // ShowObjectives opens the objectives window, which is then found by its table name,
    // CustomerObjectives.
    listing->ShowObjectives();
    auto* w = qobject_cast<VendorObjectivesWindow*>(windows.FindWindow("CustomerObjectives"));
    ASSERT_NE(w, nullptr);

    EXPECT_FALSE(w->TxtObjectives->isEnabled());
    // Each pass adds one objective. Add enables the text box and turns Delete into Save, and
    // Delete then saves.
    for (const char* name : {"vfBfGg", "lgdf{0f"}) {
        w->CmdAdd_Click();
        EXPECT_EQ(w->CmdDelete->text(), "&Save");
        EXPECT_TRUE(w->TxtObjectives->isEnabled());
        w->TxtObjectives->setText(name);
        w->CmdDelete_Click();
    }
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    w->ListView1_Click(w->ListView1->topLevelItem(0));
    EXPECT_EQ(w->TxtObjectives->text(), "vfBfGg");
    w->CmdEdit_Click();
    EXPECT_EQ(w->CmdDelete->text(), "&Update");
    w->TxtObjectives->setText("vfBfGg ;fdfg");
    w->CmdDelete_Click();
    // Column 1 of a tree item holds the objective's text; after Update, Delete is disabled again.
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(1), "vfBfGg ;fdfg");
    EXPECT_FALSE(w->CmdDelete->isEnabled());

    // The vendor uses objective 1, which the refusal below shows is the first item in the tree.
    AddVendor(db, SomeVendor(office.session().CurrentFyear, "sDkgL", 1));
    w->ListView1_Click(w->ListView1->topLevelItem(0));
    w->CmdDelete_Click();
    EXPECT_EQ(prompt.Shown, QStringList{kObjectiveInUseMessage});
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 2);
    // The second objective is used by no vendor, so it is deleted, leaving one row in CustomerOB.
    w->ListView1_Click(w->ListView1->topLevelItem(1));
    w->CmdDelete_Click();
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM CustomerOB").toInt(), 1);

    // Back in front, the listing lists the objectives as they are now.
    EXPECT_EQ(listing->TxtFor->count(), 0);
    // The objectives window is closed and the closed windows are let go, so that the listing can
    // come back in front.
    EnterAsTab::CloseWindow(w);
    LetClosedWindowsGo();
    // The listing is activated only if the frame did not already bring it forward; either way,
    // being activated reloads TxtFor.
    if (windows.frame.MdiArea()->activeSubWindow() != listing->parentWidget())
        windows.frame.MdiArea()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(listing->parentWidget()));
    // The listing now has the one objective left, under its edited name.
    ASSERT_EQ(listing->TxtFor->count(), 1);
    EXPECT_EQ(listing->TxtFor->itemText(0), "vfBfGg ;fdfg");
}
