// The vendor register: per fiscal year, the firms the office has listed as vendors (table
// CustomerListing) and the business objectives they are listed for (table CustomerOB), their
// export to the spreadsheet and the printed listing "RPTListing".
#pragma once

#include "core/InputCheck.h"
#include "layout/ExportTable.h"
#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A row of a pick list: its id and its text.
struct PickEntry {
    int Id = 0;
    QString Name;
};

// One vendor as its window's boxes hold it.
struct Vendor {
    int Fyear = 0;
    QString Name;
    QString Address;
    QString Regd;
    QString PAN;
    QString ContactPerson;
    QString ContactNumber;
    int ListID = 0; // the objective (CustomerOB.SN); 0 when none is chosen
    QString Remarks;
    QString FileDarta;
};

// The fiscal years (YearSetting: Sn and FYear) and the objectives, in the order of their ids.
std::vector<PickEntry> LoadFyearList(const QSqlDatabase& db);
std::vector<PickEntry> LoadObjectives(const QSqlDatabase& db);

// The vendors of the fiscal year in whose name, contact person, contact number or PAN the
// search occurs, by name. "%" and "_" in the search act as wildcards.
std::vector<PickEntry> ListVendors(const QSqlDatabase& db, int fyear, const QString& search);
// A vendor list entry: the id as four digits, "M " and the name ("0007M gfd").
QString VendorEntryText(const PickEntry& vendor);

// The vendor of that id, with the name of its objective (empty when it has none).
struct LoadedVendor {
    Vendor Fields;
    QString Objective;
};
std::optional<LoadedVendor> LoadVendor(const QSqlDatabase& db, int sn);

// The tests of Save and Update, in their order, on the boxes' texts without their blanks.
InputCheck CheckVendor(const Vendor& vendor);

// Save and Update write the boxes as typed; empty remarks are stored as "===".
void AddVendor(const QSqlDatabase& db, const Vendor& vendor);
void UpdateVendor(const QSqlDatabase& db, int sn, const Vendor& vendor);
void DeleteVendor(const QSqlDatabase& db, int sn);

// The objectives' window: an objective that a vendor uses is never deleted (Delete gives
// kObjectiveInUseMessage and deletes nothing).
void AddObjective(const QSqlDatabase& db, const QString& name);
void UpdateObjective(const QSqlDatabase& db, int sn, const QString& name);
QString DeleteObjective(const QSqlDatabase& db, int sn);

// The vendors of the fiscal year whose objective and year exist, by id: the rows of the export
// and the print (a vendor whose objective or year row is missing is left out of both).
struct VendorReportRow {
    QString Sn;
    QString FyearText;
    Vendor Fields;
    QString Objective;
};
std::vector<VendorReportRow> LoadVendorReport(const QSqlDatabase& db, int fyear);

// The export: the ten column names, then the ten values of each vendor (without the year).
ExportTable VendorExport(const std::vector<VendorReportRow>& rows);

// The print's records (fields SN, Name_Address, Regd_PAN, Contact, Objectives, each of two
// lines), numbered from 1 in the order of the rows, and its layout on legal paper in landscape,
// headed by the year list's text and the date.
inline const QString kVendorListingLayoutName = QStringLiteral("RPTListing");
ReportRecordSet VendorPrintRecords(const std::vector<VendorReportRow>& rows);
ReportLayout VendorListingLayout(const QString& fyearText, const QString& date);

inline const QString kObjectiveInUseMessage = QStringLiteral("Selected List is in use.");
inline const QString kNoVendorObjectiveMessage =
    QStringLiteral("Select vendor objectives from the list.");
