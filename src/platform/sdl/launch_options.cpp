/*
 * Turns the argument list into a LaunchOptions value and supplies the help text.
 * ParseLaunchOptions walks the arguments once, setting fields as it goes and recording the first
 * problem in error, which ends the walk. ParseScale checks the --scale number, and Quoted wraps
 * text for the messages. UsageText is a fixed string and reads no options.
 */
#include "platform/sdl/launch_options.h"

#include <string_view>

namespace pelbo {
namespace {

// A whole number from 1 to kMaxScale written with digits only; 0 when it is not one.
int ParseScale(std::string_view text) {
  // At most two characters, so value stays below 100 and cannot overflow; "0" and "00" pass the
  // digit check but come back as 0, which ParseLaunchOptions reports as an error.
  if (text.empty() || text.size() > 2) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  // Example: "07" gives 7, while "17" gives 0 because kMaxScale is 16.
  return value <= LaunchOptions::kMaxScale ? value : 0;
}

// Wraps text in single quotes for the error messages, so an empty value still shows as ''.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '\'').append(text).append(1, '\'');
  return quoted;
}

}  // namespace

LaunchOptions ParseLaunchOptions(const std::vector<std::string>& args) {
  LaunchOptions options;
  // The loop condition checks error, so the first error stops parsing and no later argument is
  // looked at.
  for (size_t i = 0; i < args.size() && options.error.empty(); ++i) {
    const std::string_view arg = args[i];
    // Anything shorter than three characters or not led by two dashes is a short form. Only -h is
    // known; "-x" and the bare "--" are unknown options, and "-" or a plain word is a stray
    // argument.
    if (arg.size() < 3 || !arg.starts_with("--")) {
      if (arg == "-h") {
        options.help = true;
      } else if (arg.starts_with("-") && arg.size() > 1) {
        options.error = "unknown option " + Quoted(arg);
      } else {
        options.error = "unexpected argument " + Quoted(arg) + " (the game takes no file names)";
      }
      continue;
    }
    // With no '=', find gives npos and substr keeps the whole argument as the name.
    const size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const bool has_value = equals != std::string_view::npos;

    // --scale takes its number either after '=' or as the next argument, which ++i consumes so it
    // is not read again as an option; "--scale=" yields an empty value that ParseScale rejects.
    if (name == "--scale") {
      std::string_view value;
      if (has_value) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        options.error = "--scale needs a number from 1 to 16";
        // This continue only ends the loop, since error is now set.
        continue;
      }
      options.scale = ParseScale(value);
      if (options.scale == 0) {
        options.error = "--scale needs a number from 1 to 16, not " + Quoted(value);
      }
      continue;
    }

    // Unknown names are caught before the value check, so "--bogus=1" reports the unknown option
    // rather than the value.
    if (name != "--fullscreen" && name != "--windowed" && name != "--colour-marks" && name != "--help" &&
        name != "--version") {
      options.error = "unknown option " + Quoted(name);
    } else if (has_value) {
      options.error = "option " + Quoted(name) + " takes no value";
    } else if (name == "--fullscreen") {
      options.mode = LaunchOptions::WindowMode::Fullscreen;
    } else if (name == "--windowed") {
      options.mode = LaunchOptions::WindowMode::Windowed;
    } else if (name == "--colour-marks") {
      options.colour_marks = true;
    } else if (name == "--help") {
      options.help = true;
    } else {
      options.version = true;
    }
  }
  return options;
}

std::string UsageText() {
  return "Usage: pelbo-colors [OPTION]...\n"
         "Lay pieces by colour and shape on an 8 by 8 board and uncover the picture.\n"
         "\n"
         "Options:\n"
         "  --scale N      open the window at N times the game's 600 by 400 pixels (1 to 16);\n"
         "                 by default the largest whole scale that fits the screen\n"
         "  --fullscreen   start in full screen\n"
         "  --windowed     start in a window (the default)\n"
         "  --colour-marks mark every piece with the first letter of its colour (C switches)\n"
         "  -h, --help     show this help and exit\n"
         "  --version      show the version and exit\n"
         "\n"
         "Keys:\n"
         "  Space          start a new game\n"
         "  Escape         back to the title screen; on the title screen, quit\n"
         "  M              music on and off\n"
         "  S              sound effects on and off\n"
         "  F11, Alt+Enter full screen on and off\n"
         "  C              colour marks on and off\n"
         "  Arrow keys     move the board cursor (shown from the first arrow key)\n"
         "  Enter          lay the current piece on the cursor's cell; on the title\n"
         "                 screen, continue at the highest stage reached\n"
         "  G              on the title screen: the gentler deal on and off (a wild key\n"
         "                 one deal in five instead of one in twenty)\n"
         "  X              put the current piece in the storage bin\n"
         "  R              RESET: replay the stage\n"
         "  Q              QUIT: back to the title screen\n"
         "  H, F1          on the title screen: how to play (any key closes it)\n"
         "  V              vibration on and off (a controller's rumble on a refusal)\n"
         "\n"
         "A game controller plays too: the d-pad or the left stick moves the cursor,\n"
         "A lays the piece, X puts it in the bin, Y switches the colour marks,\n"
         "Start starts a new game and Back goes back (as Space and Escape).\n"
         "\n"
         "Settings (music, sound, colour marks, the gentler deal, full screen) and the\n"
         "highest stage reached are kept in $XDG_CONFIG_HOME/pelbo-colors/settings\n"
         "(~/.config/pelbo-colors/settings by default). The options above win over\n"
         "them for their run, and are not kept.\n"
         "\n"
         "Mouse:\n"
         "  click a board cell       lay the current piece there\n"
         "  click the current piece  throw it into the storage bin (three places a stage)\n"
         "  RESET                    replay the stage\n"
         "  QUIT                     back to the title screen\n"
         "\n"
         "The music is read from PelboColors.snd beside the executable;\n"
         "without it the game plays silent.\n";
}

}  // namespace pelbo
