// Two files, each in the layout's order inside every type, merge into a
// file that the check finds in order too.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "check/file_checker.hpp"
#include "check/valid_records.hpp"
#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

class OrderFindings : public check::FindingSink {
 public:
  void add(check::Finding finding) override {
    if (finding.rule == check::Rule::OrderInsideType)
      lines.push_back(finding.line);
  }
  std::vector<std::uint64_t> lines;
};

TEST(TypeOrder, TwoFilesInOrderMergeIntoOneTheCheckFindsInOrder) {
  // The secondary's documents of the 1st come before the origin's of the
  // 5th and 6th; its fiscal printer lines share the origin's day.
  std::vector<std::string> secondary = ValidBody();
  for (const std::string_view label : {"50", "51", "53", "61"}) {
    std::string& line = secondary[IndexOf(secondary, label)];
    line = With(line, 31, "20240301");
  }
  TempDir dir;
  WriteBytes(dir / "origem.txt", FileBytes(WithTotals(ValidBody())));
  WriteBytes(dir / "secundario.txt", FileBytes(WithTotals(secondary)));
  const MergeOutcome outcome = RunMerge(
      {dir / "origem.txt", dir / "secundario.txt", dir / "destino.txt", {}});
  ASSERT_TRUE(outcome.succeeded());
  OrderFindings findings;
  ASSERT_FALSE(check::CheckFile(dir / "destino.txt", findings));
  EXPECT_TRUE(findings.lines.empty())
      << findings.lines.size() << " order findings, the first at line "
      << findings.lines.front();
}

}  // namespace
}  // namespace calvetor
