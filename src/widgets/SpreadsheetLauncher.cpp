// Starts the spreadsheet program for a paste or on a file of the export.
#include "widgets/SpreadsheetLauncher.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <utility>

namespace {

// LibreOffice Calc, started by a fixed program name and arguments, without a shell.
class CalcLauncher : public SpreadsheetLauncher {
public:
    bool IsInstalled() const override { return !Program().isEmpty(); }
    bool Start() override
    {
        const QString program = Program();
        if (program.isEmpty())
            return false;
        return QProcess::startDetached(program, {QStringLiteral("--calc")});
    }
    // "-n": the files that follow are templates of new documents.
    bool Open(const QString& file) override
    {
        const QString program = Program();
        if (program.isEmpty())
            return false;
        return QProcess::startDetached(program, {QStringLiteral("-n"), file});
    }

private:
    static QString Program() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }
};

SpreadsheetLauncher*& Replacement()
{
    static SpreadsheetLauncher* launcher = nullptr;
    return launcher;
}

} // namespace

SpreadsheetLauncher& CurrentSpreadsheetLauncher()
{
    static CalcLauncher calc;
    return Replacement() ? *Replacement() : calc;
}

SpreadsheetLauncher* SetSpreadsheetLauncher(SpreadsheetLauncher* launcher)
{
    return std::exchange(Replacement(), launcher);
}
