// The accounts editor's work on the chart without its window: the tree's rows, reading and
// saving ledgers, sub-ledgers and accounts (with the type copied down), deleting with its
// refusals, and the lists of built-in names that the tree protects.
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct CatalogueSnapshot;
struct Session;

enum class ChartLevel { Group, Ledger, SubLedger, Account };

// One node of the chart tree with its children, each level in name order. Accounts whose
// names end in "_claim" (any letter case) are left out.
struct ChartNode {
    ChartLevel Level = ChartLevel::Group;
    int Code = 0;
    QString Name;
    std::vector<ChartNode> Children;
};
std::vector<ChartNode> LoadChartTree(const QSqlDatabase& db);

// Names the tree's edit commands (double click, F2, menu key) refuse, and the shorter list the
// right-click popup refuses. Compared with ASCII letters folded.
const QStringList& ProtectedNames();
const QStringList& PopupProtectedNames();
bool NotEditable(const QString& name);
bool IsPopupProtected(const QString& name);

enum class SaveOutcome { Saved, NotFound, DuplicateName, SideRefused };

struct LedgerRow {
    int Lcode = 0;
    int DID = 0;
    QString Name;
    QString Type;
    double SortNo = 0;
};

struct SubLedgerRow {
    int SubCode = 0;
    int LCode = 0;
    QString Name;
    QString Type;
    double SortNo = 0;
    QString AcNum;
    bool SubBill = false;
    bool Budget = false;
    bool CGS = false;
    bool CareOf = false;
    bool ClaimAc = false;
    // The bill-pad row of a sub-ledger that behaves as a general bill pad.
    double BillRate = 100;
    int NoBPP = 100;
};

struct AccountRow {
    int Accode = 0;
    int SubCode = 0;
    QString Name;
    QString Vehicle;
    QString AcType;
    QString AcNum;
    bool Bcom = false;
    double BillRate = 0;
    bool PInfo = false;
    QString Title, Address, Phone, Remarks, PAN, Bank;
    QString BigUnit, SmallUnit;
    double Prate = 0, Srate = 0;
    // The conversion of small units into big ones, which the editor shows and does not change:
    // never written for an account edited, 0 and 0 for a new one.
    double BigUnitNo = 0, SmallUnitNo = 0;
    // An account edited: the item columns its user left as they were loaded. Others change them
    // while the editor is open (a purchase or a sale sets the rates, so do a merge, an opening
    // and Apply; a unit renamed renames the item's), so the save writes these as they stand in
    // the books at that moment, not as they were loaded.
    struct Kept {
        bool Prate = false, Srate = false, BigUnit = false, SmallUnit = false;
    } LeftAsLoaded;
    Money MBalance = {}; // the minimum balance: debit above zero, credit below
    bool WB = false;
    bool Disable = false;
    int VID = 0;
    // Read only: shown by the editor, written by the budget sheet.
    double BudgetDr = 0, BudgetCr = 0;
};

// An editable ledger (Stock 0) by code.
std::optional<LedgerRow> LoadLedger(const QSqlDatabase& db, int lcode);
std::optional<SubLedgerRow> LoadSubLedger(const QSqlDatabase& db, int subCode);
std::optional<AccountRow> LoadAccount(const QSqlDatabase& db, int accode);

// The code a new account takes: one more than the largest account code that any account, any
// voucher line (its account, its reference account or its care-of), loan set-up or schedule,
// bill mapping, bill record, purchase-order line (its item or its supplier), store transfer or
// edit's audit row holds, so that a deleted account's code is never given again (the rows that
// keep it would pass to the new account). Tables and columns that older books lack are left out.
int NextAccountCode(const QSqlDatabase& db);
// The code a new sub-ledger takes: one more than the largest sub-ledger code held by any
// sub-ledger, account, bill type, bill mapping or bill-pad row.
int NextSubLedgerCode(const QSqlDatabase& db);
// The same with the books' tables as the snapshot has them (no catalogue read).
int NextAccountCode(const QSqlDatabase& db, const CatalogueSnapshot& catalogue);
int NextSubLedgerCode(const QSqlDatabase& db, const CatalogueSnapshot& catalogue);

// What keeps an account on its side of the books, the balance sheet or profit and loss: an
// opening line with an amount or a quantity, stored opening figures other than 0, or lines of a
// fiscal year before the one in use. On the other side the reports would drop them or count
// them again, so a change of side is refused while any of them is there.
struct SideTies {
    int Accode = 0;
    QString Name;
    QString Type; // the account's type (ACTYPE) as it stands
    bool OpeningLine = false;
    bool OpeningFigures = false;
    bool EarlierYears = false;

    bool Any() const { return OpeningLine || OpeningFigures || EarlierYears; }
};
// The ties of the accounts of a row of that level (an account: itself), by name.
std::vector<SideTies> ReadSideTies(const QSqlDatabase& db, ChartLevel level, int code,
                                   int currentFyear);

// Each save runs in one transaction. A new row takes its code at this moment (written back
// into the row); a name that another row of the table holds is refused, on renames as on new
// rows; an edited row that no longer exists is refused and nothing changes. The ledger's and
// the sub-ledger's type is copied down to the rows below (not into posted lines). A save that
// would move an account tied to its side to the other side (by the type copied down, or by
// the group of a moved account) is refused with the words of CheckSideChange, given in
// `refusal`, and nothing is written.
SaveOutcome SaveLedger(const Session& session, LedgerRow& row, bool editing,
                       QString* refusal = nullptr);
SaveOutcome SaveSubLedger(const Session& session, SubLedgerRow& row, bool editing,
                          QString* refusal = nullptr);
// The working cash/bank flag is kept only for accounts of the cash or the bank sub-ledger.
// While the secondary database is connected the mapped member gets the account's code.
SaveOutcome SaveAccount(const Session& session, AccountRow& row, bool editing,
                        QString* refusal = nullptr);
// Whether an account other than the one of that code (-1: any) holds the name, which the
// account's save refuses.
bool AccountNameTaken(const QSqlDatabase& db, const QString& name, int ownCode);

enum class DeleteRefusal { None, HasSubLedgers, HasAccounts, HasTransactions, NamedElsewhere };
// The refusal message of a delete ("" for None and for NamedElsewhere, whose words name the row).
QString RefusalMessage(DeleteRefusal refusal);
// Whether the row may be deleted: a ledger without sub-ledgers, a sub-ledger without accounts
// (also hidden ones) that no bill type or mapping names, an account whose voucher lines sum to zero
// on each side and that no other row names (AccountNamedElsewhere of accounts/AccountReferences.h:
// a voucher's Account Of or care-of, bills, a purchase order, a store transfer, a bill mapping).
// `words` gets the message that refuses it ("" when none).
DeleteRefusal CheckDelete(const QSqlDatabase& db, ChartLevel level, int code,
                          QString* words = nullptr);
// Checks again and deletes in one transaction (an account under the posting lock, so that no
// voucher is posted to it between the check and the delete). An account's loan set-up and
// repayment schedule go with it; the voucher lines of no amount and the audit rows that name it
// stay under its code, which no new account takes again.
DeleteRefusal DeleteChartRow(Session& session, ChartLevel level, int code,
                             QString* words = nullptr);

// A member of the secondary (members') database, to which an account may be mapped.
struct Member {
    int VID = 0;
    QString VehicleNo;
    QString OwnerName;
};
QStringList MemberVehiclesBeginningWith(const QSqlDatabase& secondary, const QString& prefix);
std::optional<Member> MemberByVehicle(const QSqlDatabase& secondary, const QString& vehicleNo);
std::optional<Member> MemberById(const QSqlDatabase& secondary, int vid);
// The member a typed vehicle number names: the one it spells, else the first whose number it
// begins (as the member box lists them); none for a blank text or when it begins none.
std::optional<Member> MemberNamedBy(const QSqlDatabase& secondary, const QString& text);

// Names of a level beginning with a prefix, in name order: "A" sub-ledgers, "S" ledgers, "L"
// top groups; any other letter gives none.
QStringList ListLedger(const QSqlDatabase& db, const QString& level, const QString& prefix);
// The code of the sub-ledger whose name equals the text with ASCII letters folded; 0 when none.
int GetSubLedgerCodeNoCase(const QSqlDatabase& db, const QString& name);
// The unit names of tblUnit.
QStringList LoadUnits(const QSqlDatabase& db);
