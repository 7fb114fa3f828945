// The print of a voucher line's bill ranges ("Print Bill Record" in the bill frame): the
// layout "BillReports", its record set and its heading.
#pragma once

#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"

#include <QString>
#include <QStringList>

#include <vector>

struct Session;

inline const QString kBillReportsLayout = QStringLiteral("BillReports");
// The record set's fields; the detail boxes Text1 to Text5 are bound to them in order.
inline const QStringList kBillReportsFields = {"SN", "From", "To", "Cancel", "Count"};

// One row of the bill frame's list, as the list shows it.
struct BillListRow {
    QString From;
    QString To;
    QString Cancel;
    QString Count;
};

// The layout with its heading labels empty, its detail bound, and its recipe: margins left
// 600 and right 400 twips, A4 portrait, the main menus hidden while the preview is open.
ReportLayout BillReportsLayout();

// One record per list row: SN = 1, 2, 3 ... and the row's four columns.
ReportRecordSet BuildBillReportsRecords(const std::vector<BillListRow>& rows);

// The heading: office name and address, the title, the account box's text, and the class
// serial as a number with the voucher date ("cfDbfgL ef}=g+=M 12, ldltM 2081÷04÷01").
void FillBillReportsLabels(ReportLayout& layout, const Session& session, const QString& accountText,
                           const QString& serial, const QString& voucherDate);

// The number a class serial stands for: the value of its leading digits ("0012" gives "12"),
// "0" when it has none.
QString SerialNumberText(const QString& serial);
