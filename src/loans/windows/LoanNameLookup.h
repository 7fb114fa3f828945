// The loan windows' name box look-up: the loan accounts read once per window, the pop-up list
// filled from them as the name is typed (by member number or by the name after it), and the
// code of the name the list has selected.
#pragma once

#include "loans/LoanAccountList.h"
#include "widgets/PopupLookupList.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

inline const ListedName kLoanAccountName{QStringLiteral("loan account")};

class LoanNameLookup {
public:
    // Makes the window's name box "TxtName" (legacy font, selecting on focus, quote keys
    // mapped), its pop-up list "LstName" and the hidden code label "LblCode" ("000").
    explicit LoanNameLookup(QWidget* window);

    QLineEdit* Box() const;
    QLabel* CodeLabel() const { return code_; }

    // Reads the loan accounts (once per window; again after they may have changed).
    void Load(const QSqlDatabase& db);
    // Fills the list with the accounts the text finds and shows it, selecting the first name
    // that begins with the text.
    void Fill(const QString& typed);
    // The name and code at the list's selected position; "" and 0 when none is selected.
    QString SelectedName() const;
    int SelectedCode() const;
    // The box left: the account its text names given to the box (the one equal to it, else
    // equal with Latin letters folded, else the first the text finds), selected in the list;
    // the list hides. A blank box stays blank and holds no account (true); a text that finds no
    // account stays as typed (false), never another account in its place.
    bool TakeOnLeave();
    // TakeOnLeave, then a text that finds no account is refused in words naming the box.
    bool LeaveNamed();

    PopupLookupList* List() const { return list_; }

private:
    // The accounts listed, item for item, in the list.
    void List(std::vector<LoanAccount> accounts);

    PopupLookupList* list_;
    QLabel* code_;
    std::vector<LoanAccount> accounts_;
    std::vector<LoanAccount> listed_;
};
