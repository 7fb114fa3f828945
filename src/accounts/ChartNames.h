// The built-in names of the chart of accounts, stored in the legacy font encoding. Windows
// and reports find the built-in groups, ledgers, sub-ledgers and accounts by these texts.
#pragma once

#include <QString>

// Top groups.
inline const QString AssetsGroupName = QStringLiteral(";Dklt");
// Each of these texts is matched exactly: the seeding looks for an existing row with an SQL
// equality on Name. If a text here changes, rows already in the books no longer match it, and the
// seeding adds a second row carrying the new text beside the old one.
inline const QString CapitalLiabilitiesGroupName = QStringLiteral("kÒ+hL tyf bfloTj");
// This is the third top group seeded. It holds the internal and other income ledgers.
inline const QString IncomeGroupName = QStringLiteral("cfDbfgL");
// This is the last top group seeded. It holds the admin, interest and repair expense ledgers.
inline const QString ExpenseGroupName = QStringLiteral("vr{");

// Ledgers.
inline const QString CurrentAssetsLedgerName = QStringLiteral("rfnÚ ;Dklt");
// MakeStock compares a name to this text with ==. So only a group, ledger or sub-ledger of exactly
// this name is seeded with Stock 1.
inline const QString StockLedgerName = QStringLiteral("df}Hbft");
inline const QString InvestmentLedgerName = QStringLiteral("nufgL");
inline const QString LoansAdvancesLedgerName = QStringLiteral("C)f tyf k]ZsL");
inline const QString FixedAssetsLedgerName = QStringLiteral(":yfoL ;Dklt");
inline const QString DebtorsLedgerName = QStringLiteral("cf;fdLx?");
inline const QString DepositsLedgerName = QStringLiteral("w/f}^L");
inline const QString CurrentLiabilitiesLedgerName = QStringLiteral("rfnÚ bfloTj");
inline const QString CapitalAccountLedgerName = QStringLiteral("kÒ+hL vftf");
inline const QString LongTermLoansLedgerName = QStringLiteral("nfdf] cjlwsf] C)f");
inline const QString ProvisionsLedgerName = QStringLiteral("Aoj:yfx?");
inline const QString CreditorsLedgerName = QStringLiteral("zfxÚx?");
// This is the seeded ledger that holds the surplus savings sub-ledger and the profit-and-loss
// sub-ledger.
inline const QString SavingsFundLedgerName = QStringLiteral("art sf]if");
// The interest and penalty income sub-ledgers are seeded under this ledger, in the income group,
// so that their accounts count in the income statement.
inline const QString InternalIncomeLedgerName = QStringLiteral("cfGtl/s cfo");
inline const QString OtherIncomeLedgerName = QStringLiteral("cGo cfo");
inline const QString AdminExpenseLedgerName = QStringLiteral("k|zf;lgs vr{");
inline const QString InterestExpenseLedgerName = QStringLiteral("Aofh vr{");
inline const QString RepairExpenseLedgerName = QStringLiteral("dd{t ;Def/ vr{");

// Sub-ledgers (and the three seeded accounts, which share their sub-ledgers' names).
inline const QString BankSubLedgerName = QStringLiteral("a}+s vftf");
// This names a sub-ledger seeded under the current assets ledger. An account of this same name
// under it becomes the built-in cash account.
inline const QString CashSubLedgerName = QStringLiteral("gub vftf");
inline const QString LoansGivenSubLedgerName = QStringLiteral("C)f lbPsf] lx;fa");
inline const QString TaxProvisionSubLedgerName = QStringLiteral("s/ Aoj:yf");
inline const QString SurplusSavingsSubLedgerName = QStringLiteral("clws÷GoÒg art");
// This text is both a seeded sub-ledger under the savings fund ledger and the account seeded under
// it. Older books also hold the two income accounts under this sub-ledger.
inline const QString ProfitLossName = QStringLiteral("gfkmf÷gf]S;fg");
// This is seeded as a sub-ledger and also as an account of the same name. Loan receipts post to
// that account by this name.
inline const QString InterestIncomeName = QStringLiteral("Aofh cfDbfgL");
// Like the interest income name, this is both a sub-ledger and the account seeded under it.
inline const QString PenaltyIncomeName = QStringLiteral("xh{gf cfDbfgL");
inline const QString StaffExpenseSubLedgerName = QStringLiteral("sd{rf/L vr{");
inline const QString IncomeTaxSubLedgerName = QStringLiteral("cfos/");
inline const QString SalarySubLedgerName = QStringLiteral("tnj tyf eQf");
inline const QString TravelExpenseSubLedgerName = QStringLiteral("e|d)f vr{");
inline const QString DiscountGivenSubLedgerName = QStringLiteral("%Ú^ lbPsf]");

// Names that are never seeded but that windows look for.
inline const QString FundAccountLedgerName = QStringLiteral("sf]if lx;fa");
inline const QString BankSavingsSubLedgerName = QStringLiteral("a}+s art vftf");
inline const QString BankCurrentLedgerName = QStringLiteral("a}+s rNtL lx;fa");
inline const QString CashLedgerName = QStringLiteral("gub lx;fa");
// This differs from ProfitLossName, and the seeding never creates a row of this name.
inline const QString ProfitLossAccountSubLedgerName = QStringLiteral("gfkmf÷gf]S;fg lx;fa");
inline const QString ServiceChargeAccountName = QStringLiteral("kmf/d tyf ;]jfzÚNs");
inline const QString DepositLedgerName = QStringLiteral("lgIf]k÷l*kf]lh^");
// The seeding creates only FixedAssetsLedgerName. No row of this text is ever seeded.
inline const QString FixedAssetsAltName = QStringLiteral(":yL/ ;Dklt");
inline const QString DebtorsAltName = QStringLiteral("cfzfdLx?");
inline const QString StaffLoansName = QStringLiteral(":^fk nf]g tyf k]ZsL");
inline const QString LoansAdvancesPluralName = QStringLiteral("C)f tyf k]ZsLx?");

// The debit and credit words of the side lists.
inline const QString DebitSideWord = QStringLiteral("*]=");
inline const QString CreditSideWord = QStringLiteral("qm]=");
