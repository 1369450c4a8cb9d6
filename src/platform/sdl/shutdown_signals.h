#pragma once
// SIGINT, SIGTERM and SIGHUP ask the game to close, as the window's close button does: the
// normal shutdown runs (music released, audio device closed) and the program then exits
// with 128 + the signal's number, as a shell expects of a program ended by a signal.

namespace pelbo {

// Blocks the three signals, except one the game was started with ignored, and keeps SDL from
// installing its own handlers for SIGINT and SIGTERM. Called once, before any other thread
// starts, so that every thread inherits the blocked signals; until WatchShutdownSignals a
// signal that arrives waits, pending.
void BlockShutdownSignals();
// Starts the thread that takes the blocked signals (once, and only after
// BlockShutdownSignals; otherwise it does nothing). It is
// started only once the window shows: while SDL starts up, any second thread of the
// process slows it down, as every change of the memory map must then reach both cores.
void WatchShutdownSignals();
// The first shutdown signal caught, 0 while none has arrived.
int ShutdownSignal();

}  // namespace pelbo
