// The voucher search window.
#include "vouchers/windows/VoucherSearchWindow.h"
#include "vouchers/windows/CareOfList.h"

#include "db/Session.h"
#include "text/TextScript.h"
#include "vouchers/JournalLookups.h"
#include "vouchers/VoucherTextSearch.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
// These two texts are both the combo's items and what currentText() is compared with, so the
// search scope and the care-of box's state follow whichever one is shown.
const QString kAllScope = QStringLiteral("<All>");
const QString kCareOfScope = QStringLiteral("CareOf");
// How often the caption counts the lines of an export.
constexpr int kExportCountStep = 1000;
} // namespace

VoucherSearchWindow::VoucherSearchWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowName = "CmdSearch", .ShowCaption = "Show"})
{
    setObjectName("VnoSearch");
    setWindowTitle("Search Voucher");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    CmbCareOf = new QComboBox(this);
    CmbCareOf->setObjectName("CmbCareOf");
    CmbCareOf->addItems({kAllScope, kCareOfScope});
    TxtCareOf = NamedBox(this, "TxtCareOf", 30);
    TxtCareOf->setFont(legacy);
    // The care-of box starts disabled; only CmbCareOf_Click enables it, when the CareOf scope is
    // picked.
    TxtCareOf->setEnabled(false);
    // The chosen account's code is kept as label text: "0" means none, and CmdSearch_Click reads
    // it back with toInt.
    LblCareOf = NamedLabel(this, "0", "LblCareOf");
    LblCareOf->hide();
    TxtSearch = NamedBox(this, "TxtSearch");
    LimitSearchBox(TxtSearch, LongestVoucherSearchText());
    TxtSearch->setFont(legacy);
    CmdSearch = ShowButton();
    CmdExport = ExportButton();
    // Export is usable from the start, and the empty RowsShown override keeps it so after each
    // search.
    CmdExport->setEnabled(true);
    PrintButton()->hide();
    LblRecord = NamedLabel(this, "0 Record(s) found.", "LblRecord");
    ListView1 = Grid();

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
    // Column 3 holds no widget and takes the spare width, pushing Show and Export to the right;
    // row 3 gives the grid the spare height.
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
    // The window filters the care-of box's focus itself: entering loads the list, leaving settles
    // the choice (eventFilter).
    TxtCareOf->installEventFilter(this);

    connect(CmbCareOf, &QComboBox::currentIndexChanged, this,
            &VoucherSearchWindow::CmbCareOf_Click);
    connect(LstCareOf, &PopupLookupList::Typed, this,
            [this](const QString& text) { Run([this, text] { LoadCareOf(text); }); });
    connect(LstCareOf, &PopupLookupList::Chosen, this, [this](const QString&, const QString& code) {
        // The chosen code goes through toInt, so a code that is not a number is stored as "0", the
        // same as no account.
        LblCareOf->setText(QString::number(code.toInt()));
    });
}

void VoucherSearchWindow::LoadWindow()
{
    SetColumns(VoucherSearchReportColumns());
    // The columns are set before any search so the empty grid shows its headings; the scope
    // returns to the first item, <All>.
    CmbCareOf->setCurrentIndex(0);
}

void VoucherSearchWindow::CmbCareOf_Click()
{
    // Leaving the CareOf scope disables the box and resets the code to "0", so a stale account is
    // not searched; the box keeps its text.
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
    // An empty list text counts as no row even when one is current, so the box, the code and the
    // list are all cleared; otherwise the current row's name and code are taken.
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
        // Entering reloads the list for the text already in the box and selects that text, so
        // typing replaces it.
        if (event->type() == QEvent::FocusIn) {
            Run([this] { LoadCareOf(TxtCareOf->text()); });
            SelectControlText(TxtCareOf);
        } else if (event->type() == QEvent::FocusOut && LstCareOf->isVisible()) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus lost because the window was deactivated or a pop-up opened is ignored; only a
            // move to another control settles the choice.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                CareOfLeft();
        }
    }
    // The event is always passed on, so the base filter still sees every event of the care-of box.
    return ReportWindow::eventFilter(watched, event);
}

void VoucherSearchWindow::CmdSearch_Click()
{
    const bool careOfScope = CmbCareOf->currentText() == kCareOfScope;
    const int careOf = LblCareOf->text().toInt();
    // A refusal stops the search before the grid or the count changes.
    if (Refused(CheckVoucherSearch(careOfScope, careOf, TxtSearch->text())))
        return;
    SetColumns(VoucherSearchReportColumns());
    // The year comes from the session; the code is sent only in CareOf scope, nullopt meaning all
    // accounts. For example, CareOf with the label at "42" sends 42.
    const VoucherSearchRequest request{session_.CurrentFyear, TxtSearch->text(),
                                       careOfScope ? std::optional<int>(careOf) : std::nullopt};
    ShowReport([&](Report& report, const ReportProgress& progress) {
        BuildVoucherSearch(session_.MainConnection(), request, report, progress);
    });
    // Zero found shows " Record(s) Found." with no number; 25 found shows "25 Record(s) Found.".
    const int found = Shown().LineCount;
    LblRecord->setText((found == 0 ? QString() : QString::number(found)) + " Record(s) Found.");
}

ExportTable VoucherSearchWindow::Exported()
{
    // The caption is saved because the progress callback overwrites it every kExportCountStep
    // lines; it is put back once the table is built.
    const QString caption = windowTitle();
    ExportTable table = ReportExport(
        Shown().Columns, Shown().RowsOrNone(),
        [this](int done) { setWindowTitle(QString::number(done) + " Record(s)."); },
        kExportCountStep);
    setWindowTitle(caption);
    return table;
}

void VoucherSearchWindow::CmdExport_Click()
{
    // Without export permission for the current user name, nothing happens.
    if (MayExportSearch(session_.CurrentUserName))
        ExportReport();
}
