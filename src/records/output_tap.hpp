#pragma once

#include <cstdint>

#include "records/native_file.hpp"

namespace calvetor {

// Hears of an output's bytes as they are written, so that another thread
// can read them from the system's cache while the writing goes on,
// instead of from the disk afterwards.
class OutputTap {
 public:
  virtual ~OutputTap() = default;
  // The file is created; `reader` reads it, and is the tap's to close.
  virtual void opened(NativeFile reader) = 0;
  // The first `total` bytes of the file are written.
  virtual void wrote(std::uint64_t total) = 0;
  // Every byte is written. A file abandoned on a failure is never
  // completed.
  virtual void complete() = 0;
};

}  // namespace calvetor
