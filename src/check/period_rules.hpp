#pragma once

#include <string>

#include "check/reporter.hpp"
#include "records/layout/record_layout.hpp"

namespace calvetor::check {

// Record 10's period is one whole month, and the date of every document
// lies inside it. The inventory (74) is exempt: it is dated at the
// inventory, often a month sent later.
class PeriodRules {
 public:
  void checkHeader(const CheckedLine& line, Reporter& reporter);
  // `record`: the line's layout (LayoutOf), null when it has none.
  void checkLine(const CheckedLine& line, const layout::RecordLayout* record,
                 Reporter& reporter);

 private:
  // The date field of the layout met last: lines of a type come together.
  const layout::RecordLayout* lastRecord_ = nullptr;
  const layout::Field* lastDate_ = nullptr;
  std::string start_;  // AAAAMMDD; empty while no period is known
  std::string end_;
};

}  // namespace calvetor::check
