#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/output_file.hpp"
#include "repair/line_sink.hpp"

namespace calvetor::repair {

// Puts lines in the order of their keys, lines of equal keys in the order
// given. Memory holds at most `budget` bytes of them; past that, sorted
// runs are spilled to scratch files beside `destination` (unnamed, or
// under hidden names that are removed on every path), then merged.
class LineSorter {
 public:
  static constexpr std::size_t kDefaultBudget = 96u << 20;

  LineSorter(std::filesystem::path destination,
             std::size_t budget = kDefaultBudget);
  ~LineSorter();
  LineSorter(const LineSorter&) = delete;
  LineSorter& operator=(const LineSorter&) = delete;

  void add(std::string_view key, std::string_view line);
  // Writes every line added, in order, to `sink`.
  void finish(LineSink& sink);

  std::size_t spilledRuns() const { return runs_.size(); }

 private:
  struct Entry {
    std::size_t at;  // in arena_: the key, then the line
    std::uint32_t keySize;
    std::uint32_t lineSize;
  };
  struct Run;

  std::string_view keyOf(const Entry& entry) const {
    return {arena_.data() + entry.at, entry.keySize};
  }
  std::string_view lineOf(const Entry& entry) const {
    return {arena_.data() + entry.at + entry.keySize, entry.lineSize};
  }
  void sortHeld();
  void spill();
  void mergeRuns(LineSink& sink);

  std::filesystem::path destination_;
  std::size_t budget_;
  std::string arena_;
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Run>> runs_;
};

}  // namespace calvetor::repair
