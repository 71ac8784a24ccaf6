#include "check/key_index.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace calvetor::check {
namespace {

constexpr std::size_t kSmallestMerge = 4096;
constexpr std::size_t kFirstSlots = 1024;

std::uint32_t Low32(std::uint64_t value) {
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::uint64_t KeyHash(std::string_view key) {
  return std::hash<std::string_view>{}(key);
}

KeyText& KeyText::add(std::string_view part) {
  const std::size_t room = sizeof(buffer_) - size_;
  const std::size_t length = std::min(room, part.size());
  std::memcpy(buffer_ + size_, part.data(), length);
  size_ += length;
  // A separator keeps "1"+"23" apart from "12"+"3".
  if (size_ < sizeof(buffer_)) buffer_[size_++] = '|';
  return *this;
}

void KeyIndex::add(std::uint64_t key) {
  recent_.insert(key);
  if (recent_.size() >= std::max(kSmallestMerge, sorted_.size() / 8))
    mergeRecent();
}

bool KeyIndex::contains(std::uint64_t key) const {
  return recent_.count(key) > 0 ||
         std::binary_search(sorted_.begin(), sorted_.end(), key);
}

void KeyIndex::mergeRecent() {
  const auto middle = static_cast<std::ptrdiff_t>(sorted_.size());
  sorted_.insert(sorted_.end(), recent_.begin(), recent_.end());
  recent_.clear();
  std::sort(sorted_.begin() + middle, sorted_.end());
  std::inplace_merge(sorted_.begin(), sorted_.begin() + middle, sorted_.end());
  sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
}

KeyLineTable::Earlier KeyLineTable::note(std::uint64_t key,
                                         std::uint64_t lineHash,
                                         std::uint64_t lineNumber) {
  // Three quarters full at most, so a key not there is known after a few
  // neighbouring slots.
  if ((used_ + 1) * 4 > slots_.size() * 3) grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = key & mask;
  Earlier earlier;
  for (; slots_[at].line != 0; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.key != key) continue;
    if (slot.lineHash == Low32(lineHash)) return {slot.line, true};
    if (earlier.line == 0 || slot.line < earlier.line) earlier.line = slot.line;
  }
  if (lineNumber <= std::numeric_limits<std::uint32_t>::max()) {
    slots_[at] = {key, static_cast<std::uint32_t>(lineNumber), Low32(lineHash)};
    ++used_;
  }
  return earlier;
}

void KeyLineTable::grow() {
  std::vector<Slot> old(std::max(kFirstSlots, slots_.size() * 2));
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.line == 0) continue;
    std::size_t at = slot.key & mask;
    while (slots_[at].line != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace calvetor::check
