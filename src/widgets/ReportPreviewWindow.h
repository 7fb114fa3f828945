// The preview window of a layout: pages through the placed pages, zooms, prints and saves a
// PDF. A plain widget, placed by the frame (inside its MDI area) through the placer.
#pragma once

#include "layout/PagedReport.h"
#include "layout/ReportLayout.h"

#include <QPrinter>
#include <QWidget>

#include <functional>

class QLabel;
class QPrintPreviewWidget;
class ReportRecordSet;
struct Session;

class ReportPreviewWindow : public QWidget {
    Q_OBJECT
public:
    // Sets the job's page (saying so when no printer is installed) and, for layouts that hide
    // the main menus, hides them until this window closes.
    ReportPreviewWindow(const ReportLayout& layout, PagedReport report, QWidget* parent = nullptr);
    ~ReportPreviewWindow() override;

    // Pages the record set through the layout, opens the preview and places it: maximised
    // when the layout's recipe says so. The window deletes itself when closed.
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

    // Prints every page on the printer, with the layout's page.
    bool PrintTo(QPrinter& printer);
    // Writes the pages to a PDF file; gives false when it cannot be written.
    bool SavePdf(const QString& path) const;

private:
    void Print();
    void SaveAsPdf();
    void ShowPageNumber();

    PagedReport report_;
    QPrinter printer_;
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    bool hidesMenus_ = false;
    bool maximised_ = false;
};
