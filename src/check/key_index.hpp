#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace calvetor::check {

// A key of fields joined, kept as a 64-bit hash: eight bytes a key bounds
// the memory of a file with millions of documents, and among a few million
// keys two different ones share a hash once in billions of files.
std::uint64_t KeyHash(std::string_view key);

// Builds a key from fields of a line without allocating.
class KeyText {
 public:
  KeyText& add(std::string_view part);
  std::uint64_t hash() const { return KeyHash({buffer_, size_}); }

 private:
  char buffer_[96];
  std::size_t size_ = 0;
};

// The keys of the records others refer to. Most of it is a sorted vector;
// the keys added since the last sort wait in a small hash set, merged in
// when it grows, so lookups stay fast even when the kinds of lines alternate.
class KeyIndex {
 public:
  void add(std::uint64_t key);
  bool contains(std::uint64_t key) const;

 private:
  void mergeRecent();

  std::vector<std::uint64_t> sorted_;
  std::unordered_set<std::uint64_t> recent_;
};

}  // namespace calvetor::check
