#pragma once
// The player's choices kept between runs: music, sound effects, colour marks, vibration, the
// gentler deal, the guide seen, full screen and the highest stage reached, as a short text
// that the platform stores. Nothing here stops play: settings that cannot be read are the
// defaults, settings that cannot be written live for the run, and either is told once.
#include <optional>
#include <string>
#include <string_view>

#include "core/settings_record.h"

namespace pelbo {

struct Game;

// The text of a record, one setting a line under a first line that names it.
std::string SettingsText(const SettingsRecord& settings);
// The record a text holds; nothing, with why, when it is not one. Settings it does not name
// keep their defaults, and lines it does not know (a later version's) are passed over.
std::optional<SettingsRecord> ParseSettingsText(std::string_view text, std::string& why);

// What the command line fixed for this run: it wins over the kept settings, and is not kept
// unless the player changes it.
struct SettingOverrides {
  bool colour_marks = false;  // the marks on
  bool window_mode = false;   // full screen or window, already set by the platform
  bool guide_seen = false;    // start as one who has seen the guide (the end-to-end tests)
};

// Start-up: the kept settings into the game and the platform's window, then the overrides.
void TakeKeptSettings(Game& game, const SettingOverrides& overrides);
// Keeps what changed since the last look: a switch the player pressed, full screen, a stage
// reached. Cheap when nothing did; called at every turn of the event loop. Does nothing
// before TakeKeptSettings.
void SyncKeptSettings(Game& game);

}  // namespace pelbo
