#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "check/reporter.hpp"
#include "records/layout/record_layout.hpp"

namespace calvetor::check {

// Record 10's period is one whole month, and the date of every document
// lies inside it. The inventory (74) is exempt: it is dated at the
// inventory, often a month sent later. A period that is not one month is
// said once the file is read: the month its documents share, when they
// share one, is the likely answer.
class PeriodRules {
 public:
  void checkHeader(const CheckedLine& line);
  // `record`: the line's layout (LayoutOf), null when it has none.
  void checkLine(const CheckedLine& line, const layout::RecordLayout* record,
                 Reporter& reporter);
  void finish(Reporter& reporter);

 private:
  void noteMonth(std::string_view date);

  // The date field of the layout met last: lines of a type come together.
  const layout::RecordLayout* lastRecord_ = nullptr;
  const layout::Field* lastDate_ = nullptr;
  std::string start_;  // AAAAMMDD; empty while no period is known
  std::string end_;
  // Record 10 while its period is not one month, and its field at fault.
  std::string header_;
  std::uint64_t headerNumber_ = 0;
  const layout::Field* faulty_ = nullptr;
  std::string_view fault_;
  // AAAAMM of the documents' dates while they share one month.
  std::string documentsMonth_;
  bool monthsDiffer_ = false;
};

}  // namespace calvetor::check
