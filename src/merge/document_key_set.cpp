#include "merge/document_key_set.hpp"

#include <algorithm>

#include "records/layout/document_key.hpp"

namespace calvetor {
namespace {

// The key the set stores for the line, or none for a line of no document
// it counts. The secondary's products already in the origin are left out
// of the merge and counted apart.
bool KeyOf(std::string_view line, std::uint64_t& hash) {
  const layout::DocumentKey* key = layout::DocumentKeyOf(line);
  if (key == nullptr || key->label == "75") return false;
  hash = layout::DocumentKeyHash(line, *key);
  return true;
}

}  // namespace

void DocumentKeySet::add(std::string_view line) {
  std::uint64_t key = 0;
  if (KeyOf(line, key)) keys_.push_back(key);
}

void DocumentKeySet::settle() {
  std::sort(keys_.begin(), keys_.end());
  keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
}

void DocumentKeySet::Matches::ask(std::string_view line) {
  std::uint64_t key = 0;
  if (set_.keys_.empty() || !KeyOf(line, key)) return;
  asked_.push_back(key);
  if (asked_.size() >= chunkKeys_) countAsked();
}

void DocumentKeySet::Matches::countAsked() {
  std::sort(asked_.begin(), asked_.end());
  auto held = set_.keys_.begin();
  const auto end = set_.keys_.end();
  for (const std::uint64_t key : asked_) {
    while (held != end && *held < key) ++held;
    if (held == end) break;
    if (*held == key) ++total_;
  }
  asked_.clear();
}

std::uint64_t DocumentKeySet::Matches::total() {
  countAsked();
  asked_ = {};  // its memory too
  return total_;
}

}  // namespace calvetor
