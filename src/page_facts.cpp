// Writes pelbo_facts.js, the game's facts that the page's scripts use, from the game's own
// tables: the image size, the keys the game takes, the controller map, the page's event and
// picture kinds, and the screen parts a phone upright shows apart. The web build runs it and
// puts the file, inline, at the top of index.html, so the page's lay-out has it before its
// first paint. Usage: page_facts OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/controller_map.h"
#include "core/key_bindings.h"
#include "core/keys.h"
#include "core/window_size.h"
#include "platform/web/page_calls.h"
#include "presentation/screen.h"
#include "presentation/screen_parts.h"

namespace {

using namespace pelbo;

std::string Facts() {
  std::ostringstream js;
  js << "// Made by the build from the game's tables (src/page_facts.cpp): change them there.\n"
     << "const PelboFacts = (() => {\n"
     << "  const facts = {\n"
     << "    image: { width: " << kWindowWidth << ", height: " << kWindowHeight << " },\n";
  // The keys by their names on the desktop: the page's controls press them by name.
  js << "    keys: {";
  for (const KeyBinding& binding : kKeyBindings) js << " '" << binding.name << "': " << binding.code << ",";
  js << " },\n"
     << "    // Any other key: it only closes the guide.\n"
     << "    keyOther: " << kKeyOther << ",\n";
  // By the standard gamepad layout's button numbers, the key each stands for.
  js << "    pad: {\n      buttons: [";
  for (const PadBinding& binding : kPadBindings) {
    js << " { button: " << static_cast<int>(binding.button) << ", name: '" << binding.name << "', key: " << binding.key
       << " },";
  }
  js << " ],\n      leanIn: " << kStickLeanIn << ", leanOut: " << kStickLeanOut << ",\n    },\n";
  js << "    events: { key: " << kPageKey << ", mouseDown: " << kPageMouseDown << ", mouseMove: " << kPageMouseMove
     << ", hidden: " << kPageHidden << ", visible: " << kPageVisible << " },\n"
     << "    pictureKinds: { missing: " << kPageMissing << ", pixels: " << kPagePixels << ", file: " << kPageFile
     << " },\n"
     << "    // A board cell's side, in image pixels.\n"
     << "    cell: " << kPieceSize << ",\n";
  js << "    parts: {\n";
  for (const ScreenPart& part : kScreenParts) {
    js << "      " << part.name << ": { x: " << part.area.x << ", y: " << part.area.y << ", w: " << part.area.w
       << ", h: " << part.area.h << ", target: " << part.target << " },\n";
  }
  js << "    },\n  };\n";
  // A name the game does not know is a fault in the page's script: it shows at the page's start.
  js << "  facts.key = (name) => {\n"
     << "    if (!Object.prototype.hasOwnProperty.call(facts.keys, name)) throw new Error(`Pelbo Colors: the game "
        "takes no key ${name}`);\n"
     << "    return facts.keys[name];\n"
     << "  };\n"
     << "  return Object.freeze(facts);\n"
     << "})();\n";
  return js.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: page_facts OUTPUT\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << Facts();
  out.close();
  if (!out) {
    std::cerr << "page_facts: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
