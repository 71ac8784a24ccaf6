#pragma once

#include <cstdint>

namespace calvetor {

// Told of the input bytes a run goes through, a block at a time. Reading
// and copying call it between blocks, so a run that is followed or
// stopped from outside pays nothing per line; it stops the run by throwing
// FailureError.
class ByteMeter {
 public:
  virtual ~ByteMeter() = default;
  virtual void advance(std::uint64_t bytes) = 0;
};

}  // namespace calvetor
