#include "merge/document_key_set.hpp"

#include <algorithm>

#include "records/layout/document_key.hpp"
#include "records/work_beside.hpp"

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

DocumentKeySet::~DocumentKeySet() {
  if (sorting_.valid()) sorting_.wait();
}

void DocumentKeySet::add(std::string_view line) {
  std::uint64_t key = 0;
  if (KeyOf(line, key)) keys_->push_back(key);
}

void DocumentKeySet::settle() {
  empty_ = keys_->empty();
  sorting_ =
      WorkBeside([keys = keys_] {
        std::sort(keys->begin(), keys->end());
        keys->erase(std::unique(keys->begin(), keys->end()), keys->end());
      }).share();
}

std::uint64_t DocumentKeySet::countIn(std::vector<std::uint64_t>& asked) const {
  std::sort(asked.begin(), asked.end());
  sorting_.wait();
  std::uint64_t count = 0;
  auto held = keys_->begin();
  const auto end = keys_->end();
  for (const std::uint64_t key : asked) {
    while (held != end && *held < key) ++held;
    if (held == end) break;
    if (*held == key) ++count;
  }
  return count;
}

DocumentKeySet::Matches::~Matches() {
  if (counting_.valid()) counting_.wait();
}

void DocumentKeySet::Matches::ask(std::string_view line) {
  std::uint64_t key = 0;
  if (set_.empty_ || !KeyOf(line, key)) return;
  asked_.push_back(key);
  if (asked_.size() >= chunkKeys_) countAsked();
}

void DocumentKeySet::Matches::countAsked() {
  // One count at a time: the list being filled and the one being counted
  // are all the memory the secondary's keys take.
  if (counting_.valid()) total_ += counting_.get();
  if (asked_.empty()) return;
  counting_ = WorkBeside([&set = set_, asked = std::move(asked_)]() mutable {
    return set.countIn(asked);
  });
  asked_ = {};
}

std::uint64_t DocumentKeySet::Matches::total() {
  countAsked();
  if (counting_.valid()) total_ += counting_.get();
  return total_;
}

}  // namespace calvetor
