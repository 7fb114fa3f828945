// The merge window.
#include "accounts/windows/MergeTransactionsWindow.h"

#include "widgets/ShowInputCheck.h"
#include "widgets/WindowHost.h"

#include "accounts/AccountLookups.h"
#include "accounts/AccountReferences.h"
#include "accounts/MergeTransactions.h"
#include "accounts/StockMoves.h"
#include "core/Prompt.h"
#include "db/DbError.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "text/TextMatch.h"
#include "text/TextScript.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FigureBoxes.h"
#include "widgets/PopupLookupList.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Code4(12) gives "0012" and Code4(0) gives "0000", which reads back as 0 in CmdMerge_Click.
QString Code4(int code)
{
    return QString("%1").arg(code, 4, 10, QChar('0'));
}

} // namespace

// With no frame the dialog has no parent and opens on its own.
MergeTransactionsWindow::MergeTransactionsWindow(Session& session, WindowHost* frame)
    : QDialog(frame ? frame->HostWidget() : nullptr), session_(session)
{
    setObjectName("MergeAc");
    setWindowTitle("Merge Transaction");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    TxtSearch = new QLineEdit(this);
    TxtSearch->setObjectName("TxtSearch");
    Txtsearch1 = new QLineEdit(this);
    Txtsearch1->setObjectName("Txtsearch1");
    for (QLineEdit* b : {TxtSearch, Txtsearch1}) {
        b->setMaxLength(100);
        b->setFont(legacy);
    }
    // Each list hangs on its name box; typing there emits Typed, and LoadAc fills the list with
    // the account names that begin with the text.
    LstText = new PopupLookupList(TxtSearch);
    LstText->setObjectName("LstText");
    LstText1 = new PopupLookupList(Txtsearch1);
    LstText1->setObjectName("LstText1");
    Check1 = new QCheckBox("From these vchs", this);
    Check1->setObjectName("Check1");
    Check1->setToolTip("To merged selected voucher only");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    // The list is capped at kVoucherListChars, the same length the key filter checks before it
    // puts in a comma.
    CapFigureBox(Text1, kVoucherListChars, [] { return QStringLiteral("list of vouchers"); });
    Text1->setEnabled(false);
    // lblso and lblDis are hidden and hold the source and target codes. They start at "000", which
    // reads as 0, and this is how the merge knows that no account has been chosen yet.
    lblso = new QLabel("000", this);
    lblso->setObjectName("lblso");
    lblso->setVisible(false);
    lblDis = new QLabel("000", this);
    lblDis->setObjectName("lblDis");
    lblDis->setVisible(false);
    lblinfo = new QLabel("Result ...", this);
    lblinfo->setObjectName("lblinfo");
    CmdMerge = new QPushButton("Merge", this);
    CmdMerge->setObjectName("CmdMerge");
    // Neither button becomes the default, so Enter in a box moves the focus instead of pressing
    // Merge or Close.
    CmdMerge->setAutoDefault(false);
    CmdClose = new QPushButton("Close", this);
    CmdClose->setObjectName("CmdClose");
    CmdClose->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Record(s) From:", this), 0, 0);
    grid->addWidget(TxtSearch, 0, 1, 1, 2);
    grid->addWidget(new QLabel("Merge In:", this), 1, 0);
    grid->addWidget(Txtsearch1, 1, 1, 1, 2);
    grid->addWidget(Check1, 2, 0);
    grid->addWidget(Text1, 2, 1, 1, 2);
    grid->addWidget(new QLabel("[Eg. 123,145,178,179]", this), 3, 1, 1, 2);
    grid->addWidget(new QLabel("Result:", this), 4, 0);
    grid->addWidget(lblinfo, 4, 1, 1, 2);
    grid->addWidget(CmdMerge, 5, 1);
    grid->addWidget(CmdClose, 5, 2);
    grid->addWidget(lblso, 6, 0);
    grid->addWidget(lblDis, 6, 1);

    connect(LstText, &PopupLookupList::Typed, this,
            [this](const QString& text) { LoadAc(LstText, text); });
    connect(LstText1, &PopupLookupList::Typed, this,
            [this](const QString& text) { LoadAc(LstText1, text); });
    connect(TxtSearch, &QLineEdit::editingFinished, this, &MergeTransactionsWindow::SourceLeft);
    connect(Txtsearch1, &QLineEdit::editingFinished, this, &MergeTransactionsWindow::TargetLeft);
    // Unchecking also empties the list, so text left in the disabled box never limits a later
    // merge.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        Text1->setEnabled(on);
        if (!on)
            Text1->clear();
    });
    connect(Text1, &QLineEdit::editingFinished, this, &MergeTransactionsWindow::VoucherListLeft);
    // The key filter (eventFilter) limits what can be typed into the voucher list.
    Text1->installEventFilter(this);
    connect(CmdMerge, &QPushButton::clicked, this, &MergeTransactionsWindow::CmdMerge_Click);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::close);
    EnterAsTab::Install(this, EnterAsTab::EnterKey);
    EnterAsTab::KeepEnter(TxtSearch);
    EnterAsTab::KeepEnter(Txtsearch1);
}

void MergeTransactionsWindow::LoadAc(PopupLookupList* list, const QString& text)
{
    Trap([&] { list->SetNames(AccountNamesBeginningWith(session_.MainConnection(), text)); });
}

void MergeTransactionsWindow::SourceLeft()
{
    Trap([&] {
        // The code shown is the one the name resolves to when the box is left. The list is hidden
        // after the lookup even when Trap has caught an error from it.
        lblso->setText(
            Code4(GetCodeByName(session_.MainConnection(), "Acc", "Accode", TxtSearch->text())));
    });
    LstText->hide();
}

void MergeTransactionsWindow::TargetLeft()
{
    Trap([&] {
        lblDis->setText(
            Code4(GetCodeByName(session_.MainConnection(), "Acc", "Accode", Txtsearch1->text())));
    });
    LstText1->hide();
}

void MergeTransactionsWindow::VoucherListLeft()
{
    // The box shows the text DetectError returns in place of what was typed.
    Text1->setText(DetectError(Text1->text()));
}

void MergeTransactionsWindow::CmdMerge_Click()
{
    // A name box that still has the focus is read as leaving it reads it: the name its list
    // gives, then that account's code, so that the merge moves what the boxes show.
    const QWidget* focus = QApplication::focusWidget();
    if (focus == TxtSearch) {
        // The list takes its name only while it is still open; a closed list leaves the box text
        // as typed.
        if (LstText->isVisible())
            LstText->TakeOnLeave();
        SourceLeft();
    } else if (focus == Txtsearch1) {
        if (LstText1->isVisible())
            LstText1->TakeOnLeave();
        TargetLeft();
    }
    const int source = lblso->text().toInt();
    const int target = lblDis->text().toInt();
    const bool limited = Check1->isChecked();
    // The voucher list is only tidied when both accounts are known; a zero code is left for
    // CheckMergeInput to refuse.
    if (limited && source != 0 && target != 0)
        VoucherListLeft();
    if (ShowFailedCheck(this, CheckMergeInput(source, target, limited, Text1->text())))
        return;
    std::vector<int> vouchers;
    // The optional is read without a check, so this relies on CheckMergeInput having refused any
    // list that ParseVoucherList cannot read.
    if (limited)
        vouchers = *ParseVoucherList(Text1->text());
    // A null list means every line of the source account in the year; CheckMergeSides is told the
    // same thing through !limited.
    const std::vector<int>* listed = limited ? &vouchers : nullptr;
    const int year = session_.CurrentFyear;
    Trap([&] {
        const QSqlDatabase db = session_.MainConnection();
        if (ShowFailedCheck(this, CheckMergeSides(db, source, target, !limited, year)) ||
            ShowFailedCheck(this, CheckMergeReferences(db, source, target, listed, year)))
            return;
        // The sub-code comes from the source name box, read again here rather than from lblso.
        const int subCode = GetCodeByName(db, "Acc", "SubCode", TxtSearch->text());
        // The count is taken before anything moves, and the same number is used both in the
        // question and in the result line.
        const int count = CountMergeLines(db, source, listed, year);
        if (!AskYesNo(QString::number(count) +
                      " Record(s) are going to be merged. Are you sure to continue?"))
            return;
        const MergeOutcome outcome =
            MergePostings(session_, source, target, Txtsearch1->text(), subCode, listed, year);
        // A refusal shows its message and leaves lblinfo as it was.
        if (!outcome.Refusal.isEmpty()) {
            ShowMessage(outcome.Refusal);
            return;
        }
        lblinfo->setText(QString::number(count) + " Record(s) has been merged.");
        // Re-pricing is reported in a message of its own, and only when PricedAgainText returns
        // some text.
        if (const QString priced = PricedAgainText(outcome.PricedAgain); !priced.isEmpty())
            ShowMessage(priced);
    });
}

bool MergeTransactionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Empty key text, Backspace and non-printing keys such as arrows or Delete pass through,
        // so the box can still be edited and moved in.
        if (typed.isEmpty() || key->key() == Qt::Key_Backspace || !typed.at(0).isPrint())
            return false;
        const QChar c = typed.at(0);
        // Only ASCII digits pass; digits from other scripts fall through and are swallowed at the
        // end of the filter.
        if (c.isDigit() && c.unicode() < 128)
            return false;
        if (c == '-' || c == ',') {
            const QString text = Text1->text();
            const int pos = Text1->cursorPosition();
            // Either '-' or ',' puts in a comma, but only after a character that is not a comma,
            // never just before one, and only while there is room. With "12" and the cursor at the
            // end, '-' gives "12,"; typing ',' again there does nothing, and at the start of the
            // box nothing is put in.
            const bool allowed = pos > 0 && text.at(pos - 1) != ',' &&
                                 (pos >= text.size() || text.at(pos) != ',') &&
                                 text.size() < kVoucherListChars;
            if (allowed)
                Text1->insert(",");
        }
        // Every other printable key is swallowed: returning true stops the key from reaching the
        // box.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
