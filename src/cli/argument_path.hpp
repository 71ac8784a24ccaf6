#pragma once

#include <filesystem>
#include <string>

#include "jobs/folder_files.hpp"

namespace calvetor::cli {

// Arguments arrive as UTF-8; a path keeps them as the system's own text.
inline std::filesystem::path ArgumentPath(const std::string& argument) {
  return jobs::TextPath(argument);
}

}  // namespace calvetor::cli
