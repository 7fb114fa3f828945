// A small office of member loans for the loan engine's tests: a chart with the loans-given
// sub-ledger, cash, the interest account of loan receipts and an account elsewhere, and the
// loan vouchers as the loan windows write them (disbursements, receipts, opening lines, set-up
// rows). The session counts interest over 365 days and works on kWorkingDate.
#pragma once

#include "accounts/ChartNames.h"
#include "app/FiscalYears.h"
#include "db/Sql.h"
#include "layout/PagedReport.h"
#include "loans/InterestDue.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "text/BsDate.h"

#include <optional>

// The rows a query gives, each as its values joined by ",".
inline QStringList RowTexts(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    QStringList rows;
    for (const SqlRow& r : RowsSql(db, sql, params)) {
        QStringList values;
        for (const QVariant& v : r)
            values << v.toString();
        rows << values.join(',');
    }
    return rows;
}

// The text placed for the item of that name (its first on any page); "(none)" when none is.
inline QString PlacedText(const PagedReport& report, const QString& name)
{
    for (const PlacedPage& page : report.Pages)
        for (const PlacedItem& item : page.Items)
            if (item.Name == name)
                return item.Text;
    return "(none)";
}

// An amount in rupees.
inline Money Rs(double rupees)
{
    return Money::FromRupeesChecked(rupees);
}

class LoanBook {
public:
    static constexpr int kCash = 101;
    static constexpr int kInterest = 401;  // "Interest from Loan A/C"
    static constexpr int kElsewhere = 501; // not under the loans-given sub-ledger
    static constexpr int kLoansSubLedger = 30;
    static inline const QString kWorkingDate = QStringLiteral("2081÷06÷10");

    explicit LoanBook(OfficeFixture& office) : office_(office), book_(office)
    {
        book_.Group(1, AssetsGroupName);
        book_.Group(3, IncomeGroupName, "PL");
        book_.Ledger(10, 1, CurrentAssetsLedgerName);
        book_.Ledger(20, 1, LoansAdvancesLedgerName);
        book_.Ledger(40, 3, InternalIncomeLedgerName, "PL");
        book_.SubLedger(10, 10, CashSubLedgerName);
        book_.SubLedger(kLoansSubLedger, 20, LoansGivenSubLedgerName);
        book_.SubLedger(40, 40, InterestIncomeName, "PL");
        book_.SubLedger(50, 20, StaffLoansName);
        book_.Account(kCash, 10, CashSubLedgerName);
        book_.Account(kInterest, 40, kLoanInterestAccountName, "PL");
        book_.Account(kElsewhere, 50, "Staff advance");
        office.session().DaysInYear = 365;
        office.session().WorkingDate = kWorkingDate;
    }

    BookBuilder& Builder() { return book_; }

    // The current fiscal year 2081/82, super user 1 and an applied branch, with the session
    // set as after a login, for the loan windows' postings. Gives the year's Sn.
    int WorkingYear()
    {
        book_.FiscalYear(2080, false);
        const int year = book_.FiscalYear(2081);
        book_.User(1, "Cashier", "secret", true);
        Session& s = office_.session();
        s.CurrentBranchId = book_.Branch("Head Office", true);
        s.CurrentFyear = GetCurrentFyear(s);
        s.CurrentUserId = 1;
        s.CurrentUserName = "Cashier";
        s.IsSuperUser = true;
        s.PostingLockWaitMs = 2000;
        return year;
    }
    QSqlDatabase Db() const { return office_.Db(); }

    // A loan account under the loans-given sub-ledger.
    int Loan(int code)
    {
        book_.Account(code, kLoansSubLedger, QString("Member %1").arg(code));
        return code;
    }

    // A disbursement voucher (class B, status Loan): the loan debited, cash credited.
    void Disburse(int code, const QString& date, double amount, int voucherNo,
                  std::optional<QString> paidUpto = NoDate, int fyear = 1)
    {
        book_.Voucher({.VoucherNo = voucherNo,
                       .Class = "B",
                       .Type = "Journal-B",
                       .Status = "Loan",
                       .Date = date,
                       .Fyear = fyear,
                       .PaidUpto = paidUpto},
                      {{code, amount, 0}, {kCash, 0, amount}});
    }

    // A receipt voucher (class A, status LoanR) paying interest up to paidUpto: cash debited,
    // the loan credited with the principal, the interest account with the interest.
    void Receive(int code, const QString& date, double principal, double interest,
                 const QString& paidUpto, int voucherNo, int fyear = 1)
    {
        std::vector<Posting> lines{{kCash, principal + interest, 0}, {code, 0, principal}};
        if (interest != 0)
            lines.push_back({kInterest, 0, interest});
        book_.Voucher({.VoucherNo = voucherNo,
                       .Type = "Journal-A",
                       .Status = "LoanR",
                       .Date = date,
                       .Fyear = fyear,
                       .PaidUpto = paidUpto},
                      lines);
    }

    // The loan's opening balance (as the opening-balance voucher writes it).
    void Opening(int code, const QString& date, double amount, std::optional<QString> paidUpto)
    {
        book_.Voucher({.VoucherNo = 0,
                       .Vno = "00000",
                       .Type = "Opening Balance",
                       .Status = "OP",
                       .Date = date,
                       .Fyear = 0,
                       .PaidUpto = paidUpto},
                      {{code, amount, 0}, {kCash, 0, amount}});
    }

    // The loan's set-up row.
    void SetUp(int code, double loan, double rate, const QString& start, double payment,
               const QString& fixedBy = "Principal", const QString& loanType = "Monthly",
               int nop = 1)
    {
        RunSql(Db(),
               "INSERT INTO Amortization (SN, Accode, tDate, Loan, Interest, NOP, LoanType, "
               "Period, FixedBy, Payment, TNOP, TotalInt, LDate) VALUES (?, ?, ?, ?, ?, ?, ?, "
               "12, ?, ?, 12, 0, ?)",
               {code, code, start, loan, rate, nop, loanType, fixedBy, payment, "2099÷01÷01"});
    }

private:
    OfficeFixture& office_;
    BookBuilder book_;
};
