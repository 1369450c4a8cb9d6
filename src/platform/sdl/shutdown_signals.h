#pragma once
// SIGINT, SIGTERM and SIGHUP ask the game to close, as the window's close button does: the
// normal shutdown runs (music released, audio device closed) and the program then exits
// with 128 + the signal's number, as a shell expects of a program ended by a signal.
//
// Nothing is ever blocked: a handler takes the signals from the first line of main on, in
// whatever thread they land, so the game can be ended at any moment (even while SDL waits
// on a window manager that never maps the window) and the programs it starts inherit an
// ordinary signal mask.

namespace pelbo {

// Installs the handler for the three signals, except one the game was started with ignored
// (nohup, a background job of a shell), and keeps SDL from installing its own. Until
// TakeShutdownSignals, a signal ends the program at once with 128 + its number: before the
// game runs there is nothing to shut down.
void CatchShutdownSignals();
// From now on a signal asks for the normal shutdown: it is kept for ShutdownSignal and
// wakes the event wait through a thread that pushes a quit event. Without that thread (it
// cannot always be started) the event wait looks at ShutdownSignal at least every
// kSignalCheckMs; returns false then, after saying so once on stderr.
bool TakeShutdownSignals();
inline constexpr int kSignalCheckMs = 250;
// The first shutdown signal caught, 0 while none has arrived.
int ShutdownSignal();

}  // namespace pelbo
