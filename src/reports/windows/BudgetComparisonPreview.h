// ShowBudgetComparison: every account's budgets against its postings, previewed on
// "Comparisions". No command runs it yet.
#pragma once

class QWidget;
class ReportPreviewWindow;
struct Session;

ReportPreviewWindow* ShowBudgetComparison(Session& session, QWidget* parent = nullptr);
