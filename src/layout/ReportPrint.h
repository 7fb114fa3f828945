// How a report's rows go to paper: copied into an in-memory record set, one record per row, and
// bound to a layout whose detail boxes Text1, Text2, ... take the record set's fields in order.
// Printing never reads the database again. The options are the ways the reports differ; the
// page and the hidden main menus are the layout's own recipe (LayoutRecipe).
#pragma once

#include "core/Prompt.h"
#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"
#include "layout/ReportTable.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

inline const QString kRecordNotFound = QStringLiteral("Record not found.");

struct ReportPrintRecipe {
    // The record set's fields, in the order of the detail boxes Text1, Text2, ...
    QStringList Fields = {};
    // Which cells fill the fields, in order; the cells of one field are joined by a blank
    // ({2, 3}: "9.00" and "Bag" as "9.00 Bag"). Empty: the row's cells in order from the first
    // (from the second with LeaveOutFirstCell), one per field; further cells are ignored.
    std::vector<std::vector<int>> Cells = {};
    bool LeaveOutFirstCell = false; // the serial column is not printed
    // Copying stops at the first row whose first cell begins "===".
    bool StopAtRule = false;
    // Rows whose first cell begins "===" are left out.
    bool LeaveOutRules = false;
    // Fields that take the cell's number, thousands separators removed ("1,234.50" as
    // "1234.50"); a cell that is no number leaves the field empty.
    QStringList NumberFields = {};
    // "*]=" becomes "Dr" and "qm]=" becomes "Cr".
    bool SideMarksAsDrCr = false;
    // A field that holds Text on the rows shown in a colour and stays empty on the others.
    struct RowMark {
        QString Field = {};
        QString Text = {};
    };
    std::optional<RowMark> ColouredRowMark = {};
    // Sums of the report footer and the fields they add up: {"Function1", "Debit"}.
    std::vector<std::pair<QString, QString>> FooterSums = {};
    // Header labels and their captions: {"lblcap", title}, {"lbldate", "ldltM " + date}.
    std::vector<std::pair<QString, QString>> HeaderLabels = {};
    // What an empty list says (nothing when empty), after which nothing is printed; with
    // OpenEmpty the layout opens without records and nothing is said.
    QString EmptyMessage = kRecordNotFound;
    PromptIcon EmptyIcon = PromptIcon::Information;
    bool OpenEmpty = false;
};

// One record per row of the rows, as the recipe says.
ReportRecordSet ReportPrintRecords(const ReportRows& rows, const ReportPrintRecipe& recipe);

// Binds the detail boxes "Text1", "Text2", ... to the recipe's fields in order and the footer
// sums to theirs, and sets the header labels' captions. Throws std::invalid_argument when the
// layout has no such box or label.
void BindReportPrint(ReportLayout& layout, const ReportPrintRecipe& recipe);
