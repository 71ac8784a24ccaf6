#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <string_view>
#include <utility>

#include "records/large_memory.hpp"
#include "records/record_types.hpp"

namespace calvetor {

// How many of the secondary's lines are of a document the origin has, per
// section: only those can be the same byte for byte as an origin's line.
struct DocumentMatches {
  std::array<std::uint64_t, kSectionCount> sameDocument{};

  std::uint64_t documents() const;
  DocumentMatches& operator+=(const DocumentMatches& other);
};

// The documents of the origin the merge writes as they are (the hashes of
// their keys, as the checker keys them), to count the secondary's lines
// that repeat one. Eight bytes a hash, kept
// in lists that are sorted once full: a table looked up line by line
// would wait on memory for nearly every line of a file of a million
// documents, while sorts and one walk down the lists read memory in order.
//
// The secondary is read while the origin is: copies of a set share its
// hashes, and a count waits until the set is settled. Each list is sorted
// beside the reading as soon as it is full, so that the set is settled
// soon after the origin's last line.
class DocumentKeySet {
 public:
  static constexpr std::size_t kChunkKeys = std::size_t{1} << 18;

  explicit DocumentKeySet(std::size_t chunkKeys = kChunkKeys);

  void add(std::string_view line);
  // Sorts the last hashes added; call once after the last add. Counts
  // wait for every list to be sorted.
  void settle();
  // Ends every count waiting for a set that will never be settled (its
  // origin could not be read): they throw.
  void abandon();

  class Matches;
  struct Hashes;

 private:
  std::shared_ptr<Hashes> keys_;
};

// Counts the lines whose document the set holds. The hashes asked are
// counted a list of `chunkKeys` at a time, beside the reading of the
// next: a few lists wait for the origin's set while it is read, so that
// the secondary's reading goes on meanwhile, and a secondary far larger
// than the origin costs no more memory than those few lists.
class DocumentKeySet::Matches {
 public:
  explicit Matches(DocumentKeySet set, std::size_t chunkKeys = kChunkKeys)
      : set_(std::move(set)), chunkKeys_(chunkKeys) {}
  // The lists counted or waiting to be, besides the one being filled: a
  // quarter of a million-line secondary each.
  static constexpr std::size_t kListsCounted = 3;

  // Waits for the counts still under way.
  ~Matches();
  Matches(const Matches&) = delete;
  Matches& operator=(const Matches&) = delete;

  void ask(std::string_view line);
  // The count of every line asked.
  DocumentMatches total();

 private:
  // Hands the hashes asked so far to a count of their own.
  void countAsked();
  // Waits for the count begun first, and drops it.
  DocumentMatches takeFirstCount();

  DocumentKeySet set_;
  const std::size_t chunkKeys_;
  LargeVector<std::uint64_t> asked_;
  std::deque<std::future<DocumentMatches>> counting_;
  DocumentMatches total_;
};

}  // namespace calvetor
