/*
 * Checks the copy that is made of a merged file without its type 51 lines: its name, the lines it
 * keeps, its new totals line and the failures that must leave no copy. Most tests go through
 * Remove, which writes the given bytes as agrupado.txt in the test's own temporary folder, runs
 * the removal and reads the copy back if there is one. They then look at the totals line apart
 * from the other lines, or at the failure's kind and role together with the folder's entries. The
 * merged file is input only and must keep its bytes.
 */
#include "merge/record51_removal.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using Lines = std::vector<std::string>;

// One ending is dropped, and only at the very end, so "a.txt.bak" stays whole. A file named just
// ".txt" loses its entire name; std::filesystem would see no extension there, so path::stem could
// not replace this rule.
TEST(Record51CopyPath, DropsAFinalTxtInAnyCase) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/d/Agrupado.txt", "/d/Agrupado Sem Registro 51.txt"},
      {"/d/Agrupado.TXT", "/d/Agrupado Sem Registro 51.txt"},
      {"/d/Agrupado.Txt", "/d/Agrupado Sem Registro 51.txt"},
      {"/d/Agrupado", "/d/Agrupado Sem Registro 51.txt"},
      {"/d/a.txt.bak", "/d/a.txt.bak Sem Registro 51.txt"},
      {"/d/.txt", "/d/ Sem Registro 51.txt"},
  };
  for (const auto& [merged, copy] : cases) {
    EXPECT_EQ(Record51CopyPath(merged).string(), copy) << merged;
  }
}

struct RemovalResult {
  RemovalOutcome outcome;
  Lines lines;
};

// The caller owns the folder and may put an older copy or a directory in it first. On failure the
// lines stay empty, since there may be no copy to read.
RemovalResult Remove(const TempDir& dir, const std::string& mergedBytes) {
  WriteBytes(dir / "agrupado.txt", mergedBytes);
  RemovalResult result{Record51Removal(dir / "agrupado.txt"), {}};
  if (result.outcome.succeeded()) {
    result.lines = SplitCrLf(ReadBytes(result.outcome.copyPath));
  }
  return result;
}

TEST(Record51Removal, DropsEveryTypeFiftyOneLineAndRecountsTheRest) {
  TempDir dir;
  const Lines merged = {Header10(),     Header11(),   Rec("50a"),
                        Rec("51a"),     Rec("51b"),   Rec("54a"),
                        Rec("51stray"), "",           Rec("90old totals"),
                        Rec("88a"),     Rec("51last")};
  const std::string mergedBytes = CrLf(merged);
  // Cuts the last line break, so the final type 51 line ends with the file and must still be
  // recognized and dropped.
  const RemovalResult result =
      Remove(dir, mergedBytes.substr(0, mergedBytes.size() - 2));
  ASSERT_TRUE(result.outcome.succeeded())
      << DescribeFailure(*result.outcome.failure);
  EXPECT_EQ(result.outcome.copyPath, dir / "agrupado Sem Registro 51.txt");
  EXPECT_EQ(
      WithoutTotals(result.lines),
      (Lines{Header10(), Header11(), Rec("50a"), Rec("54a"), "", Rec("88a")}));
  // A single totals line shows that the old one was replaced and not carried over.
  const Lines totals = TotalsOf(result.lines);
  ASSERT_EQ(totals.size(), 1u);
  // Types 50, 54 and 88 have one line each. The 99 total is 7: the six lines kept, the blank one
  // included, plus this totals line. Records 10 and 11 get no total of their own. Blanks then fill
  // the line up to the final "1" in column 126.
  EXPECT_EQ(totals[0], "90" + Header10().substr(2, 28) +
                           "500000000154000000018800000001"
                           "9900000007" +
                           std::string(55, ' ') + "1");
  // The old totals line is dropped too but does not count here; the four are 51a, 51b, 51stray and
  // 51last.
  EXPECT_EQ(result.outcome.removed51Lines, 4u);
  EXPECT_EQ(ReadBytes(dir / "agrupado.txt"),
            mergedBytes.substr(0, mergedBytes.size() - 2));
}

// The old totals line carries another company's key on purpose, so copying it would be noticed.
// The key must come from columns 3 to 30 of record 10, even when that is the second line.
TEST(Record51Removal, CompanyKeyFromTheTypeTenLineEvenAfterAStrayFirstLine) {
  const std::string key90 = "98765432000100ISENTO        ";
  for (const Lines& merged : {Lines{Header10(), Rec("54a"), "90" + key90},
                              Lines{Rec("54a"), Header10(), "90" + key90}}) {
    TempDir dir;
    const RemovalResult result = Remove(dir, CrLf(merged));
    ASSERT_TRUE(result.outcome.succeeded())
        << DescribeFailure(*result.outcome.failure);
    EXPECT_EQ(TotalsOf(result.lines).at(0).substr(2, 28),
              Header10().substr(2, 28));
  }
}

// What the merge would refuse as an origin is no merged file: no copy is
// made of it, and the user is told why.
TEST(Record51Removal, RefusesAFileThatIsNotARecordFile) {
  // The literal is split because an escape would swallow the digit after it: "\0" followed by "0"
  // would read as one octal escape. The length 10 keeps the null bytes.
  const std::string utf16(
      "\xFF\xFE"
      "1\0"
      "0\0"
      "1\0"
      "2\0",
      10);
  const std::vector<std::pair<std::string, FailureKind>> cases = {
      {"", FailureKind::EmptyFile},
      {"\r\n\r\n", FailureKind::MissingHeader},
      {std::string("\x9C\x01\xF3zz\x00\x10\n\xEE", 9),
       FailureKind::MissingHeader},
      {utf16 + "\r\0\n\0", FailureKind::MissingHeader},
      {CrLf({Rec("54a"), "90" + std::string(28, ' '), Header10()}),
       FailureKind::MissingHeader},
      {Rec("54a"), FailureKind::MissingHeader},
  };
  // Each input must fail under the merged file's role, with no new entry in the folder and the
  // input's bytes unchanged. Blank lines alone count as a missing header, not as an empty file.
  for (const auto& [bytes, kind] : cases) {
    TempDir dir;
    const RemovalResult result = Remove(dir, bytes);
    ASSERT_FALSE(result.outcome.succeeded()) << ::testing::PrintToString(bytes);
    EXPECT_EQ(result.outcome.failure->kind, kind)
        << ::testing::PrintToString(bytes);
    EXPECT_EQ(result.outcome.failure->role, FileRole::Merged);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"agrupado.txt"});
    EXPECT_EQ(ReadBytes(dir / "agrupado.txt"), bytes);
  }
}

TEST(Record51Removal, ReplacesAnOldCopy) {
  TempDir dir;
  WriteBytes(dir / "agrupado Sem Registro 51.txt",
             "old copy, much longer than the new one\r\n");
  // Dropping the type 51 line leaves the header and the new totals, so any remainder of the old
  // text would show up as an extra line.
  const RemovalResult result = Remove(dir, CrLf({Header10(), Rec("51a")}));
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(WithoutTotals(result.lines), (Lines{Header10()}));
  EXPECT_EQ(dir.entries(),
            (std::vector<std::string>{"agrupado Sem Registro 51.txt",
                                      "agrupado.txt"}));
}

// The message gives both the file's role and its full path, and the failed run must not create the
// copy.
TEST(Record51Removal, MissingMergedFileCreatesNothingAndIsNamed) {
  TempDir dir;
  const RemovalOutcome outcome = Record51Removal(dir / "sumiu.txt");
  ASSERT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.failure->kind, FailureKind::FileNotFound);
  EXPECT_EQ(DescribeFailure(*outcome.failure),
            "Erro no arquivo AGRUPADO \"" + (dir / "sumiu.txt").string() +
                "\": arquivo não encontrado.");
  EXPECT_TRUE(dir.entries().empty());
}

TEST(Record51Removal, CopyNameTakenByAFolderIsRefused) {
  TempDir dir;
  std::filesystem::create_directory(dir / "agrupado Sem Registro 51.txt");
  const RemovalResult result = Remove(dir, CrLf({Header10()}));
  ASSERT_FALSE(result.outcome.succeeded());
  EXPECT_EQ(result.outcome.failure->kind, FailureKind::IsDirectory);
  // The two entries are the merged file and the folder, which is neither replaced nor removed.
  EXPECT_EQ(dir.entries().size(), 2u);
}

TEST(Record51Removal, TooLongLineFailsWithoutACopy) {
  TempDir dir;
  const RemovalResult result =
      Remove(dir, CrLf({Header10(), std::string(70'000, '5')}));
  ASSERT_FALSE(result.outcome.succeeded());
  EXPECT_EQ(result.outcome.failure->kind, FailureKind::LineTooLong);
  EXPECT_EQ(result.outcome.failure->role, FileRole::Merged);
  EXPECT_EQ(result.outcome.failure->line, 2u);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"agrupado.txt"}));
}

}  // namespace
}  // namespace calvetor
