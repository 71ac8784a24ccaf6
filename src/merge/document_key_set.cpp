#include "merge/document_key_set.hpp"

#include <algorithm>
#include <chrono>
#include <deque>
#include <exception>
#include <stdexcept>
#include <vector>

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
  explicit Keys(std::size_t chunkKeys)
      : chunkKeys(chunkKeys), ready(settled.get_future().share()) {}
  // Waits for the sorts still under way, which hold no reference of their
  // own to the keys.
  ~Keys() {
    if (settling.valid()) settling.wait();
    for (Chunk& chunk : chunks) {
      if (chunk.sorting.valid()) chunk.sorting.wait();
    }
  }

  struct Chunk {
    LargeVector<std::uint64_t> hashes;  // sorted and unique once settled
    std::future<void> sorting;
  };
  // Starts sorting the last list.
  void sortLast() {
    LargeVector<std::uint64_t>* hashes = &chunks.back().hashes;
    chunks.back().sorting = WorkBeside([hashes] {
      SortHashes(*hashes);
      hashes->erase(std::unique(hashes->begin(), hashes->end()), hashes->end());
    });
  }

  const std::size_t chunkKeys;
  // A deque: a list being sorted stays where it is as others are added.
  std::deque<Chunk> chunks;
  std::promise<void> settled;
  std::shared_future<void> ready;
  std::future<void> settling;
  bool ended = false;  // settled or abandoned
};

DocumentKeySet::DocumentKeySet(std::size_t chunkKeys)
    : keys_(std::make_shared<Keys>(chunkKeys)) {}

void DocumentKeySet::add(std::string_view line) {
  std::uint64_t key = 0;
  if (!KeyOf(line, key)) return;
  Keys& keys = *keys_;
  if (keys.chunks.empty() ||
      keys.chunks.back().hashes.size() == keys.chunkKeys) {
    if (!keys.chunks.empty()) keys.sortLast();
    keys.chunks.emplace_back().hashes.reserve(keys.chunkKeys);
  }
  keys.chunks.back().hashes.push_back(key);
}

void DocumentKeySet::settle() {
  if (keys_->ended) return;
  keys_->ended = true;
  if (!keys_->chunks.empty()) keys_->sortLast();
  keys_->settling = WorkBeside([keys = keys_.get()] {
    try {
      // A sort that got no thread of its own is done here.
      for (Keys::Chunk& chunk : keys->chunks) chunk.sorting.get();
      keys->settled.set_value();
    } catch (...) {
      keys->settled.set_exception(std::current_exception());
    }
  });
  // Without a thread of its own, the sorts are done here and now.
  if (keys_->settling.wait_for(std::chrono::seconds(0)) ==
      std::future_status::deferred) {
    keys_->settling.get();
  }
}

void DocumentKeySet::abandon() {
  if (keys_->ended) return;
  keys_->ended = true;
  keys_->settled.set_exception(std::make_exception_ptr(
      std::runtime_error("the origin's documents were not read")));
}

std::uint64_t DocumentKeySet::countIn(LargeVector<std::uint64_t>& asked) const {
  SortHashes(asked);
  keys_->ready.get();
  // One walk down every list at once: a key is counted once, whichever
  // lists hold it.
  struct Walk {
    LargeVector<std::uint64_t>::const_iterator held;
    LargeVector<std::uint64_t>::const_iterator end;
  };
  std::vector<Walk> walks;
  for (const Keys::Chunk& chunk : keys_->chunks) {
    walks.push_back({chunk.hashes.begin(), chunk.hashes.end()});
  }
  std::uint64_t count = 0;
  for (const std::uint64_t key : asked) {
    bool held = false;
    for (Walk& walk : walks) {
      while (walk.held != walk.end && *walk.held < key) ++walk.held;
      held = held || (walk.held != walk.end && *walk.held == key);
    }
    if (held) ++count;
  }
  return count;
}

DocumentKeySet::Matches::~Matches() {
  for (std::future<std::uint64_t>& count : counting_) {
    if (count.valid()) count.wait();
  }
}

std::uint64_t DocumentKeySet::Matches::takeFirstCount() {
  std::future<std::uint64_t> first = std::move(counting_.front());
  counting_.pop_front();
  return first.get();
}

void DocumentKeySet::Matches::ask(std::string_view line) {
  std::uint64_t key = 0;
  if (!KeyOf(line, key)) return;
  if (asked_.empty()) asked_.reserve(chunkKeys_);
  asked_.push_back(key);
  if (asked_.size() >= chunkKeys_) countAsked();
}

void DocumentKeySet::Matches::countAsked() {
  // The lists being counted and the one being filled are all the memory
  // the secondary's keys take.
  while (counting_.size() >= kListsCounted) total_ += takeFirstCount();
  if (asked_.empty()) return;
  counting_.push_back(
      WorkBeside([&set = set_, asked = std::move(asked_)]() mutable {
        return set.countIn(asked);
      }));
  asked_ = {};
}

std::uint64_t DocumentKeySet::Matches::total() {
  countAsked();
  while (!counting_.empty()) total_ += takeFirstCount();
  return total_;
}

}  // namespace calvetor
