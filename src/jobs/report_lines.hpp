#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace calvetor::jobs {

// Where a line of a file begins: its number and its first byte's offset.
using LineStart = std::pair<std::uint64_t, std::uint64_t>;

// Where each of `lines` (ascending, none twice) begins in the file, with
// the lines numbered as the check numbers them; lines past the file's end,
// or past a line too long to read, are left out.
std::vector<LineStart> FindLineStarts(const std::filesystem::path& file,
                                      const std::vector<std::uint64_t>& lines);

// The bytes of the line that begins at `start`, without its break, at most
// `most` of them; none when nothing can be read there any more.
std::optional<std::string> ReadLineAt(const std::filesystem::path& file,
                                      std::uint64_t start, std::size_t most);

}  // namespace calvetor::jobs
