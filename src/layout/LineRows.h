// The rows of a long report: rows of its own before and after (the opening, the totals), and
// between them lines kept as typed values whose texts are made only when a cell is asked for (a
// busy account's statement holds tens of thousands).
#pragma once

#include "layout/ReportTable.h"

#include <deque>
#include <iterator>

// What a line gives: `int CellCount() const`, `QString Cell(int cell) const` (empty beyond its
// cells) and `ReportRowKind Kind() const`; and where it has them `RowTarget Target() const`
// (else it opens nothing) and `CellStyle Style(int cell) const` (else the grid's own style).
template <typename Line> class LineRows final : public ReportRows {
public:
    void AddHead(ReportRow row) { head_.push_back(std::move(row)); }
    void AddLine(Line line) { lines_.push_back(std::move(line)); }
    // Adds the lines in their order, moving none of them when there are none yet.
    void AddLines(std::deque<Line> lines)
    {
        if (lines_.empty())
            lines_ = std::move(lines);
        else
            std::move(lines.begin(), lines.end(), std::back_inserter(lines_));
    }
    void AddTail(ReportRow row) { tail_.push_back(std::move(row)); }

    int RowCount() const override { return int(head_.size() + lines_.size() + tail_.size()); }
    int CellCount(int row) const override
    {
        if (const Line* line = LineAt(row))
            return line->CellCount();
        const ReportRow* other = Other(row);
        return other ? int(other->Cells.size()) : 0;
    }
    QString Cell(int row, int cell) const override
    {
        if (const Line* line = LineAt(row))
            return line->Cell(cell);
        const ReportRow* other = Other(row);
        return other ? other->Cells.value(cell) : QString();
    }
    ReportRowKind Kind(int row) const override
    {
        if (const Line* line = LineAt(row))
            return line->Kind();
        const ReportRow* other = Other(row);
        return other ? other->Kind : ReportRowKind::Blank;
    }
    RowTarget Target(int row) const override
    {
        if (const Line* line = LineAt(row)) {
            if constexpr (requires { line->Target(); })
                return line->Target();
            return {};
        }
        const ReportRow* other = Other(row);
        return other ? other->Target : RowTarget{};
    }
    CellStyle RowStyle(int row) const override
    {
        const ReportRow* other = Other(row);
        return other ? other->Style : CellStyle{};
    }
    CellStyle Style(int row, int cell) const override
    {
        if (const Line* line = LineAt(row)) {
            if constexpr (requires { line->Style(cell); })
                return line->Style(cell);
        }
        return RowStyle(row);
    }

private:
    const Line* LineAt(int row) const
    {
        const int index = row - int(head_.size());
        return index >= 0 && index < int(lines_.size()) ? &lines_[size_t(index)] : nullptr;
    }
    const ReportRow* Other(int row) const
    {
        if (row >= 0 && row < int(head_.size()))
            return &head_[size_t(row)];
        const int index = row - int(head_.size() + lines_.size());
        return index >= 0 && index < int(tail_.size()) ? &tail_[size_t(index)] : nullptr;
    }

    std::vector<ReportRow> head_;
    std::deque<Line> lines_; // grows without moving what it holds
    std::vector<ReportRow> tail_;
};
