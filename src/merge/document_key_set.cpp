#include "merge/document_key_set.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>

#include "merge/hash_sort.hpp"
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

struct DocumentKeySet::Keys {
  Keys() : ready(settled.get_future().share()) {}
  // Waits for the sort still under way, which holds no reference of its
  // own to the keys.
  ~Keys() {
    if (sorting.valid()) sorting.wait();
  }

  std::vector<std::uint64_t> hashes;  // sorted and unique once settled
  std::promise<void> settled;
  std::shared_future<void> ready;
  std::future<void> sorting;
  bool ended = false;  // settled or abandoned
};

DocumentKeySet::DocumentKeySet() : keys_(std::make_shared<Keys>()) {}

void DocumentKeySet::reserve(std::uint64_t lines) {
  keys_->hashes.reserve(static_cast<std::size_t>(lines));
}

void DocumentKeySet::add(std::string_view line) {
  std::uint64_t key = 0;
  if (KeyOf(line, key)) keys_->hashes.push_back(key);
}

void DocumentKeySet::settle() {
  if (keys_->ended) return;
  keys_->ended = true;
  keys_->sorting = WorkBeside([keys = keys_.get()] {
    try {
      SortHashes(keys->hashes);
      keys->hashes.erase(std::unique(keys->hashes.begin(), keys->hashes.end()),
                         keys->hashes.end());
      keys->settled.set_value();
    } catch (...) {
      keys->settled.set_exception(std::current_exception());
    }
  });
  // Without a thread of its own, the sort is done here and now.
  if (keys_->sorting.wait_for(std::chrono::seconds(0)) ==
      std::future_status::deferred) {
    keys_->sorting.get();
  }
}

void DocumentKeySet::abandon() {
  if (keys_->ended) return;
  keys_->ended = true;
  keys_->settled.set_exception(std::make_exception_ptr(
      std::runtime_error("the origin's documents were not read")));
}

std::uint64_t DocumentKeySet::countIn(std::vector<std::uint64_t>& asked) const {
  SortHashes(asked);
  keys_->ready.get();
  std::uint64_t count = 0;
  auto held = keys_->hashes.begin();
  const auto end = keys_->hashes.end();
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
  if (!KeyOf(line, key)) return;
  if (asked_.empty()) asked_.reserve(chunkKeys_);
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
