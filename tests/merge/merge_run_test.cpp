#include "merge/merge_request.hpp"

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

TEST(RunMerge, WellFormedPairInterleavesEachTypeOriginFirst) {
  TempDir dir;
  const Lines origin = {
      H10,         H11,         Rec("50o1"), Rec("51o1"), Rec("54o1"),
      Rec("54o2"), Rec("60o1"), Rec("75o1"), Rec("88o1"), Rec("90origin")};
  const Lines secondary = {Rec("10other"), Rec("11other"),    Rec("50s1"),
                           Rec("54s1"),    Rec("60s1"),       Rec("75s1"),
                           Rec("88s1"),    Rec("90secondary")};
  const MergeResult result = MergeBytes(dir, CrLf(origin), CrLf(secondary));
  ASSERT_TRUE(result.outcome.succeeded())
      << DescribeFailure(*result.outcome.failure);
  const Lines expected = {H10,         H11,         Rec("50o1"), Rec("50s1"),
                          Rec("51o1"), Rec("54o1"), Rec("54o2"), Rec("54s1"),
                          Rec("60o1"), Rec("60s1"), Rec("75o1"), Rec("75s1"),
                          Rec("88o1"), Rec("88s1")};
  EXPECT_EQ(WithoutTotals(result.lines), expected);
  const Lines totals = TotalsOf(result.lines);
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_EQ(totals[0], "90" + H10.substr(2, 28) +
                           "5000000002510000000154000000036000000002"
                           "75000000028800000002"
                           "9900000015" +
                           std::string(25, ' ') + "1");
  EXPECT_EQ(result.lines.back(), totals[0]);
  EXPECT_EQ(result.outcome.written.totalLines, 15u);
  EXPECT_EQ(result.outcome.written.sectionLines[SectionIndexOf("54")], 3u);
}

TEST(RunMerge, EveryLineBreakStyleGivesTheSameFile) {
  const Lines origin = {H10, H11, Rec("50a"), Rec("54a"), Rec("90")};
  const Lines secondary = {Rec("54b"), Rec("70b")};
  const auto join = [](const Lines& lines, const std::string& brk, bool last) {
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      bytes += lines[i];
      if (last || i + 1 < lines.size()) bytes += brk;
    }
    return bytes;
  };
  TempDir reference;
  const MergeResult expected = MergeBytes(reference, join(origin, "\r\n", true),
                                          join(secondary, "\r\n", true));
  ASSERT_TRUE(expected.outcome.succeeded());
  for (const std::string brk : {"\n", "\r", "\r\n"}) {
    for (const bool last : {true, false}) {
      TempDir dir;
      const MergeResult result =
          MergeBytes(dir, join(origin, brk, last), join(secondary, brk, last));
      ASSERT_TRUE(result.outcome.succeeded());
      EXPECT_EQ(ReadBytes(dir / "destino.txt"),
                ReadBytes(reference / "destino.txt"))
          << "break "
          << (brk == "\n"   ? "LF"
              : brk == "\r" ? "CR"
                            : "CRLF")
          << (last ? " with" : " without") << " final break";
    }
  }
}

struct HeaderCase {
  const char* name;
  Lines origin;
  Lines expectedWithoutTotals;

  friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
};

class HeaderLines : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderLines, HeaderIsTheTypeTenLineAndAnElevenWhenThere) {
  TempDir dir;
  const MergeResult result = MergeBytes(dir, CrLf(GetParam().origin), "");
  ASSERT_TRUE(result.outcome.succeeded())
      << DescribeFailure(*result.outcome.failure);
  EXPECT_EQ(WithoutTotals(result.lines), GetParam().expectedWithoutTotals);
  // The grand total counts the lines actually in the file.
  const std::string totals = TotalsOf(result.lines).back();
  const std::size_t at = totals.find("99", 30);
  EXPECT_EQ(std::stoul(totals.substr(at + 2, 8)), result.lines.size());
}

INSTANTIATE_TEST_SUITE_P(
    Origins, HeaderLines,
    ::testing::Values(
        HeaderCase{
            "tenAndEleven", {H10, H11, Rec("54a")}, {H10, H11, Rec("54a")}},
        HeaderCase{"firstLineDropped",
                   {"", H10, H11, Rec("50a")},
                   {H10, H11, Rec("50a")}},
        HeaderCase{"noElevenKeepsTheNextLine",
                   {H10, Rec("50a"), Rec("50b")},
                   {H10, Rec("50a"), Rec("50b")}},
        HeaderCase{"headerOnly", {H10}, {H10}},
        HeaderCase{"furtherTenAndElevenNotWritten",
                   {H10, H11, Rec("10again"), Rec("11again"), Rec("54a")},
                   {H10, H11, Rec("54a")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunMerge, OriginLinesOutOfOrderAreAllWrittenInTheirSections) {
  TempDir dir;
  const Lines origin = {H10,          H11,        Rec("54a"), Rec("50a"),
                        Rec("55x"),   Rec("60a"), Rec("53a"), Rec("51a"),
                        Rec("90old"), Rec("88a"), Rec("54b")};
  const MergeResult result = MergeBytes(dir, CrLf(origin), CrLf({Rec("51s")}));
  ASSERT_TRUE(result.outcome.succeeded());
  const Lines expected = {H10,        H11,        Rec("50a"), Rec("51a"),
                          Rec("51s"), Rec("53a"), Rec("54a"), Rec("54b"),
                          Rec("55x"), Rec("60a"), Rec("88a")};
  EXPECT_EQ(WithoutTotals(result.lines), expected);
}

TEST(RunMerge, LinesNoSectionTakesAreLeftOutAndUnknownOnesCounted) {
  TempDir dir;
  const Lines origin = {H10, H11,        "",        Rec("99weird"),
                        "5", Rec("54a"), Rec("AB"), Rec("90")};
  const Lines secondary = {Rec("10s"),   Rec("11s"), "",
                           Rec("52odd"), Rec("54s"), Rec("90s")};
  const MergeResult result = MergeBytes(dir, CrLf(origin), CrLf(secondary));
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(WithoutTotals(result.lines),
            (Lines{H10, H11, Rec("54a"), Rec("54s")}));
  EXPECT_EQ(result.outcome.originLeftOut.unknownType, 3u);
  EXPECT_EQ(result.outcome.secondaryLeftOut.unknownType, 1u);
  const LeftOutTally& originOut = result.outcome.originLeftOut;
  const LeftOutTally& secondaryOut = result.outcome.secondaryLeftOut;
  EXPECT_EQ(originOut.empty, 1u);
  EXPECT_EQ(originOut.totals, 1u);
  EXPECT_EQ(originOut.companyRecords, 0u);
  EXPECT_EQ(secondaryOut.companyRecords, 2u);
  EXPECT_EQ(secondaryOut.empty, 1u);
  EXPECT_EQ(secondaryOut.totals, 1u);
}

TEST(RunMerge, SecondaryTypeFiftyIsMergedWhenTheOriginHasNone) {
  TempDir dir;
  const MergeResult result = MergeBytes(
      dir, CrLf({H10, H11, Rec("54a"), Rec("90")}), CrLf({Rec("50s")}));
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(WithoutTotals(result.lines),
            (Lines{H10, H11, Rec("50s"), Rec("54a")}));
}

class ExcludedGeneralType : public ::testing::TestWithParam<std::string> {};

TEST_P(ExcludedGeneralType, KeepsTheOriginsLinesAndLeavesOutTheSecondarys) {
  const std::string& type = GetParam();
  TempDir dir;
  const MergeResult result =
      MergeBytes(dir, CrLf({H10, H11, Rec(type + "o"), Rec("90")}),
                 CrLf({Rec(type + "s"), Rec(type + "t"), Rec("86s")}), type);
  ASSERT_TRUE(result.outcome.succeeded());
  Lines expected = {H10, H11, Rec(type + "o")};
  if (type != "86") expected.push_back(Rec("86s"));
  EXPECT_EQ(WithoutTotals(result.lines), expected);
  EXPECT_EQ(result.outcome.secondaryLeftOut.excludedType,
            type == "86" ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Types, ExcludedGeneralType,
                         ::testing::Values("50", "51", "53", "54", "55", "60",
                                           "61", "70", "71", "74", "86"));

TEST(RunMerge, ExcludedTypeMustMatchExactly) {
  for (const std::string_view text : {"5", "54 ", " 54", "540", "nenhum", ""})
    EXPECT_FALSE(ParseExcludedType(text)) << '"' << text << '"';
  for (const ExcludedTypeChoice& choice : kExcludedTypeChoices) {
    ASSERT_EQ(ParseExcludedType(choice.text), choice.type) << choice.text;
    EXPECT_EQ(ExcludedTypeText(choice.type), choice.text);
  }
  // Neither leaves anything out.
  TempDir dir;
  for (const std::string excluded : {"NENHUM", "90"}) {
    const MergeResult result = MergeBytes(dir, CrLf({H10, H11, Rec("54o")}),
                                          CrLf({Rec("54s")}), excluded);
    ASSERT_TRUE(result.outcome.succeeded());
    EXPECT_EQ(WithoutTotals(result.lines),
              (Lines{H10, H11, Rec("54o"), Rec("54s")}))
        << "excluded \"" << excluded << '"';
    std::filesystem::remove(dir / "destino.txt");
  }
}

TEST(RunMerge, CopiesBytesUnchangedWhateverTheLength) {
  TempDir dir;
  const std::string accented =
      "1012345678000195110042490114  Com\xE9rcio S\xE3o Jo\xE3o";
  const Lines origin = {accented, "54", Rec("54\x80\xFF"),
                        std::string(300, '6')};
  const MergeResult result = MergeBytes(dir, CrLf(origin), "");
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(WithoutTotals(result.lines),
            (Lines{accented, "54", Rec("54\x80\xFF")}));
  EXPECT_EQ(TotalsOf(result.lines)[0].substr(2, 28), accented.substr(2, 28));
}

// The same file chosen twice, however it is spelt, would merge every
// record with itself: refused before anything is written. A copy of it is
// another file and merges like any other.
TEST(RunMerge, OneFileAsBothInputsIsRefusedACopyIsMerged) {
  TempDir dir;
  const Lines file = {H10, H11, Rec("50a"), Rec("75a"), Rec("90")};
  WriteBytes(dir / "o.txt", CrLf(file));
  std::filesystem::create_directory(dir / "sub");
  std::filesystem::create_symlink(dir / "o.txt", dir / "atalho.txt");
  std::filesystem::create_hard_link(dir / "o.txt", dir / "sub" / "vinculo.txt");
  const auto inputs = dir.entries();
  for (const std::filesystem::path& secondary :
       {dir / "o.txt", dir / "sub" / ".." / "o.txt", dir / "." / "o.txt",
        dir / "atalho.txt", dir / "sub" / "vinculo.txt"}) {
    const MergeOutcome outcome =
        RunMerge({dir / "o.txt", secondary, dir / "d.txt", ExcludedType{}});
    ASSERT_FALSE(outcome.succeeded()) << secondary;
    EXPECT_EQ(outcome.failure->kind, FailureKind::SameFile) << secondary;
    EXPECT_EQ(outcome.failure->path, dir / "o.txt");
    EXPECT_EQ(outcome.failure->otherPath, secondary);
    EXPECT_EQ(dir.entries(), inputs) << secondary;
  }

  std::filesystem::copy_file(dir / "o.txt", dir / "copia.txt");
  const MergeOutcome outcome = RunMerge(
      {dir / "o.txt", dir / "copia.txt", dir / "d.txt", ExcludedType{}});
  ASSERT_TRUE(outcome.succeeded()) << DescribeFailure(*outcome.failure);
  EXPECT_EQ(WithoutTotals(SplitCrLf(ReadBytes(dir / "d.txt"))),
            (Lines{H10, H11, Rec("50a"), Rec("75a")}));
}

}  // namespace
}  // namespace calvetor
