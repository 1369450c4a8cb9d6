/*
 * Produces a deterministic random storm from one seed. Draw advances a splitmix64 state, and
 * Below, Between, Gap and Click shape its output into key codes, pointer positions, delays and
 * click targets, so every value in a storm follows from the seed and the order of the draws. Next
 * weights one roll out of 1000 across event kinds. For a share of clicks it draws no position at
 * all, marking them to be aimed later against the live board. The event count passed at
 * construction bounds how many times Next succeeds.
 */
#include "random_events.h"

#include "core/keys.h"
#include "shell/input.h"

namespace pelbo::storm {

namespace {

struct Area {
  int x0, y0, x1, y1;  // inclusive corners, a pixel beyond the region's strict bounds
};
constexpr Area kLink{232, 52, 373, 62};
constexpr Area kMenu{524, 358, 598, 394};
constexpr Area kRestart{398, 358, 496, 394};
constexpr Area kSlot{457, 121, 505, 169};
constexpr Area kWindow{0, 0, 599, 399};
constexpr Area kBeyond{-50, -50, 700, 500};

}  // namespace

uint64_t RandomEvents::Draw() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float RandomEvents::Between(int lo, int hi) {
  // Uniform whole value in [lo, hi]. One draw in eight adds a half and another adds thousandths,
  // so the result can reach just under hi + 1.
  const float whole = static_cast<float>(lo + static_cast<int>(Below(static_cast<uint32_t>(hi - lo + 1))));
  switch (Below(8)) {
    case 0:
      return whole + 0.5f;  // halves round to even
    case 1:
      return whole + static_cast<float>(Below(1000)) / 1000.0f;
    default:
      return whole;
  }
}

// Mostly quick, often several at one moment, sometimes seconds apart, now and then a
// silence long enough for the title's scroll text to run on.
uint32_t RandomEvents::Gap() {
  // Shares out of 100: 15 no delay, 35 under 30 ms, 35 from 30 to 329 ms, 14 from 300 to 1999 ms,
  // and 1 from 2 to 10 s.
  const uint32_t roll = Below(100);
  if (roll < 15) return 0;
  if (roll < 50) return Below(30);
  if (roll < 85) return 30 + Below(300);
  if (roll < 99) return 300 + Below(1700);
  return 2000 + Below(8000);
}

Event RandomEvents::Click() {
  Area area = kWindow;
  const uint32_t region = Below(100);
  if (region < 40) {
    const int c = static_cast<int>(Below(8)), r = static_cast<int>(Below(8));
    // Cell column 2 spans x 101 to 150: each cell's square shares its border pixels with its
    // neighbours.
    area = {3 + 49 * c, 3 + 49 * r, 3 + 49 * c + 49, 3 + 49 * r + 49};  // a cell with its borders
  } else if (region < 55) {
    area = kSlot;
  } else if (region < 62) {
    area = kRestart;
  } else if (region < 68) {
    area = kMenu;
  } else if (region < 82) {
    area = kLink;
  } else if (region < 95) {
    area = kWindow;
  } else {
    area = kBeyond;
  }
  // Button 1 comes up five times in nine; 2, 3, 0 and 4 come up once each.
  static constexpr int kButtons[] = {1, 1, 1, 1, 1, 2, 3, 0, 4};
  return {EventKind::MouseDown, 0, kButtons[Below(9)], Between(area.x0, area.x1), Between(area.y0, area.y1)};
}

bool RandomEvents::Next(StormEvent& out) {
  if (left_ == 0) return false;
  --left_;
  // Clearing the output resets aimed and pick, so only the aimed branch sets them.
  out = {};
  out.gap = Gap();
  // Out of 1000 rolls: 15 Escape, 45 Space, 25 M, 25 S, 40 other codes, 300 aimed clicks, 250
  // region clicks, 299 moves and 1 Close.
  const uint32_t roll = Below(1000);
  if (roll < 15) {
    out.event = {EventKind::KeyDown, kKeyEscape};
  } else if (roll < 60) {
    out.event = {EventKind::KeyDown, kKeySpace};
  } else if (roll < 85) {
    out.event = {EventKind::KeyDown, kKeyM};
  } else if (roll < 110) {
    out.event = {EventKind::KeyDown, kKeyS};
  } else if (roll < 150) {
    // Any other key: letters, digits, Return, and codes no key has.
    static constexpr int kOthers[] = {0,  8,  9,  13,  48,  57,  65,  76,  78,    82,
                                      84, 90, 97, 109, 115, 127, 255, 256, 32767, -1};
    out.event = {EventKind::KeyDown, kOthers[Below(sizeof kOthers / sizeof kOthers[0])]};
  } else if (roll < 450) {
    // Placeholder position, which stays in place when AimClick finds no fitting cell or no game is
    // running.
    out.event = {EventKind::MouseDown, 0, 1, 200, 200};
    out.aimed = true;
    out.pick = static_cast<uint32_t>(Draw());
  } else if (roll < 700) {
    out.event = Click();
  } else if (roll < 999) {
    // Half of the moves stay near the link area; the others range 20 pixels beyond each edge of
    // the 600 by 400 window.
    const bool near_link = Below(2) == 0;
    out.event = {EventKind::MouseMove, 0, 0, Between(near_link ? 220 : -20, near_link ? 385 : 620),
                 Between(near_link ? 45 : -20, near_link ? 70 : 420)};
  } else {
    out.event = {EventKind::Close};
  }
  return true;
}

}  // namespace pelbo::storm
