#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace calvetor {

// Zero-filled memory for the tables and lists that grow with a file, given
// by the system page by page as it is first touched. A block of 1.5 MiB
// or more is asked in large pages where the system has them: on a
// virtual machine each small page touched for the first time can cost
// microseconds, and the tables of a million-line file touch thousands.
class ZeroedMemory {
 public:
  // The size of a large page: a block of a multiple of it wastes nothing.
  static constexpr std::size_t kLargePage = std::size_t{2} << 20;
  // From this size on a block is rounded up to large pages, wasting at
  // most a quarter of one.
  static constexpr std::size_t kLargeFrom = kLargePage / 4 * 3;

  ZeroedMemory() = default;
  // Throws std::bad_alloc.
  explicit ZeroedMemory(std::size_t bytes);
  ~ZeroedMemory() { release(); }
  ZeroedMemory(ZeroedMemory&& other) noexcept;
  ZeroedMemory& operator=(ZeroedMemory&& other) noexcept;
  ZeroedMemory(const ZeroedMemory&) = delete;
  ZeroedMemory& operator=(const ZeroedMemory&) = delete;

  void* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  void release() noexcept;

  void* data_ = nullptr;
  std::size_t size_ = 0;
};

// A block of `bytes`, at least kLargeFrom, from the system, zero-filled
// and on a large page's boundary, in large pages where the system has
// them. Throws std::bad_alloc.
void* MapLargeBlock(std::size_t bytes);
// Gives back a block MapLargeBlock gave, with the size it was asked.
void UnmapLargeBlock(void* block, std::size_t bytes) noexcept;

// A fixed number of values of a type for which all bytes zero is a value,
// as a free slot of a table.
template <typename T>
class ZeroedArray {
  static_assert(std::is_trivially_copyable_v<T> &&
                std::is_trivially_destructible_v<T>);

 public:
  ZeroedArray() = default;
  explicit ZeroedArray(std::size_t count)
      : memory_(BytesOf(count)), count_(count) {}
  ZeroedArray(ZeroedArray&& other) noexcept
      : memory_(std::move(other.memory_)),
        count_(std::exchange(other.count_, 0)) {}
  ZeroedArray& operator=(ZeroedArray&& other) noexcept {
    if (this != &other) {
      memory_ = std::move(other.memory_);
      count_ = std::exchange(other.count_, 0);
    }
    return *this;
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  T* begin() const { return static_cast<T*>(memory_.data()); }
  T* end() const { return begin() + count_; }
  T& operator[](std::size_t index) const { return begin()[index]; }

 private:
  static std::size_t BytesOf(std::size_t count) {
    if (count > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
    return count * sizeof(T);
  }

  ZeroedMemory memory_;
  std::size_t count_ = 0;
};

// Gives a vector that grows past kLargeFrom bytes the memory of
// MapLargeBlock, so that a list of millions of keys fills large pages.
template <typename T>
class LargeAllocator {
 public:
  using value_type = T;

  LargeAllocator() = default;
  template <typename U>
  explicit LargeAllocator(const LargeAllocator<U>& /*other*/) noexcept {}

  T* allocate(std::size_t count) {
    if (count > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
    if (IsLarge(count))
      return static_cast<T*>(MapLargeBlock(count * sizeof(T)));
    return std::allocator<T>().allocate(count);
  }
  void deallocate(T* values, std::size_t count) noexcept {
    if (IsLarge(count)) {
      UnmapLargeBlock(values, count * sizeof(T));
    } else {
      std::allocator<T>().deallocate(values, count);
    }
  }
  friend bool operator==(const LargeAllocator&, const LargeAllocator&) {
    return true;
  }

 private:
  static bool IsLarge(std::size_t count) {
    return count * sizeof(T) >= ZeroedMemory::kLargeFrom;
  }
};

template <typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

}  // namespace calvetor
