#pragma once
// The scripted platform fed by an event source, one event ahead, with a check run at every
// wait (so after every event, wherever the game takes it) and the window as the player
// would see it: only what each present names as changed reaches it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/timings.h"
#include "event_source.h"
#include "platform/scripted/scripted_platform.h"

namespace pelbo {
struct Game;
}

namespace pelbo::storm {

// A broken rule or a hang: ends the storm with the message.
struct StormFailure {
  std::string what;
};

// Where an event can arrive: at the top of the loop (place 0), inside one of the game's
// named waits (place 1 + the wait's index in core/timings.h), or while the game waits for
// pictures (the last place; never on this platform, which has them all at hand).
inline constexpr size_t kTopPlace = 0;
inline constexpr size_t kPicturesPlace = 1 + static_cast<size_t>(Wait::Count);
inline constexpr size_t kPlaces = kPicturesPlace + 1;
inline constexpr size_t PlaceOf(Wait wait) { return 1 + static_cast<size_t>(wait); }
std::string PlaceName(size_t place);

class StormPlatform : public ScriptedPlatform {
 public:
  // Watches game, whose waits name the places, and whose board aims the clicks.
  StormPlatform(EventSource& source, Game& game, std::function<void()> at_every_wait);

  bool WaitEvent(uint32_t deadline, Event& event) override;
  bool PollEvent(Event& event) override;
  void Present(const Surface& image, const Rect& dirty) override;
  void PlayWave(std::span<const uint8_t>) override { ++waves_played; }
  void OpenUrl(const std::string&) override { ++urls_opened; }

  // A new window: black, as before the first present.
  void NewWindow() { seen.Fill(kBlack); }
  bool SourceDry() const { return dry_ && ScriptDone(); }

  Surface seen{600, 400};          // the window as the player sees it
  bool presenting = true;          // off while the storm draws for its own checks
  uint64_t changing_presents = 0;  // presents that changed something
  uint64_t events = 0;             // input events handed to the game
  uint64_t waves_played = 0;
  uint64_t urls_opened = 0;
  std::array<uint64_t, kPlaces> events_in{};      // by place
  std::array<uint64_t, kPlaces> waits_reached{};  // waits begun, by place

 private:
  bool Take(uint32_t deadline, Event& event, bool poll);
  void Feed();
  // Where the game asks for events now, counting each wait once as it is reached.
  size_t PlaceNow();

  EventSource& source_;
  Game& game_;
  std::function<void()> at_every_wait_;
  bool dry_ = false;
  bool pending_aimed_ = false;
  uint32_t pending_pick_ = 0;
  bool in_wait_ = false;
  size_t last_place_ = kTopPlace;
  uint32_t last_deadline_ = 0;
  uint32_t still_calls_ = 0;  // platform calls in a row with no time passing and no event
};

}  // namespace pelbo::storm
