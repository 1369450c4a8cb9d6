// The bytes of a music file as the game's music library meets them: loaded through the
// same file reader and libopenmpt (loaded at run time, so not itself instrumented), then,
// when they make a module, played for up to two seconds and freed.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/openmpt_music.h"

namespace {

pelbo::OpenMptMusic& Music() {
  static pelbo::OpenMptMusic* music = [] {
    auto* m = new pelbo::OpenMptMusic();
    m->Startup();
    m->StartBackgroundPlay(100);
    return m;
  }();
  return *music;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An anonymous file in memory stands in for PelboColors.snd.
  const int fd = memfd_create("PelboColors.snd", MFD_CLOEXEC);
  if (fd < 0) return 0;
  size_t done = 0;
  while (done < size) {
    const ssize_t wrote = write(fd, data + done, size - done);
    if (wrote <= 0) break;
    done += static_cast<size_t>(wrote);
  }
  pelbo::OpenMptMusic& music = Music();
  const int32_t module = music.LoadModule("/proc/self/fd/" + std::to_string(fd));
  close(fd);
  if (module <= 0) return 0;
  if (music.PlayModule(module, false) > 0) {
    std::vector<float> block(2 * 4800);
    for (int i = 0; i < 20 && music.Render(block.data(), 4800) > 0; ++i) {
    }
  }
  music.FreeModule(module);
  return 0;
}
