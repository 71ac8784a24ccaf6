/*
 * Stores hashed keys, and the lines seen under them, in flat tables from which no single entry is
 * ever removed. A lookup starts at a slot derived from the key and walks on, wrapping by a mask,
 * until it meets a match or a free slot. Table sizes must therefore be powers of two, and an
 * insertion first makes sure that a free slot will remain.
 */
#include "check/key_index.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace calvetor::check {
namespace {

constexpr std::size_t kFirstKeySlots = 256;
// Small: a file out of order changes type every few lines, and each run
// of a type starts a table of its own.
constexpr std::size_t kFirstSlots = 16;

// The keys are hashes already; the multiplication only keeps keys that
// differ in their high bits apart in a small table.
std::size_t Spread(std::uint64_t key) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 17);
}

std::uint32_t Low32(std::uint64_t value) {
  return static_cast<std::uint32_t>(value);
}

}  // namespace

KeyText& KeyText::add(std::string_view part) {
  const std::size_t room = sizeof(buffer_) - size_;
  // Bytes past the 96 of the buffer are dropped silently, so keys that differ only there hash
  // alike.
  const std::size_t length = std::min(room, part.size());
  std::memcpy(buffer_ + size_, part.data(), length);
  size_ += length;
  return *this;
}

void KeyIndex::add(std::uint64_t key) {
  // Zero marks a free slot, so this key cannot live in the table.
  if (key == 0) {
    hasZero_ = true;
    return;
  }
  // Holds for an empty table too, which starts with 256 slots; the 193rd key then doubles them, as
  // 193 * 4 exceeds 768.
  if ((used_ + 1) * 4 > slots_.size() * 3) grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = Spread(key) & mask;
  for (; slots_[at] != 0; at = (at + 1) & mask) {
    if (slots_[at] == key) return;
  }
  slots_[at] = key;
  ++used_;
}

bool KeyIndex::contains(std::uint64_t key) const {
  // Keys are never removed, so a hit stays true; `found_` keeps the initial 0 from passing for
  // one.
  if (found_ && key == lastFound_) return true;
  if (key == 0) return hasZero_;
  // With no slots the mask would wrap to all ones and the probe would read outside the table.
  if (slots_.empty()) return false;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = Spread(key) & mask; slots_[at] != 0;
       at = (at + 1) & mask) {
    if (slots_[at] == key) {
      lastFound_ = key;
      found_ = true;
      return true;
    }
  }
  return false;
}

void KeyIndex::grow() {
  ZeroedArray<std::uint64_t> old(std::max(kFirstKeySlots, slots_.size() * 2));
  std::swap(old, slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const std::uint64_t key : old) {
    if (key == 0) continue;
    // The old keys are distinct, so only a free slot is sought.
    std::size_t at = Spread(key) & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = key;
  }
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

void KeyLineTable::reserve(std::size_t lines) {
  // For 100 lines in an empty table, 16 doubles up to 256, since 400 still exceeds 128 * 3.
  std::size_t slots = std::max(kFirstSlots, slots_.size());
  while ((used_ + lines) * 4 > slots * 3) slots *= 2;
  if (slots != slots_.size()) rehash(slots);
}

void KeyLineTable::grow() { rehash(std::max(kFirstSlots, slots_.size() * 2)); }

void KeyLineTable::rehash(std::size_t slots) {
  ZeroedArray<Slot> old(slots);
  std::swap(old, slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.line == 0) continue;
    std::size_t at = slot.key & mask;
    while (slots_[at].line != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace calvetor::check
