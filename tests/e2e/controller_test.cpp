// A game controller end to end: a virtual controller attached through SDL
// (SDL_JoystickAttachVirtualEx) drives the real SDL platform and the whole game, with no
// keyboard or mouse: Start begins a game, Y switches the colour marks, the d-pad and the
// left stick move the board cursor, A places the piece, X sets one aside, Back leaves; the
// controller is unplugged and plugged in again in between. A refused piece rumbles it; on the
// intro A takes up the stage reached in an earlier run.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/main_bas.h"
#include "core/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "rules/neighbour_rule.h"
#include "shell/event_loop.h"
#include "shell/input.h"
#include "shell/lifecycle.h"

namespace pelbo {
namespace {

class VirtualController {
 public:
  VirtualController() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Pelbo test controller";
    desc.userdata = this;
    desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
      static_cast<VirtualController*>(self)->rumbles.push_back({low, high});
      return 0;
    };
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualController() { Unplug(); }
  bool Ready() const { return joystick_ != nullptr && SDL_IsGameController(index_); }
  void Unplug() {
    if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    index_ = -1;
  }
  // With the virtual controller's buttons and axes in the game controller's own order. SDL
  // reads a virtual controller only when it pumps its events: it does so at once, so that
  // a press released before the game's loop got to run (a busy machine) is still an event.
  void Button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    SDL_PumpEvents();
  }
  void Axis(SDL_GameControllerAxis a, Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick_, a, value);
    SDL_PumpEvents();
  }
  // The motors' strengths as SDL set them, the stop at the end of a rumble included.
  std::vector<std::pair<Uint16, Uint16>> rumbles;

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Settings of the test's own: none kept from before, and the runner's left alone.
    config_ = std::filesystem::temp_directory_path() / ("pelbo-controller-" + std::to_string(getpid()));
    std::filesystem::remove_all(config_);
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    ASSERT_TRUE(platform.Open(1, false)) << platform.error();
    ResetProgram(game, platform);
    Form_Load(game, {.guide_seen = true});  // space starts a game at once
    platform.ShowWindow();
    Form_Shown(game);
  }
  void TearDown() override {
    Form_Unload(game, 0);
    ResetProgram(game, platform);
    std::filesystem::remove_all(config_);
  }
  std::filesystem::path config_;

  // The event loop of the program, for ms milliseconds of real time.
  void Run(uint32_t ms) {
    const uint32_t end = platform.Milliseconds() + ms;
    while (!game.Ended && (game.Running.Running() || static_cast<int32_t>(end - platform.Milliseconds()) > 0)) {
      LoopTurn(game, end);
    }
  }
  void Press(VirtualController& pad, SDL_GameControllerButton b, uint32_t settle = 60) {
    pad.Button(b, true);
    Run(30);
    pad.Button(b, false);
    Run(settle);
  }
  // The stick leans one way and comes back: one step.
  void Lean(VirtualController& pad, SDL_GameControllerAxis a, Sint16 value) {
    pad.Axis(a, value);
    Run(30);
    pad.Axis(a, 0);
    Run(30);
  }

  SdlPlatform platform;
  Game game;
};

TEST_F(ControllerTest, AVirtualControllerPlaysWithoutKeyboardOrMouse) {
  auto pad = std::make_unique<VirtualController>();
  ASSERT_TRUE(pad->Ready()) << SDL_GetError();
  Run(100);  // the controller is announced and opened

  Press(*pad, SDL_CONTROLLER_BUTTON_START, 4000);  // as space: a new game, set up and dealt
  ASSERT_EQ(game.InGame, kTrue);
  ASSERT_EQ(game.InputReady, kTrue);

  Press(*pad, SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(game.ColourMarks, kTrue) << "Y switches the colour marks";

  // Unplugged and plugged in again: the new one is taken up.
  pad->Unplug();
  Run(100);
  pad = std::make_unique<VirtualController>();
  ASSERT_TRUE(pad->Ready()) << SDL_GetError();
  Run(100);

  // A cell where the piece in hand is accepted, found by the rules.
  const Piece piece{game.CurShape, game.CurHue};
  int col = -1, row = -1;
  for (int r = 0; r < kBoardSize && col < 0; ++r)
    for (int c = 0; c < kBoardSize && col < 0; ++c)
      if (game.BoardHue(c, r) == 0 &&
          Accepts(game.board(), piece, {static_cast<int16_t>(c), static_cast<int16_t>(r)})) {
        col = c;
        row = r;
      }
  ASSERT_GE(col, 0) << "the start stone leaves room beside it";

  Press(*pad, SDL_CONTROLLER_BUTTON_DPAD_UP);  // shows the cursor
  ASSERT_TRUE(game.Cursor.shown);
  while (game.Cursor.col != col) {
    const int before = game.Cursor.col;
    Lean(*pad, SDL_CONTROLLER_AXIS_LEFTX, col < before ? -32000 : 32000);
    ASSERT_NE(game.Cursor.col, before) << "the left stick moves the cursor";
  }
  while (game.Cursor.row != row) {
    const int before = game.Cursor.row;
    Press(*pad, row < before ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_NE(game.Cursor.row, before) << "the d-pad moves the cursor";
  }
  // A stick held over is one step, not one a frame.
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 20000);
  Run(30);
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  Run(30);
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Run(30);
  const int16_t stepped = static_cast<int16_t>(row < kBoardSize - 1 ? row + 1 : row);
  EXPECT_EQ(game.Cursor.row, stepped);
  Press(*pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
  if (stepped == row) Press(*pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_EQ(game.Cursor.row, row);

  Press(*pad, SDL_CONTROLLER_BUTTON_A, 1000);
  EXPECT_EQ(game.BoardShape(col, row), piece.shape) << "A placed the piece on the cursor's cell";
  EXPECT_EQ(game.BoardHue(col, row), piece.hue);
  EXPECT_EQ(game.BoardCovered(col, row), 1);

  const Piece next{game.CurShape, game.CurHue};
  Press(*pad, SDL_CONTROLLER_BUTTON_X, 1000);
  EXPECT_EQ(game.TrayShape[0], next.shape) << "X set the piece in hand aside";
  EXPECT_EQ(game.TrayHue[0], next.hue);

  Press(*pad, SDL_CONTROLLER_BUTTON_BACK, 500);
  EXPECT_EQ(game.InGame, kFalse) << "Back is Escape: to the title";
  EXPECT_FALSE(game.Ended);
  Press(*pad, SDL_CONTROLLER_BUTTON_BACK, 100);
  EXPECT_TRUE(game.Ended) << "and on the title it ends the program";
}

// A refusal rumbles the controller briefly; with vibration switched off it does not.
TEST_F(ControllerTest, ARefusalRumblesTheControllerUnlessVibrationIsOff) {
  auto pad = std::make_unique<VirtualController>();
  ASSERT_TRUE(pad->Ready()) << SDL_GetError();
  Run(100);
  Press(*pad, SDL_CONTROLLER_BUTTON_START, 4000);
  ASSERT_EQ(game.InGame, kTrue);
  // A board with nothing near the cursor's cell (3, 3): an ordinary piece there touches nothing.
  game.BoardShape = {};
  game.BoardHue = {};
  game.BoardShape(7, 7) = kWildShape;
  game.BoardHue(7, 7) = kWildHue;
  game.CurShape = 2;
  game.CurHue = 1;
  Press(*pad, SDL_CONTROLLER_BUTTON_DPAD_UP);  // shows the cursor where it is
  ASSERT_TRUE(game.Cursor.shown);
  const Cell cell{game.Cursor.col, game.Cursor.row};
  ASSERT_FALSE(Accepts(game.board(), {2, 1}, cell));

  Press(*pad, SDL_CONTROLLER_BUTTON_A, 400);
  ASSERT_FALSE(pad->rumbles.empty()) << "the refusal rumbled";
  EXPECT_GT(pad->rumbles.front().first + pad->rumbles.front().second, 0);
  EXPECT_EQ(pad->rumbles.back(), std::make_pair(Uint16{0}, Uint16{0})) << "and stopped again";

  pad->rumbles.clear();
  game.VibrationOn = kFalse;
  Press(*pad, SDL_CONTROLLER_BUTTON_A, 400);
  EXPECT_TRUE(pad->rumbles.empty());
  EXPECT_EQ(game.BoardHue(cell.col, cell.row), 0) << "refused again";
}

TEST_F(ControllerTest, AOnTheIntroContinuesAtTheStageReachedAndStartBeginsAtTheFirst) {
  // A player who reached stage 4 in an earlier run.
  std::filesystem::create_directories(config_ / "pelbo-colors");
  std::ofstream(config_ / "pelbo-colors/settings") << "pelbo-colors settings 1\nstage-reached 4\n";
  Form_Unload(game, 0);
  ResetProgram(game, platform);
  Form_Load(game, {.guide_seen = true});
  Form_Shown(game);
  auto pad = std::make_unique<VirtualController>();
  ASSERT_TRUE(pad->Ready()) << SDL_GetError();
  Run(100);

  Press(*pad, SDL_CONTROLLER_BUTTON_A, 4000);
  ASSERT_EQ(game.InGame, kTrue);
  EXPECT_EQ(game.StageIndex, 3);
  Press(*pad, SDL_CONTROLLER_BUTTON_START, 4000);
  EXPECT_EQ(game.StageIndex, 0);
}

}  // namespace
}  // namespace pelbo
