#include "platform/focus_keys.h"

#include <algorithm>
#include <utility>

namespace pelbo {

namespace {

bool Holds(const std::vector<int>& keys, int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

}  // namespace

void FocusKeys::Started(std::vector<int> down) { at_start_ = std::move(down); }

std::vector<int> FocusKeys::FocusGained(const std::vector<int>& down, const std::vector<int>& announced) {
  std::vector<int> fresh;
  std::vector<int> ignored;
  for (const int key : down) {
    // While the window first appears, a key that went down after the start was meant for
    // the game: it acts once, through its own press when that reached the window, or now.
    // Every other key was held from before the start, or (at a later focus) pressed for
    // another window: even a press of it that reached the window is only its repeat.
    if (!focused_before_ && !Holds(at_start_, key)) {
      if (Holds(announced, key)) continue;
      fresh.push_back(key);
    }
    // The window never saw it go down: its next press, maybe only the key's own repeat,
    // must not act until it is released.
    ignored.push_back(key);
  }
  ignored_ = std::move(ignored);
  focused_before_ = true;
  at_start_.clear();
  return fresh;
}

bool FocusKeys::Press(int key) const { return !Holds(ignored_, key); }

void FocusKeys::Released(int key) { std::erase(ignored_, key); }

void FocusKeys::StillDown(const std::vector<int>& down) {
  std::erase_if(ignored_, [&down](int key) { return !Holds(down, key); });
}

}  // namespace pelbo
