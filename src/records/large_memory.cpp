/*
 * Owns one zero-filled block, from calloc below kLargeFrom and from MapLargeBlock otherwise; size_
 * alone records which, so release must see the size originally asked.
 */
#include "records/large_memory.hpp"

#include <cstdlib>
#include <new>
#include <utility>

namespace calvetor {

ZeroedMemory::ZeroedMemory(std::size_t bytes) {
  if (bytes == 0) return;
  data_ = bytes < kLargeFrom ? std::calloc(bytes, 1) : MapLargeBlock(bytes);
  if (data_ == nullptr) throw std::bad_alloc();
  size_ = bytes;
}

void ZeroedMemory::release() noexcept {
  // An empty or moved-from object has size 0 and comes here, where free(nullptr) does nothing.
  if (size_ < kLargeFrom) {
    std::free(data_);
  } else {
    UnmapLargeBlock(data_, size_);
  }
  data_ = nullptr;
  size_ = 0;
}

ZeroedMemory::ZeroedMemory(ZeroedMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

ZeroedMemory& ZeroedMemory::operator=(ZeroedMemory&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

}  // namespace calvetor
