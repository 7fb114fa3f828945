// Each registered window of the sweep with the sweep book's data in it, as a user would bring
// it there: a report shown for an account or period of the book, a list filled by its choice,
// a loan or order loaded.
#pragma once

#include "layout/PagedReport.h"
#include "shell/SweepBook.h"
#include "support/WindowHarness.h"
#include "widgets/WindowRegistry.h"

#include <optional>

class QWidget;

// Opens the window of the entry and gives it its data; gives the window that shows it (the
// window a set-up opens, for the loan disbursement). Empty when the window has no data to show
// after all (a report without rows); in `empty`, the names of such windows.
QWidget* OpenWithData(WindowHarness& windows, const WindowEntry& entry, const SweepBook& book,
                      QStringList& empty);

// The lines the window's grids show.
int RowsShown(QWidget* window);

// Prints the report the window shows, when it has one to print, and gives its pages as the
// preview holds them; the preview is closed again.
std::optional<PagedReport> PrintShown(QWidget* window);

// Fills each pop-up list of the window with every name its box would offer, and pops up a
// report grid's menu "Data" over its first line that offers one.
void OpenPopups(QWidget* window);
