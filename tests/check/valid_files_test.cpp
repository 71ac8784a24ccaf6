#include <gtest/gtest.h>

#include "check/rule_codes.hpp"
#include "check/valid_records.hpp"
#include "support/record_lines.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

TEST(ValidFiles, FileWithEveryRecordTypeHasNoFinding) {
  const std::string bytes = FileBytes(WithTotals(ValidBody()));
  EXPECT_TRUE(RuleCodes(bytes).empty()) << Described(bytes);
}

TEST(ValidFiles, FileWithoutMovementHasNoFinding) {
  const std::vector<std::string> body = ValidBody();
  const std::string bytes = FileBytes(WithTotals({body[0], body[1]}));
  EXPECT_TRUE(RuleCodes(bytes).empty()) << Described(bytes);
}

TEST(ValidFiles, MergeOfTwoValidFilesPasses) {
  TempDir dir;
  const std::vector<std::string> origin = ValidBody();
  // The secondary: the same company and month, other documents (numbers
  // of their own, with their items, IPI, tax withheld and cargo) and the
  // same product, so the merge keeps one 75. Its 60 and 61 lines are left
  // out: after the origin's 60R and 61R they would stand out of order.
  std::vector<std::string> secondary;
  for (const std::string& line : origin) {
    if (line.starts_with("60") || line.starts_with("61")) continue;
    std::string changed = line;
    if (line.starts_with("50") || line.starts_with("53")) {
      changed = With(With(changed, 31, "20240320"), 46, "000124");
    } else if (line.starts_with("51")) {
      changed = With(With(changed, 31, "20240320"), 44, "000124");
    } else if (line.starts_with("54")) {
      changed = With(changed, 22, "000124");
    } else if (line.starts_with("70") || line.starts_with("71")) {
      changed = With(changed, 46, "000051");
    } else if (line.starts_with("74")) {
      // An inventory alike in both would be written twice: another date.
      changed = With(changed, 3, "20231130");
    }
    secondary.push_back(changed);
  }
  const MergeResult merged = MergeBytes(dir, FileBytes(WithTotals(origin)),
                                        FileBytes(WithTotals(secondary)));
  ASSERT_TRUE(merged.outcome.succeeded());
  // Lines merged type by type keep the order inside their type: the dates
  // of 50, 51 and 53 ascend from the origin's to the secondary's.
  const std::string bytes = CrLf(merged.lines);
  EXPECT_TRUE(RuleCodes(bytes).empty()) << Described(bytes);
}

}  // namespace
}  // namespace calvetor
