#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/kept_lines.hpp"
#include "check/key_index.hpp"
#include "check/last_key.hpp"

namespace calvetor::check {

// The lines of one run of a keyed type, for telling a line that repeats
// an earlier one, as KeyLineTable tells it. A type sorted by fields that
// all belong to its key has the lines of a key side by side while the run
// stays in order: only the lines of the current sort group are compared,
// which costs no lookup in a table larger than the caches. The lines of
// the run are still written down, one after the other, so that when the
// order breaks they fill the table and the rest of the run is looked up
// there, with the same answers.
class KeyLineRun {
 public:
  using Earlier = KeyLineTable::Earlier;

  // `group`: the line's place in the order of its type when the key holds
  // every field of that order; `grouped` false for a type whose order
  // reads fields outside its key, which is always looked up in the table.
  Earlier note(std::uint64_t key, std::uint64_t lineHash,
               std::uint64_t lineNumber, std::string_view group, bool grouped);
  // Forgets the run, for the next one: the memory of its written-down
  // lines is kept for it, that of its table given back.
  void restart();
  // Copies the group's key, which `note` only points to, before its bytes
  // change.
  void keepKeys() { group_.keep(); }

 private:
  struct Kept {
    std::uint64_t key;
    std::uint32_t line;
    std::uint32_t lineHash;
  };

  Earlier noteInGroup(const Kept& line);
  void fillTable();

  bool inOrder_ = true;
  LentKey group_;
  std::vector<Kept> groupLines_;
  KeptLines kept_;
  KeyLineTable table_;
};

}  // namespace calvetor::check
