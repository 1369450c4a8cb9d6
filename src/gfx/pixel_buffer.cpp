/*
 * Owns one zeroed block of 32-bit pixels: allocation, deep copy, move and release, with assignment
 * done by copy and swap.
 */
#include "gfx/pixel_buffer.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace pelbo {

namespace {

uint32_t* Allocate(size_t count) {
  // An empty buffer holds no block; the memcpy guard and free accept the null pointer.
  if (count == 0) return nullptr;
  void* p = std::calloc(count, sizeof(uint32_t));
  // calloc reports failure with null; turning it into bad_alloc keeps a buffer from holding null
  // with a non-zero size.
  if (p == nullptr) throw std::bad_alloc();
  return static_cast<uint32_t*>(p);
}

}  // namespace

PixelBuffer::PixelBuffer(size_t count) : data_(Allocate(count)), size_(count) {}

PixelBuffer::PixelBuffer(const PixelBuffer& other) : data_(Allocate(other.size_)), size_(other.size_) {
  if (size_ != 0) std::memcpy(data_, other.data_, size_ * sizeof(uint32_t));
}

// The moved-from buffer is left empty, so its destructor frees nothing.
PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

// The argument is built by copy or move before the call; the swap hands the old block to its
// destructor, so assignment itself cannot throw.
PixelBuffer& PixelBuffer::operator=(PixelBuffer other) noexcept {
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  return *this;
}

PixelBuffer::~PixelBuffer() { std::free(data_); }

}  // namespace pelbo
