#pragma once
// Key codes as every platform delivers them and the game reads them: the key, never the
// character, so M acts with or without Shift and Caps Lock. What each does: key_bindings.h.
namespace pelbo {

inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyM = 77;
inline constexpr int kKeyS = 83;
// Keyboard play: the arrows move the board cursor, Enter places on its cell, X sets the
// current piece aside, R and Q are the RESET and QUIT buttons, C switches the colour marks.
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyC = 67;
inline constexpr int kKeyG = 71;  // the gentler deal, on the intro
inline constexpr int kKeyQ = 81;
inline constexpr int kKeyR = 82;
inline constexpr int kKeyX = 88;
// The guide (H or F1 on the intro) and the vibration switch (V).
inline constexpr int kKeyH = 72;
inline constexpr int kKeyV = 86;
inline constexpr int kKeyF1 = 112;
// Any key the game has no use for: it only closes the guide. Outside every platform's codes.
inline constexpr int kKeyOther = 0x10000;

// Letters by their upper-case code.
inline constexpr int KeyOfLetter(char upper) { return upper; }

}  // namespace pelbo
