#pragma once
// SIGINT, SIGTERM and SIGHUP ask the game to close, as the window's close button does: the
// normal shutdown runs (music released, audio device closed) and the program then exits
// with 128 + the signal's number, as a shell expects of a program ended by a signal.

namespace pelbo {

// Installs the handlers, except for a signal the game was started with ignored; SDL's own
// handlers for SIGINT and SIGTERM are then not installed. Called once, before any other
// thread starts, so that every thread inherits the blocked signals.
void CatchShutdownSignals();
// The first shutdown signal caught, 0 while none has arrived.
int ShutdownSignal();

}  // namespace pelbo
