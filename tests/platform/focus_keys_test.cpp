#include "platform/focus_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelbo {
namespace {

constexpr int kSpace = ' ', kEscape = 27, kM = 'm';

// The window's first focus, with the keys down at the start, at the focus, and those whose
// press already reached the window: which act at once, and which later presses act.
TEST(FocusKeys, AtTheFirstFocusOnlyKeysPressedAfterTheStartAct) {
  const struct {
    const char* what;
    std::vector<int> at_start, down, announced, act_now;
    bool next_press_acts;
  } cases[] = {
      {"held from before the start", {kSpace}, {kSpace}, {}, {}, false},
      {"held from before, its repeat reached the window", {kSpace}, {kSpace}, {kSpace}, {}, false},
      {"pressed while the window appeared, press went elsewhere", {}, {kSpace}, {}, {kSpace}, false},
      {"pressed while the window appeared, press reached it", {}, {kSpace}, {kSpace}, {}, true},
      {"held from before and released before the focus", {kSpace}, {}, {}, {}, true},
  };
  for (const auto& c : cases) {
    FocusKeys keys;
    keys.Started(c.at_start);
    EXPECT_EQ(keys.FocusGained(c.down, c.announced), c.act_now) << c.what;
    EXPECT_EQ(keys.Press(kSpace), c.next_press_acts) << c.what;
  }
}

// At a later focus every key down was pressed for another window, even one whose press (its
// repeat) reached this window.
TEST(FocusKeys, AtALaterFocusNoKeyDownActs) {
  FocusKeys keys;
  keys.Started({});
  EXPECT_TRUE(keys.FocusGained({}, {}).empty());
  EXPECT_TRUE(keys.FocusGained({kEscape, kM}, {kEscape}).empty());
  EXPECT_FALSE(keys.Press(kEscape));
  EXPECT_FALSE(keys.Press(kM));
  EXPECT_TRUE(keys.Press(kSpace));
}

// A key that went down unseen acts again once released, whether the window saw the release
// or a look at the keys found it up; the others stay shut out.
TEST(FocusKeys, AReleaseSeenOrFoundLetsAKeyActAgain) {
  FocusKeys keys;
  keys.Started({kSpace, kEscape, kM});
  EXPECT_TRUE(keys.FocusGained({kSpace, kEscape, kM}, {}).empty());
  EXPECT_TRUE(keys.Watching());
  keys.Released(kSpace);
  keys.StillDown({kM});
  EXPECT_TRUE(keys.Press(kSpace));
  EXPECT_TRUE(keys.Press(kEscape));
  EXPECT_FALSE(keys.Press(kM));
  keys.StillDown({});
  EXPECT_FALSE(keys.Watching());
}

}  // namespace
}  // namespace pelbo
