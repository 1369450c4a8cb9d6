#pragma once
// Where the desktop keeps the player's settings: a small text file,
// $XDG_CONFIG_HOME/pelbo-colors/settings (~/.config/pelbo-colors/settings when
// XDG_CONFIG_HOME is unset, empty or not an absolute path). Written whole or not at all: a
// new file beside it, then renamed over it.
#include <string>

namespace pelbo {

// The file's path from the environment; empty when neither XDG_CONFIG_HOME nor HOME says.
std::string SettingsFilePath();

// True with the file's text, empty when there is no file yet; false with why when it is
// there but cannot be read.
bool ReadSettingsFile(const std::string& path, std::string& text, std::string& why);
// Creates the missing folders, writes a new file beside the old and renames it over it;
// false with why, and the old file as it was, when any step fails.
bool WriteSettingsFile(const std::string& path, const std::string& text, std::string& why);

}  // namespace pelbo
