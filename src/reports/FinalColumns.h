// The grid's column sets of the final reports: code, name, the amount of a line, then the trial
// balance's debit and credit, or the group total of the other three. The builders and the final
// reports' window take them from here.
#pragma once

#include "layout/ReportTable.h"

#include <vector>

std::vector<ReportColumn> MakeColumnTRIAL();
std::vector<ReportColumn> MakeColumnPL();
std::vector<ReportColumn> MakeColumnBS();
std::vector<ReportColumn> MakeColumnRP();
