#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "repair/line_sink.hpp"
#include "repair/repair_report.hpp"
#include "repair/source_lines.hpp"

namespace calvetor::repair {

// What the first reading of a file decides, before anything is written.
struct RepairPlan {
  // The lines left out of the copy, ascending: lines repeated, 75s unused.
  std::vector<std::uint64_t> dropped;
  // Lines of no record type after this one are left out; 0 when the file
  // has no type-90 line.
  std::uint64_t lastTotalsLine = 0;
  // Some line stands before one that it should follow.
  bool needsSort = false;
  // Columns 3 to 30 of the first record 10; empty when there is none.
  std::string companyKey;
  // The type-90 lines, repaired, the first few of them.
  std::vector<std::string> totalsLines;
  std::vector<std::uint64_t> totalsNumbers;  // their lines in the file
  std::uint64_t totalsLineCount = 0;
  // The lines were written to the copy as they were read, the type-90
  // lines excepted: no second reading is needed.
  bool writtenInPassing = false;
  // Every change but those of the type-90 lines, which the writing decides.
  RepairReport report;

  bool drops(std::uint64_t line) const;
  // Whether the line, of no record type, comes after the last type-90 line.
  bool isAfterTotals(std::uint64_t line) const {
    return lastTotalsLine != 0 && line > lastTotalsLine;
  }
};

// Reads every line of `source` once and decides the repair. With `out`,
// writes the lines of the copy to it as they are read, for as long as
// nothing read shows that the copy needs a second reading.
RepairPlan PlanRepair(SourceLines& source, LineSink* out = nullptr);

}  // namespace calvetor::repair
