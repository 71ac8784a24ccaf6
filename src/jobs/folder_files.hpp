#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace calvetor::jobs {

// A name or path as the program holds it, UTF-8, as the system's own text.
inline std::filesystem::path TextPath(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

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

// Why a folder could not be listed, after its name: "pasta não encontrada".
std::string FolderErrorReason(int systemError);

}  // namespace calvetor::jobs
