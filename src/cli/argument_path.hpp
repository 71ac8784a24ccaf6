#pragma once

#include <filesystem>
#include <string>

namespace calvetor::cli {

// Arguments arrive as UTF-8; a path keeps them as the system's own text.
inline std::filesystem::path ArgumentPath(const std::string& argument) {
  return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
}

}  // namespace calvetor::cli
