#pragma once
// Writes a finished file in one go; a tool that cannot write its output stops with status 1.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace tools {

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "cannot write " << path << "\n";
    std::exit(1);
  }
}

}  // namespace tools
