#pragma once
// Keys and mouse: the three handlers of the main window and how events reach them.
#include <cstdint>

namespace pelbo {

struct Game;

struct Event;

void Form_KeyDown(Game& game, int16_t key_code, int16_t shift);
void Form_MouseDown(Game& game, int16_t button, int16_t shift, float x, float y);
void Form_MouseMove(Game& game, int16_t button, int16_t shift, float x, float y);

// An event taken at the top of the event loop, where no action is running.
void DeliverTopLevelEvent(Game& game, const Event& event);
// With no action running: a key that made the last action give way acts now, with nothing
// half-done beneath it; then a click kept during the action, as if it had just been made.
// Stops when one of them starts an action, which may itself be interrupted by a later key
// or keep a later click.
void ActOnWhatWaited(Game& game);
// An event that arrived while an action waits: the last click is kept for the end of the
// action (dropped while clicks are shut out), and so is a key that stands for a click
// (Enter on the cursor's cell, X, R, Q), aimed where it points now; Escape and space make
// the action give way; everything else (M, S, C, the arrows) acts at once.
void DeliverNestedEvent(Game& game, const Event& event);

}  // namespace pelbo
