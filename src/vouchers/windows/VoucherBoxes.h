// Making a voucher window's controls: each box, label, list and combo with its name and its
// script's font in one call. Tab visits the boxes in the order they are made. And what every
// voucher window shows alike: the totals with their words, and the entry row's status.
#pragma once

#include "text/TextScript.h"
#include "vouchers/VoucherLines.h"
#include "vouchers/VoucherMode.h"
#include "widgets/PopupLookupList.h"

#include <QFont>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class DateBox;
struct FigureBox;
class LineGrid;
class PopupLookupList;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QWidget;

class VoucherBoxes {
public:
    // Legacy texts show at points (0: the ordinary size).
    explicit VoucherBoxes(QWidget* window, double legacyPoints = 0);

    // maxLength 0 leaves the box's own limit.
    QLineEdit* Box(const char* name, int maxLength = 0,
                   TextScript script = TextScript::Latin) const;
    // The box of a figure, named as the figure, whose largest is plainChars characters written
    // without grouping; it takes as many again with the grouping commas (CapFigureBox).
    QLineEdit* Figure(const FigureBox& figure, int plainChars) const;
    QLabel* Label(const char* name, const QString& text = {},
                  TextScript script = TextScript::Latin) const;
    DateBox* Date(const char* name) const;
    // None of the items chosen.
    QComboBox* Combo(const char* name, const QStringList& items = {}) const;
    // The box's pop-up list, drawn in the box's font.
    PopupLookupList* Lookup(QLineEdit* box, const char* name) const;
    // The view that the line grid draws, which handles Enter itself.
    QTreeWidget* Grid(const char* name, LineGrid& grid) const;

private:
    QWidget* window_;
    QFont legacy_;
};

template <typename Control> Control* Hidden(Control* control)
{
    control->hide();
    return control;
}

// The counter box of a voucher (a voucher may go without a counter: the save refuses a blank
// one where its type needs one) and the journal's branch box.
inline const ListedName kCounterName{QStringLiteral("counter"), true};
inline const ListedName kBranchName{QStringLiteral("branch"), false};

// Each control (a label or a box) shows its text.
void ShowTexts(std::initializer_list<std::pair<QWidget*, QString>> texts);
template <typename... Control> void ClearAll(Control*... controls)
{
    (controls->clear(), ...);
}
// A box left blank (or with blanks only) shows the empty-field mark.
void MarkIfBlank(QLineEdit* box);

// A menu command whose shortcut works anywhere in the window.
QAction* MenuAction(QMenu* menu, const QString& text, const char* name,
                    const QKeySequence& shortcut = {});

// The debit and credit totals, and the credit in words once the two agree.
void ShowTotals(const LineTotals& totals, QLabel* debit, QLabel* credit, QLineEdit* inWords);
// Whether a line is being added or taken back, in a new voucher or one being edited.
void ShowEntryStatus(QLabel* status, bool takingLine, VoucherMode mode);
