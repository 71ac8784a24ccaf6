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

// The section stands in a hash's low bits, so that a count of matches
// tells each section's apart and hashes of two sections never meet; the
// top bits stay spread, as the sort of the lists wants them.
constexpr int kSectionBits = 5;
constexpr std::uint64_t kSectionMask = (std::uint64_t{1} << kSectionBits) - 1;
static_assert(kSectionCount <= kSectionMask + 1);

std::uint64_t WithSection(std::uint64_t hash, std::size_t section) {
  return (hash & ~kSectionMask) | std::uint64_t{section};
}

std::size_t SectionOf(std::uint64_t hash) { return hash & kSectionMask; }

// The hash the set stores for the line, or none for a line of no
// document it counts. The secondary's products already in the origin are
// left out of the merge and counted apart.
bool KeyOf(std::string_view line, std::uint64_t& hash) {
  const layout::DocumentKey* key = layout::DocumentKeyOf(line);
  if (key == nullptr || key->label == "75") return false;
  hash =
      WithSection(layout::DocumentKeyHash(line, *key), RouteOf(line).section);
  return true;
}

}  // namespace

std::uint64_t DocumentMatches::documents() const {
  std::uint64_t count = 0;
  for (const std::uint64_t lines : sameDocument) count += lines;
  return count;
}

DocumentMatches& DocumentMatches::operator+=(const DocumentMatches& other) {
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    sameDocument[section] += other.sameDocument[section];
  }
  return *this;
}

struct DocumentKeySet::Hashes {
  explicit Hashes(std::size_t chunkKeys)
      : chunkKeys(chunkKeys), ready(settled.get_future().share()) {}
  // Waits for the sorts still under way, which hold no reference of their
  // own to the hashes.
  ~Hashes() {
    if (settling.valid()) settling.wait();
    for (Chunk& chunk : chunks) {
      if (chunk.sorting.valid()) chunk.sorting.wait();
    }
  }

  struct Chunk {
    LargeVector<std::uint64_t> hashes;  // sorted and unique once settled
    std::future<void> sorting;
  };

  void add(std::uint64_t hash) {
    if (chunks.empty() || chunks.back().hashes.size() == chunkKeys) {
      if (!chunks.empty()) sortLast();
      chunks.emplace_back().hashes.reserve(chunkKeys);
    }
    chunks.back().hashes.push_back(hash);
  }

  // Starts sorting the last list.
  void sortLast() {
    LargeVector<std::uint64_t>* hashes = &chunks.back().hashes;
    chunks.back().sorting = WorkBeside([hashes] {
      SortHashes(*hashes);
      hashes->erase(std::unique(hashes->begin(), hashes->end()), hashes->end());
    });
  }

  void settle() {
    if (ended) return;
    ended = true;
    if (!chunks.empty()) sortLast();
    settling = WorkBeside([this] {
      try {
        // A sort that got no thread of its own is done here.
        for (Chunk& chunk : chunks) chunk.sorting.get();
        settled.set_value();
      } catch (...) {
        settled.set_exception(std::current_exception());
      }
    });
    // Without a thread of its own, the sorts are done here and now.
    if (settling.wait_for(std::chrono::seconds(0)) ==
        std::future_status::deferred) {
      settling.get();
    }
  }

  void abandon() {
    if (ended) return;
    ended = true;
    settled.set_exception(std::make_exception_ptr(
        std::runtime_error("the origin's documents were not read")));
  }

  // Adds to `counts`, per section, the hashes of `asked`, sorted here,
  // that the set holds, once it is settled.
  void countIn(LargeVector<std::uint64_t>& asked,
               std::array<std::uint64_t, kSectionCount>& counts) const {
    SortHashes(asked);
    ready.get();
    // One walk down every list at once: a hash is counted once, whichever
    // lists hold it.
    struct Walk {
      LargeVector<std::uint64_t>::const_iterator held;
      LargeVector<std::uint64_t>::const_iterator end;
    };
    std::vector<Walk> walks;
    for (const Chunk& chunk : chunks) {
      walks.push_back({chunk.hashes.begin(), chunk.hashes.end()});
    }
    for (const std::uint64_t hash : asked) {
      bool held = false;
      for (Walk& walk : walks) {
        while (walk.held != walk.end && *walk.held < hash) ++walk.held;
        held = held || (walk.held != walk.end && *walk.held == hash);
      }
      if (held) ++counts[SectionOf(hash)];
    }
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
    : keys_(std::make_shared<Hashes>(chunkKeys)) {}

void DocumentKeySet::add(std::string_view line) {
  std::uint64_t key = 0;
  if (KeyOf(line, key)) keys_->add(key);
}

void DocumentKeySet::settle() { keys_->settle(); }

void DocumentKeySet::abandon() { keys_->abandon(); }

DocumentKeySet::Matches::~Matches() {
  for (std::future<DocumentMatches>& count : counting_) {
    if (count.valid()) count.wait();
  }
}

DocumentMatches DocumentKeySet::Matches::takeFirstCount() {
  std::future<DocumentMatches> first = std::move(counting_.front());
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
      WorkBeside([keys = set_.keys_, asked = std::move(asked_)]() mutable {
        DocumentMatches counts;
        keys->countIn(asked, counts.sameDocument);
        return counts;
      }));
  asked_ = {};
}

DocumentMatches DocumentKeySet::Matches::total() {
  countAsked();
  while (!counting_.empty()) total_ += takeFirstCount();
  return total_;
}

}  // namespace calvetor
