#include "repair/repeated_lines.hpp"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "records/layout/document_key.hpp"

namespace calvetor::repair {
namespace {

constexpr std::size_t kFirstSlots = 1024;

// The hashes are spread already; the multiplication only keeps those that
// differ in their high bits apart in a small table.
std::size_t Spread(std::uint32_t hash) {
  return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> 17);
}

// The types whose identical lines are one fact, the 75s left to their own
// rule.
bool IsOneFactWhenIdentical(std::string_view text) {
  const layout::DocumentKey* key = layout::DocumentKeyOf(text);
  return key != nullptr && key->identicalIsOneFact && key->label != "75";
}

}  // namespace

std::uint64_t RepeatedLines::earlierOf(std::string_view text,
                                       const SourceLine& line) {
  // The numbers kept have 32 bits: a file of the layout counts its lines in
  // eight digits.
  if (line.number > std::numeric_limits<std::uint32_t>::max() ||
      !IsOneFactWhenIdentical(text)) {
    return 0;
  }
  if ((used_ + 1) * 4 > slots_.size() * 3) grow();
  const auto hash = static_cast<std::uint32_t>(layout::LineHash(text));
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = Spread(hash) & mask;
  for (; slots_[at].line != 0; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.hash == hash && repeats(text, slot)) return slot.line;
  }
  slots_[at] = {hash, static_cast<std::uint32_t>(line.number), line.offset};
  ++used_;
  return 0;
}

bool RepeatedLines::repeats(std::string_view text, const Slot& earlier) {
  source_.readLineAt(earlier.offset, read_);
  const SourceLine again{read_, earlier.line, LineBreak::CrLf, earlier.offset};
  return repair_.repair(again, {}, nullptr) == text;
}

void RepeatedLines::grow() {
  ZeroedArray<Slot> old(std::max(kFirstSlots, slots_.size() * 2));
  std::swap(old, slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.line == 0) continue;
    std::size_t at = Spread(slot.hash) & mask;
    while (slots_[at].line != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace calvetor::repair
