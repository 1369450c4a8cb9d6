/*
 * Checks that settings survive being written to text and read back, and how reading copes with
 * foreign, unknown and damaged lines. SettingsText turns a SettingsRecord into text, and
 * ParseSettingsText turns text back into an optional record. When parsing refuses, it fills its
 * string argument with a reason, and the tests match that reason by substring.
 */
#include "core/kept_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace pelbo {
namespace {

TEST(SettingsText, ARecordReadsBackAsItWasWritten) {
  SettingsRecord record;
  // The flags are set to a mix of 0 and -1 so that each one must keep its own value through the
  // text.
  record.MusicOn = 0;
  record.ColourMarks = -1;
  record.VibrationOn = 0;
  record.GentleDeal = -1;
  record.GuideSeen = -1;
  record.FullScreen = -1;
  // The stage is stored counted from zero and written counted from one, so 9 must appear as
  // "stage-reached 10".
  record.StageReached = 9;
  const std::string text = SettingsText(record);
  EXPECT_NE(text.find("stage-reached 10\n"), std::string::npos) << "stages as the player counts them:\n" << text;
  std::string why;
  const auto back = ParseSettingsText(text, why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(*back, record);
  // The defaults too: they are a record of their own, not an empty text.
  const auto defaults = ParseSettingsText(SettingsText({}), why);
  ASSERT_TRUE(defaults) << why;
  EXPECT_EQ(*defaults, SettingsRecord{});
}

TEST(SettingsText, WhatItDoesNotNameKeepsItsDefaultAndStrangeLinesArePassedOver) {
  std::string why;
  // Written by hand on another system: CRLF, a comment, a blank line, a later version's setting.
  const auto record = ParseSettingsText(
      "pelbo-colors settings 1\r\n# mine\r\n\r\nsound off\r\nhigh-contrast on\r\nstage-reached 7\r\n", why);
  ASSERT_TRUE(record) << why;
  SettingsRecord expected;
  expected.SoundOn = 0;
  // Written stage 7 is stored as 6, one less than the text.
  expected.StageReached = 6;
  EXPECT_EQ(*record, expected);
}

TEST(SettingsText, DamagedTextsAreRefusedWithTheReason) {
  const struct {
    std::string text, why;
  } cases[] = {
      {"", "not a settings record"},
      {"music on\n", "not a settings record"},
      {"pelbo-colors settings 2\nmusic on\n", "not a settings record"},
      {"pelbo-colors settings 1\nmusic maybe\n", "line 2"},
      {"pelbo-colors settings 1\nmusic\n", "line 2"},
      {"pelbo-colors settings 1\nsound on\nmusic on off\n", "line 3"},
      {"pelbo-colors settings 1\nguide-seen on\n", "line 2"},  // yes or no
      {"pelbo-colors settings 1\nstage-reached 0\n", "line 2"},
      {"pelbo-colors settings 1\nstage-reached 11\n", "line 2"},
      {"pelbo-colors settings 1\nstage-reached -3\n", "line 2"},
      {"pelbo-colors settings 1\nstage-reached 99999999999999999999\n", "line 2"},
      {"pelbo-colors settings 1\nstage-reached seven\n", "line 2"},
      {"pelbo-colors settings 1\n" + std::string(5000, '#') + "\n", "longer"},
      {std::string("pelbo-colors settings 1\nmusic o\0n\n", 35), "line 2"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(ParseSettingsText(c.text, why)) << c.text;
    // A refusal alone is not enough: the reason must also point at the right cause or line.
    EXPECT_NE(why.find(c.why), std::string::npos) << "for " << c.text << " why is: " << why;
  }
}

}  // namespace
}  // namespace pelbo
