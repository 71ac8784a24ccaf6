#include <system_error>

#include "jobs/folder_files.hpp"

namespace calvetor::jobs {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

FolderFiles RegularFilesIn(const std::filesystem::path& folder) {
  FolderFiles files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end;
       !error && entry != end; entry.increment(error)) {
    // An entry that vanished or cannot be looked at is no file to check.
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) {
      files.names.push_back(entry->path().filename().native());
    }
  }
  if (error) files.systemError = error.value();
  return files;
}

}  // namespace calvetor::jobs
