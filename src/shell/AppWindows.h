// Registers the windows and commands of every library, and the start-up of the program.
#pragma once

struct Session;

// The windows of the shell (fiscal years, secondary database) and the server setting.
void RegisterShellWindows();
// Every library's tables, windows, commands and seams: what the program registers at start.
void RegisterProgram();

// Start-up: the server-setting window (unseen when a profile is active), then the login,
// then the frame and the main panel.
void StartProgram(Session& session);
// The hand-overs of the start-up: the login window, then the frame with the main panel.
void ShowLogin(Session& session);
void ShowMainFrame(Session& session);
