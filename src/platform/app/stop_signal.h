#pragma once
// Stopping from outside: SIGTERM (a service manager, `kill`) and SIGINT (Ctrl+C in a terminal)
// ask the game to quit, and it leaves as quitting does, keeping what leaving writes. The handler
// only raises a flag and wakes whoever waits for input; the run loops do the leaving.
namespace fl {

// Catches both signals from now on. Without SA_RESTART: a blocking read returns early.
void CatchStopSignals();
// A stop has been asked for.
bool StopRequested();
// Becomes readable once a stop has been asked for: wait on it beside the input. -1 before
// CatchStopSignals.
int StopSignalFd();

}  // namespace fl
