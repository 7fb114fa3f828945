// What the two period reports share (the monthly store report and the period trial balance):
// every account's figures for a date range in one grouped query, the seven columns, the row
// texts with their side markers, and the print on "PReports". A line of either report shows
// its balance before the range (O), its debits (D) and credits (C) within it and its balance
// at its end (B), debit positive.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The date range as the boxes hold it: texts compared with Master.Date as they stand.
struct PeriodRange {
    QString From;
    QString To;
};

// The level of a report: account lines under sub-ledger headings, or sub-ledger lines under
// ledger headings. The level box offers "Ledger" (the sub-ledger lines) and "SubLedger".
enum class PeriodLevel { Account, SubLedger };
inline const QStringList kPeriodLevelTexts = {QStringLiteral("Ledger"),
                                              QStringLiteral("SubLedger")};
PeriodLevel PeriodLevelOf(const QString& text);

// Which rows a report reads: the accounts under the named ledgers or the named top group, of
// the fiscal years up to the current one or of the current one alone.
struct PeriodChart {
    enum class By { Ledgers, Group };
    By Names = By::Ledgers;
    QStringList Of;
    bool CurrentYearOnly = false;
};

// One account's sums of the chosen years' rows.
struct PeriodAccount {
    int Lcode = 0;
    QString LedgerName;
    int SubCode = 0;
    QString SubName;
    int Accode = 0;
    QString Name;
    Money DrBefore, CrBefore; // dated before From, and the opening rows whatever their date
    Money Dr, Cr;             // dated From to To, the opening rows aside
    Money DrUpTo, CrUpTo;     // dated up to To, and the opening rows
    double QtyBefore = 0;     // PQty - SQty before From, in big units (UnitPair::BigQty)
    double QtyUpTo = 0;       // and up to To
    bool HasRowsUpTo = false; // a row dated up to To, or an opening row

    Money Opening() const { return DrBefore - CrBefore; }
    Money Closing() const { return DrUpTo - CrUpTo; }
};

// Every account of the chart part with a row dated up to To or before From, or an opening row
// (year 0, which counts before From whatever its date), by sub-ledger and account code, in one
// grouped query.
std::vector<PeriodAccount> ReadPeriodAccounts(const QSqlDatabase& db, const PeriodRange& range,
                                              int fyear, const PeriodChart& chart);

// The figures of a line or a sum of lines.
struct PeriodFigures {
    Money O, D, C, B;
    PeriodFigures& operator+=(const PeriodFigures& other);
};

// A line of a report: an account under its sub-ledger, or a sub-ledger under its ledger.
struct PeriodLine {
    int GroupCode = 0; // the heading's sub-ledger or ledger
    QString GroupName;
    qint64 Code = 0;
    QString Name;
    PeriodFigures Figures;
};
using PeriodFiguresOf = std::function<PeriodFigures(const PeriodAccount&)>;

// Whether an account's debits and credits up to To sum to something other than 0.
bool MovesUpTo(const PeriodAccount& account);
// The accounts that `listed` keeps, in their order, as lines under their sub-ledgers.
std::vector<PeriodLine> AccountLines(const std::vector<PeriodAccount>& accounts,
                                     const std::function<bool(const PeriodAccount&)>& listed,
                                     const PeriodFiguresOf& figuresOf);
// The sub-ledgers under their ledgers, by ledger and sub-ledger code, each with the sum of its
// accounts' figures, whose debits and credits up to To do not sum to 0.
std::vector<PeriodLine> SubLedgerLines(const std::vector<PeriodAccount>& accounts,
                                       const PeriodFiguresOf& figuresOf);

// The seven columns: serial, description, balance at the start with its marker, debits,
// credits, balance at the end, and its marker ("df}Hbft ?=" over the end balance).
std::vector<ReportColumn> PeriodReportColumns();

// The opening marker and the balance: " *]" for zero or more, " qm]" below, then the absolute
// amount or, withSign, the amount with its sign.
QString OpeningText(Money balance, bool withSign = false);
// The end marker: "*]" for a debit, "qm]" otherwise.
QString EndMarker(bool debit);

// The rows of the period reports.
ReportRow PeriodSpacerRow();
ReportRow PeriodHeadingRow(const QString& name, qint64 code);
ReportRow PeriodRuleRow();
// A row of a line or total: no serial for a line (kind account or sub-ledger), " " for the
// others; the description, the opening text, D and C as "0.00", the end balance text and the
// end marker.
ReportRow PeriodRow(ReportRowKind kind, qint64 code, const QString& description,
                    const QString& opening, Money d, Money c, const QString& end,
                    const QString& endMarker);
// A line's description: two blanks and the name.
QString PeriodLineText(const QString& name);

// The print on "PReports": columns 1 to 6 into "Remarks", "Opening", "Dr", "Cr", "Bal",
// "Status"; the fiscal year under the office's address; the date line "ldltM " + From +
// " b]lv " + To; the title and month when given (the layout's own texts otherwise).
// "Record not found" (critical icon) for an empty list.
struct PeriodPrint {
    bool LeaveOutRules = false;
    std::optional<QString> Caption = {};
    std::optional<QString> Month = {};
};
ReportPrintRecipe PeriodPrintRecipe(const PeriodRange& range, const QString& fyearText,
                                    const PeriodPrint& print);
