#pragma once
// Keys and mouse: the three handlers of the main window and how events reach them.
#include <cstdint>

namespace pelbo {

struct Event;

inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyM = 77;
inline constexpr int kKeyS = 83;

void Form_KeyDown(int16_t key_code, int16_t shift);
void Form_MouseDown(int16_t button, int16_t shift, float x, float y);
void Form_MouseMove(int16_t button, int16_t shift, float x, float y);

// An event taken at the top of the event loop, where no action is running.
void DeliverTopLevelEvent(const Event& event);
// An event that arrived while an action waits: the last click is kept for the end of the
// action (dropped while clicks are shut out), Escape and space make the action give way,
// everything else acts at once.
void DeliverNestedEvent(const Event& event);

// The click regions; strict bounds except the board's.
bool InIntroLink(float x, float y);
bool InMenuButton(float x, float y);
bool InRestartButton(float x, float y);
bool InCurrentPieceSlot(float x, float y);
bool InBoard(float x, float y);

}  // namespace pelbo
