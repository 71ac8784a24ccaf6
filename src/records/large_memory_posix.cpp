#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "records/large_memory.hpp"

namespace calvetor {
namespace {

std::size_t InLargePages(std::size_t bytes) {
  constexpr std::size_t page = ZeroedMemory::kLargePage;
  return (bytes + page - 1) / page * page;
}

}  // namespace

void* MapLargeBlock(std::size_t bytes) {
  const std::size_t size = InLargePages(bytes);
  // One large page more than needed, so that a start on a large page's
  // boundary can be cut out of it: a large page is never given otherwise.
  const std::size_t mapped = size + ZeroedMemory::kLargePage;
  void* at = mmap(nullptr, mapped, PROT_READ | PROT_WRITE,
                  MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(at);
  const std::uintptr_t aligned =
      (start + ZeroedMemory::kLargePage - 1) & ~(ZeroedMemory::kLargePage - 1);
  if (aligned > start) munmap(at, aligned - start);
  const std::uintptr_t end = aligned + size;
  if (start + mapped > end) {
    munmap(reinterpret_cast<void*>(end), start + mapped - end);
  }
  void* block = reinterpret_cast<void*>(aligned);
  // Advice only: where the system refuses it the memory is the same.
  (void)madvise(block, size, MADV_HUGEPAGE);
  return block;
}

void UnmapLargeBlock(void* block, std::size_t bytes) noexcept {
  munmap(block, InLargePages(bytes));
}

}  // namespace calvetor
