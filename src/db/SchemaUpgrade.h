// Brings older office books up to date at start: a fixed list of guarded steps that create the
// tables and add the columns newer features need, giving old rows their default values.
// Each step runs in one transaction and adds only what is missing; the default of a column is
// written only when this run added the column. A step's guard stands for all its changes, so
// after the steps whatever the books still lack of the starting schema is added too. On books
// that are up to date nothing is changed and the only statement is one read of the catalogue.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

struct UpgradeItem {
    QString Table;
    QString Column; // empty: create the table
};

struct UpgradeStep {
    int Number;
    QString GuardTable;
    QString GuardColumn; // empty: the guard is the table's existence
    std::vector<UpgradeItem> Items;
};

// The 24 steps, in order.
const std::vector<UpgradeStep>& UpgradeSteps();

// Called after each change a step makes (tests use it to stop a step half-way).
using UpgradeProbe = std::function<void(int step, const UpgradeItem& item)>;

// Steps 1 to 5, run before the fiscal-year test. Also creates, in their original form, the
// office's own tables that older books lack, so that no step can fail at every start.
void UpgradeFirstGroup(const QSqlDatabase& db, const UpgradeProbe& probe = {});
// Steps 6 to 24, run after the branch and option loads; then, in one transaction under the
// schema lock, every table and column of the starting schema that the books still lack (a
// column with the value the steps give old rows); then, under the schema lock too, the
// report indexes the books lack.
void UpgradeSecondGroup(const QSqlDatabase& db, const UpgradeProbe& probe = {});

// The steps first to last alone, as their guards decide (the start runs the two groups).
void RunUpgradeSteps(const QSqlDatabase& db, int first, int last, const UpgradeProbe& probe = {});
