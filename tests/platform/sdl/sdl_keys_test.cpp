// The desktop's keys come from the game's table of key bindings: every key in it arrives as
// its code, and nothing else does.
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "core/key_bindings.h"

namespace pelbo {
namespace {

TEST(SdlKeys, EveryKeyOfTheTableArrivesAsItsCodeAndNoOther) {
  std::set<int> codes;
  for (const KeyBinding& binding : kKeyBindings) {
    EXPECT_TRUE(codes.insert(binding.code).second) << binding.name << ": a code bound twice";
    const SDL_Keycode sym = SDL_GetKeyFromName(binding.name);
    ASSERT_NE(sym, SDLK_UNKNOWN) << binding.name << " is no key name SDL knows";
    EXPECT_EQ(GameKeyOf(sym), binding.code) << binding.name;
  }
  const struct {
    SDL_Keycode sym;
    int code;
  } others[] = {{SDLK_KP_ENTER, kKeyReturn}, {SDLK_m, kKeyM}, {SDLK_1, 0}, {SDLK_TAB, 0}, {SDLK_z, 0}};
  for (const auto& o : others) EXPECT_EQ(GameKeyOf(o.sym), o.code) << SDL_GetKeyName(o.sym);
}

}  // namespace
}  // namespace pelbo
