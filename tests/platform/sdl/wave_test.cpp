/*
 * Tests for ParseWave and the Wave it fills: sample_rate, channels, samples as interleaved floats,
 * and Frames(). The files are built with the fixture helpers Riff, Chunk, FmtBody and PcmWave, so
 * each case spells out its chunk layout. Well-formed cases check the decoded rate, channel count,
 * frame count and leading samples. Malformed and truncated cases check that ParseWave returns
 * false and leaves the Wave reset.
 */
#include "platform/sdl/wave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_fixtures.h"

namespace pelbo {
namespace {

using test::Chunk;
using test::FmtBody;
using test::PcmWave;
using test::Riff;

// Returns n copies of one byte, for chunk bodies whose content does not matter.
std::vector<uint8_t> Bytes(size_t n, uint8_t value) { return std::vector<uint8_t>(n, value); }

// One decoding case. frames is the expected Frames() count, and first holds only the leading
// samples to compare, so a case need not list every sample.
struct WellFormed {
  std::string name;
  std::vector<uint8_t> file;
  int rate, channels;
  size_t frames;
  std::vector<float> first;  // leading samples, interleaved
};

TEST(WaveParse, DecodesWellFormedFiles) {
  // The shape of the placement click: 8-bit mono at 5500 Hz, 663 bytes (odd, so a pad
  // byte follows), then a metadata chunk.
  std::vector<uint8_t> click(663, 128);
  // The 8-bit unsigned bytes 0, 255 and 64 must decode to -1, 127/128 and -0.5, and the 128 filler
  // to 0. That is (byte − 128) / 128.
  click[0] = 0, click[1] = 255, click[2] = 64;
  // A LIST body holding an INFO subchunk of three bytes plus its pad byte. The parser only has to
  // step over it.
  const std::vector<uint8_t> info = {'I', 'N', 'F', 'O', 'I', 'S', 'F', 'T', 3, 0, 0, 0, 'x', 'y', 0, 0};
  // These are little-endian signed 16-bit values, which decode as value / 32768.
  const std::vector<uint8_t> pcm16 = {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x40, 0x00, 0xC0};  // -32768 32767 16384 -16384

  const std::vector<WellFormed> cases = {
      {"8-bit mono, odd data, LIST after data",
       Riff({Chunk("fmt ", FmtBody(1, 1, 5500, 8)), Chunk("data", click), Chunk("LIST", info)}),
       5500,
       1,
       663,
       {-1.0f, 127 / 128.0f, -0.5f, 0.0f}},
      {"16-bit stereo", PcmWave(2, 44100, 16, pcm16), 44100, 2, 2, {-1.0f, 32767 / 32768.0f, 0.5f, -0.5f}},
      {"16-bit mono at an odd rate", PcmWave(1, 8402, 16, pcm16), 8402, 1, 4, {-1.0f, 32767 / 32768.0f}},
      {"8-bit stereo", PcmWave(2, 22050, 8, {0, 255, 128, 128}), 22050, 2, 2, {-1.0f, 127 / 128.0f, 0.0f, 0.0f}},
      {"unknown odd chunk before fmt",
       Riff({Chunk("junk", Bytes(5, 7)), Chunk("fmt ", FmtBody(1, 1, 11025, 8)), Chunk("data", {0, 128})}),
       11025,
       1,
       2,
       {-1.0f, 0.0f}},
      {"data before fmt",
       Riff({Chunk("data", {128, 0}), Chunk("fmt ", FmtBody(1, 1, 8000, 8))}),
       8000,
       1,
       2,
       {0.0f, -1.0f}},
      {"last chunk odd without its pad byte",
       Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 8)), Chunk("data", {0, 128, 255}, /*pad=*/false)}),
       8000,
       1,
       3,
       {-1.0f, 0.0f, 127 / 128.0f}},
      {"fmt chunk with extension bytes",
       Riff({Chunk("fmt ",
                   [] {
                     auto b = FmtBody(1, 1, 8000, 8);
                     // Two bytes beyond the basic format fields must be skipped, not treated as an
                     // error.
                     b.insert(b.end(), {0, 0});
                     return b;
                   }()),
             Chunk("data", {128})}),
       8000,
       1,
       1,
       {0.0f}},
      {"no samples at all", PcmWave(1, 8000, 8, {}), 8000, 1, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Wave wave;
    // ParseWave takes the file bytes and the Wave to fill, and returns whether decoding succeeded.
    ASSERT_TRUE(ParseWave(c.file, wave));
    EXPECT_EQ(wave.sample_rate, c.rate);
    EXPECT_EQ(wave.channels, c.channels);
    EXPECT_EQ(wave.Frames(), c.frames);
    ASSERT_GE(wave.samples.size(), c.first.size());
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_FLOAT_EQ(wave.samples[i], c.first[i]) << "sample " << i;
  }
}

TEST(WaveParse, IgnoresBytesAfterTheRiffBody) {
  auto file = PcmWave(1, 8000, 8, {128, 128});
  // These six bytes look like the start of a chunk header, but they lie past the size given in the
  // RIFF header, so the parser never reads them.
  file.insert(file.end(), {'j', 'u', 'n', 'k', 0xFF, 0xFF});
  Wave wave;
  ASSERT_TRUE(ParseWave(file, wave));
  EXPECT_EQ(wave.Frames(), 2u);
}

TEST(WaveParse, RejectsMalformedFiles) {
  const auto good_fmt = Chunk("fmt ", FmtBody(1, 1, 8000, 8));
  const auto good_data = Chunk("data", {128, 128});
  // Copies the file and changes one byte, so each case is a single-byte change to good.
  auto with_byte = [](std::vector<uint8_t> file, size_t at, uint8_t value) {
    file[at] = value;
    return file;
  };
  const auto good = Riff({good_fmt, good_data});
  // A data chunk that claims more bytes than the file holds, inside a correct RIFF size.
  auto overlong_data = good;
  // In good, the data chunk's 4-byte size sits just before its last 2 sample bytes. This sets the
  // size's low byte to 200 while only 2 bytes follow, and leaves the RIFF size untouched.
  overlong_data[good.size() - 2 - 4] = 200;
  auto huge_chunk = good;
  // Offset 12 is the first chunk header, just after the 12-byte RIFF header, and its size field is
  // bytes 16 to 19. Adding that size to the read position would overflow 32 bits.
  for (int i = 0; i < 4; ++i) huge_chunk[12 + 4 + i] = 0xFF;  // fmt size 0xFFFFFFFF

  const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
      {"empty", {}},
      {"shorter than the RIFF header", std::vector<uint8_t>(good.begin(), good.begin() + 11)},
      {"wrong RIFF magic", with_byte(good, 0, 'X')},
      {"wrong WAVE magic", with_byte(good, 8, 'X')},
      {"file shorter than its RIFF size", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"RIFF size below 4", with_byte(with_byte(good, 4, 2), 5, 0)},
      {"chunk longer than the file", overlong_data},
      {"chunk size that would wrap", huge_chunk},
      {"fmt chunk too short", Riff({Chunk("fmt ", Bytes(14, 1)), good_data})},
      {"no fmt chunk", Riff({good_data})},
      {"no data chunk", Riff({good_fmt})},
      {"IEEE float", Riff({Chunk("fmt ", FmtBody(3, 1, 8000, 32)), Chunk("data", Bytes(8, 0))})},
      {"ADPCM", Riff({Chunk("fmt ", FmtBody(2, 1, 8000, 4, 256)), Chunk("data", Bytes(256, 0))})},
      {"extensible", Riff({Chunk("fmt ", FmtBody(0xFFFE, 1, 8000, 16)), Chunk("data", Bytes(4, 0))})},
      {"zero channels", Riff({Chunk("fmt ", FmtBody(1, 0, 8000, 8, 1)), good_data})},
      {"three channels", Riff({Chunk("fmt ", FmtBody(1, 3, 8000, 8)), Chunk("data", Bytes(6, 128))})},
      {"24-bit", Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 24)), Chunk("data", Bytes(6, 0))})},
      {"12-bit", Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 12, 2)), Chunk("data", Bytes(4, 0))})},
      {"zero rate", Riff({Chunk("fmt ", FmtBody(1, 1, 0, 8)), good_data})},
      {"absurd rate", Riff({Chunk("fmt ", FmtBody(1, 1, 0xFFFFFFFF, 8)), good_data})},
      {"block align disagreeing with the format", Riff({Chunk("fmt ", FmtBody(1, 2, 8000, 16, 2)), good_data})},
      {"16-bit data of odd size", PcmWave(1, 8000, 16, Bytes(5, 0))},
      {"stereo 16-bit data not whole frames", PcmWave(2, 8000, 16, Bytes(6, 0))},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    Wave wave;
    wave.sample_rate = 1;
    // The Wave is filled in beforehand, so the checks prove that a failure resets sample_rate to 0
    // and empties samples rather than leaving old values behind.
    wave.samples = {1.0f};
    EXPECT_FALSE(ParseWave(file, wave));
    EXPECT_EQ(wave.sample_rate, 0);
    EXPECT_TRUE(wave.samples.empty());
  }
}

// Cuts a file with several chunks at every length, with the RIFF size left as it was and
// with it rewritten to match the cut. Only cuts that keep whole fmt and data chunks parse,
// and none reads past the end (the sanitizer build checks; each cut is its own allocation).
TEST(WaveParse, TruncationAtEveryLength) {
  // The same file without the LIST chunk, used only to measure where the data chunk ends.
  const auto head =
      Riff({Chunk("junk", Bytes(3, 9)), Chunk("fmt ", FmtBody(1, 2, 8000, 16)), Chunk("data", Bytes(8, 0x40))});
  const auto file = Riff({Chunk("junk", Bytes(3, 9)), Chunk("fmt ", FmtBody(1, 2, 8000, 16)),
                          Chunk("data", Bytes(8, 0x40)), Chunk("LIST", Bytes(4, 0))});
  const size_t data_end = head.size();  // the LIST chunk's header starts here
  for (size_t n = 0; n < file.size(); ++n) {
    std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
    Wave wave;
    // With the RIFF size left unchanged, every cut is shorter than that size claims, so every cut
    // must fail.
    EXPECT_FALSE(ParseWave(cut, wave)) << "cut at " << n;
    if (n < 8) continue;
    // Rewrites the RIFF size, little-endian, as n − 8: the bytes after the 8-byte RIFF header.
    // This makes the cut consistent with its own header.
    for (int i = 0; i < 4; ++i) cut[4 + i] = static_cast<uint8_t>((n - 8) >> (8 * i));
    // Fewer than 8 bytes after the data chunk are no chunk header: they are ignored.
    const bool expect = n >= data_end && n < data_end + 8;
    EXPECT_EQ(ParseWave(cut, wave), expect) << "cut at " << n << " with matching RIFF size";
    if (expect) {
      // 8 data bytes of stereo 16-bit samples at 4 bytes per frame make 2 frames.
      EXPECT_EQ(wave.Frames(), 2u);
    }
  }
}

}  // namespace
}  // namespace pelbo
