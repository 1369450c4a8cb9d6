// X errors about windows that are gone must not end the game at any moment of its life,
// shutdown included: SDL reads the errors of its second X connection (the one that wakes
// its event wait) only when it closes that connection, after it has put back the error
// handler that it found when it started. Run under an X server (lib/under_xvfb.sh).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_platform.h"

// Last: Xlib defines macros (None, Bool, Status) that clash with names in the headers above.
#include <X11/Xlib.h>

namespace pelbo {
namespace {

// A request that fails with BadWindow, on a connection of its own, answered before return.
void SendToVanishedWindow() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) std::exit(3);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.format = 32;
  // A window id of this client's own range that it never created.
  const Window gone = XRootWindow(display, 0) == 0x3ffffff ? 0x3fffffe : 0x3ffffff;
  XSendEvent(display, gone, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
}

void Start() {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under an X server";
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(VanishedWindowErrors, AreIgnoredWithOneNoteWhileTheGameRuns) {
  Start();
  EXPECT_EXIT(
      {
        SdlPlatform platform;
        if (!platform.Open(1, false)) std::exit(2);
        SendToVanishedWindow();
        SendToVanishedWindow();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "^Pelbo Colors: ignoring X errors about windows that are gone[^\n]*\n$");
}

// The game's own window closing is no news: nothing on stderr, and certainly no exit status 1.
TEST(VanishedWindowErrors, AreIgnoredSilentlyOnceTheGameHasClosedItsWindow) {
  Start();
  EXPECT_EXIT(
      {
        {
          SdlPlatform platform;
          if (!platform.Open(1, false)) std::exit(2);
        }  // SDL_Quit: the video system is gone, as at the end of every game
        SendToVanishedWindow();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace pelbo
