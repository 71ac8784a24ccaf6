#pragma once

#include <cstdint>

#include "check/reporter.hpp"

namespace calvetor::check {

// The order of the record types: one 10 first, one 11 second, the other
// types ascending, the 90s last, and no type the layout does not have.
class StructureRules {
 public:
  // False for a line of an unknown type, which the other rules skip.
  bool checkLine(const CheckedLine& line, Reporter& reporter);
  void finish(std::uint64_t lastLine, bool sawTotals, Reporter& reporter);

 private:
  int highestRank_ = -1;
  int lastOutOfOrderRank_ = -1;  // a run of misplaced lines is said once
  bool saw11_ = false;
  // TypeCode of the line before when it was of a type of the layout past
  // the header lines, which the next line of that type leaves as it is;
  // 0, which no type's code is, otherwise.
  unsigned lastRankedType_ = 0;
};

}  // namespace calvetor::check
