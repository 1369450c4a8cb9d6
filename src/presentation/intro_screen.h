#pragma once
// The intro screen: its picture, the web link that lights up, and the scrolling text.
#include <cstdint>
#include <string_view>

namespace pelbo {

// 44 spaces, the message, 44 spaces.
std::string_view ScrollText();

// Switches tmrScrollText, the 20 ms tick of the scroll text.
void SetScrollTimer(bool on);

void ShowTitle();
void BuildScrollStrip(int16_t& pos);
void tmrScrollText_Timer();
// Draws the link in its highlighted or normal state, then refreshes.
void DrawLink(bool highlighted);

}  // namespace pelbo
