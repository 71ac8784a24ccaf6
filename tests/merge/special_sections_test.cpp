/*
 * Runs small merges and compares the type-75 and type-88 lines that reach the destination, in
 * order. Each parameterised test puts the case's origin lines after two headers, merges them with
 * the case's secondary under an excluded type, and passes the result through OfType before
 * comparing. The product-code cases turn on the first 32 columns of a 75, the type-88 cases on
 * "Sem" in columns 17 to 19. Two further tests check the counters that tell why a line was left
 * out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using Lines = std::vector<std::string>;

const std::string H10 = Header10();
const std::string H11 = Header11();

// Lines of the destination with the given type, in order.
Lines OfType(const Lines& lines, const std::string& type) {
  Lines kept;
  for (const auto& line : lines) {
    // A search that may start only at position 0 is a prefix test: a 54 with "75" further along is
    // not taken for a 75.
    if (line.rfind(type, 0) == 0) kept.push_back(line);
  }
  return kept;
}

// The type, the period 20261101 to 20261130 and a 14-column code: 2 + 8 + 8 + 14 = 32. So
// substr(18) gives the code alone, which a case below puts behind another period.
const std::string kKeyA = "75202611012026113000000000000001";  // 32 chars
const std::string kKeyB = "75202611012026113000000000000002";

// The cases that exclude nothing pass "NENHUM". expected75 lists the 75 lines alone, the origin's
// before the secondary's.
struct ProductCase {
  const char* name;
  Lines originLines;  // after the header
  Lines secondary;
  std::string excluded;
  Lines expected75;

  // GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure,
  // not the bytes of the struct.
  friend void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.name; }
};

class ProductCodes : public ::testing::TestWithParam<ProductCase> {};

TEST_P(ProductCodes, SecondaryLineOnlyWhenTheOriginLacksItsKey) {
  const ProductCase& c = GetParam();
  // The headers come first so that the origin opens with its record 10; a 75 standing before it
  // would not reach the destination.
  Lines origin = {H10, H11};
  origin.insert(origin.end(), c.originLines.begin(), c.originLines.end());
  TempDir dir;
  const MergeResult result =
      MergeBytes(dir, CrLf(origin), CrLf(c.secondary), c.excluded);
  ASSERT_TRUE(result.outcome.succeeded());
  // Comparing whole vectors checks order and repeats as well as presence.
  EXPECT_EQ(OfType(result.lines, "75"), c.expected75);
}

// A key is the first 32 columns, so a new description alone does not bring a line in, while
// another period with the same code does. Secondary lines are checked against the origin's keys
// and not against each other: kKeyB comes twice and is written twice. A line shorter than the key
// counts by its full text, so with "75abc" in the origin both "75ab" and "75abcd" are new. The
// names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProductCodes,
    ::testing::Values(
        ProductCase{"sameKeyOtherDescription",
                    {kKeyA + "12345678Leite"},
                    {kKeyA + "99999999Leite integral"},
                    "NENHUM",
                    {kKeyA + "12345678Leite"}},
        ProductCase{
            "otherPeriodIsWritten",
            {kKeyA + "x"},
            {"752026120120261231" + kKeyA.substr(18) + "x"},
            "NENHUM",
            {kKeyA + "x", "752026120120261231" + kKeyA.substr(18) + "x"}},
        ProductCase{"repeatedNewKeyWrittenTwice",
                    {kKeyA},
                    {kKeyB + "1", kKeyB + "2"},
                    "NENHUM",
                    {kKeyA, kKeyB + "1", kKeyB + "2"}},
        ProductCase{"shortLineMatchesOnlyItsTwin",
                    {"75abc"},
                    {"75abc", "75ab", "75abcd"},
                    "NENHUM",
                    {"75abc", "75ab", "75abcd"}},
        ProductCase{"originKeyAnywhereCounts",
                    {Rec("54a"), kKeyA, Rec("90")},
                    {kKeyA + "s", kKeyB},
                    "NENHUM",
                    {kKeyA, kKeyB}},
        ProductCase{
            "excluded75KeepsOnlyTheOrigin", {kKeyA}, {kKeyB}, "75", {kKeyA}}),
    [](const auto& info) { return std::string(info.param.name); });

// The 75 ahead of the header is not written, yet its key still keeps the secondary's line with the
// same key out. The destination therefore ends up with kKeyB alone, and no line for kKeyA from
// either file.
TEST(ProductCodes, DroppedFirstOriginLineStillHoldsItsKey) {
  TempDir dir;
  const MergeResult result =
      MergeBytes(dir, CrLf({kKeyA, H10, H11}), CrLf({kKeyA + "s", kKeyB}));
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(OfType(result.lines, "75"), (Lines{kKeyB}));
  EXPECT_EQ(result.outcome.secondaryLeftOut.duplicateProductCode, 1u);
}

// Type-88 lines; "Sem" stands in columns 17 to 19.
const std::string kSem1 = "88SMS01234567890Sem movimento 1";
const std::string kSem2 = "88SMS01234567890Sem movimento 2";
const std::string kPlain1 = "88EAN7891000100103 um";
const std::string kPlain2 = "88EAN7891000100103 dois";
// Column 17 is a blank here, so this line can be left out for its 88SME subtype but not by the Sem
// test; kSmeSem meets both conditions.
const std::string kSme = "88SME12345678901 entradas";
const std::string kSmeSem = "88SME01234567890Sem entradas";

// origin88 goes between the headers and a closing 90; secondary is the whole second file, without
// headers.
struct Type88Case {
  const char* name;
  std::string excluded;
  Lines origin88;
  Lines secondary;
  Lines expected88;

  friend void PrintTo(const Type88Case& c, std::ostream* os) { *os << c.name; }
};

class Type88 : public ::testing::TestWithParam<Type88Case> {};

// Checks the lines of both files at once, because an excluded type acts differently on each:
// "88SME" takes lines out of the origin, while the secondary's kSme is still written.
TEST_P(Type88, FollowsTheSemAndExcludedTypeRules) {
  const Type88Case& c = GetParam();
  Lines origin = {H10, H11};
  origin.insert(origin.end(), c.origin88.begin(), c.origin88.end());
  // Gives the origin a line after its type-88 section, so the section does not end with the file.
  origin.push_back(Rec("90"));
  TempDir dir;
  const MergeResult result =
      MergeBytes(dir, CrLf(origin), CrLf(c.secondary), c.excluded);
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(OfType(result.lines, "88"), c.expected88);
}

// In the origin only the first 88 line is tested for Sem. In the secondary the line after a
// dropped Sem is taken untested: of kSem1, kSem2, kPlain1 the first is dropped, the second
// written, the third tested and written. Where that next line is a 54, it stays out of the 88s.
// Excluding "88" leaves out the secondary's 88 lines and the origin's bare "88". Excluding "88SME"
// turns off the origin's Sem test, so kSem1 stays, but not the secondary's, so kSmeSem goes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Type88,
    ::testing::Values(Type88Case{"firstOriginSemDropped",
                                 "NENHUM",
                                 {kSem1, kPlain1, kSem2},
                                 {},
                                 {kPlain1, kSem2}},
                      Type88Case{"onlyTheFirstOriginLineIsTested",
                                 "NENHUM",
                                 {kPlain1, kSem1},
                                 {},
                                 {kPlain1, kSem1}},
                      Type88Case{"secondarySemDropped",
                                 "NENHUM",
                                 {},
                                 {kPlain1, kSem1, kPlain2},
                                 {kPlain1, kPlain2}},
                      Type88Case{"secondTwoSemsInARowWritten",
                                 "NENHUM",
                                 {},
                                 {kSem1, kSem2, kPlain1},
                                 {kSem2, kPlain1}},
                      Type88Case{"semAsLastSecondaryLineEndsThePass",
                                 "NENHUM",
                                 {},
                                 {kPlain1, kSem1},
                                 {kPlain1}},
                      Type88Case{"lineAfterSemOfAnotherTypeNotIn88",
                                 "NENHUM",
                                 {},
                                 {kSem1, Rec("54x"), kPlain1},
                                 {kPlain1}},
                      Type88Case{"excluded88LeavesOutTheSecondary",
                                 "88",
                                 {kSem1, kPlain1, "88"},
                                 {kPlain2},
                                 {kPlain1}},
                      Type88Case{"excluded88SmeSkipsTheSemTestOnTheOrigin",
                                 "88SME",
                                 {kSem1, kSme, kPlain1},
                                 {kSme, kSmeSem, kPlain2},
                                 {kSem1, kPlain1, kSme, kPlain2}},
                      Type88Case{"excluded88SmeDropsAnSmeFirstLine",
                                 "88SME",
                                 {kSmeSem, kPlain1},
                                 {},
                                 {kPlain1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Type88, LeftOutLinesAreCountedByReason) {
  TempDir dir;
  const MergeResult result =
      MergeBytes(dir, CrLf({H10, H11, kSem1, kSme, kPlain1}),
                 CrLf({kSem1, kPlain2, kSem2}), "88SME");
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(result.outcome.originLeftOut.excludedType, 1u);
  // Zero although kSem1 is the origin's first 88 line: with "88SME" excluded it is written, and
  // kSme is the one line counted above.
  EXPECT_EQ(result.outcome.originLeftOut.type88Sem, 0u);
  // kSem1 and kSem2 are both counted because kPlain2 stands between them; side by side, the second
  // would have been written.
  EXPECT_EQ(result.outcome.secondaryLeftOut.type88Sem, 2u);
}

}  // namespace
}  // namespace calvetor
