#pragma once
// Which presses of the keys that are down as the window gets the focus may act. A key held
// from before the program started, or pressed for another window, must not act until it is
// released and pressed again; a key pressed after the start, while the window was still
// appearing, must act once, whether its press reached the window or went elsewhere.
// Key codes are the platform's own; nothing here knows the window system.
#include <vector>

namespace pelbo {

class FocusKeys {
 public:
  // The keys down as the program started, before it had a window.
  void Started(std::vector<int> down);
  // The window got the focus with these keys down; `announced` are the keys whose press
  // already waits among the window's events. Returns the keys that act now as a press,
  // though the window never saw them go down.
  std::vector<int> FocusGained(const std::vector<int>& down, const std::vector<int>& announced);
  // A press (not a repeat) that reached the window: false when it must not act.
  bool Press(int key) const;
  // A release seen by the window, or the keys down as a check found them: a key no longer
  // down may act again at its next press.
  void Released(int key);
  void StillDown(const std::vector<int>& down);
  // Keys that are down without having acted; their release may go unseen, so it is watched.
  bool Watching() const { return !ignored_.empty(); }

 private:
  bool focused_before_ = false;
  std::vector<int> at_start_;
  std::vector<int> ignored_;
};

}  // namespace pelbo
