// Where the tests find the files of the source tree and the helper programs of the build. Only
// TestPaths.cpp is compiled with these folders, so that no other object of the tests depends on
// where the checkout is, and a clone elsewhere takes them from the object cache.
#pragma once

#include <QString>

QString TestsFolder();          // tests/ of the source tree
QString FixturesFolder();       // tests/fixtures
QString ScriptsFolder();        // scripts/
QString PostingWorkerProgram(); // tests/support/PostingWorker.cpp, built
QString KeyStoreProbeProgram(); // tests/support/KeyStoreProbe.cpp, built
