#include <cstdlib>
#include <new>

#include "records/zeroed_memory.hpp"

namespace calvetor {

// The heap gives large blocks straight from the system, zeroed and
// committed as they are touched; large pages need a privilege users lack.
ZeroedMemory::ZeroedMemory(std::size_t bytes) {
  if (bytes == 0) return;
  data_ = std::calloc(bytes, 1);
  if (data_ == nullptr) throw std::bad_alloc();
  size_ = bytes;
}

void ZeroedMemory::release() noexcept {
  std::free(data_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace calvetor
