// The program's own upgrade steps: what this program adds to older books beyond the 24 steps
// of the office's upgrade, as a numbered list. The one row of the table ProgramSchema records
// the last step that has run. The steps run each time the office connection opens, before
// anything else reads the books; on books that are up to date that is one read.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

inline const QString kProgramSchemaTable = QStringLiteral("ProgramSchema");

struct ProgramStep {
    int Number;
    QString What;
    // Adds what the books lack; it finds for itself what is missing (inside the step's
    // transaction, under the schema lock) and changes nothing else.
    std::function<void(const QSqlDatabase&)> Apply;
};

// The steps, in order, numbered from 1.
const std::vector<ProgramStep>& ProgramSteps();
int LatestProgramStep();

// Called after a step's change and before its number is recorded (tests use it to stop a
// step half-way).
using ProgramStepProbe = std::function<void(int step)>;

// Runs, each in one transaction under the schema lock, the steps the books have not had and
// records each one as it commits (creating ProgramSchema when missing). A database without
// the office's tables is left alone (false): the starting schema gives it everything at the
// latest step. Runs outside any transaction. Throws DbError; a failed step leaves nothing
// behind.
bool UpgradeProgramSchema(const QSqlDatabase& db, const ProgramStepProbe& probe = {});

// The step recorded in ProgramSchema (0 when it has no row); none when the table is missing.
std::optional<int> RecordedProgramStep(const QSqlDatabase& db);
