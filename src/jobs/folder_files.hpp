#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace calvetor::jobs {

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

// The files a folder stands for wherever a command takes one: the regular
// files directly in it whose names end in ".txt" in any case, in the order
// of SortAsListed, so that every machine takes them in the same order.
FolderFiles TextFilesIn(const std::filesystem::path& folder);

}  // namespace calvetor::jobs
