// A span whose bytes are exactly its section's lines, each ending in CR LF,
// is copied as it stands; any other span is read line by line. These cases
// sit on either side of that line: the destination must be the same as if
// every line had been written one by one.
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
const std::string A = Rec("54a");
const std::string B = Rec("54b");
const std::string C = Rec("54c");
const std::string S = Rec("54s");
const std::string T = Rec("54t");

struct SpanCase {
  const char* name;
  std::string originBody;  // after the header lines, which end in CR LF
  std::string secondary;
  Lines expectedWithoutTotals;

  friend void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }
};

class VerbatimSpans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(VerbatimSpans, WriteWhatLineByLineWouldWrite) {
  const SpanCase& c = GetParam();
  TempDir dir;
  // SplitCrLf fails the test on any line of the destination that does not
  // end in CR LF, so a break copied as it stood is caught here too.
  const MergeResult result =
      MergeBytes(dir, CrLf({H10, H11}) + c.originBody, c.secondary);
  ASSERT_TRUE(result.outcome.succeeded())
      << DescribeFailure(*result.outcome.failure);
  EXPECT_EQ(WithoutTotals(result.lines), c.expectedWithoutTotals);
  EXPECT_EQ(result.outcome.written.totalLines, result.lines.size());
  EXPECT_EQ(ReadBytes(dir / "destino.txt"), CrLf(result.lines));
}

INSTANTIATE_TEST_SUITE_P(
    Spans, VerbatimSpans,
    ::testing::Values(SpanCase{"pureSpans",
                               CrLf({A, B, C}),
                               CrLf({S, T}),
                               {H10, H11, A, B, C, S, T}},
                      SpanCase{"oneLfBreakInsideTheSpan",
                               A + "\r\n" + B + "\n" + C + "\r\n",
                               CrLf({S}),
                               {H10, H11, A, B, C, S}},
                      SpanCase{"oneLoneCrInsideTheSpan",
                               CrLf({A}) + B + "\r" + CrLf({C}),
                               CrLf({S}),
                               {H10, H11, A, B, C, S}},
                      SpanCase{"lfOnlyFiles",
                               A + "\n" + B + "\n",
                               S + "\n" + T + "\n",
                               {H10, H11, A, B, S, T}},
                      SpanCase{"lastLineWithoutBreak",
                               CrLf({A}) + B,
                               CrLf({S}) + T,
                               {H10, H11, A, B, S, T}},
                      SpanCase{"breakOnlyOnTheLastLine",
                               CrLf({A, B}),
                               S + "\r\n" + T + "\n",
                               {H10, H11, A, B, S, T}},
                      SpanCase{"foreignLineInsideTheSpan",
                               CrLf({A, Rec("60x"), B}),
                               CrLf({S, Rec("99odd"), T}),
                               {H10, H11, A, B, S, T, Rec("60x")}},
                      SpanCase{"emptyLineInsideTheSpan",
                               CrLf({A, "", B}),
                               CrLf({S, "", T}),
                               {H10, H11, A, B, S, T}},
                      SpanCase{"totalsLineInsideTheSpan",
                               CrLf({A, Rec("90old"), B}),
                               CrLf({S}),
                               {H10, H11, A, B, S}},
                      SpanCase{"spanAfterOtherTypes",
                               CrLf({Rec("50a"), Rec("51a"), A, B}),
                               CrLf({Rec("50s"), S, Rec("60s")}),
                               {H10, H11, Rec("50a"), Rec("50s"), Rec("51a"), A,
                                B, S, Rec("60s")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerbatimSpans, ExcludedSecondaryTypeIsNotCopied) {
  TempDir dir;
  const MergeResult result =
      MergeBytes(dir, CrLf({H10, H11, A, B}), CrLf({S, T, Rec("60s")}), "54");
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(WithoutTotals(result.lines), (Lines{H10, H11, A, B, Rec("60s")}));
  EXPECT_EQ(result.outcome.secondaryLeftOut.excludedType, 2u);
}

TEST(VerbatimSpans, OriginWithoutTypeTenFirstKeepsItsSpansInPlace) {
  TempDir dir;
  const MergeResult result =
      MergeBytes(dir, CrLf({Rec("54dropped"), H10, A, B}), CrLf({S}));
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(WithoutTotals(result.lines), (Lines{H10, A, B, S}));
}

}  // namespace
}  // namespace calvetor
