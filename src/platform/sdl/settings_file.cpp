#include "platform/sdl/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pelbo {

namespace {

// A settings record is a few dozen bytes; more than this is not one, and is not read whole.
constexpr size_t kLargestFile = 64 * 1024;

std::string Failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Makes every missing folder of dir, as private as a configuration folder should be.
bool MakeFolders(const std::string& dir, std::string& why) {
  for (size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      why = Failure("cannot make the folder", part);
      return false;
    }
    if (slash == std::string::npos) return true;
  }
}

bool WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string SettingsFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (config != nullptr && config[0] == '/') {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    base = std::string(home) + "/.config";
  } else {
    return {};
  }
  return base + "/pelbo-colors/settings";
}

bool ReadSettingsFile(const std::string& path, std::string& text, std::string& why) {
  text.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Nothing kept yet; or nothing can be, where a file stands in place of a folder on the
    // way: that is for the first save to say.
    if (errno == ENOENT || errno == ENOTDIR) return true;
    why = Failure("cannot open", path);
    return false;
  }
  char buffer[4096];
  bool ok = true;
  while (text.size() <= kLargestFile) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = Failure("cannot read", path);
      ok = false;
    }
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  if (!ok) text.clear();
  return ok;
}

bool WriteSettingsFile(const std::string& path, const std::string& text, std::string& why) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) {
    why = "no folder to keep the settings in";
    return false;
  }
  if (!MakeFolders(path.substr(0, slash), why)) return false;
  // A name of this process's own: two games saving at once do not write into one file.
  const std::string fresh = path + ".new-" + std::to_string(getpid());
  const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = Failure("cannot write", fresh);
    return false;
  }
  // On the disk before the rename: a crash leaves the old file or the new, never half of one.
  bool ok = WriteAll(fd, text) && fsync(fd) == 0;
  if (!ok) why = Failure("cannot write", fresh);
  if (close(fd) != 0 && ok) {
    ok = false;
    why = Failure("cannot write", fresh);
  }
  if (ok && rename(fresh.c_str(), path.c_str()) != 0) {
    ok = false;
    why = Failure("cannot replace", path);
  }
  if (!ok) unlink(fresh.c_str());
  return ok;
}

}  // namespace pelbo
