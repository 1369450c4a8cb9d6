/*
 * Runs the test platform on a virtual clock. At keeps the script sorted by time. Each wait or poll
 * takes whichever comes due first, the next scripted event or the next scroll tick, and moves the
 * clock forward to it. Output calls only append to the public logs with the current virtual time.
 * Settings live in memory, with failures that can be set to happen.
 */
#include "platform/scripted/scripted_platform.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/clock.h"

namespace pelbo {

// A failed load returns 0, which PlayModule treats as not loaded; modules and playbacks draw
// handles from one counter, so they never share a number.
int32_t ScriptedMusic::LoadModule(const std::string& path) {
  Log("LoadModule " + path);
  std::error_code error;
  // The error_code overloads report a missing or unreadable path as false instead of throwing.
  if (library_missing || closed_ || !std::filesystem::is_regular_file(path, error) ||
      std::filesystem::file_size(path, error) == 0) {
    return 0;
  }
  loaded_.insert(next_handle_);
  return next_handle_++;
}

int32_t ScriptedMusic::PlayModule(int32_t module, bool loop) {
  Log("PlayModule " + std::to_string(module) + (loop ? " loop" : ""));
  return loaded_.contains(module) ? next_handle_++ : 0;
}

void ScriptedPlatform::At(uint32_t time, const Event& event) {
  // Sorting by distance from the current time through MsUntil keeps times past a wrap of the
  // 32-bit clock after earlier ones; upper_bound puts a new event after those already scripted for
  // the same time, keeping their order.
  auto later = std::upper_bound(script_.begin(), script_.end(), time, [this](uint32_t t, const Scripted& s) {
    return MsUntil(now_, t) < MsUntil(now_, s.time);
  });
  script_.insert(later, {time, event});
}

void ScriptedPlatform::SetScrollTimer(bool on) { ticks_.Set(on, now_); }

// Takes the earliest scripted event or timer tick due no later than limit, moving the clock
// to it; false if none is due by then.
bool ScriptedPlatform::TakeDue(uint32_t limit, Event& event) {
  const bool have_script = !script_.empty() && MsUntil(script_.front().time, limit) >= 0;
  const bool have_tick = ticks_.Due(limit);
  if (!have_script && !have_tick) return false;
  // On a tie the scripted event goes first, and the tick follows at the next take.
  if (have_script && (!have_tick || MsUntil(script_.front().time, ticks_.Next()) >= 0)) {
    // The clock only moves forward: an event scripted for a time already past is delivered at the
    // current time.
    if (MsUntil(now_, script_.front().time) > 0) now_ = script_.front().time;
    event = script_.front().event;
    script_.erase(script_.begin());
    return true;
  }
  if (MsUntil(now_, ticks_.Next()) > 0) now_ = ticks_.Next();
  return ticks_.TakeDue(now_, event);
}

bool ScriptedPlatform::WaitEvent(uint32_t deadline, Event& event) {
  if (TakeDue(deadline, event)) return true;
  // A wait that finds nothing still spends the whole time up to its deadline.
  if (MsUntil(now_, deadline) > 0) now_ = deadline;
  return false;
}

// A poll takes only what is due now and never moves the clock ahead.
bool ScriptedPlatform::PollEvent(Event& event) { return TakeDue(now_, event); }

void ScriptedPlatform::Present(const Surface& image, const Rect& dirty) {
  if (keep_presented) presented = image;
  presents.push_back({now_, dirty});
}

void ScriptedPlatform::PlayWave(std::span<const uint8_t> wave) {
  sounds.push_back({now_, std::vector<uint8_t>(wave.begin(), wave.end())});
}

bool ScriptedPlatform::LoadSettings(std::string& text, std::string& why) {
  text.clear();
  if (!settings_load_failure.empty()) {
    why = settings_load_failure;
    return false;
  }
  text = kept_settings;
  return true;
}

bool ScriptedPlatform::SaveSettings(const std::string& text, std::string& why) {
  ++settings_saves;
  if (!settings_save_failure.empty()) {
    why = settings_save_failure;
    return false;
  }
  kept_settings = text;
  return true;
}

}  // namespace pelbo
