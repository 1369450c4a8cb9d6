/*
 * Turns picture bytes into an RGB surface. QOI files go to DecodeQoi, and PNG or JPEG bytes go
 * through stb_image, asking for three channels and repacking them into Pixels. TryDecodePicture
 * screens out empty or oversized input before decoding. DecodePicture wraps it and turns every
 * failure, out-of-memory included, into an AssetError. SnapToMask later forces a decoded mask to
 * pure black and white.
 */
#include "assets/image_decoder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

#include <climits>
#include <memory>
#include <new>

#include "assets/qoi_decoder.h"

namespace pelbo {

namespace {

struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// False with why when the bytes are not a picture; an allocation that fails throws.
bool Decode(std::span<const uint8_t> bytes, const std::string& name, Surface& surface, std::string& why) {
  if (name.ends_with(".qoi")) return DecodeQoi(bytes, surface, why);
  int width = 0, height = 0, channels = 0;
  stbi__g_failure_reason = nullptr;  // no stale reason from an earlier picture
  // The unique_ptr with StbFree releases stb's buffer on every return path, including when
  // Surface's allocation throws.
  const std::unique_ptr<stbi_uc, StbFree> rgb(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 3));
  if (rgb == nullptr) {
    // stb_image gives no reason when the first buffer of a PNG cannot be allocated.
    const char* reason = stbi_failure_reason();
    why = reason != nullptr ? reason : "out of memory";
    return false;
  }
  surface = Surface(width, height);
  const stbi_uc* p = rgb.get();
  for (int y = 0; y < height; ++y) {
    Pixel* row = surface.Row(y);
    // Each source pixel takes three bytes, so p walks width * 3 bytes per row with no padding.
    for (int x = 0; x < width; ++x, p += 3) row[x] = Rgb(p[0], p[1], p[2]);
  }
  surface.TakeDirty();
  return true;
}

}  // namespace

Surface DecodePicture(std::span<const uint8_t> bytes, const std::string& name) {
  if (bytes.empty()) throw AssetError("the picture " + name + " is missing from the program");
  Surface surface;
  try {
    if (std::string why; !TryDecodePicture(bytes, name, surface, why)) {
      throw AssetError("the picture " + name + " cannot be decoded (" + why + ")");
    }
  } catch (const std::bad_alloc&) {
    throw AssetError("the picture " + name + " cannot be decoded (out of memory)");
  }
  return surface;
}

bool TryDecodePicture(std::span<const uint8_t> bytes, const std::string& name, Surface& out, std::string& why) {
  if (bytes.empty()) {
    why = "no bytes";
    return false;
  }
  // stbi_load_from_memory takes its length as an int, so a larger span would not fit in the cast.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    why = "too large";
    return false;
  }
  return Decode(bytes, name, out, why);
}

void SnapToMask(Surface& mask) {
  for (int y = 0; y < mask.Height(); ++y) {
    Pixel* row = mask.Row(y);
    for (int x = 0; x < mask.Width(); ++x) {
      const Pixel p = row[x];
      const int luma = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
      // The threshold applies to the sum of the three channels: 200 + 100 + 90 = 390 reaches 384
      // and gives white, and 127 in each channel (381) gives black.
      row[x] = luma >= 3 * 128 ? kWhite : kBlack;
    }
  }
}

}  // namespace pelbo
