// The secondary's documents that the origin already has, counted by the
// merge so that a pair holding the same data twice shows at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "check/rule_codes.hpp"
#include "check/valid_records.hpp"
#include "merge/document_key_set.hpp"
#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using Lines = std::vector<std::string>;

// One valid line of every record type: every type but 75 and 88 is keyed;
// 18 of them name a document, an item or a printer's day, and 60R, 61R
// and 74 are totals two systems may each hold.
Lines Body() {
  Lines body = ValidBody();
  return {body.begin() + 2, body.end()};
}

Lines File(const Lines& body) {
  Lines lines = {Header10(), Header11()};
  lines.insert(lines.end(), body.begin(), body.end());
  lines.push_back(Rec("90"));
  return lines;
}

std::string LineOf(std::string_view label) {
  const Lines body = ValidBody();
  return body[IndexOf(body, label)];
}

Lines Plus(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// Body() out of order inside type 50: two documents, the later first.
Lines OutOfOrder() {
  Lines body = Body();
  const std::size_t at = IndexOf(body, "50");
  body.insert(body.begin() + at,
              With(With(LineOf("50"), 31, "20240320"), 46, "000124"));
  return body;
}

std::uint64_t Sum(const std::array<std::uint64_t, kSectionCount>& counts) {
  std::uint64_t sum = 0;
  for (const std::uint64_t count : counts) sum += count;
  return sum;
}

struct OverlapCase {
  std::string name;
  Lines originBody;
  Lines secondaryBody;
  std::string excluded;
  std::uint64_t writtenOnce;
  std::uint64_t bothKept;  // 60R, 61R and 74 alike
  std::uint64_t otherValues;
};

std::ostream& operator<<(std::ostream& out, const OverlapCase& row) {
  return out << row.name;
}

class DocumentsInOrigin : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(DocumentsInOrigin, AreWrittenOnceOrCountedInTheOutcome) {
  const OverlapCase& row = GetParam();
  TempDir dir;
  const std::string origin = CrLf(File(row.originBody));
  const std::string secondary = CrLf(File(row.secondaryBody));
  const MergeResult result = MergeBytes(dir, origin, secondary, row.excluded);
  ASSERT_TRUE(result.outcome.succeeded())
      << DescribeFailure(*result.outcome.failure);
  const SharedDocuments& shared = result.outcome.secondaryShared;
  EXPECT_EQ(Sum(shared.sameLineLeftOut), row.writtenOnce);
  EXPECT_EQ(Sum(shared.sameLineKept), row.bothKept);
  EXPECT_EQ(Sum(shared.otherValues), row.otherValues);
  // Every line is written or told as left out.
  EXPECT_EQ(WithoutTotals(result.lines).size() +
                result.outcome.originLeftOut.total() +
                result.outcome.secondaryLeftOut.total() + row.writtenOnce,
            row.originBody.size() + row.secondaryBody.size() + 6);
  // What the merge wrote once is no repeat the check finds.
  const std::vector<std::string> codes = RuleCodes(CrLf(result.lines));
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "R07"), 0)
      << Described(CrLf(result.lines));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DocumentsInOrigin,
    ::testing::Values(
        OverlapCase{"the same file", Body(), Body(), "NENHUM", 18, 3, 0},
        OverlapCase{"the same file but its items", Body(), Body(), "54", 17, 3,
                    0},
        OverlapCase{"a file holding the origin and one more document", Body(),
                    Plus(Body(), {With(LineOf("50"), 46, "000124")}), "NENHUM",
                    18, 3, 0},
        OverlapCase{"the same file out of order", OutOfOrder(), OutOfOrder(),
                    "NENHUM", 19, 3, 0},
        OverlapCase{"one document again with other values",
                    Body(),
                    {With(LineOf("50"), 57, "0000000000100"),
                     With(LineOf("54"), 22, "000999"),
                     With(LineOf("60M"), 12, "ECF002"),
                     With(LineOf("61"), 46, "000006000010"),
                     With(LineOf("74"), 25, "0000000000009")},
                    "NENHUM",
                    0,
                    0,
                    2},
        OverlapCase{"other documents",
                    Body(),
                    {With(LineOf("50"), 46, "000124"),
                     With(LineOf("70"), 46, "000051")},
                    "NENHUM",
                    0,
                    0,
                    0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

std::string Document(int number) {
  std::string digits = std::to_string(number);
  digits.insert(0, 6 - digits.size(), '0');
  return With(LineOf("50"), 46, digits);
}

// The origin's documents 101 to 400 and 200 again; the secondary's 400
// down to 1 and 150 and 50 again: 301 of its lines have their document in
// the origin.
Lines ManyInOrigin() {
  Lines origin;
  for (int number = 101; number <= 400; ++number) {
    origin.push_back(Document(number));
  }
  origin.push_back(Document(200));
  return origin;
}
Lines ManyInSecondary() {
  Lines secondary;
  for (int number = 400; number >= 1; --number) {
    secondary.push_back(Document(number));
  }
  secondary.push_back(Document(150));
  secondary.push_back(Document(50));
  return secondary;
}

TEST(DocumentsInOriginMany, EveryLineIsCountedOnce) {
  TempDir dir;
  const MergeResult result = MergeBytes(
      dir, CrLf(File(ManyInOrigin())), CrLf(File(ManyInSecondary())), "NENHUM");
  ASSERT_TRUE(result.outcome.succeeded())
      << DescribeFailure(*result.outcome.failure);
  EXPECT_EQ(Sum(result.outcome.secondaryShared.sameLineLeftOut), 301u);
}

// The secondary's keys counted a short list at a time give the same count.
TEST(DocumentsInOriginMany, AreCountedTheSameInListsOfAnyLength) {
  DocumentKeySet origin;
  for (const std::string& line : ManyInOrigin()) origin.add(line);
  origin.settle();
  for (const std::size_t chunk : {1, 2, 3, 7, 64, 1000}) {
    DocumentKeySet::Matches matches(origin, chunk);
    for (const std::string& line : ManyInSecondary()) matches.ask(line);
    EXPECT_EQ(matches.total().documents(), 301u) << "lists of " << chunk;
  }
}

// The origin's keys sorted in lists of any length: a key held by two of
// them (document 200) is counted once.
TEST(DocumentsInOriginMany, OriginListsOfAnyLengthCountAKeyOnce) {
  for (const std::size_t chunk : {1, 2, 7, 64, 1000}) {
    DocumentKeySet origin(chunk);
    for (const std::string& line : ManyInOrigin()) origin.add(line);
    origin.settle();
    DocumentKeySet::Matches matches(origin, 3);
    for (const std::string& line : ManyInSecondary()) matches.ask(line);
    EXPECT_EQ(matches.total().documents(), 301u) << "origin lists of " << chunk;
  }
}

// Lists long enough to be sorted a bucket at a time: documents 1 to 30,000
// and 100 again in the origin; 40,000 down to 20,001 and 25,000 again in
// the secondary, 10,001 of its lines with their document in the origin.
TEST(DocumentsInOriginMany, AreCountedInLongLists) {
  for (const std::size_t chunk :
       {DocumentKeySet::kChunkKeys, std::size_t{1000}}) {
    DocumentKeySet origin(chunk);
    for (int number = 1; number <= 30000; ++number) {
      origin.add(Document(number));
    }
    origin.add(Document(100));
    origin.settle();
    DocumentKeySet::Matches matches(origin);
    for (int number = 40000; number > 20000; --number) {
      matches.ask(Document(number));
    }
    matches.ask(Document(25000));
    EXPECT_EQ(matches.total().documents(), 10001u)
        << "origin lists of " << chunk;
  }
}

// The secondary is read while the origin is: keys asked before the set is
// settled are counted once it is.
TEST(DocumentsInOriginMany, AskedBeforeTheOriginIsReadAreCountedAfter) {
  DocumentKeySet origin;
  DocumentKeySet::Matches matches(origin, 1000);
  for (const std::string& line : ManyInSecondary()) matches.ask(line);
  for (const std::string& line : ManyInOrigin()) origin.add(line);
  origin.settle();
  EXPECT_EQ(matches.total().documents(), 301u);
}

// In lists of 7, a list past those counted at once waits for the count of
// the first, which waits for the origin: the asking stands still until
// the set is settled.
TEST(DocumentsInOriginMany, AskingWaitsForTheOriginWhenItsListsAreFull) {
  DocumentKeySet origin;
  DocumentKeySet::Matches matches(origin, 7);
  std::thread asking([&matches] {
    for (const std::string& line : ManyInSecondary()) matches.ask(line);
  });
  for (const std::string& line : ManyInOrigin()) origin.add(line);
  origin.settle();
  asking.join();
  EXPECT_EQ(matches.total().documents(), 301u);
}

// An origin that could not be read never settles its set: a count waiting
// for it ends instead of waiting forever.
TEST(DocumentsInOriginMany, WaitForAnAbandonedOriginEnds) {
  DocumentKeySet origin;
  DocumentKeySet::Matches matches(origin, 1);
  matches.ask(Document(1));
  origin.add(Document(1));
  origin.abandon();
  EXPECT_THROW(matches.total(), std::runtime_error);
}

}  // namespace
}  // namespace calvetor
