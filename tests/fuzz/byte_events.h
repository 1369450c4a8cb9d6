#pragma once
// Fuzzer bytes as storm input: four bytes an event.
//   byte 0: bits 0-3 what (0 Escape, 1 space, 2 M, 3 S, 4 another key, 5-8 a click aimed
//           at a cell where the piece fits, 9-11 a click, 12-13 a pointer move, 14 window
//           closed, 15 a click on the current-piece slot), bits 5-6 the mouse button,
//           bit 4 lay the board out one move short of a won stage at the next idle moment;
//   bytes 1, 2: key code, aim, or position (x from -20 to 617, y from -10 to 424);
//   byte 3: the gap before it, 0 to 3.1 s.
#include <cstddef>
#include <cstdint>

#include "event_source.h"

namespace pelbo::storm {

class ByteEvents : public EventSource {
 public:
  ByteEvents(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Next(StormEvent& out) override;
  bool ArrangeStageEnd(Game& game) override;

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
  bool arrange_ = false;
};

}  // namespace pelbo::storm
