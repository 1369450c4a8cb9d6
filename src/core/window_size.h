#pragma once
// The game's window image: every coordinate of the game is a pixel of it.
namespace pelbo {

inline constexpr int kWindowWidth = 600;
inline constexpr int kWindowHeight = 400;

}  // namespace pelbo
