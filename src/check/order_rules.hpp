#pragma once

#include <cstdint>
#include <string>

#include "check/reporter.hpp"

namespace calvetor::check {

// The order of the lines inside a type (documents by date, items by
// document and item, fiscal printer lines by day, equipment and subtype,
// products by code). A warning: how strictly the validator checks it is
// not known.
class OrderRules {
 public:
  void checkLine(const CheckedLine& line, Reporter& reporter);

 private:
  std::string previousType_;
  std::string previousKey_;
  std::string key_;
  std::uint64_t previousLine_ = 0;
};

}  // namespace calvetor::check
