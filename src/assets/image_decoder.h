#pragma once
// Turns an embedded PNG, JPEG or QOI picture into a surface.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "gfx/surface.h"

namespace pelbo {

// A picture built into the program is missing or cannot be decoded.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Decodes the bytes: QOI when the name ends in .qoi, PNG or JPEG by their contents otherwise.
// Throws AssetError naming the picture when they are not a picture.
Surface DecodePicture(std::span<const uint8_t> bytes, const std::string& name);
// The same without an exception, for bytes from outside the program (a page fetches its
// pictures): false, with why, when they are not a picture.
bool TryDecodePicture(std::span<const uint8_t> bytes, const std::string& name, Surface& out, std::string& why);

// Snaps every pixel of a mask to pure black or pure white, whatever the file's encoding.
void SnapToMask(Surface& mask);

}  // namespace pelbo
