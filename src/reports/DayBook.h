// The day book ("DailyQty"): how the office's cash moved on one day, in three modes. Details
// lists the day's receipts, expenses and payments line by line; Summary gives one total per
// section and the credit sales for information; Cash Only lists the vouchers that touched the
// cash. Each starts from the cash brought forward and ends with the cash in hand at the end of
// the day: the receipts are the day's credits outside the cash, the expenses and payments its
// debits, stock items and income refunded included. The cash is that of every account of the
// cash sub-ledger, whatever their names, the accounts the sections leave out. The report keeps
// what the print needs besides: its records, the footer total and the closing cash.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

enum class DayBookMode { Details, Summary, CashOnly };

// What the day book is asked for: the day (compared as text), the branch (its lines, and the
// head office's also those of no listed branch: admin/BranchLines.h), left out when every
// branch counts (OptionMergeAllBranches), and the mode.
struct DayBookRequest {
    QString ReportDate;
    int BranchId = 0;
    bool AllBranches = false;
    DayBookMode Mode = DayBookMode::Details;
};

std::vector<ReportColumn> DayBookColumns();

// Every distinct date of the books, of every year and branch, in order.
QStringList DayBookDates(const QSqlDatabase& db);

// Fills the report in the mode from one read of the day's lines and one of the cash brought
// forward; what was added before a failure stays. TotalDr and TotalCr are the receipt side and
// the payment side, Subtotal the subtotal of the print's footer, Closing the cash carried
// forward, and PrintRows the records the print takes: the fields SN, Particulars, Amount and Dr
// of every line printed, amounts as plain numbers.
void BuildDayBook(const QSqlDatabase& db, const DayBookRequest& request, Report& report,
                  const ReportProgress& progress = {});

// The footer's subtotal ("#,##0.00"; "0" before one is reached) and the closing cash ("0.00";
// "" before it is reached) of a day book.
QString DayBookFooterText(const Report& day);
QString DayBookClosingText(const Report& day);

// "hg{n" for "Journal-A" and "Journal-B", "" for any other voucher type.
QString GetTrans(const QString& vtype);

// The closing cash in Nepali words, after one blank: the rupees and paise of the "0.00" text.
QString ClosingCashWords(const QString& closingCashText);

// The print of a day book's records on "DayBook": the title with the date box's text, the
// footer total and the closing cash in words; "No Record Found." for none.
ReportPrintRecipe DayBookPrintRecipe(const Report& day, const QString& dateBoxText);

inline const QString kDayBookNoRecord = QStringLiteral("No Record Found.");
inline const QString kSelectOrEnterDate = QStringLiteral("Select or Enter date.");

// The empty daily profit sheet: one record whose particulars are empty, the totals cleared, and
// the labels that the sheet changes on "DayBook" (the footer's total emptied, the serial caption,
// the office's name, address and telephone, and the title with the date).
struct ProfitSheet {
    std::shared_ptr<ReportRowList> Records;
    ReportPrintRecipe Recipe;
};
ProfitSheet DailyProfitSheet(const QString& date, const QString& officeName,
                             const QString& officeAddress, const QString& officePhone);
