// The loan windows' name box look-up.
#include "loans/windows/LoanNameLookup.h"

#include "text/TextScript.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

LoanNameLookup::LoanNameLookup(QWidget* window)
{
    QLineEdit* box = NamedBox(window, "TxtName");
    box->setFont(FontFor(TextScript::Legacy, 12));
    SelectOnFocus::Install(box);
    QuoteKeyMapping::Install(box);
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
    accounts_ = ReadLoanAccounts(db);
}

void LoanNameLookup::Fill(const QString& typed)
{
    listed_ = MatchLoanAccounts(accounts_, typed);
    QStringList names;
    QStringList codes;
    for (const LoanAccount& a : listed_) {
        names << a.Name;
        codes << QString::number(a.Code);
    }
    list_->SetNames(names, codes);
    list_->ShowLookupList(typed);
}

QString LoanNameLookup::SelectedName() const
{
    return list_->GetListText();
}

int LoanNameLookup::SelectedCode() const
{
    const int row = list_->currentRow();
    if (SelectedName().isEmpty() || row < 0 || row >= int(listed_.size()))
        return 0;
    return listed_[size_t(row)].Code;
}

void LoanNameLookup::TakeOnLeave()
{
    if (list_->count() > 0) {
        const int found = list_->FindListPrefix(list_->Box()->text());
        list_->setCurrentRow(found >= 0 ? found : 0);
        list_->TakeName(list_->currentRow());
    }
    list_->hide();
}
