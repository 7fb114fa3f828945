// A report's rows copied into a print record set and bound to a layout.
#include "layout/ReportPrint.h"

#include "layout/FormatMask.h"
#include "layout/ReportTexts.h"

namespace {

// The cells of each field: the recipe's, or one per field from the first (or second) cell.
std::vector<std::vector<int>> FieldCells(const ReportPrintRecipe& recipe)
{
    // A recipe's own Cells list is used as given, even when LeaveOutFirstCell is set; only an
    // empty Cells list falls back to one cell per field.
    if (!recipe.Cells.empty())
        return recipe.Cells;
    std::vector<std::vector<int>> cells;
    // With three fields and LeaveOutFirstCell the fields take cells {1}, {2} and {3}; without it
    // they take {0}, {1} and {2}.
    const int first = recipe.LeaveOutFirstCell ? 1 : 0;
    for (int f = 0; f < recipe.Fields.size(); ++f)
        cells.push_back({first + f});
    return cells;
}

// Joins the named cells of one row with a blank. A cell past the row's end reads as empty through
// ReportRows::Cell, so it adds only the blank.
QString FieldText(const ReportRows& rows, int row, const std::vector<int>& cells)
{
    QStringList texts;
    for (const int c : cells)
        texts << rows.Cell(row, c);
    return texts.join(' ');
}

} // namespace

ReportRecordSet ReportPrintRecords(const ReportRows& rows, const ReportPrintRecipe& recipe)
{
    ReportRecordSet records(recipe.Fields);
    const std::vector<std::vector<int>> cells = FieldCells(recipe);
    // This is -1 when there is no mark, or when the mark's field is not among the record set's
    // fields (matched without case); then that field is filled like any other.
    const int markField =
        recipe.ColouredRowMark ? records.FieldIndex(recipe.ColouredRowMark->Field) : -1;
    for (int r = 0; r < rows.RowCount(); ++r) {
        // StopAtRule is tested first, so with both flags set the first rule row ends the copy
        // rather than being skipped.
        if (recipe.StopAtRule && IsRuleCell(rows.Cell(r, 0)))
            break;
        if (recipe.LeaveOutRules && IsRuleCell(rows.Cell(r, 0)))
            continue;
        QStringList values;
        for (int f = 0; f < recipe.Fields.size(); ++f) {
            if (f == markField) {
                values << (rows.RowStyle(r).Colour ? recipe.ColouredRowMark->Text : QString());
                continue;
            }
            // A field beyond the recipe's Cells list stays empty.
            QString text = size_t(f) < cells.size() ? FieldText(rows, r, cells[size_t(f)]) : "";
            if (recipe.SideMarksAsDrCr)
                text.replace(kDebitMarkerEq, QStringLiteral("Dr"))
                    .replace(kCreditMarkerEq, QStringLiteral("Cr"));
            // The number test runs after the Dr/Cr replacement, so a field is kept only if
            // ReadNumber accepts the already replaced text.
            if (recipe.NumberFields.contains(recipe.Fields[f], Qt::CaseInsensitive))
                text = ReadNumber(text) ? text.trimmed().remove(',') : QString();
            values << text;
        }
        // Values already holds one entry per field, so AddRow neither pads nor cuts it.
        records.AddRow(values);
    }
    return records;
}

void BindReportPrint(ReportLayout& layout, const ReportPrintRecipe& recipe)
{
    // Box numbers start at 1: field 0 binds to Text1.
    for (int f = 0; f < recipe.Fields.size(); ++f)
        layout.BindField(QString("Text%1").arg(f + 1), recipe.Fields[f]);
    for (const auto& [sum, field] : recipe.FooterSums)
        layout.BindField(sum, field);
    for (const auto& [label, caption] : recipe.HeaderLabels)
        layout.SetCaption(label, caption);
}
