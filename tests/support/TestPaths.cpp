// The folders and programs are given by the build (tests/support/CMakeLists.txt).
#include "support/TestPaths.h"

QString TestsFolder()
{
    return QStringLiteral(VJ_TESTS_DIR);
}

QString FixturesFolder()
{
    return TestsFolder() + "/fixtures";
}

QString ScriptsFolder()
{
    return QStringLiteral(VJ_SCRIPTS_DIR);
}

QString PostingWorkerProgram()
{
    return QStringLiteral(VJ_POSTING_WORKER);
}

QString KeyStoreProbeProgram()
{
    return QStringLiteral(VJ_KEYSTORE_PROBE);
}
