#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace calvetor::testing {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const {
    return path_ /
           std::filesystem::path(std::u8string(name.begin(), name.end()));
  }
  // Names of the entries in the folder, sorted.
  std::vector<std::string> entries() const;

 private:
  std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& path);

// Joins lines, each followed by CR LF.
std::string CrLf(const std::vector<std::string>& lines);
// Splits on CR LF; fails the test when a line ends otherwise.
std::vector<std::string> SplitCrLf(const std::string& bytes);

}  // namespace calvetor::testing
