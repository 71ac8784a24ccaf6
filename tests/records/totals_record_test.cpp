/*
 * Checks how the type-90 lines that close a file are laid out and counted, and how the company key
 * they repeat is cut from the type-10 line. A line is expected as "90", a 28-column key, up to
 * nine ten-column blocks (two digits of type, eight of count), blanks, and in column 126 the
 * number of type-90 lines. The third argument of BuildTotalsRecord counts the lines of other
 * types, so the 99 block must equal it plus the lines built.
 */
#include "records/totals_record.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace calvetor {
namespace {

const std::string kKey = "12345678000195110042490114  ";

std::array<std::uint64_t, kSectionCount> Counts(
    const std::map<std::string, std::uint64_t>& byType) {
  // Zeroed first, so a type the test does not list counts as none and must get no block.
  std::array<std::uint64_t, kSectionCount> counts{};
  for (const auto& [type, count] : byType) counts[SectionIndexOf(type)] = count;
  return counts;
}

// Columns 31 onward up to the last non-blank before column 126.
std::string Blocks(const std::string& line) {
  const std::string middle = line.substr(30, 95);
  // On 95 blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
  return middle.substr(0, middle.find_last_not_of(' ') + 1);
}

TEST(TotalsRecord, NoCountsGivesOnlyTheGrandTotal) {
  const auto lines = BuildTotalsRecord(kKey, Counts({}), 2);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 1u);
  const std::string& line = lines->front();
  EXPECT_EQ(line.size(), 126u);
  EXPECT_EQ(line.substr(0, 30), "90" + kKey);
  // 2 other lines and the one built here make 3.
  EXPECT_EQ(Blocks(line), "9900000003");
  EXPECT_EQ(line.substr(40, 85), std::string(85, ' '));
  EXPECT_EQ(line.back(), '1');
}

TEST(TotalsRecord, EveryTypeKeepsItsOwnBlockInSectionOrder) {
  // The five counts add up to 15; 17 includes two lines that have no block.
  const auto lines = BuildTotalsRecord(
      kKey, Counts({{"61", 1}, {"53", 4}, {"51", 2}, {"60", 3}, {"88", 5}}),
      17);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 1u);
  EXPECT_EQ(Blocks(lines->front()),
            "5100000002"
            "5300000004"
            "6000000003"
            "6100000001"
            "8800000005"
            "9900000018");
}

TEST(TotalsRecord, NinthBlockFitsTheLineTenthStartsAnother) {
  // Eight types and the grand total fill one line exactly.
  const auto eight = BuildTotalsRecord(kKey,
                                       Counts({{"50", 1},
                                               {"51", 1},
                                               {"53", 1},
                                               {"54", 1},
                                               {"55", 1},
                                               {"56", 1},
                                               {"57", 1},
                                               {"60", 1}}),
                                       10);
  ASSERT_TRUE(eight);
  ASSERT_EQ(eight->size(), 1u);
  // Offset 110 is the ninth and last block, columns 111 to 120; five blanks and the line count
  // follow it.
  EXPECT_EQ(eight->front().substr(110, 10), "9900000011");
  EXPECT_EQ(eight->front().substr(120), "     1");

  // A ninth type pushes the grand total onto a second line.
  const auto nine = BuildTotalsRecord(kKey,
                                      Counts({{"50", 1},
                                              {"51", 1},
                                              {"53", 1},
                                              {"54", 1},
                                              {"55", 1},
                                              {"56", 1},
                                              {"57", 1},
                                              {"60", 1},
                                              {"61", 1}}),
                                      11);
  ASSERT_TRUE(nine);
  ASSERT_EQ(nine->size(), 2u);
  EXPECT_EQ(nine->at(0).substr(110, 10), "6100000001");
  // Both totals lines count: 11 + 2 = 13.
  EXPECT_EQ(Blocks(nine->at(1)), "9900000013");
  for (const auto& line : *nine) {
    EXPECT_EQ(line.size(), 126u);
    EXPECT_EQ(line.substr(0, 30), "90" + kKey);
    EXPECT_EQ(line.back(), '2');
  }
}

TEST(TotalsRecord, AllEighteenTypesTakeThreeLines) {
  std::array<std::uint64_t, kSectionCount> counts{};
  counts.fill(2);
  // Eighteen types of 2 give 36, and two lines without a block make 38. The 19 blocks split into
  // 9, 9 and 1, so the third line holds just the grand total, 38 + 3 = 41.
  const auto lines = BuildTotalsRecord(kKey, counts, 38);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 3u);
  EXPECT_EQ(Blocks(lines->at(2)), "9900000041");
  EXPECT_EQ(lines->at(2).back(), '3');
}

TEST(TotalsRecord, ShortCompanyKeyIsFilledWithBlanks) {
  const auto lines = BuildTotalsRecord("1234", Counts({{"54", 1}}), 2);
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->front().substr(0, 30), "901234" + std::string(24, ' '));
  EXPECT_EQ(lines->front().size(), 126u);
}

TEST(TotalsRecord, CountsBeyondEightDigitsAreRefused) {
  // The grand total includes its own line: 99,999,998 + 1 still has eight digits, while 99,999,999
  // + 1 has nine. The middle case fails on the type's count alone.
  EXPECT_TRUE(
      BuildTotalsRecord(kKey, Counts({{"60", 99'999'997}}), 99'999'998));
  EXPECT_FALSE(BuildTotalsRecord(kKey, Counts({{"60", 100'000'000}}), 3));
  EXPECT_FALSE(
      BuildTotalsRecord(kKey, Counts({{"60", 99'999'998}}), 99'999'999));
}

TEST(CaptureCompanyKey, TakesColumnsThreeToThirty) {
  EXPECT_EQ(CaptureCompanyKey("10" + kKey + "Loja"), kKey);
  EXPECT_EQ(CaptureCompanyKey("10123"), "123" + std::string(25, ' '));
  // A line that ends before column 3 still gives a key of full width.
  EXPECT_EQ(CaptureCompanyKey("1"), std::string(28, ' '));
}

}  // namespace
}  // namespace calvetor
