// A file that begins with the UTF-8 byte-order mark, merged: the mark is no
// part of its first line, so its record 10 is read as one.
#include <gtest/gtest.h>

#include "support/encoded_text.hpp"
#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using Lines = std::vector<std::string>;

const std::string kMark(kUtf8MarkBytes);
const std::string kFile = CrLf({Header10(), Header11(), Rec("54a")});

TEST(Utf8Mark, AnOriginWithTheMarkIsMergedFromItsRecord10) {
  TempDir dir;
  const MergeResult result =
      MergeBytes(dir, kMark + kFile, CrLf({Header10(), Rec("54b")}));
  ASSERT_TRUE(result.outcome.succeeded())
      << DescribeFailure(*result.outcome.failure);
  EXPECT_EQ(WithoutTotals(result.lines),
            (Lines{Header10(), Header11(), Rec("54a"), Rec("54b")}));
  EXPECT_EQ(result.outcome.originLeftOut.total(), 0u);
}

TEST(Utf8Mark, ASecondarysRecord10WithTheMarkIsNoUnknownType) {
  TempDir dir;
  const MergeResult result = MergeBytes(dir, kFile, kMark + kFile);
  ASSERT_TRUE(result.outcome.succeeded())
      << DescribeFailure(*result.outcome.failure);
  EXPECT_EQ(WithoutTotals(result.lines),
            (Lines{Header10(), Header11(), Rec("54a")}));
  EXPECT_EQ(result.outcome.secondaryLeftOut.unknownType, 0u);
  EXPECT_EQ(result.outcome.secondaryLeftOut.companyRecords, 2u);
}

// Where the mark is all the file holds, nothing is left to merge from.
TEST(Utf8Mark, AnOriginOfTheMarkAloneIsEmpty) {
  TempDir dir;
  const MergeResult result = MergeBytes(dir, kMark, kFile);
  ASSERT_FALSE(result.outcome.succeeded());
  EXPECT_EQ(result.outcome.failure->kind, FailureKind::EmptyFile);
}

}  // namespace
}  // namespace calvetor
