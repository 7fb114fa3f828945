// A member loan's figures as every loan view reads them.
#include "loans/LoanFigures.h"

#include "accounts/ChartNames.h"
#include "db/BulkRows.h"
#include "db/Dialect.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "loans/InterestDays.h"
#include "loans/InterestDue.h"
#include "loans/LoanLookups.h"
#include "loans/LoanReportFigures.h"
#include "text/BsCalendar.h"
#include "text/BsDate.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace {

// The condition on the lines a request chooses, of a Master alias, and its values.
class ChosenLines {
public:
    explicit ChosenLines(const LoanFiguresRequest& request)
    {
        if (request.Lines == LoanLines::UpToDate) {
            condition_ = QStringLiteral(" AND %1.Date <= ?");
            values_ << request.Date;
        } else if (request.Lines == LoanLines::SavedBefore) {
            condition_ =
                QStringLiteral(" AND (%1.Fyear < ? OR (%1.Fyear = ? AND %1.Voucher_No < ?))");
            values_ << request.Before.Fyear << request.Before.Fyear << request.Before.VoucherNo;
        }
    }
    // The condition on the alias (none for every line); its values go to params.
    QString On(const char* alias, SqlParams& params) const
    {
        params << values_;
        return condition_.isEmpty() ? QString() : condition_.arg(alias);
    }

private:
    QString condition_;
    SqlParams values_;
};

// The statuses of the lines the paid-up-to search walks (of them the program writes only
// disbursements and receipts), besides the opening-balance lines with a debit.
const QStringList kPaidUptoStatuses = {kLoanReceiptStatus, kLoanStatus,  "Billing",
                                       "Journal",          "IntPosting", "DLCollection"};

// What kind of line a line is, from its status and voucher type: a disbursement (status Loan),
// an opening-balance line, an opening or journal-voucher line (a pay-out with the disbursements:
// a top-up, or a loan lent again, is paid by a journal voucher of any type, as the disbursement
// window edits the loan's own disbursement), a line of the statuses the paid-up-to search walks,
// and a receipt's.
constexpr int kLineDisbursement = 1;
constexpr int kLineOpening = 2;
constexpr int kLinePaidOut = 4;
constexpr int kLineMayDate = 8;
constexpr int kLineReceipt = 16;

// The voucher types whose debits pay a loan out besides the disbursements: the opening
// balances' and every journal voucher type (IsJournalType: "Journal" and "Journal-A" to
// "Journal-F").
QStringList PayOutTypes()
{
    QStringList types{kOpeningBalanceType, QStringLiteral("Journal")};
    for (char letter = 'A'; letter <= 'F'; ++letter)
        types << QStringLiteral("Journal-") + QChar(letter);
    return types;
}

// The statuses and voucher types that give a line its kind, as the engines return them.
struct KindNames {
    QByteArray Loan = kLoanStatus.toUtf8();
    QByteArray Receipt = kLoanReceiptStatus.toUtf8();
    QByteArray Opening = kOpeningBalanceType.toUtf8();
    std::vector<QByteArray> PayOut;
    std::vector<QByteArray> MayDate;

    KindNames()
    {
        for (const QString& type : PayOutTypes())
            PayOut.push_back(type.toUtf8());
        for (const QString& status : kPaidUptoStatuses)
            MayDate.push_back(status.toUtf8());
    }

    // A Null status or type is none of them.
    int Of(QByteArrayView status, QByteArrayView type) const
    {
        int kind = 0;
        if (status == Loan)
            kind |= kLineDisbursement;
        if (type == Opening)
            kind |= kLineOpening;
        if (std::ranges::find(PayOut, type) != PayOut.end())
            kind |= kLinePaidOut;
        if (std::ranges::find(MayDate, status) != MayDate.end())
            kind |= kLineMayDate;
        if (status == Receipt)
            kind |= kLineReceipt;
        return kind;
    }
};

// A voucher: its year and number.
using VoucherId = std::pair<int, int>;

// A line as read, before the current loan is found among the account's lines.
struct ReadLine {
    LoanLine Line;
    Money Debit;
    Money Credit;
    std::optional<VoucherId> Voucher; // none when its year or number is Null
    int Kind = 0;                     // kLine... flags
    bool NoAmount = false; // its debit and credit are 0 or Null as stored (not only rounded)
};

// The lines of an account among those read: from Begin up to End, its current loan's from
// RunBegin.
struct AccountLines {
    int Code = 0;
    size_t Begin = 0;
    size_t End = 0;
    size_t RunBegin = 0;
};

// So many accounts at most are named in one statement, far below the values an engine binds.
constexpr size_t kAccountsAStatement = 1000;

// Calls read(marks, codes) for the accounts a batch at a time: a list of marks for the batch's
// codes, and the codes to bind to them.
template <typename Read> void ForAccounts(const std::vector<int>& codes, Read read)
{
    for (size_t from = 0; from < codes.size(); from += kAccountsAStatement) {
        SqlParams batch;
        const size_t to = std::min(codes.size(), from + kAccountsAStatement);
        const QString marks = BindList(batch, std::span<const int>(codes.data() + from, to - from));
        read(marks, batch);
    }
}

// The codes of the accounts that have a line the test takes, in order.
template <typename Test>
std::vector<int> AccountsWith(const std::vector<ReadLine>& lines,
                              const std::vector<AccountLines>& accounts, Test test)
{
    std::vector<int> codes;
    for (const AccountLines& a : accounts)
        if (std::any_of(lines.begin() + ptrdiff_t(a.Begin), lines.begin() + ptrdiff_t(a.End), test))
            codes.push_back(a.Code);
    return codes;
}

// A receipt's line of no amount, as stored.
bool NoAmountReceipt(const ReadLine& r)
{
    return (r.Kind & kLineReceipt) != 0 && r.NoAmount;
}

// Of the vouchers of the receipts' lines of no amount, those that still hold an amount (that
// were not cancelled): those few vouchers of the accounts that have such lines, each looked up
// once through the index by year and voucher (in place of a subquery on every line read).
std::set<VoucherId> StandingVouchers(const QSqlDatabase& db, const ChosenLines& chosen,
                                     const std::vector<ReadLine>& lines,
                                     const std::vector<AccountLines>& accounts)
{
    std::set<VoucherId> standing;
    const std::vector<int> codes = AccountsWith(lines, accounts, NoAmountReceipt);
    ForAccounts(codes, [&](const QString& marks, const SqlParams& batch) {
        SqlParams params{kLoanReceiptStatus};
        params << batch;
        const QString sql =
            "SELECT z.Fyear, z.Voucher_No FROM (SELECT DISTINCT l.Fyear, l.Voucher_No FROM "
            "Master l WHERE l.Status = ? AND coalesce(l.Debit, 0) = 0 AND coalesce(l.Credit, 0) "
            "= 0 AND l.Code IN (" +
            marks + ")" + chosen.On("l", params) +
            ") z WHERE EXISTS (SELECT 1 FROM Master v WHERE v.Fyear = z.Fyear AND v.Voucher_No "
            "= z.Voucher_No AND (v.Debit <> 0 OR v.Credit <> 0))";
        BulkRows q(db, sql, params);
        while (q.Next())
            standing.emplace(int(q.Int(0)), int(q.Int(1)));
    });
    return standing;
}

// Who wrote the line, from its kind.
LoanLineSource SourceOf(int kind)
{
    if ((kind & kLineDisbursement) != 0)
        return LoanLineSource::Disbursement;
    if ((kind & kLineOpening) != 0)
        return LoanLineSource::Opening;
    if ((kind & kLineReceipt) != 0)
        return LoanLineSource::Receipt;
    return LoanLineSource::Other;
}

// What a line is to the loan, from its kind and amounts: whether it pays out, dates the loan,
// repays, and is walked by the paid-up-to search. A receipt's line of no amount stands (dates the
// loan and repays) while its voucher holds an amount.
void TakeKind(ReadLine& r, const std::set<VoucherId>& standing)
{
    const bool opening = (r.Kind & kLineOpening) != 0;
    const bool amount = !r.Debit.IsZero() || !r.Credit.IsZero();
    const bool standingReceipt =
        (r.Kind & kLineReceipt) != 0 &&
        (amount || (r.NoAmount && r.Voucher && standing.contains(*r.Voucher)));
    LoanLine& line = r.Line;
    line.Source = SourceOf(r.Kind);
    line.PayOut = (r.Kind & (kLineDisbursement | kLinePaidOut)) != 0 && r.Debit > Money();
    line.Dates = amount || standingReceipt;
    line.Repays = r.Credit > Money() || standingReceipt;
    line.MayDate = (r.Kind & kLineMayDate) != 0 || (opening && r.Debit > Money());
}

// A receipt's line that dates the loan and carries no paid-up-to date.
bool UndatedReceipt(const ReadLine& r)
{
    return (r.Kind & kLineReceipt) != 0 && r.Line.Dates && !IsLoanDate(r.Line.PaidUpto);
}

// A receipt that took interest and carries no paid-up-to date on any line (books of older
// copies, saved before the date was stored) settled the interest up to its own date: those
// receipts of the accounts that have undated receipt lines, each voucher looked up once through
// the index by year and voucher.
void DateReceiptsThatTookInterest(const QSqlDatabase& db, const ChosenLines& chosen,
                                  std::vector<ReadLine>& lines,
                                  const std::vector<AccountLines>& accounts)
{
    const std::vector<int> codes = AccountsWith(lines, accounts, UndatedReceipt);
    std::set<VoucherId> tookInterest;
    ForAccounts(codes, [&](const QString& marks, const SqlParams& batch) {
        SqlParams params{kLoanReceiptStatus, NoDate};
        params << batch;
        QString sql = "SELECT z.Fyear, z.Voucher_No FROM (SELECT DISTINCT l.Fyear, l.Voucher_No "
                      "FROM Master l WHERE l.Status = ? AND (l.PaidUpto IS NULL OR l.PaidUpto = "
                      "'' OR l.PaidUpto = ?) AND l.Code IN (" +
                      marks + ")" + chosen.On("l", params) + ") z ";
        sql += "WHERE EXISTS (SELECT 1 FROM Master i INNER JOIN Acc a ON a.Accode = i.Code WHERE "
               "i.Fyear = z.Fyear AND i.Voucher_No = z.Voucher_No AND i.Credit > 0 AND a.Name "
               "IN (?, ?)) AND NOT EXISTS (SELECT 1 FROM Master d WHERE d.Fyear = z.Fyear AND "
               "d.Voucher_No = z.Voucher_No AND d.PaidUpto <> '' AND d.PaidUpto <> ?)";
        params << InterestIncomeName << kLoanInterestAccountName << NoDate;
        BulkRows q(db, sql, params);
        while (q.Next())
            tookInterest.emplace(int(q.Int(0)), int(q.Int(1)));
    });
    if (tookInterest.empty())
        return;
    for (ReadLine& r : lines)
        if (UndatedReceipt(r) && r.Voucher && tookInterest.contains(*r.Voucher))
            r.Line.PaidUpto = r.Line.Date;
}

// Where each loan begins among an account's lines, in order: the first at the first line, each
// later one at a pay-out before which the account owed nothing, with the balance carried in.
std::vector<LoanRunBegin> RunsOf(std::span<const ReadLine> lines)
{
    std::vector<LoanRunBegin> runs;
    if (lines.empty())
        return runs;
    runs.push_back({});
    Money owed;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && lines[i].Line.PayOut && owed <= Money())
            runs.push_back({i, owed});
        owed += lines[i].Line.Change;
    }
    return runs;
}

// The figures of the account whose lines these are, in order: its current loan, the sums and
// dates of that loan, its last payment and its own paid-up-to date. Gives where the current
// loan's lines begin among them.
size_t TakeLines(LoanFigures& f, std::span<const ReadLine> lines, const LoanFiguresRequest& request)
{
    f.Start = request.WorkingDate;
    if (lines.empty())
        return 0;
    f.FirstLine = lines.front().Line.Date;
    // The current loan starts at the latest pay-out before which the account owed nothing;
    // without one, every line is the loan's and it starts at its first pay-out.
    const LoanRunBegin current = RunsOf(lines).back();
    const size_t first = current.Line;
    f.Carried = current.Carried;
    const std::span<const ReadLine> run = lines.subspan(first);
    const auto payOut = std::ranges::find_if(run, [](const ReadLine& r) { return r.Line.PayOut; });
    if (payOut != run.end())
        f.Start = payOut->Line.Date;
    f.Repaid = -f.Carried;
    f.Run.reserve(lines.size() - first);
    for (size_t i = first; i < lines.size(); ++i) {
        const ReadLine& r = lines[i];
        f.Debits += r.Debit;
        f.Repaid += r.Credit;
        if (r.Line.PayOut)
            f.PaidOut += r.Debit;
        f.Run.push_back(r.Line);
    }
    const bool capped = !request.Date.isEmpty();
    for (const LoanLine& line : f.Run) {
        if (!line.Dates)
            continue;
        f.LastLine = line.Date;
        if (line.Repays && (!capped || line.Date <= request.Date))
            f.LastPayment = line.Date;
        if (line.PaidUpto > f.OwnPaidUpto)
            f.OwnPaidUpto = line.PaidUpto;
    }
    if (f.LastPayment.isEmpty() && (!capped || f.Start <= request.Date))
        f.LastPayment = f.Start;
    f.PaidUpto = f.OwnPaidUpto;
    return first;
}

// A paid-up-to date dated on the interest line only, for the loans whose own lines hold none:
// the greatest PaidUpto of the interest lines (with an amount, among the lines chosen) of the
// vouchers of each current loan's lines that date it. Few loans need it in books the program
// writes, so it is asked for them only: the interest line of the voucher of each of their
// lines looked up through the index by account, year and voucher (their lines read from that
// index alone). Written as a join, the engines' plans may read every interest line of the books
// instead.
void TakePaidUptoFromInterestLines(const QSqlDatabase& db, const ChosenLines& chosen,
                                   const std::vector<ReadLine>& lines,
                                   const std::vector<AccountLines>& accounts,
                                   std::unordered_map<int, LoanFigures>& figures)
{
    std::vector<const AccountLines*> searched;
    std::vector<int> codes;
    for (const AccountLines& a : accounts) {
        const LoanFigures& loan = figures.at(a.Code);
        if (!IsLoanDate(loan.PaidUpto) && !loan.Run.empty()) {
            searched.push_back(&a);
            codes.push_back(a.Code);
        }
    }
    if (codes.empty())
        return;
    const int interestCode = GetCodeByNameOrAlias(db, kLoanInterestAccountName, "Acc", "Accode");
    if (interestCode == 0)
        return;
    std::map<VoucherId, QString> dated; // the greatest PaidUpto of each voucher's interest lines
    ForAccounts(codes, [&](const QString& marks, const SqlParams& batch) {
        SqlParams params{interestCode};
        const QString ofVoucher = "(SELECT max(i.PaidUpto) FROM Master i WHERE i.Code = ? AND "
                                  "i.Fyear = l.Fyear AND i.Voucher_No = l.Voucher_No AND "
                                  "(i.Debit + i.Credit) > 0" +
                                  chosen.On("i", params) + ")";
        params << batch;
        const QString sql = "SELECT l.Fyear, l.Voucher_No, " + ofVoucher +
                            " FROM Master l WHERE l.Code IN (" + marks + ")";
        BulkRows q(db, sql, params);
        while (q.Next())
            if (!q.IsNull(2))
                dated.emplace(VoucherId(int(q.Int(0)), int(q.Int(1))), q.Text(2));
    });
    for (const AccountLines* a : searched) {
        LoanFigures& loan = figures.at(a->Code);
        for (size_t i = 0; i < loan.Run.size(); ++i) {
            const ReadLine& r = lines[a->RunBegin + i];
            const auto found = r.Voucher ? dated.find(*r.Voucher) : dated.end();
            if (!r.Line.Dates || found == dated.end() || !IsLoanDate(found->second))
                continue;
            loan.Run[i].PaidUpto = found->second;
            if (!IsLoanDate(loan.PaidUpto) || found->second > loan.PaidUpto)
                loan.PaidUpto = found->second;
        }
    }
}

// The figures of the account a row names first, when they were read; none for a Null code.
LoanFigures* LoanOf(const BulkRows& row, std::unordered_map<int, LoanFigures>& figures)
{
    if (row.IsNull(0))
        return nullptr;
    const auto found = figures.find(int(row.Int(0)));
    return found == figures.end() ? nullptr : &found->second;
}

// The condition on a table's Accode for a request of one account ("" for every one).
QString OneAccount(const LoanFiguresRequest& request, const char* keyword, SqlParams& params)
{
    if (!request.Code)
        return {};
    params << *request.Code;
    return QString(" %1 Accode = ?").arg(keyword);
}

// The stored instalments' principal due up to the date from each loan's start and the latest
// instalment's date, then the rate and expiry of each loan's first set-up row (by SN, in the
// engine's order) and whether it has one: read in a query each, not looked up account by account
// inside the query over the lines. The few loans with instalments dated before their start
// (of a loan lent before) have their instalments up to the date read again to leave those out.
void TakeSchedulesAndSetUps(const QSqlDatabase& db, const LoanFiguresRequest& request,
                            std::unordered_map<int, LoanFigures>& figures)
{
    SqlParams params{request.Date};
    const QString schedules = "SELECT Accode, sum(CASE WHEN tDate <= ? THEN Principal END), "
                              "max(tDate), min(tDate) FROM AmDetails" +
                              OneAccount(request, "WHERE", params) + " GROUP BY Accode";
    std::vector<int> earlier;
    {
        BulkRows r(db, schedules, params);
        while (r.Next())
            if (LoanFigures* loan = LoanOf(r, figures)) {
                if (!r.IsNull(1))
                    loan->Scheduled = r.Amount(1);
                if (!r.IsNull(2))
                    loan->LastInstalment = r.Text(2);
                if (loan->Scheduled && r.Text(3) < loan->Start)
                    earlier.push_back(loan->Code);
            }
    }
    if (!earlier.empty()) {
        for (const int code : earlier)
            figures.at(code).Scheduled.reset();
        params = {request.Date};
        const QString own = "SELECT Accode, tDate, Principal FROM AmDetails WHERE tDate <= ? AND "
                            "Accode IN (" +
                            BindList(params, earlier) + ")";
        BulkRows r(db, own, params);
        while (r.Next())
            if (LoanFigures* loan = LoanOf(r, figures); loan && r.Text(1) >= loan->Start)
                loan->Scheduled = loan->Scheduled.value_or(Money()) + r.Amount(2);
    }
    params.clear();
    const QString setUps = "SELECT Accode, Interest, LDate FROM Amortization" +
                           OneAccount(request, "WHERE", params) + " ORDER BY Accode, SN";
    BulkRows r(db, setUps, params);
    while (r.Next())
        if (LoanFigures* loan = LoanOf(r, figures); loan && !loan->SetUp) {
            loan->SetUp = true;
            loan->Rate = r.IsNull(1) ? QVariant() : QVariant(r.Double(1));
            loan->Expiry = r.Text(2);
        }
}

// Each current loan's earlier loans' end and its own set-up (the first set-up row by SN, read
// in a query of its own): a set-up that starts before the end of the account's earlier loans
// was theirs, and its instalments are not the current loan's.
void TakeSetUpsOfLoans(const QSqlDatabase& db, const LoanFiguresRequest& request,
                       const std::vector<ReadLine>& lines,
                       const std::vector<AccountLines>& accounts,
                       std::unordered_map<int, LoanFigures>& figures)
{
    SqlParams params;
    std::unordered_map<int, QString> starts;
    BulkRows r(db,
               "SELECT Accode, tDate FROM Amortization" + OneAccount(request, "WHERE", params) +
                   " ORDER BY Accode, SN",
               params);
    while (r.Next())
        if (!r.IsNull(0))
            starts.try_emplace(int(r.Int(0)), r.IsNull(1) ? QString() : r.Text(1));
    for (const AccountLines& a : accounts) {
        LoanFigures& loan = figures.at(a.Code);
        for (size_t i = a.Begin; i < a.RunBegin; ++i)
            if (lines[i].Line.Dates && lines[i].Line.Date > loan.EarlierLoanEnd)
                loan.EarlierLoanEnd = lines[i].Line.Date;
        const auto setUp = starts.find(a.Code);
        if (setUp == starts.end())
            continue;
        if (setUp->second >= loan.EarlierLoanEnd) {
            loan.SetUpStart = setUp->second;
        } else {
            loan.Scheduled.reset();
            loan.LastInstalment.reset();
        }
    }
}

// Every line of the accounts asked for, by account, each account's lines in order with their
// kinds worked out.
struct AccountsRead {
    std::vector<ReadLine> Lines;
    std::vector<AccountLines> Accounts;
};

// A line's place among its account's: its date (a line of no date first where the engine sorts
// a Null first), then its voucher as saved (year and number; a Null first), then its place in
// the voucher as written.
struct LineOrder {
    bool NullFirst = false;

    bool operator()(const ReadLine& x, const ReadLine& y) const
    {
        const QString& a = x.Line.Date;
        const QString& b = y.Line.Date;
        if (a.isNull() != b.isNull())
            return a.isNull() == NullFirst;
        if (a != b)
            return a < b;
        if (x.Voucher != y.Voucher)
            return x.Voucher < y.Voucher; // a Null voucher (nullopt) first
        return x.Line.IndexRec < y.Line.IndexRec;
    }
};

AccountsRead ReadAccountLines(const QSqlDatabase& db, const LoanFiguresRequest& request,
                              const ChosenLines& chosen)
{
    // Every line of the accounts (by account; the program orders each account's lines), read
    // past the driver: the engine only reads the lines (PostgreSQL sorted every line read by
    // date, and worked out each line's kind, in about as long as it took to read them).
    SqlParams params;
    QString sql = "SELECT Acc.Accode, m.Date, m.Index_Rec, m.Debit, m.Credit, m.PaidUpto, "
                  "m.Status, m.Vtype, m.Fyear, m.Voucher_No FROM ";
    sql += request.Code ? QStringLiteral("Acc")
                        : QStringLiteral("SubLedger INNER JOIN Acc ON SubLedger.SubCode = "
                                         "Acc.SubCode");
    sql += " LEFT JOIN Master m ON m.Code = Acc.Accode" + chosen.On("m", params);
    sql += request.Code ? " WHERE Acc.Accode = ?" : " WHERE SubLedger.Name = ?";
    params << (request.Code ? QVariant(*request.Code) : QVariant(LoansGivenSubLedgerName));
    sql += " ORDER BY Acc.Accode";

    static const KindNames names;
    AccountsRead read;
    std::vector<ReadLine>& lines = read.Lines;
    std::vector<AccountLines>& accounts = read.Accounts;
    {
        BulkRows q(db, sql, params);
        while (q.Next()) {
            const int code = int(q.Int(0));
            if (accounts.empty() || accounts.back().Code != code)
                accounts.push_back({.Code = code, .Begin = lines.size()});
            if (q.IsNull(2))
                continue; // an account without lines
            ReadLine r;
            r.Debit = q.Amount(3);
            r.Credit = q.Amount(4);
            r.NoAmount = q.Double(3) == 0 && q.Double(4) == 0;
            r.Kind = names.Of(q.IsNull(6) ? QByteArrayView() : q.Bytes(6),
                              q.IsNull(7) ? QByteArrayView() : q.Bytes(7));
            LoanLine& line = r.Line;
            if (!q.IsNull(8) && !q.IsNull(9)) {
                r.Voucher = VoucherId(int(q.Int(8)), int(q.Int(9)));
                line.Voucher = {r.Voucher->first, r.Voucher->second};
            }
            line.Date = q.Text(1);
            line.IndexRec = q.Int(2);
            line.Debit = r.Debit;
            line.Credit = r.Credit;
            line.Change = r.Debit - r.Credit;
            line.PaidUpto = q.Text(5);
            lines.push_back(std::move(r));
        }
    }
    const LineOrder order{DialectOf(db).SortsNullFirst()};
    for (size_t a = 0; a < accounts.size(); ++a) {
        AccountLines& account = accounts[a];
        account.End = a + 1 < accounts.size() ? accounts[a + 1].Begin : lines.size();
        std::sort(lines.begin() + ptrdiff_t(account.Begin), lines.begin() + ptrdiff_t(account.End),
                  order);
    }
    const std::set<VoucherId> standing = StandingVouchers(db, chosen, lines, accounts);
    for (ReadLine& r : lines)
        TakeKind(r, standing);
    DateReceiptsThatTookInterest(db, chosen, lines, accounts);
    return read;
}

std::span<const ReadLine> LinesOf(const AccountsRead& read, const AccountLines& account)
{
    return {read.Lines.data() + account.Begin, account.End - account.Begin};
}

} // namespace

std::unordered_map<int, LoanFigures> ReadLoanFigures(const QSqlDatabase& db,
                                                     const LoanFiguresRequest& request)
{
    const ChosenLines chosen(request);
    AccountsRead read = ReadAccountLines(db, request, chosen);
    std::unordered_map<int, LoanFigures> figures;
    for (AccountLines& account : read.Accounts) {
        LoanFigures& loan = figures[account.Code];
        loan.Code = account.Code;
        account.RunBegin = account.Begin + TakeLines(loan, LinesOf(read, account), request);
    }
    TakeSchedulesAndSetUps(db, request, figures);
    TakeSetUpsOfLoans(db, request, read.Lines, read.Accounts, figures);
    // After the loan's last instalment, all it still owes is due (once its own set-up is known).
    for (auto& [code, loan] : figures)
        if (loan.Scheduled && loan.LastInstalment)
            loan.Scheduled = loan.PrincipalDue(*loan.Scheduled, *loan.LastInstalment, request.Date);
    TakePaidUptoFromInterestLines(db, chosen, read.Lines, read.Accounts, figures);
    // The current loan's interest is never paid up to a day before it was lent.
    for (auto& [code, loan] : figures)
        if (IsLoanDate(loan.PaidUpto) && IsLoanDate(loan.Start) && loan.PaidUpto < loan.Start)
            loan.PaidUpto = loan.Start;
    return figures;
}

std::unordered_map<int, LoanHistory> ReadLoanHistories(const QSqlDatabase& db,
                                                       const LoanFiguresRequest& request)
{
    const ChosenLines chosen(request);
    const AccountsRead read = ReadAccountLines(db, request, chosen);
    std::unordered_map<int, LoanHistory> histories;
    for (const AccountLines& account : read.Accounts) {
        LoanHistory& history = histories[account.Code];
        history.Code = account.Code;
        const std::span<const ReadLine> lines = LinesOf(read, account);
        history.Runs = RunsOf(lines);
        history.Lines.reserve(lines.size());
        for (const ReadLine& r : lines)
            history.Lines.push_back(r.Line);
    }
    return histories;
}

std::span<const LoanLine> LoanHistory::RunLines(size_t run) const
{
    const size_t begin = Runs.at(run).Line;
    const size_t end = run + 1 < Runs.size() ? Runs[run + 1].Line : Lines.size();
    return std::span<const LoanLine>(Lines).subspan(begin, end - begin);
}

LoanFigures ReadLoanFigure(const QSqlDatabase& db, const LoanFiguresRequest& request)
{
    auto figures = ReadLoanFigures(db, request);
    if (figures.empty()) {
        LoanFigures none;
        none.Code = request.Code.value_or(0);
        none.Start = request.WorkingDate;
        return none;
    }
    return std::move(figures.begin()->second);
}

double LoanFigures::AnnualRate() const
{
    return SetUp ? StoredLoanNumber(Rate) : 0.0;
}

std::vector<InterestSpan> LoanFigures::InterestSpans(const QString& upTo) const
{
    std::vector<InterestSpan> spans;
    // The pay-outs the interest paid ahead did not cover: each for the days after its own date
    // that no receipt saved after it (nor its own voucher) settled.
    if (IsLoanDate(PaidUpto)) {
        const QString until = std::min(PaidUpto, upTo);
        for (const LoanLine& payOut : Run) {
            if (!payOut.PayOut || payOut.Date >= until)
                continue;
            QString settled = payOut.Date;
            for (const LoanLine& line : Run)
                if (line.Dates && line.Voucher >= payOut.Voucher && IsLoanDate(line.PaidUpto))
                    settled = std::max(settled, line.PaidUpto);
            if (settled < until)
                spans.push_back({settled, payOut.Change, DaysBetween(settled, until)});
        }
    }
    const InterestDays counted = DaysOwed(upTo);
    if (counted.Days == 0)
        return spans;
    // The days owed, each on the balance of the lines dated before it.
    Money owed = Carried;
    size_t i = 0;
    for (; i < Run.size() && Run[i].Date <= counted.PaidUpTo; ++i)
        owed += Run[i].Change;
    QString after = counted.PaidUpTo;
    const auto add = [&](const QString& last) {
        spans.push_back({after, owed, DaysBetween(after, last)});
    };
    while (i < Run.size() && Run[i].Date < upTo) {
        const QString date = Run[i].Date;
        Money changed = owed;
        for (; i < Run.size() && Run[i].Date == date; ++i)
            changed += Run[i].Change;
        if (changed == owed)
            continue; // the same balance goes on
        add(date);
        owed = changed;
        after = date;
    }
    add(upTo);
    return spans;
}

double LoanFigures::OwedRupeeDays(const QString& upTo) const
{
    std::int64_t paisaDays = 0;
    for (const InterestSpan& span : InterestSpans(upTo))
        if (span.Owed > Money())
            paisaDays += span.Owed.Paisa() * span.Days;
    return double(paisaDays) / 100;
}

double LoanFigures::InterestOwed(const QString& upTo, double rate, int daysInYear) const
{
    return InterestOn(OwedRupeeDays(upTo), rate, daysInYear);
}

Money LoanFigures::PrincipalDue(Money scheduled, const QString& lastInstalment,
                                const QString& asOf) const
{
    return AfterLastInstalment(lastInstalment, Start, asOf) ? RepaidOnSchedule() + Balance()
                                                            : scheduled;
}

bool AfterLastInstalment(const QString& lastInstalment, const QString& start, const QString& asOf)
{
    return IsLoanDate(lastInstalment) && lastInstalment >= start && asOf > lastInstalment;
}

QString PayOutCondition(const char* alias, QVariantList& params)
{
    params << kLoanStatus;
    const QString types = BindList(params, PayOutTypes());
    return QString("(%1.Debit > 0 AND (%1.Status = ? OR %1.Vtype IN (%2)))").arg(alias, types);
}

bool LoanFigures::Rescheduled() const
{
    if (!SetUpStart || !IsLoanDate(*SetUpStart) || !IsLoanDate(Start) || *SetUpStart <= Start)
        return false;
    // A loan repaid before the set-up's start is not rescheduled by it: the terms are the next
    // loan's.
    Money owed = Carried;
    for (const LoanLine& line : Run)
        if (line.Date < *SetUpStart)
            owed += line.Change;
    return owed > Money();
}

Money LoanFigures::RepaidOnSchedule() const
{
    if (!Rescheduled())
        return Repaid;
    Money repaid;
    for (const LoanLine& line : Run)
        if (line.Date >= *SetUpStart && line.Change < Money())
            repaid -= line.Change;
    return repaid;
}

Money LoanFigures::LentOnSchedule() const
{
    if (!Rescheduled())
        return PaidOut;
    Money lent = Carried;
    for (const LoanLine& line : Run)
        if (line.Date < *SetUpStart || line.PayOut)
            lent += line.Change;
    return lent;
}
