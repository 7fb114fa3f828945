// A PostgreSQL cluster of a test's own.
#include "support/OwnCluster.h"

#include "support/TestPaths.h"

#include <QProcess>
#include <QStringList>

#include <stdexcept>

namespace {

QByteArray RunScript(const QStringList& args)
{
    QProcess p;
    p.start(ScriptsFolder() + "/pg-cluster", args);
    // A run over two minutes, or a nonzero exit, throws with the script's stderr in the message.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        throw std::runtime_error("pg-cluster " + args.join(' ').toStdString() + ": " +
                                 p.readAllStandardError().toStdString());
    return p.readAllStandardOutput();
}

} // namespace

// The start command prints the cluster's socket folder; trimming drops its line end.
OwnCluster::OwnCluster() : folder_(QString::fromUtf8(RunScript({"start"})).trimmed()) {}

OwnCluster::~OwnCluster()
{
    try {
        // A failed stop is swallowed so the destructor never throws.
        RunScript({"stop", folder_});
    } catch (const std::exception&) {
    }
}

ConnectionSettings OwnCluster::Server() const
{
    // The socket folder stands as the host.
    return {folder_, "postgres", {}, {}};
}

void OwnCluster::Crash()
{
    RunScript({"crash", folder_});
}

void OwnCluster::Restart()
{
    RunScript({"restart", folder_});
}
