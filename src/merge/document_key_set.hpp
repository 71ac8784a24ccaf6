#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace calvetor {

// The documents of the origin the merge writes as they are (the hashes of
// their keys, as the checker keys them), to count the secondary's lines
// that repeat one. Eight bytes a key, kept in a list sorted once the
// origin is read: a table looked up line by line would wait on memory for
// nearly every line of a file of a million documents, while a sort and one
// walk down both lists read memory in order.
//
// The secondary is read while the origin is: copies of a set share its
// keys, and a count waits until the set is settled. The sorts run beside
// the reading.
class DocumentKeySet {
 public:
  DocumentKeySet();

  // Room for the keys of `lines` lines, taken from the memory only as
  // keys come: the list then grows without copying itself.
  void reserve(std::uint64_t lines);
  void add(std::string_view line);
  // Starts sorting the keys added; call once after the last add. Counts
  // wait for the sort.
  void settle();
  // Ends every count waiting for a set that will never be settled (its
  // origin could not be read): they throw.
  void abandon();

  class Matches;

 private:
  struct Keys;
  // How many of `asked`, sorted here, the set holds, once it is settled.
  std::uint64_t countIn(std::vector<std::uint64_t>& asked) const;

  std::shared_ptr<Keys> keys_;
};

// Counts the lines whose document the set holds. The keys asked are
// counted a list of `chunkKeys` at a time, each beside the reading of
// the next, so that a secondary far larger than the origin costs no more
// memory than two such lists.
class DocumentKeySet::Matches {
 public:
  static constexpr std::size_t kChunkKeys = std::size_t{1} << 18;

  explicit Matches(DocumentKeySet set, std::size_t chunkKeys = kChunkKeys)
      : set_(std::move(set)), chunkKeys_(chunkKeys) {}
  // Waits for a count still under way.
  ~Matches();
  Matches(const Matches&) = delete;
  Matches& operator=(const Matches&) = delete;

  void ask(std::string_view line);
  // The count of every line asked.
  std::uint64_t total();

 private:
  // Hands the keys asked so far to a count of their own.
  void countAsked();

  DocumentKeySet set_;
  const std::size_t chunkKeys_;
  std::vector<std::uint64_t> asked_;
  std::future<std::uint64_t> counting_;
  std::uint64_t total_ = 0;
};

}  // namespace calvetor
