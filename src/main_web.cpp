// Pelbo Colors in a web page: runs the game on the page's platform (src/platform/web/). The
// page loads the music module into the file system before this starts.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "core/main_bas.h"
#include "platform/keys.h"
#include "platform/web/web_platform.h"
#include "presentation/screen.h"
#include "shell/lifecycle.h"
#include "shell/resume.h"

namespace {

// clang-format off
// The stage record kept in the page's storage (pelbo_resume.js), taken out as it is read:
// its length in bytes, then the bytes; empty when there is none or it is stale.
EM_JS(int, page_stored_stage_length, (), { return lengthBytesUTF8(PelboPage.takeStoredStage()); });
EM_JS(void, page_stored_stage, (char* out, int size), { stringToUTF8(PelboPage.lastStoredStage, out, size); });
EM_JS(void, page_store_stage, (const char* record), { PelboPage.storeStage(UTF8ToString(record)); });
EM_JS(void, page_note, (const char* text), { console.warn(UTF8ToString(text)); });
// clang-format on

std::string TakeStoredStage() {
  std::string record(static_cast<size_t>(page_stored_stage_length()) + 1, '\0');
  page_stored_stage(record.data(), static_cast<int>(record.size()));
  record.resize(record.size() - 1);
  return record;
}

}  // namespace

int main() {
  static pelbo::WebPlatform platform;  // the page's audio keeps calling in after main returns
  // On a touch screen there is no space bar: a tap on the intro, anywhere but on its link,
  // starts a game.
  platform.SetTapAsKey([](float x, float y) {
    using pelbo::MainBas;
    return MainBas.InGame == 0 && MainBas.InputReady != 0 && !pelbo::InIntroLink(x, y) ? pelbo::kKeySpace : 0;
  });
  // A phone discards hidden pages: the stage the player was thinking over is kept, and the
  // next start comes back to it.
  platform.SetOnHidden([] {
    const std::string record = pelbo::ResumeRecord();
    if (!record.empty()) page_store_stage(record.c_str());
    return !record.empty();
  });
  std::optional<pelbo::ResumeState> resume;
  if (const std::string record = TakeStoredStage(); !record.empty()) {
    std::string why;
    resume = pelbo::ParseResumeRecord(record, why);
    if (!resume) page_note(("Pelbo Colors: the stored stage is ignored (" + why + ")").c_str());
  }
  const int status = pelbo::RunProgram(platform, {.resume = resume ? &*resume : nullptr});
  // Escape on the intro ends the game, as it closes the desktop window; a page stays open.
  EM_ASM({ PelboPage.ended(); });
  return status;
}
