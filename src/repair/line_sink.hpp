#pragma once

#include <string_view>

namespace calvetor::repair {

// Where lines go once repaired: the copy, or the check of a dry run.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void write(std::string_view line) = 0;
};

}  // namespace calvetor::repair
