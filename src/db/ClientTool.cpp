// Running the PostgreSQL client tools.
#include "db/ClientTool.h"

#include "db/DbError.h"

#include <QProcess>

namespace {

void Prepare(QProcess& process, const ClientToolCall& call)
{
    process.setProgram(call.Program);
    process.setArguments(call.Arguments);
    process.setProcessEnvironment(call.Environment);
    // Nothing to read: a tool that wanted to ask for a password finds no terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
}

std::exception_ptr NotStarted(const QString& program, const QProcess& process)
{
    return std::make_exception_ptr(DbError(
        "0", program + " could not be started (" + process.errorString() +
                 "). Install the PostgreSQL client tools (the package postgresql-client)."));
}

// The tool's failure with its own words; a lost link or a tool older than the server says
// so, and the message says what to do about it.
std::exception_ptr Failure(const QString& program, const QString& unfinished, QProcess& process)
{
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return nullptr;
    QString text = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit)
        return std::make_exception_ptr(
            DbError("0", program + " stopped before it finished. " + text));
    // A link that failed is told as the program's connections tell it; the tool's own words
    // stay after it.
    if (const QString cause = LinkLossIn(text); !cause.isEmpty()) {
        const bool connected = cause == kLinkSilentCause || cause == kLinkBrokenCause;
        return std::make_exception_ptr(
            DbError(QString::number(process.exitCode()),
                    program +
                        (connected ? " stopped: the connection to the database server was lost ("
                                   : " could not connect to the database server (") +
                        cause + "). " + unfinished +
                        " Try again once the server can be reached.\n" + text));
    }
    if (text.contains("version mismatch"))
        text += "\nThe PostgreSQL client tools of this computer are older than the server: "
                "install those of the server's version.";
    return std::make_exception_ptr(
        DbError(QString::number(process.exitCode()), program + " failed: " + text));
}

} // namespace

void StartClientTool(const ClientToolCall& call, JobFinished finished)
{
    auto* process = new QProcess;
    Prepare(*process, call);
    const QString program = call.Program;
    const QString unfinished = call.Unfinished;
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, program, finished](QProcess::ProcessError error) {
                         // Otherwise finished follows and tells the end.
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         finished(NotStarted(program, *process));
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, program, unfinished, finished] {
                         process->deleteLater();
                         finished(Failure(program, unfinished, *process));
                     });
    process->start();
}

void RunClientTool(const ClientToolCall& call)
{
    QProcess process;
    Prepare(process, call);
    process.start();
    if (!process.waitForStarted(-1))
        std::rethrow_exception(NotStarted(call.Program, process));
    process.waitForFinished(-1);
    if (const std::exception_ptr failure = Failure(call.Program, call.Unfinished, process))
        std::rethrow_exception(failure);
}
