// The preview window of a layout: pages through the placed pages, zooms, prints and saves a
// PDF. A plain widget, placed by the frame (inside its MDI area) through the placer. It opens
// with the page at the window's width, at the top of the first page, and takes the keyboard, so
// that Escape closes it.
#pragma once

#include "layout/PagedReport.h"
#include "layout/ReportLayout.h"

#include <QPrinter>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QToolBar;
class ReportRecordSet;
struct Session;

class ReportPreviewWindow : public QWidget {
    Q_OBJECT
public:
    // Sets the job's page and name and, for layouts that hide the main menus, hides them until
    // this window closes.
    ReportPreviewWindow(const ReportLayout& layout, PagedReport report, QWidget* parent = nullptr);
    ~ReportPreviewWindow() override;

    // Pages the record set through the layout, opens the preview and places it: maximised
    // when the layout's recipe says so. The window deletes itself when closed. A layout
    // shows one preview in the frame: opening it again replaces the one open.
    static ReportPreviewWindow* Open(const ReportLayout& layout, const ReportRecordSet& records,
                                     QWidget* parent = nullptr);
    // Runs the layout's recipe (heading, logo, margins) and opens its preview.
    static ReportPreviewWindow* Show(ReportLayout& layout, const ReportRecordSet& records,
                                     const Session& session, QWidget* parent = nullptr);

    // How a preview is shown: the frame places it in its MDI area. An empty function restores
    // the default (a window of its own).
    using Placer = std::function<void(QWidget* preview, bool maximised)>;
    static void SetPlacer(Placer placer);

    const PagedReport& Report() const { return report_; }
    QPrintPreviewWidget* PreviewWidget() const { return preview_; }
    bool OpensMaximised() const { return maximised_; }
    // The print job's name, and the file name that "Save as PDF" offers ("A0001.pdf").
    const QString& DocumentName() const { return documentName_; }
    QString PdfFileName() const;
    // The Close button, also on Escape.
    QAction* CloseAction() const { return closeAction_; }

    // Closes the preview with its sub-window of the frame.
    void CloseWindow();
    // The Print button: the print dialog, or "Printer may not be installed." without a printer.
    void Print();
    // Prints every page on the printer, with the layout's page.
    bool PrintTo(QPrinter& printer);
    // Writes the pages to a PDF file; gives false when it cannot be written.
    bool SavePdf(const QString& path) const;

private:
    void SaveAsPdf();
    void ShowPageNumber();
    void KeepFirstPageTop(QToolBar* tools);

    PagedReport report_;
    QString documentName_;
    QPrinter printer_;
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QAction* closeAction_ = nullptr;
    bool hidesMenus_ = false;
    bool maximised_ = false;
    bool userMoved_ = false; // the user scrolled, paged or zoomed the view
};
