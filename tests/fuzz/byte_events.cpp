/*
 * Turns a fuzzer's byte buffer into storm events, four bytes per event, as laid out in
 * byte_events.h. Next consumes the bytes in order and stops when fewer than four remain. A
 * stage-end request seen in any event stays raised until ArrangeStageEnd takes it.
 */
#include "byte_events.h"

#include <utility>

#include "core/keys.h"
#include "shell/input.h"

namespace pelbo::storm {

namespace {

// Maps a byte to a gap in milliseconds on three scales. Bytes 0–127 give 0–31 ms in steps of a
// quarter. Bytes 128–223 give 0–1520 ms in steps of 16, so 200 gives 1152. Bytes 224–255 give
// 0–3100 ms in steps of 100.
uint32_t GapOf(uint8_t b) {
  if (b < 128) return b / 4u;
  if (b < 224) return (b - 128u) * 16u;
  return (b - 224u) * 100u;
}

}  // namespace

bool ByteEvents::Next(StormEvent& out) {
  // One to three trailing bytes cannot make a whole event, so they are ignored.
  if (at_ + 4 > size_) return false;
  const uint8_t what = data_[at_], a = data_[at_ + 1], b = data_[at_ + 2], gap = data_[at_ + 3];
  at_ += 4;
  out = {};
  out.gap = GapOf(gap);
  // Once set, the flag stays raised until ArrangeStageEnd clears it, even if later events leave
  // bit 4 clear.
  arrange_ = arrange_ || (what & 0x10) != 0;
  static constexpr int kButtons[] = {1, 2, 3, 0};
  // Bits 5–6 choose the mouse button: 0, 1 and 2 select buttons 1, 2 and 3, and 3 selects button
  // 0.
  const int button = kButtons[(what >> 5) & 3];
  // Byte 0 maps to −20 for x and −10 for y, and byte 255 to 617.5 and 423.5, so positions reach
  // just past both edges.
  const float x = static_cast<float>(a) * 2.5f - 20.0f, y = static_cast<float>(b) * 1.7f - 10.0f;
  switch (what & 0x0F) {
    case 0:
      out.event = {EventKind::KeyDown, kKeyEscape};
      break;
    case 1:
      out.event = {EventKind::KeyDown, kKeySpace};
      break;
    case 2:
      out.event = {EventKind::KeyDown, kKeyM};
      break;
    case 3:
      out.event = {EventKind::KeyDown, kKeyS};
      break;
    case 4:
      // Byte 1 is the low half and byte 2 the high half of the key code, so any 16-bit value can
      // be sent.
      out.event = {EventKind::KeyDown, static_cast<int16_t>(a | (b << 8))};
      break;
    case 5:
    case 6:
    case 7:
    case 8:
      // The position stays zero here. The pick byte chooses among the cells where the piece fits.
      out.event = {EventKind::MouseDown, 0, button, 0, 0};
      out.aimed = true;
      out.pick = a;
      break;
    case 9:
    case 10:
    case 11:
      out.event = {EventKind::MouseDown, 0, button, x, y};
      break;
    case 12:
    case 13:
      out.event = {EventKind::MouseMove, 0, 0, x, y};
      break;
    case 14:
      out.event = {EventKind::Close};
      break;
    default:
      // This covers 15, the only low-nibble value left. It clicks within a 49-pixel square
      // starting at (457, 121).
      out.event = {EventKind::MouseDown, 0, button, 457.0f + a % 49, 121.0f + b % 49};
      break;
  }
  return true;
}

// The flag is returned and cleared in one step, so each raise asks for exactly one layout.
bool ByteEvents::ArrangeStageEnd(Game& /*game*/) { return std::exchange(arrange_, false); }

}  // namespace pelbo::storm
