// The day book window ("DailyQty"): the cash of one day in Details, Summary or Cash Only, its
// print on "DayBook" with the closing cash in words. The main menus are held while it is open.
#pragma once

#include "reports/DayBook.h"
#include "widgets/ReportWindow.h"

#include <memory>

class DateBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

// "DailyQty": its object name and registry key.
class DayBookWindow : public ReportWindow {
    Q_OBJECT
public:
    DayBookWindow(Session& session, WindowHost* frame = nullptr);

    // The dates of the books into the date list; the main menus held.
    void LoadWindow() override;

    // The date chosen from the list into the date box.
    void txtdate1_Click();
    // Builds the day in the chosen mode, once the date box holds a date.
    void cmdok_Click();
    // The preview of the last run's records; nullptr when nothing is printed ("No Record Found."
    // before the first OK too).
    ReportPreviewWindow* cmdPrint_Click();
    // The empty daily profit sheet (the button is never shown).
    ReportPreviewWindow* cmdprofit_Click();

    // What Print prints: the last day's records, or the profit sheet's once it was shown.
    const ReportRows& PrintedRows() const;

    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QLabel* Label1;
    QComboBox* txtdate1;
    QLabel* Label2;
    DateBox* txtdate;
    QPushButton* cmdok;
    QPushButton* cmdPrint;
    QPushButton* cmdprofit;
    QTableView* ListView1;

protected:
    void ShowPressed() override { cmdok_Click(); }
    void PrintPressed() override { cmdPrint_Click(); }
    void RowsShown() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DayBookMode Mode() const;
    // Runs a handler; a failure shows "number: description" with the information icon.
    template <typename Step> void Guarded(Step&& step);

    // The profit sheet's record, printed instead of the day's until the next OK.
    std::shared_ptr<const ReportRows> profitSheet_;
};
