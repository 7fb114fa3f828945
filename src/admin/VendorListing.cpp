// The vendor register.
#include "admin/VendorListing.h"

#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"
#include "text/EmptyFieldMark.h"

namespace {

// Every query passed here must return the id in column 0 and the text in column 1.
std::vector<PickEntry> Entries(const QSqlDatabase& db, const QString& sql,
                               const SqlParams& params = {})
{
    std::vector<PickEntry> entries;
    for (const SqlRow& row : RowsSql(db, sql, params))
        entries.push_back({row.at(0).toInt(), row.at(1).toString()});
    return entries;
}

// The search as a LIKE pattern in which "%" and "_" stay wildcards: only the escape character
// is escaped, so that both engines read the pattern alike.
QString SearchPattern(const QString& search)
{
    // Only the backslash is doubled. "a_b" gives "%a_b%", where _ still matches any one character.
    // "a\b" gives "%a\\b%", which with ESCAPE '\' matches a literal backslash.
    return '%' + QString(search).replace('\\', "\\\\") + '%';
}

bool Blank(const QString& text)
{
    // Only ordinary spaces are removed, so a box holding just a tab is not Blank.
    return QString(text).remove(' ').isEmpty();
}

SqlParams VendorValues(const Vendor& v)
{
    // This order must match the column lists of AddVendor's INSERT and UpdateVendor's SET. Remarks
    // goes through FieldTextOrMark before it is stored.
    return {v.Fyear,         v.Name,   v.Address,
            v.Regd,          v.PAN,    v.ContactPerson,
            v.ContactNumber, v.ListID, FieldTextOrMark(v.Remarks),
            v.FileDarta};
}

const QString kCrLf = QStringLiteral("\r\n");

// The listing's columns on legal paper in landscape, within the list reports' margins.
constexpr int kWidth = 19060;
// Each column starts where the one before it ends: 1800 = 0 + 1800, 7400 = 1800 + 5600, and so on.
// The last ends at 15000 + 4060 = 19060, which is kWidth. Changing a width without the lefts makes
// columns overlap or leave gaps.
constexpr int kColumnLeft[] = {0, 1800, 7400, 10400, 15000};
constexpr int kColumnWidth[] = {1800, 5600, 3000, 4600, 4060};
// There is one record field per column, in kColumnLeft's order. The layout binds TextN to the Nth
// name, and VendorPrintRecords fills them in this same order.
const QStringList kPrintFields = {"SN", "Name_Address", "Regd_PAN", "Contact", "Objectives"};

} // namespace

std::vector<PickEntry> LoadFyearList(const QSqlDatabase& db)
{
    return Entries(db, "SELECT Sn, FYear FROM YearSetting ORDER BY Sn");
}

std::vector<PickEntry> LoadObjectives(const QSqlDatabase& db)
{
    return Entries(db, "SELECT SN, Name FROM CustomerOB ORDER BY SN");
}

std::vector<PickEntry> ListVendors(const QSqlDatabase& db, int fyear, const QString& search)
{
    const QString pattern = SearchPattern(search);
    // The one pattern fills all four LIKE tests, and each test carries its own ESCAPE clause so
    // that the doubled backslash is read as a literal.
    return Entries(db,
                   "SELECT SN, Name FROM CustomerListing WHERE Fyear = ? AND ("
                   "Name LIKE ? ESCAPE '\\' OR ContactPerson LIKE ? ESCAPE '\\' OR "
                   "ContactNumber LIKE ? ESCAPE '\\' OR PAN LIKE ? ESCAPE '\\') ORDER BY Name",
                   {fyear, pattern, pattern, pattern, pattern});
}

QString VendorEntryText(const PickEntry& vendor)
{
    // Width 4 pads but never cuts: id 7 gives "0007M " before the name, and id 12345 gives "12345M
    // ".
    return QString("%1M ").arg(vendor.Id, 4, 10, QChar('0')) + vendor.Name;
}

std::optional<LoadedVendor> LoadVendor(const QSqlDatabase& db, int sn)
{
    const auto rows = RowsSql(db,
                              "SELECT Fyear, Name, Address, Regd, PAN, ContactPerson, "
                              "ContactNumber, ListID, Remarks, FileDarta FROM CustomerListing "
                              "WHERE SN = ?",
                              {sn});
    if (rows.empty())
        return std::nullopt;
    const SqlRow& r = rows.front();
    // Columns 0 to 9 fill Vendor's fields in declaration order. The objective's name is looked up
    // afterwards from ListID.
    LoadedVendor loaded{{r.at(0).toInt(), r.at(1).toString(), r.at(2).toString(),
                         r.at(3).toString(), r.at(4).toString(), r.at(5).toString(),
                         r.at(6).toString(), r.at(7).toInt(), r.at(8).toString(),
                         r.at(9).toString()},
                        {}};
    // The objective's Name is fetched from CustomerOB by its SN.
    loaded.Objective = GetFieldValue(db, "CustomerOB", "Name", "SN", loaded.Fields.ListID);
    return loaded;
}

InputCheck CheckVendor(const Vendor& v)
{
    const struct {
        const QString& Text;
        const char* Message;
        const char* Box;
    } tests[] = {{v.Name, "Enter Name of Firm/Company.", "TxtName"},
                 {v.Address, "Enter Addres.", "TxtAddress"},
                 {v.Regd, "Enter Darta No.", "TxtDartaNo"},
                 {v.PAN, "Enter PAN Number.", "TxtPan"},
                 {v.ContactNumber, "Enter Contact Number(s).", "TxtContactNumber"},
                 {v.ContactPerson, "Enter Contact Person.", "TxtContactPerson"},
                 {v.FileDarta, "Enter Suchi Darta Number.", "TxtFileDarta"}};
    // The first blank box in the array's order decides the message and the box named. Later boxes
    // are not tested.
    for (const auto& test : tests)
        if (Blank(test.Text))
            return InputCheck::Fail(test.Message, test.Box, PromptIcon::Critical);
    // ListID 0 means no objective was chosen. It is tested only after every text box has passed.
    if (v.ListID == 0)
        return InputCheck::Fail(kNoVendorObjectiveMessage, "TxtFor", PromptIcon::Critical);
    return InputCheck::Pass();
}

void AddVendor(const QSqlDatabase& db, const Vendor& vendor)
{
    RunSql(db,
           "INSERT INTO CustomerListing (Fyear, Name, Address, Regd, PAN, ContactPerson, "
           "ContactNumber, ListID, Remarks, FileDarta) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           VendorValues(vendor));
}

void UpdateVendor(const QSqlDatabase& db, int sn, const Vendor& vendor)
{
    SqlParams params = VendorValues(vendor);
    // The id is appended last, matching the WHERE placeholder that follows the ten SET values.
    params << sn;
    RunSql(db,
           "UPDATE CustomerListing SET Fyear = ?, Name = ?, Address = ?, Regd = ?, PAN = ?, "
           "ContactPerson = ?, ContactNumber = ?, ListID = ?, Remarks = ?, FileDarta = ? "
           "WHERE SN = ?",
           params);
}

void DeleteVendor(const QSqlDatabase& db, int sn)
{
    RunSql(db, "DELETE FROM CustomerListing WHERE SN = ?", {sn});
}

void AddObjective(const QSqlDatabase& db, const QString& name)
{
    RunSql(db, "INSERT INTO CustomerOB (Name) VALUES (?)", {name});
}

void UpdateObjective(const QSqlDatabase& db, int sn, const QString& name)
{
    RunSql(db, "UPDATE CustomerOB SET Name = ? WHERE SN = ?", {name, sn});
}

QString DeleteObjective(const QSqlDatabase& db, int sn)
{
    // The objective's id is looked up among the vendors' ListID before the delete, so an objective
    // in use leaves both tables unchanged.
    if (IsValueExist(db, "CustomerListing", "ListID", QString::number(sn), true))
        return kObjectiveInUseMessage;
    RunSql(db, "DELETE FROM CustomerOB WHERE SN = ?", {sn});
    return {};
}

std::vector<VendorReportRow> LoadVendorReport(const QSqlDatabase& db, int fyear)
{
    std::vector<VendorReportRow> rows;
    // The inner joins drop any vendor whose ListID has no CustomerOB row or whose Fyear has no
    // YearSetting row.
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT C.SN, Y.FYear, C.Name, C.Address, C.Regd, C.PAN, C.ContactPerson, "
                 "C.ContactNumber, B.Name, C.Remarks, C.FileDarta FROM CustomerOB B "
                 "INNER JOIN CustomerListing C ON B.SN = C.ListID "
                 "INNER JOIN YearSetting Y ON C.Fyear = Y.Sn WHERE C.Fyear = ? ORDER BY C.SN",
                 {fyear})) {
        VendorReportRow row;
        row.Sn = r.at(0).toString();
        row.FyearText = r.at(1).toString();
        // ListID is left 0 because the objective's name travels in Objective instead. Fyear is the
        // parameter, which the WHERE makes equal to C.Fyear.
        row.Fields = {fyear,
                      r.at(2).toString(),
                      r.at(3).toString(),
                      r.at(4).toString(),
                      r.at(5).toString(),
                      r.at(6).toString(),
                      r.at(7).toString(),
                      0,
                      r.at(9).toString(),
                      r.at(10).toString()};
        row.Objective = r.at(8).toString();
        rows.push_back(row);
    }
    return rows;
}

ExportTable VendorExport(const std::vector<VendorReportRow>& rows)
{
    // English names over the fields as the window's boxes draw them, in the legacy font.
    std::vector<ReportColumn> columns;
    for (const char* name : {"SN", "Name", "Address", "Regd", "PAN", "ContactPerson",
                             "ContactNumber", "Objectives", "Remarks", "FileDarta"})
        columns.push_back({.Heading = name, .HeadingScript = TextScript::Latin});
    // Only the first column, SN, is marked as a code column with Latin script for its values.
    columns.front().Kind = ColumnKind::Code;
    columns.front().Script = TextScript::Latin;
    QList<QStringList> lines;
    for (const VendorReportRow& r : rows) {
        const Vendor& v = r.Fields;
        // The values follow the ten headings above, with Objective taken from the join and no year
        // column.
        lines << QStringList{r.Sn,      v.Name,          v.Address,       v.Regd,
                             v.PAN,     v.ContactPerson, v.ContactNumber, r.Objective,
                             v.Remarks, v.FileDarta};
    }
    return ListExport(columns, lines);
}

ReportRecordSet VendorPrintRecords(const std::vector<VendorReportRow>& rows)
{
    ReportRecordSet records(kPrintFields);
    // n counts rows in the order given, so the printed number is the position (1 for the first
    // row) and not the vendor's SN.
    int n = 0;
    for (const VendorReportRow& r : rows) {
        const Vendor& v = r.Fields;
        // Each of the five fields joins two values with CR LF so that one box prints two lines.
        // The fixed texts in front are kept exactly as they stand.
        records.AddRow({"l;=g+=M " + QString::number(++n) + kCrLf + "cf=j=M " + r.FyearText,
                        v.Name + kCrLf + v.Address, v.Regd + kCrLf + v.PAN,
                        v.ContactPerson + kCrLf + v.ContactNumber,
                        "btf{ g+=M " + v.FileDarta + kCrLf + r.Objective});
    }
    return records;
}

ReportLayout VendorListingLayout(const QString& fyearText, const QString& date)
{
    ReportLayout layout =
        ListReportLayout(kVendorListingLayoutName, "Vendor Listing", PageKind::LandscapeLegal);

    // The header band is 1900 high. It holds the office lines, then the title at 760, the year and
    // date at 1120, a rule at 1480, the captions at 1520 and a second rule at 1860.
    auto& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 1900).Items;
    AddOfficeLines(head, kWidth);
    head.push_back(
        ListLabel("lblfund", ";'lrs[t ljj/)f", 0, 760, kWidth, LayoutAlign::Centre, 12, true));
    head.push_back(ListLabel("LblFyear", "cf=j=M " + fyearText, 0, 1120, kWidth / 2));
    // The date fills the right half, starting at kWidth / 2 = 9530, and is right-aligned.
    head.push_back(
        ListLabel("LblDate", "ldltM " + date, kWidth / 2, 1120, kWidth / 2, LayoutAlign::Right));
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1480, kWidth, 0));
    const QString captions[] = {"l;=g+=÷cf=j=", "gfd÷&]ufgf", "btf{÷kfg", ";Dks{", "sfo{ k|of]hg"};
    // Caption c sits over column c, with the same left and width as that column's detail box.
    for (int c = 0; c < 5; ++c)
        head.push_back(ListLabel(QString("Label%1").arg(c + 1), captions[c], kColumnLeft[c], 1520,
                                 kColumnWidth[c], LayoutAlign::Left, 9.75, true));
    head.push_back(LayoutItem::MakeLine("Line2", 0, 1860, kWidth, 0));

    auto& detail = layout.AddBand(LayoutBandKind::Detail, "Detail", 600).Items;
    for (int c = 0; c < 5; ++c) {
        // Each box is 100 narrower than its column, leaving a gap before the next, and 560 high in
        // the 600 band. CanGrow lets the two-line texts stretch the row.
        LayoutItem box = LayoutItem::MakeField(QString("Text%1").arg(c + 1), {}, kColumnLeft[c], 0,
                                               kColumnWidth[c] - 100, 560);
        box.CanGrow = true;
        detail.push_back(box);
    }
    // Text1 to Text5 are bound to kPrintFields in order, which ties each box to the record field
    // filled for its column.
    for (int c = 0; c < 5; ++c)
        layout.BindField(QString("Text%1").arg(c + 1), kPrintFields[c]);
    return layout;
}
