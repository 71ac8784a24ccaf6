/*
 * Takes the first starting place whose folder exists on disk at the time of the call.
 */
#include "flow/dialog_start.hpp"

#include <system_error>

namespace calvetor {

namespace {

// With the error code, a folder that can't be queried counts as absent instead of throwing.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path DialogStartAt(const std::filesystem::path& pickedBefore,
                                    const std::filesystem::path& initialFolder,
                                    const std::filesystem::path& homeFolder) {
  if (!pickedBefore.empty() && IsFolder(pickedBefore.parent_path()))
    return pickedBefore;
  if (IsFolder(initialFolder)) return initialFolder;
  // Returned without a check.
  return homeFolder;
}

}  // namespace calvetor
