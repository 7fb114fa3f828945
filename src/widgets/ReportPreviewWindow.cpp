// The preview window of a layout.
#include "widgets/ReportPreviewWindow.h"

#include "db/Session.h"

#include "core/Prompt.h"
#include "layout/LayoutPager.h"
#include "layout/LayoutPainter.h"
#include "layout/ReportRecordSet.h"
#include "widgets/EnterAsTab.h"
#include "widgets/ReportMenuHide.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPrinting.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
ReportPreviewWindow::Placer& CurrentPlacer()
{
    static ReportPreviewWindow::Placer placer;
    return placer;
}

void ApplyPage(QPrinter& printer, PageKind page)
{
    if (page == PageKind::LandscapeLegal)
        SetLandscapeLegal(printer);
    else
        SetPortraitA4(printer);
}

QString DocumentNameOf(const ReportLayout& layout)
{
    for (const QString& name : {layout.DocumentName, layout.Caption, layout.Name})
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    return QStringLiteral("Report");
}

// A document name as a file name: letters, digits, blanks, "-", "_" and inner dots stay, any
// other character (a path separator above all) becomes "_", so the name stays in its folder.
QString FileNameOf(const QString& name)
{
    QString file;
    for (const QChar c : name)
        file +=
            c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_' || c == '.' ? c : QChar('_');
    while (file.startsWith('.'))
        file.remove(0, 1);
    return file.isEmpty() ? QStringLiteral("Report") : file;
}
} // namespace

ReportPreviewWindow::ReportPreviewWindow(const ReportLayout& layout, PagedReport report,
                                         QWidget* parent)
    : QWidget(parent), report_(std::move(report)), documentName_(DocumentNameOf(layout)),
      printer_(QPrinter::HighResolution), hidesMenus_(layout.Recipe.HideMainMenus),
      maximised_(layout.Recipe.OpenMaximised)
{
    setObjectName(layout.Name);
    setWindowTitle(layout.Caption.isEmpty() ? layout.Name : layout.Caption);
    setAttribute(Qt::WA_DeleteOnClose);
    ReportPageSetup(printer_, report_.Page);
    printer_.setDocName(documentName_);

    auto* tools = new QToolBar(this);
    tools->addAction(tr("&Print"), this, &ReportPreviewWindow::Print);
    tools->addAction(tr("Save as PD&F"), this, &ReportPreviewWindow::SaveAsPdf);
    tools->addSeparator();
    preview_ = new QPrintPreviewWidget(&printer_, this);
    tools->addAction(tr("Zoom In"), preview_, [this] { preview_->zoomIn(); });
    tools->addAction(tr("Zoom Out"), preview_, [this] { preview_->zoomOut(); });
    tools->addAction(tr("Fit Width"), preview_, &QPrintPreviewWidget::fitToWidth);
    tools->addAction(tr("Whole Page"), preview_, &QPrintPreviewWidget::fitInView);
    tools->addSeparator();
    tools->addAction(tr("First"), preview_, [this] { preview_->setCurrentPage(1); });
    tools->addAction(tr("Previous"), preview_,
                     [this] { preview_->setCurrentPage(preview_->currentPage() - 1); });
    pageLabel_ = new QLabel(this);
    tools->addWidget(pageLabel_);
    tools->addAction(tr("Next"), preview_,
                     [this] { preview_->setCurrentPage(preview_->currentPage() + 1); });
    tools->addAction(tr("Last"), preview_,
                     [this] { preview_->setCurrentPage(preview_->pageCount()); });
    tools->addSeparator();
    closeAction_ = tools->addAction(tr("&Close"), this, &ReportPreviewWindow::CloseWindow);
    closeAction_->setShortcut(Qt::Key_Escape);
    closeAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(closeAction_); // Escape anywhere in the preview

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(tools);
    box->addWidget(preview_);

    // The preview asks for the pages as often as it likes: replay the placed pages.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { PaintReport(*printer, report_); });
    connect(preview_, &QPrintPreviewWidget::previewChanged, this,
            &ReportPreviewWindow::ShowPageNumber);
    preview_->fitToWidth(); // readable at once, not a thumbnail of the page
    KeepFirstPageTop(tools);

    if (hidesMenus_)
        ReportMenuHide::Instance().PreviewOpened();
}

ReportPreviewWindow::~ReportPreviewWindow()
{
    if (hidesMenus_)
        ReportMenuHide::Instance().PreviewClosed();
}

ReportPreviewWindow* ReportPreviewWindow::Open(const ReportLayout& layout,
                                               const ReportRecordSet& records, QWidget* parent)
{
    auto* preview = new ReportPreviewWindow(layout, PageReport(layout, records), parent);
    if (CurrentPlacer())
        CurrentPlacer()(preview, preview->maximised_);
    else if (preview->maximised_)
        preview->showMaximized();
    else
        preview->show();
    // The keyboard goes to the preview, so that Escape closes it and not the window behind.
    preview->preview_->setFocus();
    return preview;
}

ReportPreviewWindow* ReportPreviewWindow::Show(ReportLayout& layout, const ReportRecordSet& records,
                                               const Session& session, QWidget* parent)
{
    ApplyLayoutRecipe(layout, {session.OfficeName, session.OfficeAddress, session.OfficePhone});
    return Open(layout, records, parent);
}

void ReportPreviewWindow::SetPlacer(Placer placer)
{
    CurrentPlacer() = std::move(placer);
}

bool ReportPreviewWindow::PrintTo(QPrinter& printer)
{
    ApplyPage(printer, report_.Page);
    return PaintReport(printer, report_);
}

bool ReportPreviewWindow::SavePdf(const QString& path) const
{
    return WriteReportPdf(path, report_);
}

QString ReportPreviewWindow::PdfFileName() const
{
    return FileNameOf(documentName_) + ".pdf";
}

void ReportPreviewWindow::CloseWindow()
{
    EnterAsTab::CloseWindow(this);
}

void ReportPreviewWindow::Print()
{
    // The preview and the PDF need no printer: only printing does.
    if (!IsPrinterInstalled()) {
        ShowMessage(kNoPrinterMessage, PromptIcon::Information);
        return;
    }
    QPrintDialog dialog(&printer_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintTo(printer_))
        ShowMessage(tr("The report could not be printed."), PromptIcon::Critical);
}

void ReportPreviewWindow::SaveAsPdf()
{
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save as PDF"), QDir::home().filePath(PdfFileName()), tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(".pdf", Qt::CaseInsensitive))
        path += ".pdf";
    if (!SavePdf(path))
        ShowMessage(tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)),
                    PromptIcon::Critical);
}

void ReportPreviewWindow::KeepFirstPageTop(QToolBar* tools)
{
    // Each new size (the frame placing the window, its layout settling) fits the page to the
    // width again about the view's centre, which would open the preview halfway down the first
    // page: until the user moves, pages or zooms, every fit shows the top of the first page.
    auto* view = preview_->findChild<QGraphicsView*>();
    if (!view)
        return;
    QScrollBar* bar = view->verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] { userMoved_ = true; });
    connect(tools, &QToolBar::actionTriggered, this, [this] { userMoved_ = true; });
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, [this, bar] {
        if (!userMoved_)
            bar->setValue(bar->minimum());
    });
}

void ReportPreviewWindow::ShowPageNumber()
{
    pageLabel_->setText(
        tr(" Page %1 of %2 ").arg(preview_->currentPage()).arg(preview_->pageCount()));
}
