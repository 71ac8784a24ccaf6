#pragma once

#include <array>
#include <cstdint>

#include "records/record_types.hpp"
#include "repair/line_sink.hpp"
#include "repair/repair_plan.hpp"

namespace calvetor::repair {

// Passes the lines of the copy on, counting them, and closes the copy with
// its type-90 lines: the file's own when they keep every rule for the
// lines written, whatever their packing, else new ones built from the
// company of record 10 and the counts.
class TotalsWriter : public LineSink {
 public:
  explicit TotalsWriter(LineSink& out) : out_(out) {}

  void write(std::string_view line) override;
  // Writes the type-90 lines and tells `report` of new ones. Returns false
  // when a count does not fit its eight digits.
  bool finish(const RepairPlan& plan, RepairReport& report);

  std::uint64_t linesWritten() const { return lines_; }

 private:
  bool ownTotalsFit(const RepairPlan& plan) const;

  LineSink& out_;
  std::array<std::uint64_t, kSectionCount> sectionLines_{};
  std::uint64_t lines_ = 0;
};

}  // namespace calvetor::repair
