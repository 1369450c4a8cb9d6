// The desktop's settings file: where it lies, written whole through a new file and a rename,
// and every way it can fail without harm.
#include "platform/sdl/settings_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace pelbo {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable (unset: nullopt) for the scope, then puts it back.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (was_) {
      setenv(name_, was_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> was_;
};

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pelbo-settings-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(SettingsFileTest, ThePathFollowsXdgConfigHomeElseHome) {
  const struct {
    std::optional<std::string> xdg, home;
    std::string path;
  } cases[] = {
      {"/x/config", "/home/p", "/x/config/pelbo-colors/settings"},
      {std::nullopt, "/home/p", "/home/p/.config/pelbo-colors/settings"},
      {"", "/home/p", "/home/p/.config/pelbo-colors/settings"},
      {"relative/config", "/home/p", "/home/p/.config/pelbo-colors/settings"},  // only absolute paths count
      {std::nullopt, std::nullopt, ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EnvVar xdg("XDG_CONFIG_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(SettingsFilePath(), c.path) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}

TEST_F(SettingsFileTest, WrittenWholeInFoldersMadeForItAndReadBack) {
  const std::string path = (dir_ / "a/b/pelbo-colors/settings").string();
  std::string text, why;
  ASSERT_TRUE(ReadSettingsFile(path, text, why)) << "no file yet is no failure: " << why;
  EXPECT_EQ(text, "");

  ASSERT_TRUE(WriteSettingsFile(path, "first\n", why)) << why;
  ASSERT_TRUE(WriteSettingsFile(path, "second, longer\n", why)) << why;
  ASSERT_TRUE(ReadSettingsFile(path, text, why)) << why;
  EXPECT_EQ(text, "second, longer\n");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) ++files;
  EXPECT_EQ(files, 1) << "the new file was renamed over the old, nothing left beside it";
  EXPECT_EQ(fs::status(dir_ / "a/b/pelbo-colors").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(SettingsFileTest, FailuresSayWhyAndLeaveTheOldFileAlone) {
  std::string text, why;
  // A folder where the file should be: it cannot be read (root reads any file, so a folder
  // stands in for one without permission), and nothing can be renamed over it.
  const std::string folder = (dir_ / "settings").string();
  fs::create_directories(folder);
  EXPECT_FALSE(ReadSettingsFile(folder, text, why));
  EXPECT_NE(why.find(folder), std::string::npos) << why;
  why.clear();
  EXPECT_FALSE(WriteSettingsFile(folder, "x\n", why));
  EXPECT_NE(why.find("cannot replace"), std::string::npos) << why;
  EXPECT_FALSE(fs::exists(folder + ".new-" + std::to_string(getpid()))) << "the new file is cleaned up";

  // A file where a folder should be, as a read-only or odd home gives.
  const fs::path plain = dir_ / "plain";
  std::ofstream(plain) << "kept\n";
  const std::string beyond = (plain / "pelbo-colors/settings").string();
  ASSERT_TRUE(ReadSettingsFile(beyond, text, why)) << "nothing is kept there: no failure yet";
  EXPECT_EQ(text, "");
  why.clear();
  EXPECT_FALSE(WriteSettingsFile(beyond, "x\n", why));
  EXPECT_NE(why.find("cannot make the folder"), std::string::npos) << why;
  ASSERT_TRUE(ReadSettingsFile(plain.string(), text, why));
  EXPECT_EQ(text, "kept\n");

  // Too large to be a record: read no further than a little past the largest one.
  const fs::path big = dir_ / "big";
  std::ofstream(big) << std::string(1 << 20, '#');
  ASSERT_TRUE(ReadSettingsFile(big.string(), text, why));
  EXPECT_GT(text.size(), 64u * 1024);
  EXPECT_LT(text.size(), 80u * 1024);
}

}  // namespace
}  // namespace pelbo
