#pragma once

#include <cstdint>
#include <string_view>

#include "records/large_memory.hpp"
#include "records/text_hash.hpp"

namespace calvetor::check {

// A key of fields joined, kept as a 64-bit hash: eight bytes a key bounds
// the memory of a file with millions of documents, and among a few million
// keys two different ones share a hash once in billions of files.
// Inline: a key of a length known where it is hashed, as a product code,
// is hashed without a loop.
inline std::uint64_t KeyHash(std::string_view key) { return TextHash(key); }

// Builds a key from fields of a line without allocating. The fields have
// fixed widths and the lines are whole, so they need nothing between them:
// fields that stand side by side in one record and apart in another make
// the same key.
class KeyText {
 public:
  KeyText& add(std::string_view part);
  std::uint64_t hash() const { return KeyHash(text()); }
  std::string_view text() const { return {buffer_, size_}; }

 private:
  char buffer_[96];
  std::size_t size_ = 0;
};

// The keys of the records others refer to: a flat table of open
// addressing, at most three quarters full, so that a key is found or
// known missing in a few neighbouring slots, most often of one cache
// line, while the table stays small enough for the caches. Items come
// grouped by their document, so the key found last is kept aside and most
// lookups end there.
class KeyIndex {
 public:
  void add(std::uint64_t key);
  bool contains(std::uint64_t key) const;

 private:
  void grow();

  ZeroedArray<std::uint64_t> slots_;  // 0: free; key 0 is kept in hasZero_
  std::size_t used_ = 0;
  bool hasZero_ = false;
  mutable std::uint64_t lastFound_ = 0;
  mutable bool found_ = false;  // lastFound_ holds a key of the index
};

// The lines of each key a file has shown, for telling a line that repeats
// an earlier one. A key costs one slot of 16 bytes: its hash, a 32-bit
// hash of the whole line and the line's number. Numbers above 32 bits are
// not kept: a file of the layout counts its lines in eight digits. A key
// holds more than one slot only when its lines differ.
class KeyLineTable {
 public:
  struct Earlier {
    std::uint64_t line = 0;  // 0 when the key is new
    bool identical = false;  // the line repeats `line` byte for byte
  };

  // The earlier line identical to this one when there is one, else the
  // first line of its key; keeps this line unless it is identical.
  Earlier note(std::uint64_t key, std::uint64_t lineHash,
               std::uint64_t lineNumber);
  // Makes room for `lines` more lines at once.
  void reserve(std::size_t lines);

 private:
  struct Slot {
    std::uint64_t key;
    std::uint32_t line;  // 0: the slot is free
    std::uint32_t lineHash;
  };

  void grow();
  void rehash(std::size_t slots);

  ZeroedArray<Slot> slots_;  // open addressing, a power of two of them
  std::size_t used_ = 0;
};

}  // namespace calvetor::check
