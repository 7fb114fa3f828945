// The voucher-text editor's window: controls and handlers; the reads and the update are in
// vouchers/VoucherTextEditing.
#include "vouchers/windows/EditVoucherWindow.h"

#include "admin/Branches.h"
#include "core/Prompt.h"
#include "db/OfficeSchema.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "text/TextScript.h"
#include "vouchers/JournalLookups.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherPrintLines.h"
#include "vouchers/VoucherTextEditing.h"
#include "vouchers/windows/VoucherPrinting.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/WindowHost.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Pads to at least three digits: 7 becomes "007", and 1234 stays "1234" because the width is only
// a minimum.
QString ThreeDigits(int n)
{
    return QString("%1").arg(n, 3, 10, QChar('0'));
}

// Names the combo box so that lookups by object name find it.
QComboBox* NamedList(QWidget* owner, const char* name)
{
    auto* list = new QComboBox(owner);
    list->setObjectName(name);
    return list;
}

} // namespace

EditVoucherWindow::EditVoucherWindow(Session& session, WindowHost* frame, QWidget* parent)
    : WorkingWindow(session, frame, parent)
{
    SetFixedWindow(this, "EditVoucher", "Change Voucher Text");
    BuildControls();
    InstallKeys(EnterAsTab::EnterKey); // Escape does nothing here
}

void EditVoucherWindow::BuildControls()
{
    // The date is chosen from a list of the year's voucher dates rather than typed.
    TxtDate = NamedList(this, "TxtDate");
    TxtDate->setFont(FontFor(TextScript::Legacy)); // as the date boxes: "÷" drawn as a slash
    txtSN = NamedList(this, "txtSN");
    LstVno = NamedList(this, "LstVno");

    auto* frame = new QGroupBox("Information for correction:", this);
    frame->setObjectName("Frame1");
    const QFont legacy = FontFor(TextScript::Legacy, 12);
    TxtVno = NamedBox(frame, "TxtVno");
    // The voucher number box stays read-only until F2 unlocks it in eventFilter.
    TxtVno->setReadOnly(true);
    TxtChqNo = NamedBox(frame, "TxtChqNo", ColumnWidth("Master", "ChequeNo"));
    Txtapaidto = NamedBox(frame, "Txtapaidto", ColumnWidth("Master", "PaidTo"));
    TxtNarration = NamedBox(frame, "TxtNarration", ColumnWidth("Master", "Remarks"));
    // The counter box is limited to 30 characters, not to a column width.
    TxtCID = NamedBox(frame, "TxtCID", 30);
    for (QLineEdit* box : {TxtChqNo, Txtapaidto, TxtNarration, TxtCID})
        box->setFont(legacy);
    // TxtCID is left out here because its FocusIn handling in eventFilter already selects its
    // text.
    for (QLineEdit* box : {TxtVno, TxtChqNo, Txtapaidto, TxtNarration}) {
        QuoteKeyMapping::Install(box);
        SelectOnFocus::Install(box);
    }
    // The hidden label holds the chosen counter's code; "0" means none, and CmdUpdate_Click saves
    // its value.
    LblCID = NamedLabel(frame, "0", "LblCID");
    LblCID->hide();
    // The lookup list pops up from the counter box as the user types.
    LstCID = new PopupLookupList(TxtCID);
    LstCID->setObjectName("LstCID");
    LstCID->hide();

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setFont(legacy);
    CmdPreview = NamedButton(this, "Preview", "CmdPreview");
    CmdUpdate = NamedButton(this, "Update", "CmdUpdate");

    auto* pick = new QGridLayout;
    pick->addWidget(NamedLabel(this, "Date:"), 0, 0);
    pick->addWidget(TxtDate, 0, 1);
    pick->addWidget(NamedLabel(this, "Serial No"), 0, 2);
    pick->addWidget(txtSN, 0, 3);
    pick->addWidget(NamedLabel(this, "Voucher No"), 0, 4);
    pick->addWidget(LstVno, 0, 5);

    auto* boxes = new QGridLayout(frame);
    boxes->addWidget(NamedLabel(frame, "VoucherNo"), 0, 0);
    boxes->addWidget(TxtVno, 0, 1);
    boxes->addWidget(NamedLabel(frame, "ChequeNo"), 0, 2);
    boxes->addWidget(TxtChqNo, 0, 3);
    boxes->addWidget(NamedLabel(frame, "Paid to"), 1, 0);
    boxes->addWidget(Txtapaidto, 1, 1, 1, 3);
    boxes->addWidget(NamedLabel(frame, "Narration"), 2, 0);
    boxes->addWidget(TxtNarration, 2, 1, 1, 3);
    boxes->addWidget(NamedLabel(frame, "Counter Name"), 3, 0);
    boxes->addWidget(TxtCID, 3, 1);
    boxes->addWidget(LblCID, 3, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdPreview);
    buttons->addWidget(CmdUpdate);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(pick);
    outer->addWidget(frame);
    outer->addWidget(NamedLabel(this, "Transaction in the voucher"));
    outer->addWidget(ListView1);
    outer->addLayout(buttons);
    resize(800, 560);
    // The list's columns are set up before any voucher is loaded.
    MakeColumn();

    connect(TxtDate, &QComboBox::activated, this, [this] { TxtDate_Click(); });
    connect(txtSN, &QComboBox::activated, this, [this] { txtSN_Click(); });
    connect(LstVno, &QComboBox::activated, this, [this] { LstVno_Click(); });
    connect(CmdUpdate, &QPushButton::clicked, this, [this] { CmdUpdate_Click(); });
    connect(CmdPreview, &QPushButton::clicked, this, [this] { CmdPreview_Click(); });
    connect(LstCID, &PopupLookupList::Typed, LstCID, &PopupLookupList::ShowLookupList);
    // A name picked from the list is turned into its counter code at once and padded to three
    // digits.
    connect(LstCID, &PopupLookupList::Chosen, this, [this](const QString& name) {
        Run([this, name] {
            LblCID->setText(
                ThreeDigits(GetCodeByName(session_.MainConnection(), kCounterTable, "SN", name)));
        });
    });
    // The filter below handles F2 on TxtVno, focus in and out on TxtCID, and leaving txtSN.
    for (QWidget* w : {static_cast<QWidget*>(TxtVno), static_cast<QWidget*>(TxtCID),
                       static_cast<QWidget*>(txtSN)})
        w->installEventFilter(this);
}

void EditVoucherWindow::LoadWindow()
{
    Run([this] { LoadDate(); });
}

void EditVoucherWindow::MakeColumn()
{
    ListView1->clear();
    ListView1->setColumnCount(4);
    ListView1->setHeaderLabels({"l;=g+=", "ljj/)f", "*]lj^", "qm]l*^"});
    // These widths are in twips and are divided by 15 below: 800 becomes 53 pixels, 6000 becomes
    // 400 and 2400 becomes 160.
    const int widths[] = {800, 6000, 2400, 2400};
    for (int c = 0; c < 4; ++c)
        ListView1->setColumnWidth(c, widths[c] / 15); // twips to pixels
    ListView1->headerItem()->setTextAlignment(2, Qt::AlignRight);
    ListView1->headerItem()->setTextAlignment(3, Qt::AlignRight);
}

void EditVoucherWindow::LoadDate()
{
    TxtDate->clear();
    TxtDate->addItems(VoucherDates(session_.MainConnection(), session_.CurrentFyear));
    // With no date selected, the user must pick one to load its vouchers.
    TxtDate->setCurrentIndex(-1);
}

void EditVoucherWindow::TxtDate_Click()
{
    // Nothing is loaded until a date is actually chosen.
    if (TxtDate->currentText().isEmpty())
        return;
    Run([this] {
        txtSN->clear();
        LstVno->clear();
        for (const VoucherOfDate& v : VouchersOfDate(
                 session_.MainConnection(), session_.CurrentFyear, TxtDate->currentText())) {
            // The serial and reference lists are filled in the same order, which is what lets each
            // one follow the other's index.
            txtSN->addItem(QString::number(v.VoucherNo));
            LstVno->addItem(v.Ref);
        }
        // Neither list selects a voucher until the user picks one.
        txtSN->setCurrentIndex(-1);
        LstVno->setCurrentIndex(-1);
    });
    // Choosing a date locks the voucher number box again if F2 had unlocked it.
    TxtVno->setReadOnly(true);
}

void EditVoucherWindow::txtSN_Click()
{
    // The reference list follows the serial list's position.
    LstVno->setCurrentIndex(txtSN->currentIndex());
    // Unlike LstVno_Click, this loads even when the serial reads as 0.
    Run([this] { LoadData(ChosenVoucherNo()); });
    TxtVno->setReadOnly(true);
}

void EditVoucherWindow::LstVno_Click()
{
    // The two lists stand item for item: the reference at a position is the voucher there.
    txtSN->setCurrentIndex(LstVno->currentIndex());
    if (const int voucherNo = ChosenVoucherNo())
        Run([this, voucherNo] { LoadData(voucherNo); });
    TxtVno->setReadOnly(true);
}

int EditVoucherWindow::ChosenVoucherNo() const
{
    // Empty or non-numeric text gives 0, which the handlers treat as no voucher chosen.
    return txtSN->currentText().trimmed().toInt();
}

void EditVoucherWindow::LoadData(int voucherNo)
{
    const VoucherTextData data =
        LoadVoucherTexts(session_.MainConnection(), session_.CurrentFyear, voucherNo);
    // The loaded rows and texts are kept so that UpdateVoucherTexts receives the state the user
    // started editing from.
    shownVoucherNo_ = voucherNo;
    shownRows_ = data.LoadedRows;
    shownTexts_ = data.Texts;
    TxtVno->setText(data.Texts.Vno);
    TxtChqNo->setText(data.Texts.ChequeNo);
    Txtapaidto->setText(data.Texts.PaidTo);
    TxtNarration->setText(data.Texts.Remarks);
    // When the voucher is not found, the code falls back to "0" and the counter box keeps whatever
    // text it had.
    if (data.Found) {
        LblCID->setText(QString::number(data.Texts.CounterId));
        TxtCID->setText(data.CounterName);
        LstCID->hide();
    } else {
        LblCID->setText("0");
    }
    // MakeColumn clears the list, so the previous voucher's lines go before the new ones are
    // added.
    MakeColumn();
    for (const QStringList& row : VoucherTextListRows(data.Lines)) {
        auto* item = new QTreeWidgetItem(ListView1, row);
        item->setTextAlignment(2, Qt::AlignRight);
        item->setTextAlignment(3, Qt::AlignRight);
    }
}

void EditVoucherWindow::CmdUpdate_Click()
{
    const int voucherNo = ChosenVoucherNo();
    // With no voucher chosen, Update does nothing and shows no message.
    if (voucherNo == 0)
        return;
    // The typed serial is checked before the question is asked; a refusal ends here.
    if (Refused(CheckTypedSerial(TxtVno->text(), "TxtVno")))
        return;
    // The counter box that still has the focus is read as leaving it reads it.
    if (QApplication::focusWidget() == TxtCID)
        CounterLeft();
    // The answer is asked after the counter box has been read, so the saved code matches what the
    // box shows.
    if (!AskYesNo(kUpdateVoucherQuestion, true, PromptIcon::Question))
        return;
    // The texts are gathered after CounterLeft has had a chance to update LblCID.
    const VoucherTexts texts{TxtVno->text(), TxtChqNo->text(), Txtapaidto->text(),
                             TxtNarration->text(), LblCID->text().toInt()};
    // A refusal names the serial typed: the focus goes back to it.
    if (!Run([&] {
            // When the update is refused, the lambda returns false, the message is shown with the
            // focus back on the serial, and the voucher is not reloaded.
            try {
                UpdateVoucherTexts(session_, voucherNo, shownRows_, shownTexts_, texts);
            } catch (const PostingRefused& refused) {
                ShowMessage(refused.Message(), PromptIcon::Critical);
                TxtVno->setFocus();
                return false;
            }
            return true;
        }))
        return;
    // Reloading shows what is stored now and resets the shown rows and texts for the next update.
    Run([this, voucherNo] { LoadData(voucherNo); });
    TxtVno->setReadOnly(true);
}

void EditVoucherWindow::CmdPreview_Click()
{
    // Declining the question ends the preview before anything is read.
    if (!AskYesNo(kPrintVoucherQuestion, true, PromptIcon::Question))
        return;
    Run([this] {
        const int voucherNo = ChosenVoucherNo();
        // With no voucher chosen the read is skipped, and the empty result shows the not-found
        // message.
        const std::vector<VoucherPrintLine> lines =
            voucherNo != 0
                ? ReadVoucherPrintLines(session_.MainConnection(), voucherNo, session_.CurrentFyear)
                : std::vector<VoucherPrintLine>{};
        if (lines.empty()) {
            ShowMessage(kPrintVoucherNotFoundMessage, PromptIcon::Critical);
            return;
        }
        // The first line's date goes with the print; without a host frame the window itself is the
        // parent.
        PrintVoucher(session_, lines, lines.front().Date, frame_ ? frame_->HostWidget() : this);
    });
}

void EditVoucherWindow::CounterLeft()
{
    Run([this] {
        // When the list holds names, it takes the first one the typed text prefixes, or the list's
        // first name when none matches.
        if (LstCID->count() > 0) {
            const int found = LstCID->FindListPrefix(TxtCID->text());
            LstCID->TakeName(found >= 0 ? found : 0);
        }
        LstCID->hide();
        // The code is looked up from the box's text after TakeName, and the result is padded like
        // a chosen name.
        LblCID->setText(ThreeDigits(
            GetCodeByName(session_.MainConnection(), kCounterTable, "SN", TxtCID->text())));
    });
}

bool EditVoucherWindow::eventFilter(QObject* watched, QEvent* event)
{
    // F2 unlocks the voucher number for typing; returning true consumes the key.
    if (watched == TxtVno && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        TxtVno->setReadOnly(false);
        return true;
    }
    if (watched == TxtCID && event->type() == QEvent::FocusIn) {
        // The counter names are reread from the database every time the box gains focus.
        Run([this] { LstCID->SetNames(CounterNames(session_.MainConnection())); });
        SelectControlText(TxtCID);
    } else if (watched == TxtCID && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing focus to another window or to a popup, such as the lookup list itself, is not
        // treated as leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            CounterLeft();
    } else if (watched == txtSN && event->type() == QEvent::FocusOut &&
               ChosenVoucherNo() != shownVoucherNo_) {
        // When the serial typed in txtSN differs from the voucher shown, leaving the box loads the
        // typed voucher.
        txtSN_Click();
    }
    // Every event, including the ones handled above except F2, still reaches the base class's
    // filter.
    return WorkingWindow::eventFilter(watched, event);
}
