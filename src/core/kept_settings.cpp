#include "core/kept_settings.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "core/game_table.h"
#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

namespace {

constexpr std::string_view kFirstLine = "pelbo-colors settings 1";
// A record is a few dozen bytes; anything much larger is not one.
constexpr size_t kLongestText = 4096;
// Stages are kept as the player sees them, from 1 to the number of the last.
constexpr int kHighestStage = kLastStage + 1;

struct FlagSetting {
  std::string_view name;
  int16_t SettingsRecord::*field;
  std::string_view on, off;
};

constexpr FlagSetting kFlags[] = {
    {"music", &SettingsRecord::MusicOn, "on", "off"},
    {"sound", &SettingsRecord::SoundOn, "on", "off"},
    {"colour-marks", &SettingsRecord::ColourMarks, "on", "off"},
    {"vibration", &SettingsRecord::VibrationOn, "on", "off"},
    {"gentle-deal", &SettingsRecord::GentleDeal, "on", "off"},
    {"guide-seen", &SettingsRecord::GuideSeen, "yes", "no"},
    {"full-screen", &SettingsRecord::FullScreen, "on", "off"},
};
constexpr std::string_view kStageReached = "stage-reached";

// The game's own settings as they stand now.
SettingsRecord Current(const Game& game) {
  SettingsRecord now;
  now.MusicOn = game.MusicOn != 0 ? kTrue : kFalse;
  now.SoundOn = game.SoundOn != 0 ? kTrue : kFalse;
  now.ColourMarks = game.ColourMarks != 0 ? kTrue : kFalse;
  now.VibrationOn = game.VibrationOn != 0 ? kTrue : kFalse;
  now.GentleDeal = game.GentleDeal != 0 ? kTrue : kFalse;
  now.GuideSeen = game.GuideSeen != 0 ? kTrue : kFalse;
  now.FullScreen = game.platform().FullScreen() ? kTrue : kFalse;
  now.StageReached = game.StageReached;
  return now;
}

void Note(Game& game, const std::string& line) {
  if (game.SettingsNoted) return;
  game.SettingsNoted = true;
  std::fprintf(stderr, "Pelbo Colors: %s\n", line.c_str());
}

}  // namespace

std::string SettingsText(const SettingsRecord& settings) {
  std::string text(kFirstLine);
  text += '\n';
  for (const FlagSetting& flag : kFlags) {
    text.append(flag.name).append(" ").append(settings.*flag.field != 0 ? flag.on : flag.off) += '\n';
  }
  text.append(kStageReached).append(" ").append(std::to_string(settings.StageReached + 1)) += '\n';
  return text;
}

std::optional<SettingsRecord> ParseSettingsText(std::string_view text, std::string& why) {
  if (text.size() > kLongestText) {
    why = "longer than a settings record can be";
    return std::nullopt;
  }
  std::istringstream in{std::string(text)};
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line != kFirstLine) {
    why = "not a settings record of this game";
    return std::nullopt;
  }
  SettingsRecord settings;
  for (int number = 2; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string name, value, extra;
    words >> name >> value >> extra;
    if (name.empty() || name.front() == '#') continue;
    const auto flag =
        std::find_if(std::begin(kFlags), std::end(kFlags), [&](const FlagSetting& f) { return f.name == name; });
    bool good = extra.empty();
    if (flag != std::end(kFlags)) {
      good = good && (value == flag->on || value == flag->off);
      settings.*flag->field = value == flag->on ? kTrue : kFalse;
    } else if (name == kStageReached) {
      int stage = 0;
      const bool digits = !value.empty() && value.size() <= 2 &&
                          std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
      if (digits) stage = std::stoi(value);
      good = good && stage >= 1 && stage <= kHighestStage;
      settings.StageReached = static_cast<int16_t>(std::max(stage, 1) - 1);
    } else {
      continue;  // a setting of a later version
    }
    if (!good) {
      why = "line " + std::to_string(number) + " is '" + line + "'";
      return std::nullopt;
    }
  }
  return settings;
}

void TakeKeptSettings(Game& game, const SettingOverrides& overrides) {
  std::string text, why;
  SettingsRecord kept;
  if (!game.platform().LoadSettings(text, why)) {
    Note(game, "the settings cannot be read (" + why + "); playing with the defaults");
  } else if (!text.empty()) {
    if (const auto parsed = ParseSettingsText(text, why)) {
      kept = *parsed;
    } else {
      Note(game, "the kept settings are damaged (" + why + "); playing with the defaults");
    }
  }
  game.SettingsKept = kept;
  game.MusicOn = kept.MusicOn;
  game.SoundOn = kept.SoundOn;
  game.ColourMarks = overrides.colour_marks ? kTrue : kept.ColourMarks;
  game.VibrationOn = kept.VibrationOn;
  game.GentleDeal = kept.GentleDeal;
  game.GuideSeen = overrides.guide_seen ? kTrue : kept.GuideSeen;
  game.StageReached = kept.StageReached;
  if (!overrides.window_mode && kept.FullScreen != 0) game.platform().SetFullScreen(true);
  // What the game starts with is no change of the player's, the overrides included.
  game.SettingsSeen = Current(game);
  game.SettingsTaken = true;
}

void SyncKeptSettings(Game& game) {
  // Before start-up has read them (a page may still be fetching the intro) the game's
  // settings are only the zeroed state.
  if (!game.SettingsTaken) return;
  // A stage played in a game is a stage reached; a stage past the last one is the last.
  if (game.InGame != 0 && game.StageIndex > game.StageReached) {
    game.StageReached = std::min<int16_t>(game.StageIndex, kHighestStage - 1);
  }
  const SettingsRecord now = Current(game);
  SettingsRecord& seen = game.SettingsSeen;
  if (now == seen) return;
  SettingsRecord& kept = game.SettingsKept;
  const SettingsRecord before = kept;
  // Only what changed is taken: a setting the command line fixed stays as kept until then.
  for (const FlagSetting& flag : kFlags) {
    if (now.*flag.field != seen.*flag.field) kept.*flag.field = now.*flag.field;
  }
  if (now.StageReached != seen.StageReached) kept.StageReached = now.StageReached;
  seen = now;
  if (kept == before) return;
  std::string why;
  if (!game.platform().SaveSettings(SettingsText(kept), why)) {
    Note(game, "the settings cannot be kept (" + why + "); the game goes on without keeping them");
  }
}

}  // namespace pelbo
