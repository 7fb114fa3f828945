// The reports that the report benchmark times, each beside the raw SQL aggregate of the same
// figures read back to the client: the floor of any report over those rows.
#pragma once

#include <QString>

#include <functional>
#include <vector>

struct Report;
struct Session;

// One engine's books of one size, with a session on them as after a login (super user 1,
// branch 1, the current fiscal year), and what the reports are asked for on them.
struct ReportBooks {
    QString Engine;
    long long Lines = 0;
    Session* Workstation = nullptr;
    int BusiestAccount = 0;   // the account with the most lines in the current year
    int LongestAccount = 0;   // the account with the most lines of all
    QString FirstDate = {};   // the books' first date
    int BusiestReference = 0; // the reference account of the most lines in the current year
    int BusiestSubLedger = 0; // the sub-ledger of the most lines up to the current year
    QString BusiestDay = {};  // the date of the most lines in the current year
};

// Reads what the reports are asked for from the books (the session is open).
void FindBusiest(ReportBooks& books);

// A report kind: its build as the window's Show makes it, giving the number of rows, and its
// raw aggregate, giving the number of rows read.
struct ReportCase {
    QString Name;
    std::function<long long(const ReportBooks&)> Build;
    std::function<long long(const ReportBooks&)> Raw;
};

// The trial balance and the bank cash book of the current year, as their cases build them.
void BuildTrialBalanceOf(const ReportBooks& b, Report& r);
void BuildBankCashBookOf(const ReportBooks& b, Report& r);

// Every report kind the benchmark times, in the order of its table.
const std::vector<ReportCase>& ReportCases();
