#pragma once

#include <cstdint>

#include "check/reporter.hpp"

namespace calvetor::check {

// A type-88 record that declares a month without entries (88SME) or
// without exits (88SMS) while the file has them: one of the two is wrong.
// A warning: that the validator checks it is only reported.
class MovementRules {
 public:
  void checkLine(const CheckedLine& line);
  void finish(Reporter& reporter);

 private:
  bool entries_ = false;
  bool exits_ = false;
  std::uint64_t noEntriesLine_ = 0;
  std::uint64_t noExitsLine_ = 0;
};

}  // namespace calvetor::check
