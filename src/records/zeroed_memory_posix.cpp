#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "records/zeroed_memory.hpp"

namespace calvetor {

ZeroedMemory::ZeroedMemory(std::size_t bytes) {
  if (bytes == 0) return;
  if (bytes < kLargeFrom) {
    data_ = std::calloc(bytes, 1);
    if (data_ == nullptr) throw std::bad_alloc();
    size_ = bytes;
    return;
  }
  const std::size_t size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  // One large page more than needed, so that a start on a large page's
  // boundary can be cut out of it: a large page is never given otherwise.
  const std::size_t mapped = size + kLargePage;
  void* at = mmap(nullptr, mapped, PROT_READ | PROT_WRITE,
                  MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(at);
  const std::uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
  if (aligned > start) munmap(at, aligned - start);
  const std::uintptr_t end = aligned + size;
  if (start + mapped > end) {
    munmap(reinterpret_cast<void*>(end), start + mapped - end);
  }
  data_ = reinterpret_cast<void*>(aligned);
  // Advice only: where the system refuses it the memory is the same.
  (void)madvise(data_, size, MADV_HUGEPAGE);
  size_ = bytes;
  mapped_ = size;
}

void ZeroedMemory::release() noexcept {
  if (mapped_ != 0) {
    munmap(data_, mapped_);
  } else {
    std::free(data_);
  }
  data_ = nullptr;
  size_ = 0;
  mapped_ = 0;
}

}  // namespace calvetor
