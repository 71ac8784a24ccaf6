#include "merge/document_key_set.hpp"

#include <algorithm>

#include "records/layout/document_key.hpp"

namespace calvetor {
namespace {

constexpr std::size_t kFirstSlots = 1024;

// The key the set stores for the line, or 0 for a line of no document it
// counts. The secondary's products already in the origin are left out of
// the merge and counted apart.
std::uint64_t KeyOf(std::string_view line) {
  const layout::DocumentKey* key = layout::DocumentKeyOf(line);
  if (key == nullptr || key->label == "75") return 0;
  const std::uint64_t hash = layout::DocumentKeyHash(line, *key);
  return hash != 0 ? hash : 1;
}

}  // namespace

void DocumentKeySet::add(std::string_view line) {
  const std::uint64_t key = KeyOf(line);
  if (key == 0) return;
  prefetch(key);
  waiting_.push(key, [this](std::uint64_t earlier) { insert(earlier); });
}

void DocumentKeySet::settle() {
  waiting_.drain([this](std::uint64_t key) { insert(key); });
}

void DocumentKeySet::Matches::ask(std::string_view line) {
  const std::uint64_t key = KeyOf(line);
  if (key == 0) return;
  set_.prefetch(key);
  waiting_.push(key, [this](std::uint64_t earlier) {
    if (set_.holds(earlier)) ++total_;
  });
}

std::uint64_t DocumentKeySet::Matches::total() {
  waiting_.drain([this](std::uint64_t key) {
    if (set_.holds(key)) ++total_;
  });
  return total_;
}

bool DocumentKeySet::holds(std::uint64_t key) const {
  if (slots_.empty()) return false;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = key & mask; slots_[at] != 0; at = (at + 1) & mask) {
    if (slots_[at] == key) return true;
  }
  return false;
}

void DocumentKeySet::prefetch(std::uint64_t key) const {
  if (!slots_.empty()) __builtin_prefetch(&slots_[key & (slots_.size() - 1)]);
}

void DocumentKeySet::insert(std::uint64_t key) {
  if ((used_ + 1) * 4 > slots_.size() * 3) grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = key & mask;
  for (; slots_[at] != 0; at = (at + 1) & mask) {
    if (slots_[at] == key) return;
  }
  slots_[at] = key;
  ++used_;
}

void DocumentKeySet::grow() {
  std::vector<std::uint64_t> old(std::max(kFirstSlots, slots_.size() * 2));
  old.swap(slots_);
  used_ = 0;
  for (const std::uint64_t key : old) {
    if (key != 0) insert(key);
  }
}

}  // namespace calvetor
