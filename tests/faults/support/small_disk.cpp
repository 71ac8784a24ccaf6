/*
 * Mounts a small tmpfs inside a temporary folder and controls its free space and whether it can be
 * written. The destructor unmounts it before the folder member is destroyed, so the cleanup finds
 * an ordinary folder.
 */
#include "support/small_disk.hpp"

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace calvetor::testing {
namespace {

constexpr const char* kFillerName = ".filler";

int TryMount(const std::filesystem::path& folder, std::uint64_t bytes,
             std::uint64_t inodes) {
  std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  if (inodes > 0) options += ",nr_inodes=" + std::to_string(inodes);
  return ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                 options.c_str()) == 0
             ? 0
             : errno;
}

}  // namespace

std::unique_ptr<SmallDisk> SmallDisk::mount(std::uint64_t bytes,
                                            std::uint64_t inodes) {
  std::unique_ptr<SmallDisk> disk(new SmallDisk(bytes));
  disk->folder_ = disk->holder_ / "disk";
  std::filesystem::create_directory(disk->folder_);
  // On a refusal mounted_ is still false, so the destructor unmounts nothing and just the
  // temporary folder goes away.
  if (TryMount(disk->folder_, bytes, inodes) != 0) return nullptr;
  disk->mounted_ = true;
  return disk;
}

std::string SmallDisk::whyUnavailable() {
  TempDir probe;
  const auto folder = probe / "disk";
  std::filesystem::create_directory(folder);
  // A trial mount of one page shows the system's own reason; if it works, it is undone at once.
  const int error = TryMount(folder, kPage, 0);
  if (error == 0) {
    ::umount2(folder.c_str(), MNT_DETACH);
    return {};
  }
  return "mounting a tmpfs is refused here (" +
         std::string(std::strerror(error)) + ")";
}

SmallDisk::~SmallDisk() {
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

std::vector<std::string> SmallDisk::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    const std::string name = entry.path().filename().string();
    if (name != kFillerName) names.push_back(name);
  }
  // Directory order is unspecified; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

void SmallDisk::leaveFree(std::uint64_t bytes) {
  struct statvfs info {};
  ::statvfs(folder_.c_str(), &info);
  const std::uint64_t freeBytes =
      static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
  // Rounds down to whole pages: 10000 bytes keep 8192. With 1048576 bytes free, the filler then
  // takes 1040384.
  const std::uint64_t keep = (bytes / kPage) * kPage;
  const std::uint64_t fill = freeBytes > keep ? freeBytes - keep : 0;
  const auto filler = folder_ / kFillerName;
  std::error_code ignored;
  std::filesystem::remove(filler, ignored);
  WriteBytes(filler, std::string(fill, 'x'));
}

// A remount sets the flags anew, so MS_NOSUID and MS_NODEV are given again to stay in force.
bool SmallDisk::remountReadOnly() {
  return ::mount("tmpfs", folder_.c_str(), "tmpfs",
                 MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

}  // namespace calvetor::testing
