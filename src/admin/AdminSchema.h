// The office tables that only the administration names: the lists of branches and counters.
// The applied branch (Branch) and the options (Options) are read at start-up and belong to
// the database layer.
#pragma once

// Adds them to the office catalogue; harmless when called again.
void RegisterAdminSchema();
