#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace calvetor {

// The documents of the origin the merge writes as they are (the hashes of
// their keys, as the checker keys them), to count the secondary's lines
// that repeat one. Eight bytes a key, kept in a list sorted once both
// files are read: a table looked up line by line would wait on memory
// for nearly every line of a file of a million documents, while a sort
// and one walk down both lists read memory in order.
class DocumentKeySet {
 public:
  void add(std::string_view line);
  // Sorts the keys added; call once after the last add, before any count.
  void settle();

  // Counts the lines whose document the set holds. The keys asked are
  // counted a list of `chunkKeys` at a time, so that a secondary far larger
  // than the origin costs no more memory than that list.
  class Matches {
   public:
    static constexpr std::size_t kChunkKeys = std::size_t{1} << 20;

    explicit Matches(const DocumentKeySet& set,
                     std::size_t chunkKeys = kChunkKeys)
        : set_(set), chunkKeys_(chunkKeys) {}
    void ask(std::string_view line);
    // The count of every line asked.
    std::uint64_t total();

   private:
    void countAsked();

    const DocumentKeySet& set_;
    const std::size_t chunkKeys_;
    std::vector<std::uint64_t> asked_;
    std::uint64_t total_ = 0;
  };

 private:
  std::vector<std::uint64_t> keys_;
};

}  // namespace calvetor
