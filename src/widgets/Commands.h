// The commands of the main menu, the option buttons and the hot keys. Each window library
// registers the commands whose windows it builds; a command without a window stays disabled.
#pragma once

#include <QString>

#include <functional>

class WindowHost;

// What a command carries from the window (or menu) that runs it.
struct CommandArgs {
    QString Caller = {}; // the tag of the window that runs it ("Ac" for the main panel, "Journal")
    int VoucherNo = 0;   // a voucher number, its fiscal year and its type, where one is meant
    int Fyear = 0;
    QString Vtype = {};
    QString Mode = {};    // how the window opens, e.g. "New" or "Edit"
    QString Account = {}; // an account code or name
    // The period of the report that runs it, handed to the report it opens (the final reports
    // to the accounts summary): the date boxes' texts as they stand, the period flag, and
    // whether the receipts-and-payments account is asked for.
    QString FromDate = {};
    QString ToDate = {};
    bool Periodic = false;
    bool ReceiptsPayments = false;
};

using CommandHandler = std::function<void(WindowHost&, const CommandArgs&)>;

namespace Command {
inline const QString ServerSetting = "ServerSetting";
inline const QString FinancialYear = "FinancialYear";
inline const QString LedgerAccounts = "LedgerAccounts";
inline const QString SecondaryServer = "SecondaryServer";
inline const QString GeneralSettings = "GeneralSettings";
inline const QString BranchCounter = "BranchCounter";
inline const QString ValuationMethod = "ValuationMethod";
inline const QString PenaltySettings = "PenaltySettings";
inline const QString ApplyBranch = "ApplyBranch";
inline const QString VendorListing = "VendorListing";
inline const QString OpeningBalance = "OpeningBalance";
inline const QString VoucherBalanceCheck = "VoucherBalanceCheck";
inline const QString VoucherNoCheck = "VoucherNoCheck";
inline const QString AccountRepair = "AccountRepair";
inline const QString UsersPasswords = "UsersPasswords";
inline const QString ChangePassword = "ChangePassword";
inline const QString MergeTransaction = "MergeTransaction";
inline const QString Options = "Options";
inline const QString SearchRecords = "SearchRecords";
inline const QString CreateBackup = "CreateBackup";
inline const QString JournalVoucher = "JournalVoucher";
inline const QString PurchaseOrder = "PurchaseOrder";
inline const QString InventoryVoucher = "InventoryVoucher";
inline const QString LoanIssue = "LoanIssue";
inline const QString LoanReceipt = "LoanReceipt";
inline const QString BudgetEntry = "BudgetEntry";
inline const QString VoucherText = "VoucherText";
inline const QString ChequePrint = "ChequePrint";
inline const QString FinalReports = "FinalReports";
inline const QString PeriodTrialBalance = "PeriodTrialBalance";
inline const QString MonthlyStore = "MonthlyStore";
inline const QString MonthlyComparison = "MonthlyComparison";
inline const QString PhatbariReports = "PhatbariReports";
inline const QString BankCashBook = "BankCashBook";
inline const QString StockOutReports = "StockOutReports";
inline const QString AccountStatements = "AccountStatements";
inline const QString AccountsSummary = "AccountsSummary";
inline const QString LoanStatement = "LoanStatement";
inline const QString LoanAgeing = "LoanAgeing";
inline const QString SourceStatement = "SourceStatement";
inline const QString ReferenceStatement = "ReferenceStatement";
inline const QString LedgerStatement = "LedgerStatement";
// The periodic statement of the session's periodic account: no menu runs it.
inline const QString PeriodicStatement = "PeriodicStatement";
inline const QString CashBankBalance = "CashBankBalance";
inline const QString DayBooks = "DayBooks";
inline const QString StockReports = "StockReports";
inline const QString BillManagement = "BillManagement";
inline const QString BackupDatabase = "BackupDatabase";
inline const QString OnlineBackup = "OnlineBackup";
inline const QString VendorObjectives = "VendorObjectives";
// The cancel window of a voucher window's Ctrl+D (Caller: the window's tag, VoucherNo).
inline const QString CancelVoucher = "CancelVoucher";

// Returning from a helper window (the accounts editor, Find, the cancel window) to the window
// that opened it, named by its tag: one command per opener, registered by the library that
// builds the opener.
inline QString ReturnTo(const QString& caller)
{
    return "ReturnTo:" + caller;
}
} // namespace Command

void RegisterCommand(const QString& id, CommandHandler handler);
void UnregisterCommand(const QString& id);
bool HasCommand(const QString& id);
// Runs the command's handler; false when nothing is registered for it.
bool RunCommand(const QString& id, WindowHost& host, const CommandArgs& args = {});

// A helper window closes: runs Command::ReturnTo(caller), or, when the opener registered no
// return, the default one: the main panel is enabled again and DialogCaller is cleared (the
// main menus follow the working windows still open).
void ReturnToOpener(WindowHost& host, const QString& caller);
