/*
 * Picks where an open-file dialog opens, falling from the nearest candidate to the farthest.
 * DialogStartingFolder goes by emptiness alone; whether its folder still exists is tested in
 * DialogStartAt, which falls back to the home folder untested.
 */
#include "flow/dialog_start.hpp"

#include <system_error>

namespace calvetor {

namespace {

// With an error_code, a folder that is missing or cannot be reached gives false instead of an
// exception.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path DialogStartingFolder(
    const std::filesystem::path& initialFolder,
    const std::filesystem::path& lastFolder,
    const std::filesystem::path& documents) {
  if (!initialFolder.empty()) return initialFolder;
  if (!lastFolder.empty()) return lastFolder;
  return documents;
}

std::filesystem::path DialogStartNear(
    const std::filesystem::path& pickedBefore,
    const std::filesystem::path& pickedBeside) {
  if (!pickedBefore.empty()) return pickedBefore;
  if (!pickedBeside.empty() && IsFolder(pickedBeside.parent_path()))
    return pickedBeside.parent_path();
  return {};
}

std::filesystem::path DialogStartAt(const std::filesystem::path& nearby,
                                    const std::filesystem::path& startingFolder,
                                    const std::filesystem::path& homeFolder) {
  if (IsFolder(nearby)) return nearby;
  // The file itself may be gone: /a/b.txt is still returned while /a is a folder.
  if (!nearby.empty() && IsFolder(nearby.parent_path())) return nearby;
  if (IsFolder(startingFolder)) return startingFolder;
  return homeFolder;
}

}  // namespace calvetor
