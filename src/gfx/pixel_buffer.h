#pragma once
// The pixel storage of a surface. It is allocated zeroed by calloc, which for a large buffer
// maps fresh pages without writing them: a black surface costs nothing until it is drawn
// on, and start-up does not pay for touching buffers that are filled later anyway.
#include <cstddef>
#include <cstdint>

namespace pelbo {

class PixelBuffer {
 public:
  PixelBuffer() = default;
  explicit PixelBuffer(size_t count);  // all zero
  PixelBuffer(const PixelBuffer& other);
  PixelBuffer(PixelBuffer&& other) noexcept;
  PixelBuffer& operator=(PixelBuffer other) noexcept;
  ~PixelBuffer();

  uint32_t* data() { return data_; }
  const uint32_t* data() const { return data_; }
  size_t size() const { return size_; }
  uint32_t* begin() { return data_; }
  uint32_t* end() { return data_ + size_; }
  uint32_t& operator[](size_t i) { return data_[i]; }
  uint32_t operator[](size_t i) const { return data_[i]; }

 private:
  uint32_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace pelbo
