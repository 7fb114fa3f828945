// The single bill check window.
#include "bills/windows/BillCheckWindow.h"

#include "bills/windows/BillControls.h"

#include "bills/BillCheck.h"
#include "bills/BillLedger.h"
#include "bills/BillTypes.h"
#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "layout/Twips.h"
#include "text/TextScript.h"
#include "widgets/FormControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

BillCheckWindow::BillCheckWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    // The object name and title are set before the boxes are built.
    setObjectName("ExtractBill");
    setWindowTitle("Extracting Bill");
    const QFont legacy = FontFor(TextScript::Legacy, 12);
    TxtBill = LegacyPickBox(this, "TxtBill");
    CmdSelect = NamedButton(this, "Select Income A/C", "CmdSelect");
    LstAc = AccountTickList(this);
    TxtCounter = LegacyPickBox(this, "TxtCounter");
    TxtBillNo = NamedBox(this, "TxtBillNo", 200);
    // The bill-number box starts at "0". The event filter routes its keystrokes through
    // eventFilter below.
    TxtBillNo->setText("0");
    TxtBillNo->installEventFilter(this);
    CmdSearch = NamedButton(this, "Search", "CmdSearch");
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setFont(legacy);
    ListView1->header()->setFont(legacy);

    // Three captioned rows, in the legacy script font, hold the boxes in column 1. The buttons sit
    // in column 2 on rows 0 and 2, and the account list and results each span all three columns
    // below.
    auto* grid = new QGridLayout(this);
    const std::pair<QString, QWidget*> rows[] = {
        {"/l;bsf] k|sf/", TxtBill}, {"sfpG^/", TxtCounter}, {"/l;b g+", TxtBillNo}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        QLabel* label = NamedLabel(this, caption);
        label->setFont(legacy);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->addWidget(CmdSelect, 0, 2);
    grid->addWidget(CmdSearch, 2, 2);
    grid->addWidget(LstAc, 3, 0, 1, 3);
    grid->addWidget(ListView1, 4, 0, 1, 3);

    InstallKeys();
    connect(TxtBill, &QComboBox::activated, this, &BillCheckWindow::TxtBill_Chosen);
    // The account list is only shown by this button. Choosing a type or searching hides it again.
    connect(CmdSelect, &QPushButton::clicked, LstAc, &QWidget::show);
    connect(LstAc, &QListWidget::itemChanged, this, &BillCheckWindow::LstAc_Click);
    // On leaving the box, its text is replaced by what bills::DetectError gives for it.
    connect(TxtBillNo, &QLineEdit::editingFinished, this,
            [this] { TxtBillNo->setText(bills::DetectError(TxtBillNo->text())); });
    connect(CmdSearch, &QPushButton::clicked, this, &BillCheckWindow::CmdSearch_Click);
}

void BillCheckWindow::LoadWindow()
{
    ListView1->setHeaderLabels({"ljj/)F", "kl/)ffd"});
    ListView1->setColumnWidth(0, TwipsToPixels(3600));
    ListView1->setColumnWidth(1, TwipsToPixels(4000));
    Run([this] {
        const QSqlDatabase db = session_.MainConnection();
        // Each counter's item data is its name, which the search passes. The extra entry carries
        // kAllCountersName.
        FillPickBox(TxtBill, LoadBillTypePicks(db), 4);
        TxtCounter->clear();
        for (const BillPick& counter : LoadCounterPicks(db))
            TxtCounter->addItem(CodeText(counter.Id, 3) + " " + counter.Name, counter.Name);
        TxtCounter->addItem(kAllCountersName, kAllCountersName);
        // Leaves no counter chosen until the user picks one.
        TxtCounter->setCurrentIndex(-1);
    });
}

void BillCheckWindow::TxtBill_Chosen(int index)
{
    LstAc->hide();
    Run([this, index] {
        const QSqlDatabase db = session_.MainConnection();
        const std::optional<BillTypeValues> type =
            LoadBillType(db, TxtBill->itemData(index).toInt());
        // A type without a mapping row lists no account.
        const bool mapped = type && type->SubCode != 0 && HasMapping(db, type->SubCode);
        FillAccountTicks(LstAc, mapped ? LoadSubLedgerAccounts(db, type->SubCode)
                                       : std::vector<BillPick>{});
    });
}

void BillCheckWindow::LstAc_Click()
{
    // The ticked codes are replaced on every tick change, so accounts_ follows the list as it
    // stands.
    accounts_ = TickedCodes(LstAc);
}

void BillCheckWindow::CmdSearch_Click()
{
    LstAc->hide();
    // Both refusals come before any query runs, and the type is checked first.
    if (TxtBill->currentIndex() < 0) {
        ShowMessage(kSelectBillTypeFirstMessage);
        return;
    }
    if (accounts_.empty()) {
        ShowMessage(kSelectIncomeHeadMessage);
        return;
    }
    Run([this] {
        const WaitCursor wait;
        const BillCheckQuery query{TxtBill->currentText(), accounts_,
                                   TxtCounter->currentData().toString(),
                                   TxtBillNo->text().section(',', 0, 0).toLongLong()};
        const BillAnswer answer = CheckBill(session_.MainConnection(), query);
        // Each search replaces the previous results.
        ListView1->clear();
        for (const auto& [what, value] : answer)
            new QTreeWidgetItem(ListView1, {what, value});
    });
}

bool BillCheckWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtBillNo && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys without a character (Backspace, arrows, Enter) keep their own work.
        if (text.isEmpty() || key->key() == Qt::Key_Backspace || !text.at(0).isPrint())
            return false;
        // The original key is swallowed either way. Only the character bills::BillNoKey returns,
        // if any, is inserted at the cursor.
        if (const std::optional<QChar> typed =
                bills::BillNoKey(TxtBillNo->text(), TxtBillNo->cursorPosition(), text.at(0)))
            TxtBillNo->insert(*typed);
        return true;
    }
    return WorkingWindow::eventFilter(watched, event);
}
