// The loan accounts of the loan windows' name look-up.
#include "loans/LoanAccountList.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "text/TextMatch.h"

namespace {

// Works on its own copy of the text and drops every apostrophe, "#" and space, wherever they
// stand.
QString WithoutMarks(QString text)
{
    return text.remove('\'').remove('#').remove(' ');
}

// The digits a name begins with.
QString LeadingDigits(const QString& name)
{
    // Only ASCII digits count, so a digit of any other script ends the run.
    qsizetype n = 0;
    while (n < name.size() && name[n].isDigit() && name[n].unicode() < 128)
        ++n;
    return name.left(n);
}

// True only for a non-empty text made entirely of ASCII digits, so an empty text gives false.
bool AllDigits(const QString& text)
{
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() >= 128)
            return false;
    return !text.isEmpty();
}

bool Matches(const QString& name, const QString& typed)
{
    const QString digits = LeadingDigits(name);
    // At most 18 digits are read, so the number always fits in a qint64.
    const qint64 number = digits.left(18).toLongLong();
    // With no leading digits, or only zeros, the number is 0 and the whole name, with its marks
    // dropped, is compared.
    if (number == 0)
        return StartsWithNoCase(WithoutMarks(name), typed);
    // The number without its leading zeros, then the rest after one separator.
    const QString written = QString::number(number);
    // The digits and the one character after them are skipped. For example, "012 Ram" gives
    // written "12" and key "12Ram". Typed "12R" begins with two digits, so it is matched against
    // "12Ram"; typed "Ra" does not, so it is matched against "Ram".
    const QString key = WithoutMarks(written + name.mid(digits.size() + 1));
    const qsizetype d = written.size();
    if (AllDigits(typed.left(d)))
        return StartsWithNoCase(key, typed);
    return StartsWithNoCase(key.mid(d), typed);
}

} // namespace

std::vector<LoanAccount> ReadLoanAccounts(const QSqlDatabase& db)
{
    std::vector<LoanAccount> accounts;
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT Acc.Accode, Acc.Name FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode "
                 "= Acc.SubCode WHERE SubLedger.Name = ? ORDER BY Acc.Name, Acc.Accode",
                 {LoansGivenSubLedgerName}))
        accounts.push_back({r.at(0).toInt(), r.at(1).toString()});
    return accounts;
}

std::vector<LoanAccount> MatchLoanAccounts(const std::vector<LoanAccount>& accounts,
                                           const QString& typed)
{
    QString text = typed;
    // Only spaces and "#" are taken out of the typed text; its apostrophes are kept.
    text.remove(' ').remove('#');
    std::vector<LoanAccount> found;
    for (const LoanAccount& a : accounts)
        if (Matches(a.Name, text))
            found.push_back(a);
    return found;
}
