/*
 * Finds repeated lines of a run in two phases: while the sort keys do not fall, a line is compared
 * only with its own group; afterwards the table answers until `restart`. The switch replays the
 * written-down lines into the table, so both phases must keep the same lines for their answers to
 * agree.
 */
#include "check/key_line_run.hpp"

#include <limits>

namespace calvetor::check {
namespace {

// A group holds the lines of one document, item or day; one much larger
// is compared faster in the table.
constexpr std::size_t kLargestGroup = 64;

}  // namespace

KeyLineRun::Earlier KeyLineRun::note(std::uint64_t key, std::uint64_t lineHash,
                                     std::uint64_t lineNumber,
                                     std::string_view group, bool grouped) {
  if (inOrder_ && !grouped) fillTable();
  if (inOrder_) {
    const int step = CompareKeys(group, group_.view());
    if (step < 0) {
      fillTable();
    } else if (step > 0) {
      // Only the view is stored, so its bytes must stay unchanged until `keepKeys`.
      group_.lend(group);
      groupLines_.clear();
    }
  }
  if (!inOrder_) return table_.note(key, lineHash, lineNumber);
  // The table keeps no line past 32 bits of numbers: neither does this.
  if (lineNumber > std::numeric_limits<std::uint32_t>::max()) {
    return noteInGroup({key, 0, static_cast<std::uint32_t>(lineHash)});
  }
  const Kept line{key, static_cast<std::uint32_t>(lineNumber),
                  static_cast<std::uint32_t>(lineHash)};
  const Earlier earlier = noteInGroup(line);
  // An identical line is not kept, just as the table would not keep it.
  if (earlier.identical) return earlier;
  groupLines_.push_back(line);
  kept_.add(line.key, line.line, line.lineHash);
  // The 65th kept line triggers this, after it was written down, so the table receives it too.
  if (groupLines_.size() > kLargestGroup) fillTable();
  return earlier;
}

KeyLineRun::Earlier KeyLineRun::noteInGroup(const Kept& line) {
  Earlier earlier;
  for (const Kept& other : groupLines_) {
    if (other.key != line.key) continue;
    if (other.lineHash == line.lineHash) return {other.line, true};
    if (earlier.line == 0 || other.line < earlier.line) {
      earlier.line = other.line;
    }
  }
  return earlier;
}

void KeyLineRun::restart() {
  inOrder_ = true;
  group_.clear();
  groupLines_.clear();
  kept_.clear();
  table_ = {};
}

void KeyLineRun::fillTable() {
  inOrder_ = false;
  // One more than the kept lines, for the line in hand that `note` may add next.
  table_.reserve(kept_.size() + 1);
  kept_.forEach(
      [this](std::uint64_t key, std::uint32_t line, std::uint32_t lineHash) {
        table_.note(key, lineHash, line);
      });
  kept_ = {};
  groupLines_ = {};
  group_.clear();
}

}  // namespace calvetor::check
