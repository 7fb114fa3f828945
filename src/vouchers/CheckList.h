// The voucher check list: every posted voucher of a date range line by line, each closed by its
// narration, paid-to, rule and total lines, the total line marked when the voucher does not
// balance; and the texts that its list, export and preview show.
#pragma once

#include "layout/ReportRecordSet.h"
#include "layout/ReportTable.h"
#include "money/Money.h"
#include "vouchers/VoucherKinds.h"

#include <QChar>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// What the list shows: the dates (both included), the type ("<All>" or empty for every type)
// and the beginning of the paid-to name (taken literally, letter case included).
struct CheckListFilter {
    QString From;
    QString To;
    QString Vtype;
    QString PaidToPrefix;
};

// The list of the fiscal year (the session's CurrentFyear) in the filter.
struct CheckListRequest {
    int Fyear = 0;
    CheckListFilter Filter;
};

// Every voucher type found in Master, in alphabetical order, for the type filters.
QStringList MasterVoucherTypes(const QSqlDatabase& db);

enum class CheckLineKind : std::uint8_t { VoucherLine, Narration, PaidTo, Rule, Total };

// One line of the list, kept small: a year can hold a million of them. The texts shown are
// made from it when asked (CheckListCells, CheckListRecord).
struct CheckListRow {
    CheckLineKind Kind = CheckLineKind::VoucherLine;
    bool Unbalanced = false; // a total line whose "0.00" totals differ
    QChar Class = {};        // the stored class letter (VC, "A" when Null)
    int VoucherNo = 0;       // 0 on the closing lines: they open nothing
    QString Vno = {};
    QString Date = {};
    QString Details = {}; // the details column; the label on a total line
    Money Debit = {};
    Money Credit = {};
};

// Reads the lines of the request's year in the filter, of every branch, in voucher number and
// line order, the opening voucher (number 0) left out, and closes every voucher with its five
// lines. Throws DbError.
std::vector<CheckListRow> ReadCheckList(const QSqlDatabase& db, const CheckListRequest& request);
// The list as a report: its columns and its lines as CheckListRows.
void BuildCheckList(const QSqlDatabase& db, const CheckListRequest& request, Report& report,
                    const ReportProgress& progress = {});

// The six columns: the hidden voucher number, the class reference in the legacy font, date,
// details, debit and credit.
constexpr int kCheckListColumns = 6;
const QStringList& CheckListCaptions();
// The columns with their widths; the amounts aligned right, the voucher number hidden.
std::vector<ReportColumn> CheckListColumns();
// The list's text of one cell; column 0 is the hidden voucher number.
QString CheckListCell(const CheckListRow& row, int column);
QStringList CheckListCells(const CheckListRow& row);

// The class letter as the check list writes it in the legacy font: "A" as "P", "B" as "jL",
// "C" as ";L" (the voucher search writes them otherwise: SearchClassLetter).
QString CheckListClassLetter(QChar classLetter);

// The list's lines as report rows, their texts made only when asked: voucher lines (opening
// their voucher of the list's year), narration and paid-to lines (plain), rules, and totals in
// bold, red as well when the voucher does not balance.
class CheckListRows final : public ReportRows {
public:
    CheckListRows(std::vector<CheckListRow> lines, int fyear)
        : lines_(std::move(lines)), fyear_(fyear)
    {
    }

    const std::vector<CheckListRow>& Lines() const { return lines_; }

    int RowCount() const override { return int(lines_.size()); }
    int CellCount(int row) const override;
    QString Cell(int row, int cell) const override;
    ReportRowKind Kind(int row) const override;
    RowTarget Target(int row) const override;
    CellStyle RowStyle(int row) const override;

private:
    const CheckListRow* At(int row) const;

    std::vector<CheckListRow> lines_;
    int fyear_;
};

// The preview's record set (VNO, Voucher, Date, AcName, Debit, Credit), built in one pass.
inline const QStringList kCheckListFields = {"VNO", "Voucher", "Date", "AcName", "Debit", "Credit"};
ReportRecordSet CheckListRecords(const std::vector<CheckListRow>& rows);
