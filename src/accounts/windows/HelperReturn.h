// Helper windows (the accounts editor, the Find dialog, the cancel window) return to the window
// that opened them when they close. The opener is named by a tag (DialogCaller's values:
// "Journal", "Item", "LedgerAc"); each library registers what returning to its window means.
// A tag without a registered return gets the default: the main menu and the main panel are
// enabled again and DialogCaller is cleared.
#pragma once

#include <QString>

#include <functional>

class WindowHost;

using HelperReturnHandler = std::function<void(WindowHost&)>;

void RegisterHelperReturn(const QString& caller, HelperReturnHandler handler);
void UnregisterHelperReturn(const QString& caller);
bool HasHelperReturn(const QString& caller);

// Runs the return registered for the caller, or the default one.
void ReturnToCaller(const QString& caller, WindowHost& frame);

// Registers the returns of the chart library's own windows ("LedgerAc": the Find dialog gives
// the accounts editor back its input). Safe to call more than once.
void RegisterChartReturns();
