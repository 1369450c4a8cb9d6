#pragma once
// The command line of the game: window scale, full screen or window, colour marks, help and
// version.
#include <string>
#include <vector>

namespace pelbo {

struct LaunchOptions {
  enum class WindowMode { Default, Fullscreen, Windowed };
  static constexpr int kMaxScale = 16;

  int scale = 0;  // 0: chosen from the screen size
  WindowMode mode = WindowMode::Default;
  bool help = false;
  bool version = false;
  bool colour_marks = false;  // pieces carry a mark naming their hue from the start
  std::string error;          // the first problem found; empty when the line is fine
};

// Reads the arguments that follow the program name. A later --scale, --fullscreen or
// --windowed overrides an earlier one; parsing stops at the first error.
LaunchOptions ParseLaunchOptions(const std::vector<std::string>& args);

// What --help prints: the options, the keys and the mouse actions.
std::string UsageText();

}  // namespace pelbo
