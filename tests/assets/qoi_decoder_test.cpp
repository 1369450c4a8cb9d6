/*
 * Tests the QOI decoder on hand-built files and on the pictures the game embeds. Header and Qoi
 * assemble a file from a header, the given chunk bytes and the end marker. DecodeQoi either fills
 * the surface and returns true, or returns false with a reason in error. DecodePicture throws
 * AssetError on a file it cannot decode.
 */
#include "assets/qoi_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "asset_image.h"
#include "assets/embedded.h"
#include "assets/image_decoder.h"

namespace pelbo {
namespace {

// Magic 'qoif', then width and height as four big-endian bytes each, then the channels byte and a
// zero colour-space byte, 14 bytes in all; a width of 600, for example, becomes 0, 0, 2, 88.
std::vector<uint8_t> Header(uint32_t width, uint32_t height, uint8_t channels = 3) {
  std::vector<uint8_t> bytes{'q', 'o', 'i', 'f'};
  for (uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(v >> shift));
  }
  bytes.push_back(channels);
  bytes.push_back(0);
  return bytes;
}

std::vector<uint8_t> Qoi(uint32_t width, uint32_t height, const std::vector<uint8_t>& chunks) {
  std::vector<uint8_t> bytes = Header(width, height);
  bytes.insert(bytes.end(), chunks.begin(), chunks.end());
  // The end marker: seven zero bytes followed by a one.
  bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 1});
  return bytes;
}

// Every kind of chunk, worked out by hand: a 4 x 3 picture.
TEST(QoiDecoder, DecodesEveryKindOfChunk) {
  // The pixels add up to twelve: 1 + 1 + 1 + 3 from the first run, then 1 + 1 + 1 + 1 + 2. The
  // index hash is 4045 % 64 = 13. The final luma gives dr = -32 - 8 = -40 and db = -32 + 7 = -25,
  // so (8, 201, 30) becomes (224, 169, 5).
  const std::vector<uint8_t> chunks = {
      0xFE, 10, 200, 30,                     // literal (10, 200, 30)
      0x40 | 3 << 4 | 1 << 2 | 2,            // diff +1, -1, 0: (11, 199, 30)
      0x80 | (32 + 10), 0x8 << 4 | (8 - 3),  // luma dg +10, dr-dg 0, db-dg -3: (21, 209, 37)
      0xC0 | 2,                              // run of 3: three more (21, 209, 37)
      0xFF, 250, 5, 6, 77,                   // literal with alpha (dropped): (250, 5, 6)
      // index of (10, 200, 30, 255): (10*3 + 200*5 + 30*7 + 255*11) % 64
      static_cast<uint8_t>((10 * 3 + 200 * 5 + 30 * 7 + 255 * 11) % 64),
      0x40 | 0 << 4 | 3 << 2 | 2,  // diff -2, +1, 0 wraps: (8, 201, 30)
      0x80 | 0, 0x0 << 4 | 15,     // luma dg -32, dr-dg -8, db-dg +7: (8-40, 201-32, 30-25) mod 256
      0xC0 | 1,                    // run of 2
  };
  Surface s;
  std::string error;
  ASSERT_TRUE(DecodeQoi(Qoi(4, 3, chunks), s, error)) << error;
  ASSERT_EQ(s.Width(), 4);
  ASSERT_EQ(s.Height(), 3);
  const Pixel expect[12] = {Rgb(10, 200, 30), Rgb(11, 199, 30), Rgb(21, 209, 37), Rgb(21, 209, 37),
                            Rgb(21, 209, 37), Rgb(21, 209, 37), Rgb(250, 5, 6),   Rgb(10, 200, 30),
                            Rgb(8, 201, 30),  Rgb(224, 169, 5), Rgb(224, 169, 5), Rgb(224, 169, 5)};
  // Pixels are stored row by row, so pixel i sits at column i % 4 and row i / 4.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(s.At(i % 4, i / 4), expect[i]) << "pixel " << i;
}

// Damaged files are refused with a reason and leave the surface as it was.
TEST(QoiDecoder, RefusesDamagedFiles) {
  // A 2 x 1 picture made of one literal and a run of one.
  const std::vector<uint8_t> good = Qoi(2, 1, {0xFE, 1, 2, 3, 0xC0});
  std::vector<uint8_t> bad_magic = good;
  bad_magic[0] = 'p';
  std::vector<uint8_t> no_end = good;
  no_end.back() = 0;
  // The literal has only two of its three colour bytes before the end marker.
  std::vector<uint8_t> cut_literal = Qoi(2, 1, {0xFE, 1, 2});
  std::vector<uint8_t> cut_luma = Qoi(2, 1, {0xC0, 0x80});
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"header only", Header(2, 1)},
      {"bad magic", bad_magic},
      {"zero width", Qoi(0, 1, {0xC0})},
      {"absurd size", Qoi(1u << 20, 1u << 20, {0xC0})},
      {"four channels missing",
       [] {
         auto b = Qoi(2, 1, {0xC1});
         // Byte 12 is the channels byte, right after the magic and the two sizes.
         b[12] = 7;
         return b;
       }()},
      {"pixels missing", Qoi(2, 1, {0xFE, 1, 2, 3})},
      {"run past the last pixel", Qoi(2, 1, {0xC0 | 5})},
      {"chunks after the last pixel", Qoi(2, 1, {0xC1, 0xFE, 1, 2, 3})},
      {"literal cut by the end marker", cut_literal},
      {"luma cut by the end marker", cut_luma},
      {"no end marker", no_end},
  };
  for (const auto& c : cases) {
    // A 3 x 3 surface filled with one colour; after a refusal, its size and its pixels must be
    // unchanged.
    Surface s(3, 3, 0x00ABCD);
    std::string error;
    EXPECT_FALSE(DecodeQoi(c.bytes, s, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(s.Width(), 3) << c.name;
    EXPECT_EQ(s.At(1, 1), Pixel{0x00ABCD}) << c.name;
  }
  Surface s;
  std::string error;
  // The undamaged file still decodes, so the refusals above come from the damage alone.
  EXPECT_TRUE(DecodeQoi(good, s, error)) << error;
  EXPECT_THROW(DecodePicture(bad_magic, "broken.qoi"), AssetError);
}

// The pictures the game carries as QOI are their PNG sources, pixel for pixel, and the PNGs
// themselves are not carried as well.
TEST(QoiDecoder, TheBuiltInQoiPicturesAreTheirPngsExactly) {
  for (const char* name : {"pictures/picIntro", "pictures/picFonte", "pictures/sprLink", "icon/pelbo-colors-32"}) {
    // Drops the folder: "pictures/picIntro" gives "picIntro", the embedded name without its
    // extension.
    const std::string file = std::string(name).substr(std::string(name).find('/') + 1);
    const Surface qoi = DecodePicture(FindEmbedded(file + ".qoi"), file + ".qoi");
    const test::RgbImage png = test::LoadAssetImage(std::string("assets/") + name + ".png");
    ASSERT_EQ(qoi.Width(), png.width) << name;
    ASSERT_EQ(qoi.Height(), png.height) << name;
    int differ = 0;
    for (int y = 0; y < png.height; ++y) {
      for (int x = 0; x < png.width; ++x) {
        const auto p = png.At(x, y);
        differ += qoi.At(x, y) != Rgb(p.r, p.g, p.b);
      }
    }
    EXPECT_EQ(differ, 0) << file << ".qoi is out of date: run tools/qoi/build.sh";
    EXPECT_TRUE(FindEmbedded(file + ".png").empty()) << file << ".png is carried as well as its QOI twin";
  }
}

}  // namespace
}  // namespace pelbo
