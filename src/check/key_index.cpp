#include "check/key_index.hpp"

#include <algorithm>
#include <cstring>
#include <functional>

namespace calvetor::check {
namespace {

constexpr std::size_t kSmallestMerge = 4096;

}  // namespace

std::uint64_t KeyHash(std::string_view key) {
  return std::hash<std::string_view>{}(key);
}

KeyText& KeyText::add(std::string_view part) {
  const std::size_t room = sizeof(buffer_) - size_;
  const std::size_t length = std::min(room, part.size());
  std::memcpy(buffer_ + size_, part.data(), length);
  size_ += length;
  // A separator keeps "1"+"23" apart from "12"+"3".
  if (size_ < sizeof(buffer_)) buffer_[size_++] = '|';
  return *this;
}

void KeyIndex::add(std::uint64_t key) {
  recent_.insert(key);
  if (recent_.size() >= std::max(kSmallestMerge, sorted_.size() / 8))
    mergeRecent();
}

bool KeyIndex::contains(std::uint64_t key) const {
  return recent_.count(key) > 0 ||
         std::binary_search(sorted_.begin(), sorted_.end(), key);
}

void KeyIndex::mergeRecent() {
  const auto middle = static_cast<std::ptrdiff_t>(sorted_.size());
  sorted_.insert(sorted_.end(), recent_.begin(), recent_.end());
  recent_.clear();
  std::sort(sorted_.begin() + middle, sorted_.end());
  std::inplace_merge(sorted_.begin(), sorted_.begin() + middle, sorted_.end());
  sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
}

}  // namespace calvetor::check
