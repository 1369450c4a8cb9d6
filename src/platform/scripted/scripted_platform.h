#pragma once
// The test platform: a virtual clock that jumps to the next scripted event, scripted input,
// and logs of everything the game does to the outside.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/platform.h"
#include "core/window_size.h"
#include "platform/scroll_timer.h"

namespace pelbo {

// Logs the music calls; a module "loads" when its file exists and is not empty, and keeps
// the handle rules of the real libraries: only a loaded module plays, none after Close.
class ScriptedMusic : public MusicLibrary {
 public:
  std::vector<std::string> calls;
  bool library_missing = false;  // the library could not be loaded: every call does nothing

  void Startup() override { Log("Startup"); }
  void StartBackgroundPlay(int rate) override { Log("StartBackgroundPlay " + std::to_string(rate)); }
  int32_t LoadModule(const std::string& path) override;
  void SetAmplification(int percent) override { Log("SetAmplification " + std::to_string(percent)); }
  int32_t PlayModule(int32_t module, bool loop) override;
  void StopModule(int32_t playback) override { Log("StopModule " + std::to_string(playback)); }
  void FreeModule(int32_t module) override {
    Log("FreeModule " + std::to_string(module));
    loaded_.erase(module);
  }
  void CloseChannels() override { Log("CloseChannels"); }
  void StopBackgroundPlay() override { Log("StopBackgroundPlay"); }
  void Close() override {
    Log("Close");
    loaded_.clear();
    closed_ = true;
  }

 private:
  void Log(const std::string& call) { calls.push_back(call); }
  int32_t next_handle_ = 1;
  std::set<int32_t> loaded_;
  bool closed_ = false;
};

struct ScriptedPresent {
  uint32_t time;
  Rect dirty;
};

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(uint32_t start_time = 1000) : now_(start_time) {}

  // The script: events at virtual times (ms on the same clock as Milliseconds()).
  void At(uint32_t time, const Event& event);
  void KeyAt(uint32_t time, int key) { At(time, {EventKind::KeyDown, key, 0, 0, 0}); }
  void ClickAt(uint32_t time, float x, float y, int button = 1) { At(time, {EventKind::MouseDown, 0, button, x, y}); }
  void MoveAt(uint32_t time, float x, float y) { At(time, {EventKind::MouseMove, 0, 0, x, y}); }
  void CloseAt(uint32_t time) { At(time, {EventKind::Close, 0, 0, 0, 0}); }
  bool ScriptDone() const { return script_.empty(); }

  // Platform
  uint32_t Milliseconds() override { return now_; }
  uint32_t ClockSeed() override { return seed_; }
  bool WaitEvent(uint32_t deadline, Event& event) override;
  bool PollEvent(Event& event) override;
  void SetScrollTimer(bool on) override;
  void SetCaption(const std::string& caption) override { captions.push_back(caption); }
  void SetIcon(const Surface& picture) override { icon = picture; }
  void ShowWindow() override {
    shown_captions = captions.size();
    shown = true;
  }
  void Present(const Surface& image, const Rect& dirty) override;
  void PlayWave(std::span<const uint8_t> wave) override;
  MusicLibrary& Music() override { return music; }
  void Vibrate(int ms) override { feels.push_back({now_, Feel::Vibrate, ms}); }
  void Rumble(int ms) override { feels.push_back({now_, Feel::Rumble, ms}); }
  bool LoadSettings(std::string& text, std::string& why) override;
  bool SaveSettings(const std::string& text, std::string& why) override;
  bool FullScreen() override { return full_screen; }
  void SetFullScreen(bool on) override { full_screen = on; }
  std::string ExecutableFolder() override { return folder; }
  void OpenUrl(const std::string& url) override { urls.push_back(url); }

  // What the game did.
  std::vector<std::string> captions;
  size_t shown_captions = 0;  // how many captions were set before the window was shown
  bool shown = false;
  Surface icon;
  Surface presented{kWindowWidth, kWindowHeight};  // the window as the player last saw it
  bool keep_presented = true;                      // benchmarks turn the copy off
  std::vector<ScriptedPresent> presents;
  struct Sound {
    uint32_t time;
    std::vector<uint8_t> bytes;
  };
  std::vector<Sound> sounds;
  std::vector<std::string> urls;
  // Vibrations of the device and rumbles of the controllers.
  struct Feel {
    enum Kind { Vibrate, Rumble };
    uint32_t time;
    Kind kind;
    int ms;
  };
  std::vector<Feel> feels;
  ScriptedMusic music;
  std::string folder = "/nonexistent/pelbo";
  // The settings kept between runs, in memory: a program started again on this platform
  // finds them. A failure set here makes every load or save fail with it.
  std::string kept_settings;
  std::string settings_load_failure, settings_save_failure;
  int settings_saves = 0;  // saves asked for, failed ones too
  bool full_screen = false;
  uint32_t seed_ = 12345;
  // The game works for ms without waiting (a slow handler): the clock moves on, nothing arrives.
  void Spend(uint32_t ms) { now_ += ms; }

 private:
  bool TakeDue(uint32_t limit, Event& event);

  uint32_t now_;
  ScrollTimer ticks_;
  struct Scripted {
    uint32_t time;
    Event event;
  };
  std::vector<Scripted> script_;  // kept in time order
};

}  // namespace pelbo
