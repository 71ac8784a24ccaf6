#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace calvetor {

// Keys whose slots of a large table are being fetched from memory: a key
// waits here a few lines while the slot of a later one is asked for, so
// that the table's cache misses overlap instead of following each other.
class KeysInFlight {
 public:
  static constexpr std::size_t kDepth = 16;

  // Queues `key`; when the queue is full, hands its oldest key to `take`.
  template <typename Take>
  void push(std::uint64_t key, Take&& take) {
    if (size_ < kDepth) {
      keys_[size_++] = key;
      return;
    }
    take(keys_[oldest_]);
    keys_[oldest_] = key;
    oldest_ = (oldest_ + 1) % kDepth;
  }
  // Hands every queued key to `take` and empties the queue.
  template <typename Take>
  void drain(Take&& take) {
    for (std::size_t i = 0; i < size_; ++i) take(keys_[(oldest_ + i) % kDepth]);
    size_ = 0;
    oldest_ = 0;
  }

 private:
  std::array<std::uint64_t, kDepth> keys_{};
  std::size_t size_ = 0;
  std::size_t oldest_ = 0;
};

// The documents of the origin the merge writes as they are (the hashes of
// their keys, as the checker keys them), to count the secondary's lines
// that repeat one. Eight bytes a slot, a quarter of them free at least:
// the secondary asks once a line, and a key not there is then known after
// a few neighbouring slots.
class DocumentKeySet {
 public:
  void add(std::string_view line);
  // Stores the lines added last; call once after the last add, before
  // any lookup.
  void settle();

  // Counts the lines whose document the set holds, the lookups of a few
  // lines overlapping.
  class Matches {
   public:
    explicit Matches(const DocumentKeySet& set) : set_(set) {}
    void ask(std::string_view line);
    // The count of every line asked.
    std::uint64_t total();

   private:
    const DocumentKeySet& set_;
    KeysInFlight waiting_;
    std::uint64_t total_ = 0;
  };

 private:
  bool holds(std::uint64_t key) const;
  void prefetch(std::uint64_t key) const;
  void insert(std::uint64_t key);
  void grow();

  std::vector<std::uint64_t> slots_;  // 0 is a free slot
  std::size_t used_ = 0;
  KeysInFlight waiting_;
};

}  // namespace calvetor
