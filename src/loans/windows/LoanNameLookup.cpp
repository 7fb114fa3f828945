// The loan windows' name box look-up.
#include "loans/windows/LoanNameLookup.h"

#include "text/TextMatch.h"
#include "text/TextScript.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>

LoanNameLookup::LoanNameLookup(QWidget* window)
{
    QLineEdit* box = NamedBox(window, "TxtName");
    box->setFont(FontFor(TextScript::Legacy, 12));
    SelectOnFocus::Install(box);
    QuoteKeyMapping::Install(box);
    // The list takes the box. Box() reaches it through the list from here on, so only the list
    // keeps the pointer.
    list_ = new PopupLookupList(box);
    list_->setObjectName("LstName");
    code_ = NamedLabel(window, "000", "LblCode");
    code_->hide();
}

QLineEdit* LoanNameLookup::Box() const
{
    return list_->Box();
}

void LoanNameLookup::Load(const QSqlDatabase& db)
{
    // Only accounts_ is replaced here. What the list shows changes at the next Fill or
    // TakeOnLeave.
    accounts_ = ReadLoanAccounts(db);
}

void LoanNameLookup::List(std::vector<LoanAccount> accounts)
{
    // listed_ keeps the same order as the names handed to the list. SelectedCode relies on a list
    // row being an index into listed_.
    listed_ = std::move(accounts);
    QStringList names;
    QStringList codes;
    for (const LoanAccount& a : listed_) {
        names << a.Name;
        codes << QString::number(a.Code);
    }
    list_->SetNames(names, codes);
}

void LoanNameLookup::Fill(const QString& typed)
{
    // Matching runs on the accounts from the last Load. Before any Load, accounts_ is empty and
    // the list ends up empty.
    List(MatchLoanAccounts(accounts_, typed));
    list_->ShowLookupList(typed);
}

QString LoanNameLookup::SelectedName() const
{
    return list_->GetListText();
}

int LoanNameLookup::SelectedCode() const
{
    const int row = list_->currentRow();
    // For example, row 2 with three accounts listed gives listed_[2].Code. An empty name, row -1,
    // or a row past the end gives 0.
    if (SelectedName().isEmpty() || row < 0 || row >= int(listed_.size()))
        return 0;
    return listed_[size_t(row)].Code;
}

bool LoanNameLookup::TakeOnLeave()
{
    const QString text = list_->Box()->text().trimmed();
    if (text.isEmpty()) {
        list_->hide();
        return true;
    }
    // The account equal to the text (a name shown whole, its marks and all), else equal with
    // Latin letters folded, else the first the text finds (by its member number or its name);
    // never another.
    const auto named = [&](auto equal) {
        return std::find_if(accounts_.begin(), accounts_.end(),
                            [&](const LoanAccount& a) { return equal(a.Name, text); });
    };
    // Exact equality is tried first and case-folded equality second. Each search keeps the first
    // match in accounts_ order, so of two names that differ only in case, the one typed exactly
    // wins.
    auto found = named([](const QString& a, const QString& b) { return a == b; });
    if (found == accounts_.end())
        found = named(EqualsNoCase);
    // A name found whole lists only that account. Otherwise the list holds whatever
    // MatchLoanAccounts finds for the text.
    List(found != accounts_.end() ? std::vector<LoanAccount>{*found}
                                  : MatchLoanAccounts(accounts_, text));
    if (listed_.empty()) {
        list_->hide();
        return false;
    }
    // The first row is selected and its name given to the box, which SelectedCode then reads.
    list_->setCurrentRow(0);
    list_->TakeName(0);
    return true;
}

bool LoanNameLookup::LeaveNamed()
{
    if (TakeOnLeave())
        return true;
    // The refusal's words name the box through kLoanAccountName, and the text stays as typed.
    RefuseOnLeaving(list_->Box(), list_->CheckNamed(kLoanAccountName));
    return false;
}
