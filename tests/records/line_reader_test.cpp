/*
 * Writes small files into a temporary folder and checks how LineReader cuts them into lines, which
 * lines it refuses and how it reports failures. Whole-file tests go through ReadAll, which opens
 * the reader and calls next until it returns false. The range tests drive the reader themselves:
 * open first, then startRange, then next. Failures arrive as FailureError, and several tests look
 * inside it for the kind, line, role or path.
 */
#include "records/line_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using testing::TempDir;
using testing::WriteBytes;

// Each view is copied into its own string before next is called again, so the result does not rely
// on how long the reader keeps a line's bytes. A FailureError from open or next goes straight to
// the caller, and the lines read so far are dropped.
std::vector<std::string> ReadAll(const std::filesystem::path& path) {
  LineReader reader(FileRole::Origin, path);
  reader.open();
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) lines.emplace_back(line);
  return lines;
}

struct BreakCase {
  const char* name;
  // A std::string, so that a case can hold a NUL: "nulKept" gives its length, 5, because a bare
  // literal would stop after "a".
  std::string bytes;
  std::vector<std::string> lines;

  friend void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }
};

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, SplitsOnCrLfCrAndLf) {
  TempDir dir;
  WriteBytes(dir / "f.txt", GetParam().bytes);
  EXPECT_EQ(ReadAll(dir / "f.txt"), GetParam().lines);
}

// A break ends a line and does not start another: "a\r\nb\r\n" gives two lines, not an empty
// third. CR LF counts as one break, LF CR as two.
INSTANTIATE_TEST_SUITE_P(
    Files, LineBreaks,
    ::testing::Values(
        BreakCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
        BreakCase{"lastWithoutBreak", "a\r\nb", {"a", "b"}},
        BreakCase{"lfOnly", "a\nb\n", {"a", "b"}},
        BreakCase{"crOnly", "a\rb\r", {"a", "b"}},
        BreakCase{"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        BreakCase{"lfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
        BreakCase{"emptyLines", "\r\n\r\na\r\n", {"", "", "a"}},
        BreakCase{"onlyBreaks", "\r\n\n\r", {"", "", ""}},
        BreakCase{"empty", "", {}}, BreakCase{"endsWithLoneCr", "a\r", {"a"}},
        BreakCase{"highBytesKept", "S\xE3o Jos\xE9\r\n", {"S\xE3o Jos\xE9"}},
        BreakCase{
            "nulKept", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, CrLfSplitAcrossTheBufferStillOneBreak) {
  // Lines of 126 bytes plus CR LF, sized so that some CR ends a buffer
  // chunk and its LF starts the next one.
  TempDir dir;
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; bytes.size() < (3u << 20); ++i) {
    // Lengths run from 126 to 132, so seven lines with their breaks take 917 bytes. That odd sum
    // makes the breaks drift against a power-of-two chunk size. A break counted twice would show
    // as an extra empty line.
    std::string line(126 + (i % 7), static_cast<char>('A' + i % 26));
    expected.push_back(line);
    bytes += line + "\r\n";
  }
  WriteBytes(dir / "big.txt", bytes);
  EXPECT_EQ(ReadAll(dir / "big.txt"), expected);
}

TEST(LineReader, LongestAllowedLinePassesOneMoreIsRefused) {
  TempDir dir;
  // The limit counts the text alone, without its CR LF.
  WriteBytes(dir / "ok.txt", std::string(kMaxLineLength, 'x') + "\r\n");
  EXPECT_EQ(ReadAll(dir / "ok.txt").at(0).size(), kMaxLineLength);

  // Two short lines come first, so the expected line number 3 shows that counting starts at 1.
  WriteBytes(dir / "long.txt",
             "a\r\nb\r\n" + std::string(kMaxLineLength + 1, 'x') + "\r\n");
  try {
    ReadAll(dir / "long.txt");
    FAIL() << "a too long line was accepted";
  } catch (const FailureError& error) {
    EXPECT_EQ(error.failure().kind, FailureKind::LineTooLong);
    EXPECT_EQ(error.failure().line, 3u);
  }
}

TEST(LineReader, HugeFileWithoutBreakIsRefusedEarly) {
  TempDir dir;
  WriteBytes(dir / "nobreak.txt", std::string(5u << 20, 'x'));
  EXPECT_THROW(ReadAll(dir / "nobreak.txt"), FailureError);
}

TEST(LineReader, RangeReadsOnlyItsLines) {
  TempDir dir;
  WriteBytes(dir / "f.txt", "aa\r\nbbb\r\ncc\r\ndd");
  LineReader reader(FileRole::Secondary, dir / "f.txt");
  reader.open();
  // The arguments are the first byte, the byte after the last, and the number of the first line.
  // "aa" and its break fill bytes 0 to 3; "cc" and its break end at 13, where "dd" starts.
  reader.startRange(4, 13, 2);  // "bbb" and "cc"
  std::string_view line;
  ASSERT_TRUE(reader.next(line));
  EXPECT_EQ(line, "bbb");
  EXPECT_EQ(reader.lineNumber(), 2u);
  ASSERT_TRUE(reader.next(line));
  EXPECT_EQ(line, "cc");
  EXPECT_EQ(reader.lineEnd(), 13u);
  EXPECT_FALSE(reader.next(line));
}

TEST(LineReader, RangeBeyondTheFileMeansTheFileChanged) {
  TempDir dir;
  WriteBytes(dir / "f.txt", "aa\r\n");
  LineReader reader(FileRole::Secondary, dir / "f.txt");
  reader.open();
  // The range promises 40 bytes but the file has 4, so the end of the file comes before the end of
  // the range and must throw, not return false.
  reader.startRange(0, 40, 1);
  std::string_view line;
  ASSERT_TRUE(reader.next(line));
  try {
    reader.next(line);
    FAIL() << "a shrunken file went unnoticed";
  } catch (const FailureError& error) {
    EXPECT_EQ(error.failure().kind, FailureKind::InputChanged);
  }
}

TEST(LineReader, OpenFailuresNameTheKind) {
  TempDir dir;
  std::filesystem::create_directory(dir / "pasta");
  WriteBytes(dir / "arquivo", "x");
  const std::vector<std::pair<std::filesystem::path, FailureKind>> cases = {
      {dir / "nao-existe.txt", FailureKind::FileNotFound},
      {dir / "pasta", FailureKind::IsDirectory},
      {dir / "arquivo" / "x.txt", FailureKind::PathNotFound},
  };
  for (const auto& [path, kind] : cases) {
    LineReader reader(FileRole::Secondary, path);
    try {
      reader.open();
      // ADD_FAILURE lets the loop go on to the remaining paths, where FAIL would leave the test.
      ADD_FAILURE() << path << " opened";
    } catch (const FailureError& error) {
      EXPECT_EQ(error.failure().kind, kind) << path;
      EXPECT_EQ(error.failure().role, FileRole::Secondary);
      EXPECT_EQ(error.failure().path, path);
    }
  }
}

}  // namespace
}  // namespace calvetor
