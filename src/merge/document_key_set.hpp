#pragma once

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

  // Counts the lines whose document the set holds.
  class Matches {
   public:
    explicit Matches(const DocumentKeySet& set) : set_(set) {}
    void ask(std::string_view line);
    // The count of every line asked.
    std::uint64_t total();

   private:
    const DocumentKeySet& set_;
    std::vector<std::uint64_t> asked_;
  };

 private:
  std::vector<std::uint64_t> keys_;
};

}  // namespace calvetor
