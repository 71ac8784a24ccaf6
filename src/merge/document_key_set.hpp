#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace calvetor {

// The documents of the origin the merge writes as they are (the hashes of
// their keys, as the checker keys them), to count the secondary's lines
// that repeat one. Eight bytes a slot, a quarter of them free at least:
// the secondary asks once a line, and a key not there is then known after
// a few neighbouring slots.
class DocumentKeySet {
 public:
  void add(std::string_view line);
  bool contains(std::string_view line) const;

 private:
  void insert(std::uint64_t key);
  void grow();

  std::vector<std::uint64_t> slots_;  // 0 is a free slot
  std::size_t used_ = 0;
};

}  // namespace calvetor
