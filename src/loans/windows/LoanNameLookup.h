// The loan windows' name box look-up: the loan accounts read once per window, the pop-up list
// filled from them as the name is typed (by member number or by the name after it), and the
// code of the name the list has selected.
#pragma once

#include "loans/LoanAccountList.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

class PopupLookupList;
class QLabel;
class QLineEdit;
class QWidget;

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
    // The first listed name that begins with the text, or else the first listed name, given to
    // the box; the list hides. A list without names leaves the box as typed.
    void TakeOnLeave();

    PopupLookupList* List() const { return list_; }

private:
    PopupLookupList* list_;
    QLabel* code_;
    std::vector<LoanAccount> accounts_;
    std::vector<LoanAccount> listed_;
};
