#include <windows.h>

#include <new>

#include "records/large_memory.hpp"

namespace calvetor {

// Committed memory is zero-filled and given as it is touched; large pages
// need a privilege users lack.
void* MapLargeBlock(std::size_t bytes) {
  void* block =
      VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void UnmapLargeBlock(void* block, std::size_t /*bytes*/) noexcept {
  VirtualFree(block, 0, MEM_RELEASE);
}

}  // namespace calvetor
