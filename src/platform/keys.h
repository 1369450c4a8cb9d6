#pragma once
// Key codes as every platform delivers them and the game reads them: the key, never the
// character, so M acts with or without Shift and Caps Lock.
namespace pelbo {

inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyM = 77;
inline constexpr int kKeyS = 83;

// Letters by their upper-case code, digits by theirs.
inline constexpr int KeyOfLetter(char upper) { return upper; }
inline constexpr int KeyOfDigit(int digit) { return '0' + digit; }

}  // namespace pelbo
