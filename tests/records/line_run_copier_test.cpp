/*
 * Checks that LineRunCopier gives the same file as writing each kept line with LineWriter.
 * CopyKept runs one input through either way, and the test compares the bytes of the two outputs.
 * The copier shares the reader and the writer with the loop around it, so it must be flushed
 * before anything else is written.
 */
#include "records/line_run_copier.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Lines starting with "x" are the ones left out.
bool Kept(std::string_view line) { return line.substr(0, 1) != "x"; }

// The kept lines of `input`, written by the copier when `inRuns`, else
// one by one.
std::string CopyKept(const TempDir& dir, const std::string& input,
                     bool inRuns) {
  WriteBytes(dir / "in.txt", input);
  // Each way has its own output name, since both run in the same folder and createNew makes a new
  // file each time.
  const auto outPath = dir / (inRuns ? "runs.txt" : "lines.txt");
  LineReader reader(FileRole::Merged, dir / "in.txt");
  reader.open();
  NativeFile out;
  EXPECT_EQ(out.createNew(outPath), 0);
  LineWriter writer(out, FileRole::Record51Copy, outPath);
  LineRunCopier copier(reader, writer);
  std::string_view line;
  std::uint64_t kept = 0;
  while (reader.next(line)) {
    // The copier gets no call for a line left out; it has to keep such a line out of its run by
    // itself.
    if (!Kept(line)) continue;
    ++kept;
    if (inRuns) {
      copier.take(line);
    } else {
      writer.writeLine(line);
    }
  }
  // Lines taken may still be waiting here, and "end" must come after them. When lines were written
  // one by one nothing was taken, and this must add nothing.
  copier.flush();
  writer.writeLine("end");
  writer.flush();
  // Lines copied as a run must be counted one by one; the extra one is "end".
  EXPECT_EQ(writer.linesWritten(), kept + 1);
  out.close();
  return ReadBytes(outPath);
}

struct InputCase {
  const char* name;
  std::string bytes;
  // Lines made when the test runs: the test framework copies every case
  // at the start of each test process.
  std::size_t manyLines = 0;

  friend void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }
};

std::string ManyLines(std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) {
    std::string line(1, i % 1000 == 999 ? 'x' : '5');
    line += std::to_string(i);
    line.resize(126, '.');
    bytes += line + "\r\n";
  }
  return bytes;
}

class RunsOfLines : public ::testing::TestWithParam<InputCase> {};

TEST_P(RunsOfLines, WriteWhatLineByLineWouldWrite) {
  TempDir dir;
  const std::string input =
      GetParam().manyLines ? ManyLines(GetParam().manyLines) : GetParam().bytes;
  const std::string byLine = CopyKept(dir, input, false);
  EXPECT_EQ(CopyKept(dir, input, true), byLine);
}

// The writer ends its lines with CR LF, so a run holding a lone LF or CR, or a last line without a
// break, cannot match if its bytes are copied as they stand.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RunsOfLines,
    ::testing::Values(InputCase{"allCrLf", "a\r\nb\r\nc\r\n"},
                      InputCase{"leftOutLinesSplitTheRuns",
                                "a\r\nx1\r\nb\r\nc\r\nx2\r\n"},
                      InputCase{"leftOutFirstAndLast", "x1\r\na\r\nb\r\nx2"},
                      InputCase{"lfInsideARun", "a\r\nb\nc\r\nd\r\n"},
                      InputCase{"loneCrInsideARun", "a\r\nb\rc\r\n"},
                      InputCase{"lfOnly", "a\nb\nc\n"},
                      InputCase{"lastLineWithoutBreak", "a\r\nb\r\nc"},
                      InputCase{"loneCrEndsTheFile", "a\r\nb\r"},
                      InputCase{"emptyLines", "\r\n\r\na\r\n\r\n"},
                      InputCase{"runsLongerThanOneHandOver", "", 100'000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calvetor
