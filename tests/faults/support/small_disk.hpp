#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.hpp"

namespace calvetor::testing {

// A memory-backed file system (tmpfs) of a fixed size, mounted on a fresh
// folder, to run out of space for real. Only a process allowed to mount
// gets one; elsewhere tests fall back on a file-size limit.
class SmallDisk {
 public:
  static constexpr std::uint64_t kPage = 4096;

  // Null when this process may not mount. `inodes` 0 keeps the default.
  static std::unique_ptr<SmallDisk> mount(std::uint64_t bytes,
                                          std::uint64_t inodes = 0);
  // Why Mount gives null here, for skip messages; empty when it works.
  static std::string whyUnavailable();
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  const std::filesystem::path& path() const { return folder_; }
  std::filesystem::path operator/(std::string_view name) const {
    return folder_ /
           std::filesystem::path(std::u8string(name.begin(), name.end()));
  }
  std::vector<std::string> entries() const;
  // Takes space with a filler file so that only `bytes` (whole pages) stay
  // free; the filler is not listed by entries().
  void leaveFree(std::uint64_t bytes);
  // Makes the file system read-only: writes fail with EROFS, even as root.
  bool remountReadOnly();

 private:
  explicit SmallDisk(std::uint64_t bytes) : bytes_(bytes) {}

  TempDir holder_;
  std::filesystem::path folder_;
  std::uint64_t bytes_;
  bool mounted_ = false;
};

}  // namespace calvetor::testing
