// The voucher search: the lines of the current fiscal year in which a typed text occurs, in
// any branch, for all accounts or for the lines of one care-of account.
#pragma once

#include "core/InputCheck.h"
#include "layout/ReportTable.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One line found, as the search list shows it.
struct FoundVoucherLine {
    int Accode = 0;
    int VoucherNo = 0;
    QString ClassLetter; // VC in upper case, "A" when Null
    QString Vno;
    QString AccountName;
    QString Date;
    QString Particular; // "" when Null, as ChequeNo and PaidTo
    QString ChequeNo;
    Money Debit;
    Money Credit;
    QString PaidTo;
    QString CareOfName; // " " for an account without a name, "" for none
};

// "Show" may search: with the care-of scope an account must be picked (careOfCode not 0),
// and without it a text must be typed.
InputCheck CheckVoucherSearch(bool careOfScope, int careOfCode, const QString& text);

// The longest text that can occur in a searched field (the widest of them): the search box's
// length.
int LongestVoucherSearchText();

// The lines of year fyear in which text occurs (taken literally: "%" and "_" are letters of
// the legacy text) in the account name, date, narrations, class serial, cheque number,
// paid-to name, debit, credit or voucher number, ordered by serial, voucher number and line.
// Amounts and numbers are matched in their shortest decimal text (2400 is "2400"), so "150"
// finds 1500 and 2150. With careOf, only the lines that carry that care-of account.
std::vector<FoundVoucherLine> SearchVoucherLines(const QSqlDatabase& db, int fyear,
                                                 const QString& text,
                                                 std::optional<int> careOf = std::nullopt);

// The class letter as the legacy font shows it on lists: "A" as "s", "B" as "v", "C" as "u";
// other letters are their own.
QString SearchClassLetter(const QString& classLetter);

// The list's eleven columns: the hidden account code, voucher number, class reference
// (legacy letter and serial), account name, date, narration, cheque number, debit and credit
// in "0.00", paid to and care-of name.
QStringList VoucherSearchColumns(const FoundVoucherLine& line);

// The captions of those columns, in the legacy font.
const QStringList& VoucherSearchCaptions();

// Export is not offered to the user named "User" (in any case).
bool MayExportSearch(const QString& userName);

// What the search window asks: the lines of the year in which the text occurs, of one care-of
// account or of all.
struct VoucherSearchRequest {
    int Fyear = 0;
    QString Text;
    std::optional<int> CareOf;
};
// The eleven columns of the list: the account code first, hidden; the amounts aligned right.
std::vector<ReportColumn> VoucherSearchReportColumns();
// The columns, then one row per line found (each naming its voucher); LineCount is their number.
void BuildVoucherSearch(const QSqlDatabase& db, const VoucherSearchRequest& request, Report& report,
                        const ReportProgress& progress = {});
