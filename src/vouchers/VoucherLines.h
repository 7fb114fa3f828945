// A voucher window's lines kept as data: the grid is drawn from them, the totals are their sums
// in paisa, and the save and the posting read the same lines the grid shows. One line at a time
// may be taken back into the entry row and entered again in its place.
#pragma once

#include "money/Money.h"

#include <vector>

struct LineTotals {
    Money Debit;
    Money Credit;
    bool Balanced() const { return Debit == Credit; }
    friend bool operator==(const LineTotals&, const LineTotals&) = default;
};

// The sides of a line that has a debit and a credit; a line type of another shape declares
// its own DebitOf and CreditOf beside it.
template <typename Line> Money DebitOf(const Line& line)
{
    return line.Debit;
}
template <typename Line> Money CreditOf(const Line& line)
{
    return line.Credit;
}

// The sums of the lines' debits and credits.
template <typename Line> LineTotals TotalsOf(const std::vector<Line>& lines)
{
    LineTotals totals;
    for (const Line& line : lines) {
        totals.Debit += DebitOf(line);
        totals.Credit += CreditOf(line);
    }
    return totals;
}

// Line needs DebitOf, CreditOf and Renumber(Line&, int number) (its number after a line before
// it was removed; numbers count from 1).
template <typename Line> class VoucherLines {
public:
    const std::vector<Line>& All() const { return lines_; }
    int Count() const { return int(lines_.size()); }
    bool Empty() const { return lines_.empty(); }
    const Line& At(int row) const { return lines_.at(size_t(row)); }

    // The row taken back into the entry row; -1 when none is.
    int TakenRow() const { return taken_; }
    bool Taking() const { return taken_ >= 0; }
    // Takes the line of that row back and gives it; null (and nothing taken) for a row that is
    // not there.
    const Line* TakeBack(int row)
    {
        if (row < 0 || row >= Count())
            return nullptr;
        taken_ = row;
        return &lines_[size_t(row)];
    }
    // The line taken back stays as it is in its place.
    void GiveBack() { taken_ = -1; }
    // The row a line entered now takes: the taken line's, else the next after the last.
    int NextRow() const { return Taking() ? taken_ : Count(); }
    // Puts the line in the place of the line taken back, else after the last; gives its row.
    int Enter(const Line& line)
    {
        const int row = NextRow();
        if (Taking())
            lines_[size_t(row)] = line;
        else
            lines_.push_back(line);
        taken_ = -1;
        return row;
    }
    // Removes the line of that row and numbers every line again by its place. A line taken back
    // stays taken in its new place, unless it is the one removed.
    void Remove(int row)
    {
        if (row < 0 || row >= Count())
            return;
        lines_.erase(lines_.begin() + row);
        if (taken_ == row)
            taken_ = -1;
        else if (taken_ > row)
            --taken_;
        for (int i = 0; i < Count(); ++i)
            Renumber(lines_[size_t(i)], i + 1);
    }
    // Another set of lines (a voucher loaded), none taken back.
    void Reset(std::vector<Line> lines = {})
    {
        lines_ = std::move(lines);
        taken_ = -1;
    }

    LineTotals Totals() const { return TotalsOf(lines_); }

private:
    std::vector<Line> lines_;
    int taken_ = -1;
};
