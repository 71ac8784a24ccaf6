#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/large_memory.hpp"
#include "repair/line_repair.hpp"
#include "repair/source_lines.hpp"

namespace calvetor::repair {

// The lines that repeat an earlier line of the file byte for byte, in the
// types where two such lines are one fact written twice (a document, an
// item, a printer's day): the copy keeps the first. A month's total or an
// inventory line may be two facts alike, and stays; the 75s have a rule
// of their own (ProductUsage).
// Memory: 16 bytes a keyed line, its line's hash (32 bits of LineHash),
// its number and its place in the file. Hashes only point at the lines to
// compare: an earlier line whose hash matches is read again from the file
// and repaired as the first reading repaired it, and only the same bytes
// make a repeat.
class RepeatedLines {
 public:
  explicit RepeatedLines(SourceLines& source) : source_(source) {}

  // The number of the earlier line that `text`, the repaired `line`,
  // repeats byte for byte; 0 when none. Lines come in the file's order.
  std::uint64_t earlierOf(std::string_view text, const SourceLine& line);

 private:
  struct Slot {
    std::uint32_t hash;
    std::uint32_t line;  // 0: the slot is free
    std::uint64_t offset;
  };

  bool repeats(std::string_view text, const Slot& earlier);
  void grow();

  SourceLines& source_;
  ZeroedArray<Slot> slots_;  // open addressing, a power of two of them
  std::size_t used_ = 0;
  // The earlier line read again, and repaired apart from the reading's.
  std::string read_;
  LineRepair repair_;
};

}  // namespace calvetor::repair
