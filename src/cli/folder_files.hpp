#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace calvetor::cli {

// Whether the path names a folder (or a link to one).
bool IsFolder(const std::filesystem::path& path);

// The names of the regular files directly in a folder, in the order the
// system gives them: UTF-8 on Windows, the system's own bytes elsewhere,
// as the program holds arguments.
struct FolderFiles {
  std::vector<std::string> names;
  int systemError = 0;  // errno value of why the folder could not be read
};
FolderFiles RegularFilesIn(const std::filesystem::path& folder);

}  // namespace calvetor::cli
