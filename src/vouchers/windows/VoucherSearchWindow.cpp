// The voucher search window.
#include "vouchers/windows/VoucherSearchWindow.h"
#include "vouchers/windows/CareOfList.h"

#include "db/Session.h"
#include "layout/Twips.h"
#include "text/TextScript.h"
#include "vouchers/JournalLookups.h"
#include "vouchers/VoucherTextSearch.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/WaitCursor.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
const QString kAllScope = QStringLiteral("<All>");
const QString kCareOfScope = QStringLiteral("CareOf");

// The widths of the eleven columns, in twips; the first (the account code) is hidden.
constexpr int kColumnTwips[] = {0, 1200, 1200, 2400, 1600, 2000, 1400, 1400, 1400, 2000, 2000};
constexpr int kDebitColumn = 7;
constexpr int kCreditColumn = 8;
} // namespace

VoucherSearchWindow::VoucherSearchWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("VnoSearch");
    setWindowTitle("Search Voucher");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    CmbCareOf = new QComboBox(this);
    CmbCareOf->setObjectName("CmbCareOf");
    CmbCareOf->addItems({kAllScope, kCareOfScope});
    TxtCareOf = NamedBox(this, "TxtCareOf", 30);
    TxtCareOf->setFont(legacy);
    TxtCareOf->setEnabled(false);
    LblCareOf = NamedLabel(this, "0", "LblCareOf");
    LblCareOf->hide();
    TxtSearch = NamedBox(this, "TxtSearch");
    LimitSearchBox(TxtSearch, LongestVoucherSearchText());
    TxtSearch->setFont(legacy);
    CmdSearch = NamedButton(this, "Show", "CmdSearch");
    CmdExport = NamedButton(this, "Export", "CmdExport");
    LblRecord = NamedLabel(this, "0 Record(s) found.", "LblRecord");
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setFont(legacy);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* grid = new QGridLayout(this);
    grid->addWidget(NamedLabel(this, "Search In"), 0, 0);
    grid->addWidget(NamedLabel(this, "CareOf"), 0, 1);
    grid->addWidget(NamedLabel(this, "Search Text"), 0, 2);
    grid->addWidget(CmbCareOf, 1, 0);
    grid->addWidget(TxtCareOf, 1, 1);
    grid->addWidget(TxtSearch, 1, 2);
    grid->addWidget(CmdSearch, 1, 4);
    grid->addWidget(CmdExport, 1, 5);
    grid->addWidget(LblRecord, 2, 0, 1, 3);
    grid->addWidget(ListView1, 3, 0, 1, 6);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
    // The pop-up list is made after the layout, so that it floats over the window.
    LstCareOf = new PopupLookupList(TxtCareOf);
    LstCareOf->setObjectName("LstCareOf");
    LstCareOf->setFont(legacy);

    // Enter moves to the next field; Escape does nothing here.
    InstallKeys(EnterAsTab::EnterKey);
    QuoteKeyMapping::Install(TxtSearch);
    QuoteKeyMapping::Install(TxtCareOf);
    SelectOnFocus::Install(TxtSearch);
    TxtCareOf->installEventFilter(this);

    connect(CmbCareOf, &QComboBox::currentIndexChanged, this,
            &VoucherSearchWindow::CmbCareOf_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &VoucherSearchWindow::CmdSearch_Click);
    connect(CmdExport, &QPushButton::clicked, this, &VoucherSearchWindow::CmdExport_Click);
    connect(LstCareOf, &PopupLookupList::Typed, this,
            [this](const QString& text) { Run([this, text] { LoadCareOf(text); }); });
    connect(LstCareOf, &PopupLookupList::Chosen, this, [this](const QString&, const QString& code) {
        LblCareOf->setText(QString::number(code.toInt()));
    });
}

void VoucherSearchWindow::LoadWindow()
{
    MakeColumn();
    CmbCareOf->setCurrentIndex(0);
}

void VoucherSearchWindow::MakeColumn()
{
    ListView1->clear();
    ListView1->setColumnCount(static_cast<int>(std::size(kColumnTwips)));
    ListView1->setHeaderLabels(VoucherSearchCaptions());
    ListView1->header()->setFont(FontFor(TextScript::Legacy, 12));
    for (int c = 0; c < ListView1->columnCount(); ++c)
        ListView1->setColumnWidth(c, TwipsToPixels(kColumnTwips[c]));
    ListView1->setColumnHidden(0, true);
    for (const int c : {kDebitColumn, kCreditColumn})
        ListView1->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void VoucherSearchWindow::CmbCareOf_Click()
{
    const bool careOf = CmbCareOf->currentText() == kCareOfScope;
    TxtCareOf->setEnabled(careOf);
    if (!careOf)
        LblCareOf->setText("0");
}

void VoucherSearchWindow::LoadCareOf(const QString& text)
{
    ShowCareOfList(*LstCareOf, session_.MainConnection(), text);
}

void VoucherSearchWindow::CareOfLeft()
{
    const int row = LstCareOf->GetListText().isEmpty() ? -1 : LstCareOf->currentRow();
    if (row >= 0) {
        LstCareOf->TakeName(row);
    } else {
        TxtCareOf->clear();
        LblCareOf->setText("0");
        LstCareOf->hide();
    }
}

bool VoucherSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    // This filter sees the care-of box's focus before the list's own filter does.
    if (watched == TxtCareOf) {
        if (event->type() == QEvent::FocusIn) {
            Run([this] { LoadCareOf(TxtCareOf->text()); });
            SelectControlText(TxtCareOf);
        } else if (event->type() == QEvent::FocusOut && LstCareOf->isVisible()) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                CareOfLeft();
        }
    }
    return WorkingWindow::eventFilter(watched, event);
}

void VoucherSearchWindow::CmdSearch_Click()
{
    const bool careOfScope = CmbCareOf->currentText() == kCareOfScope;
    if (Refused(CheckVoucherSearch(careOfScope, LblCareOf->text().toInt(), TxtSearch->text())))
        return;
    Run([this] {
        MakeColumn();
        LoadData(TxtSearch->text());
    });
}

void VoucherSearchWindow::LoadData(const QString& text)
{
    WaitCursor wait;
    const int careOf = LblCareOf->text().toInt();
    const std::vector<FoundVoucherLine> found = SearchVoucherLines(
        session_.MainConnection(), session_.CurrentFyear, text,
        CmbCareOf->currentText() == kCareOfScope ? std::optional<int>(careOf) : std::nullopt);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(found.size()));
    for (const FoundVoucherLine& line : found) {
        auto* item = new QTreeWidgetItem(VoucherSearchColumns(line));
        for (const int c : {kDebitColumn, kCreditColumn})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    ListView1->addTopLevelItems(items);
    LblRecord->setText((found.empty() ? QString() : QString::number(found.size())) +
                       " Record(s) Found.");
}

void VoucherSearchWindow::CmdExport_Click()
{
    if (!MayExportSearch(session_.CurrentUserName))
        return;
    Run([this] {
        const QString caption = windowTitle();
        const QList<QStringList> rows = ListRows(*ListView1, 1000, [this](int done) {
            setWindowTitle(QString::number(done) + " Record(s).");
        });
        setWindowTitle(caption);
        ExcelPasteExport(VoucherSearchCaptions(), rows);
    });
}
