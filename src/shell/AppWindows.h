// Registers the commands whose windows this library builds, and the start-up of the program.
#pragma once

struct Session;

void RegisterAppCommands();

// Start-up: the server-setting window (unseen when a profile is active), then the login,
// then the frame and the main panel.
void StartProgram(Session& session);
