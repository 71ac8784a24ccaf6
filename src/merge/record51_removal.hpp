#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "merge/merge_request.hpp"

namespace calvetor {

struct RemovalOutcome {
  std::optional<Failure> failure;
  std::filesystem::path copyPath;
  WrittenCounts written;
  std::uint64_t removed51Lines = 0;
  std::uint64_t replacedTotalsLines = 0;  // the merged file's own type-90 lines

  bool succeeded() const { return !failure.has_value(); }
};

// Where the copy without type-51 records goes: the merged path less a final
// ".txt" (any case), followed by " Sem Registro 51.txt".
std::filesystem::path Record51CopyPath(const std::filesystem::path& merged);

// Writes the copy of `merged` without its type-51 lines and with rebuilt
// type-90 lines. An existing copy is replaced; `merged` is never changed.
// A file that does not start with a type-10 record (in its first or
// second line) is refused, as the merge refuses such an origin. Progress
// counts the bytes of `merged` read, of its size as opened; a cancelled
// run leaves an older copy as it was.
RemovalOutcome Record51Removal(const std::filesystem::path& merged,
                               const RunControl& control = {});

}  // namespace calvetor
