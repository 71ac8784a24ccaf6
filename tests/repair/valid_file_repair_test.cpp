// A valid file is no defect: its repair is the same bytes, whatever
// packing its type-90 lines have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/valid_records.hpp"
#include "repair/repair_file_support.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using Lines = std::vector<std::string>;

TEST(RepairOfAValidFile, IsTheSameBytesWithNothingReported) {
  TempDir dir;
  const std::string valid = FileBytes(ValidRepairLines());
  const RepairedBytes repaired = RepairBytes(dir, valid);
  ASSERT_TRUE(repaired.outcome.succeeded());
  EXPECT_EQ(repaired.copy, valid);
  EXPECT_EQ(repaired.outcome.report.changes(), 0u);
  EXPECT_TRUE(repaired.outcome.report.kept().empty());
}

// Counts spread over the 90 lines otherwise than the merge spreads them
// still keep every rule: they are no defect.
TEST(RepairOfAValidFile, KeepsTotalsPackedOtherwise) {
  TempDir dir;
  Lines lines = ValidRepairLines();
  ASSERT_EQ(lines.back().substr(0, 2), "90");
  std::string& first = lines[lines.size() - 2];
  std::string& last = lines.back();
  ASSERT_TRUE(first.starts_with("90"));
  // The first line's ninth total moves to the front of the last line's.
  const std::size_t ninth = 31 + 8 * 10 - 1;
  const std::string moved = first.substr(ninth, 10);
  const std::size_t lastTotals = last.find_last_not_of(' ', 119) + 1 - 30;
  const std::string kept = last.substr(30, lastTotals);
  first.replace(ninth, 10, std::string(10, ' '));
  last.replace(30, moved.size() + kept.size(), moved + kept);
  const std::string packed = FileBytes(lines);
  const RepairedBytes repaired = RepairBytes(dir, packed);
  ASSERT_TRUE(repaired.outcome.succeeded());
  ASSERT_EQ(repaired.check.tally.errors(), 0u)
      << FindingText(repaired.check.first.empty() ? check::Finding{}
                                                  : repaired.check.first[0]);
  EXPECT_EQ(repaired.copy, packed);
}

}  // namespace
}  // namespace calvetor
