#pragma once

#include <string>

#include "check/reporter.hpp"

namespace calvetor::check {

// Record 10's period is one whole month, and the date of every document
// lies inside it. The inventory (74) is exempt: it is dated at the
// inventory, often a month sent later.
class PeriodRules {
 public:
  void checkHeader(const CheckedLine& line, Reporter& reporter);
  void checkLine(const CheckedLine& line, Reporter& reporter);

 private:
  std::string start_;  // AAAAMMDD; empty while no period is known
  std::string end_;
};

}  // namespace calvetor::check
