// The command line: every accepted form, and the mistakes that must stop the game before
// any window opens.
#include "platform/sdl/launch_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pelbo {
namespace {

using Mode = LaunchOptions::WindowMode;

// Each case is shown by its command line.
void PrintArgs(const std::vector<std::string>& args, std::ostream* os) {
  *os << "[";
  // Joins the arguments with single spaces and no leading space, so {"--scale", "3"} prints as
  // [--scale 3] and an empty line prints as [].
  for (size_t i = 0; i < args.size(); ++i) *os << (i ? " " : "") << args[i];
  *os << "]";
}

// One accepted command line and the options it must yield. Scale 0 and Mode::Default are what the
// parser reports when no --scale or mode flag is given, as the empty-line case shows.
struct Accepted {
  std::vector<std::string> args;
  int scale;
  Mode mode;
  bool help;
  bool version;
};

// googletest finds this overload by argument-dependent lookup and uses it to name a failing
// parameter by its command line instead of by its raw bytes.
void PrintTo(const Accepted& c, std::ostream* os) { PrintArgs(c.args, os); }

class AcceptedLine : public testing::TestWithParam<Accepted> {};

// Every accepted line must leave error empty and match all four fields. colour_marks is not in
// this table, so its own test below covers it.
TEST_P(AcceptedLine, GivesTheseOptions) {
  const Accepted& want = GetParam();
  const LaunchOptions got = ParseLaunchOptions(want.args);
  // An empty error string is how the parser reports success.
  EXPECT_EQ(got.error, "");
  EXPECT_EQ(got.scale, want.scale);
  EXPECT_EQ(got.mode, want.mode);
  EXPECT_EQ(got.help, want.help);
  EXPECT_EQ(got.version, want.version);
}

// The cases pin down these rules. Both "--scale N" and "--scale=N" are accepted, and leading zeros
// are allowed ("07" gives 7). The last --scale wins (2 then 5 gives 5). The last of --fullscreen
// and --windowed wins, whatever stands between them. --help and --version may be set together.
INSTANTIATE_TEST_SUITE_P(
    LaunchOptions, AcceptedLine,
    testing::Values(Accepted{{}, 0, Mode::Default, false, false},
                    Accepted{{"--scale", "3"}, 3, Mode::Default, false, false},
                    Accepted{{"--scale=3"}, 3, Mode::Default, false, false},
                    Accepted{{"--scale", "1"}, 1, Mode::Default, false, false},
                    Accepted{{"--scale=16"}, 16, Mode::Default, false, false},
                    Accepted{{"--scale", "07"}, 7, Mode::Default, false, false},
                    Accepted{{"--scale", "2", "--scale=5"}, 5, Mode::Default, false, false},
                    Accepted{{"--fullscreen"}, 0, Mode::Fullscreen, false, false},
                    Accepted{{"--windowed"}, 0, Mode::Windowed, false, false},
                    Accepted{{"--fullscreen", "--windowed"}, 0, Mode::Windowed, false, false},
                    Accepted{{"--windowed", "--scale", "4", "--fullscreen"}, 4, Mode::Fullscreen, false, false},
                    Accepted{{"--help"}, 0, Mode::Default, true, false},
                    Accepted{{"-h"}, 0, Mode::Default, true, false},
                    Accepted{{"--version"}, 0, Mode::Default, false, true},
                    Accepted{{"--version", "--help"}, 0, Mode::Default, true, true}));

// A refused command line and the exact error text the parser must give for it.
struct Refused {
  std::vector<std::string> args;
  std::string error;
};

void PrintTo(const Refused& c, std::ostream* os) { PrintArgs(c.args, os); }

class RefusedLine : public testing::TestWithParam<Refused> {};

// The whole message is compared, so any change to the parser's wording must be made here too.
TEST_P(RefusedLine, NamesTheProblem) {
  const LaunchOptions got = ParseLaunchOptions(GetParam().args);
  EXPECT_EQ(got.error, GetParam().error);
}

// Unknown dashed words and bare words get different messages. The range 1 to 16 is checked on the
// text as given, so a sign, a space, a suffix or an empty value is refused and quoted back.
INSTANTIATE_TEST_SUITE_P(
    LaunchOptions, RefusedLine,
    testing::Values(Refused{{"--fulscreen"}, "unknown option '--fulscreen'"},
                    Refused{{"--scale2"}, "unknown option '--scale2'"}, Refused{{"-f"}, "unknown option '-f'"},
                    Refused{{"--"}, "unknown option '--'"},
                    Refused{{"level3.map"}, "unexpected argument 'level3.map' (the game takes no file names)"},
                    Refused{{"-"}, "unexpected argument '-' (the game takes no file names)"},
                    Refused{{""}, "unexpected argument '' (the game takes no file names)"},
                    Refused{{"--scale"}, "--scale needs a number from 1 to 16"},
                    Refused{{"--scale", "0"}, "--scale needs a number from 1 to 16, not '0'"},
                    Refused{{"--scale=17"}, "--scale needs a number from 1 to 16, not '17'"},
                    Refused{{"--scale", "100"}, "--scale needs a number from 1 to 16, not '100'"},
                    Refused{{"--scale", "-2"}, "--scale needs a number from 1 to 16, not '-2'"},
                    Refused{{"--scale", "2x"}, "--scale needs a number from 1 to 16, not '2x'"},
                    Refused{{"--scale", " 2"}, "--scale needs a number from 1 to 16, not ' 2'"},
                    Refused{{"--scale="}, "--scale needs a number from 1 to 16, not ''"},
                    // The option after --scale is taken as its value, not as an option.
                    Refused{{"--scale", "--fullscreen"}, "--scale needs a number from 1 to 16, not '--fullscreen'"},
                    Refused{{"--fullscreen=yes"}, "option '--fullscreen' takes no value"},
                    Refused{{"--help="}, "option '--help' takes no value"},
                    // A mistake wins over --help and --version, wherever it stands.
                    Refused{{"--help", "--bogus"}, "unknown option '--bogus'"},
                    Refused{{"--bogus", "--version"}, "unknown option '--bogus'"},
                    // Only the first mistake is told.
                    Refused{{"--scale", "99", "--nope"}, "--scale needs a number from 1 to 16, not '99'"}));

// The usage text is searched for plain substrings. The padded entries such as "  H, F1 " and "M "
// keep their spaces so that a key letter inside some other word does not count as a match.
TEST(LaunchOptionsUsage, NamesEveryOptionKeyAndMouseAction) {
  const std::string usage = UsageText();
  for (const char* word : {"--scale N", "--fullscreen", "--windowed", "--help", "--version", "Space", "Escape", "M ",
                           "S ", "F11", "Alt+Enter", "PelboColors.snd", "click a board cell", "click the current piece",
                           "storage bin", "RESET", "QUIT", "  H, F1 ", "  V "}) {
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  }
}

// --colour-marks is outside the Accepted table, so its default, its use alongside --scale, and its
// refusals are checked here.
TEST(LaunchOptionsColourMarks, OffUnlessAskedForAndTakesNoValue) {
  EXPECT_FALSE(ParseLaunchOptions({}).colour_marks);
  EXPECT_FALSE(ParseLaunchOptions({"--scale=2", "--fullscreen"}).colour_marks);
  const LaunchOptions marks = ParseLaunchOptions({"--scale", "2", "--colour-marks"});
  EXPECT_EQ(marks.error, "");
  EXPECT_TRUE(marks.colour_marks);
  EXPECT_EQ(marks.scale, 2);
  EXPECT_EQ(ParseLaunchOptions({"--colour-marks=yes"}).error, "option '--colour-marks' takes no value");
  // Only the spelling with "colour" is accepted; "--color-marks" gets the unknown-option message.
  EXPECT_EQ(ParseLaunchOptions({"--color-marks"}).error, "unknown option '--color-marks'");
  const std::string usage = UsageText();
  // The same substring check as above, for the keys and settings text that go with the colour
  // marks.
  for (const char* word : {"--colour-marks", "  C ", "Arrow keys", "Enter", "  X ", "  R ", "  Q ", "  G ",
                           "controller", "pelbo-colors/settings", "win over"}) {
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace pelbo
