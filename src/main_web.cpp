// Pelbo Colors in a web page: runs the game on the page's platform (src/platform/web/). The
// page loads the music module into the file system before this starts.
#include <emscripten/emscripten.h>

#include "platform/web/web_platform.h"
#include "shell/lifecycle.h"

int main() {
  static pelbo::WebPlatform platform;  // the page's audio keeps calling in after main returns
  const int status = pelbo::RunProgram(platform);
  // Escape on the intro ends the game, as it closes the desktop window; a page stays open.
  EM_ASM({ PelboPage.ended(); });
  return status;
}
