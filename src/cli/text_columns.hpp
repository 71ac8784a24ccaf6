#pragma once

#include <cstddef>
#include <string_view>

namespace calvetor::cli {

// The terminal columns UTF-8 text takes: one per character, as every
// character the program prints is a single-width letter or sign.
inline std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  }
  return columns;
}

}  // namespace calvetor::cli
