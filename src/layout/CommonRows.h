// The rows and cell rewrites that reports of every domain share: the rule row, the blank row and
// the print's dates written with "/".
#pragma once

#include "layout/ReportTable.h"
#include "layout/ReportTexts.h"

#include <QString>

#include <vector>

// A rule row: one run of "=" of each length, one per cell.
ReportRow RuleRow(const std::vector<int>& lengths);
// A row of `cells` cells that each hold `cell` (a blank, or nothing).
ReportRow BlankRow(int cells, const QString& cell = kBlankCell);

// Rows as the print or the spreadsheet takes them: in the cells from `firstCell` to `lastCell`
// (-1: the last), every `from` becomes `to` (a line break inside a cell as ", " or nothing).
class ReplacedCellTexts final : public ReportRows {
public:
    ReplacedCellTexts(const ReportRows& rows, QString from, QString to, int firstCell = 0,
                      int lastCell = -1);

    int RowCount() const override { return rows_.RowCount(); }
    int CellCount(int row) const override { return rows_.CellCount(row); }
    QString Cell(int row, int cell) const override;
    ReportRowKind Kind(int row) const override { return rows_.Kind(row); }
    RowTarget Target(int row) const override { return rows_.Target(row); }
    CellStyle RowStyle(int row) const override { return rows_.RowStyle(row); }
    CellStyle Style(int row, int cell) const override { return rows_.Style(row, cell); }

private:
    const ReportRows& rows_;
    QString from_;
    QString to_;
    int firstCell_;
    int lastCell_; // -1: to the last
};

// The rows with the dates of the cells from `firstCell` to `lastCell` written as the prints
// write them (PrintedDate).
ReplacedCellTexts PrintedDates(const ReportRows& rows, int firstCell, int lastCell = -1);
