/*
 * Makes inputs and expected results for the fault tests. The reference functions run the real
 * merge or removal inside the test process, in a temporary folder, and return the bytes written,
 * while Snapshot turns a folder into a map that two points in time can be compared by.
 */
#include "support/fault_files.hpp"

#include <cstdio>

#include "merge/record51_removal.hpp"

namespace calvetor::testing {

std::string NumberedLines(std::string_view typeCode, std::size_t count) {
  std::string bytes;
  // Each line takes 126 columns and its CR LF, 128 bytes in all.
  bytes.reserve(count * 128);
  char number[24];
  for (std::size_t i = 0; i < count; ++i) {
    // Twelve digits with leading zeros: type "54" and i = 7 give "54000000000007" as the start of
    // the line.
    std::snprintf(number, sizeof number, "%012zu", i);
    bytes += Rec(std::string(typeCode) + number);
    bytes += "\r\n";
  }
  return bytes;
}

std::string ReferenceMerge(std::string_view origin, std::string_view secondary,
                           const std::string& excludedType) {
  TempDir dir;
  WriteBytes(dir / "o.txt", origin);
  WriteBytes(dir / "s.txt", secondary);
  const MergeOutcome outcome =
      RunMerge({dir / "o.txt", dir / "s.txt", dir / "d.txt",
                ParseExcludedType(excludedType).value()});
  // A refusal comes back as text, so the comparison in the test fails and shows the reason.
  if (!outcome.succeeded())
    return "<refused: " + DescribeFailure(*outcome.failure) + ">";
  return ReadBytes(dir / "d.txt");
}

std::string ReferenceCopyWithout51(std::string_view merged) {
  TempDir dir;
  WriteBytes(dir / "m.txt", merged);
  const RemovalOutcome outcome = Record51Removal(dir / "m.txt");
  if (!outcome.succeeded())
    return "<refused: " + DescribeFailure(*outcome.failure) + ">";
  return ReadBytes(outcome.copyPath);
}

std::string FailureLine(std::string_view role,
                        const std::filesystem::path& path,
                        std::string_view reason) {
  return "Erro no arquivo " + std::string(role) + " \"" + path.string() +
         "\": " + std::string(reason) + ".\n";
}

std::map<std::string, std::string> Snapshot(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(
           root, fs::directory_options::skip_permission_denied)) {
    const std::string name = fs::relative(entry.path(), root).string();
    // The type is that of the entry itself: a link is not followed, and a pipe is never opened,
    // which could block.
    const auto type = entry.symlink_status().type();
    entries[name] = type == fs::file_type::regular     ? ReadBytes(entry.path())
                    : type == fs::file_type::directory ? "<pasta>"
                                                       : "<outro>";
  }
  return entries;
}

}  // namespace calvetor::testing
