// The check of a file in pieces: bytes arriving a block at a time, and
// lines read ahead in batches on a thread of their own, give the findings
// of the whole file read at once; the check that followed the writing is
// the check of the file on the disk.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "check/check_summary.hpp"
#include "check/file_checker.hpp"
#include "check/read_ahead.hpp"
#include "check/streamed_lines.hpp"
#include "check/valid_records.hpp"
#include "check/written_check.hpp"
#include "records/layout/document_records.hpp"
#include "records/layout/product_records.hpp"
#include "records/output_file.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

struct FindingTexts : check::FindingSink {
  std::vector<std::string> texts;
  void add(check::Finding finding) override {
    texts.push_back(check::FindingText(finding));
  }
};

std::vector<std::string> AtOnce(std::string_view bytes) {
  FindingTexts sink;
  check::CheckBytes(bytes, sink);
  return sink.texts;
}

// The bytes in blocks that end at each of `cuts`.
std::vector<std::string> InBlocks(std::string_view bytes,
                                  const std::vector<std::size_t>& cuts) {
  FindingTexts sink;
  check::FileChecker checker(sink);
  check::StreamedLines lines(checker);
  std::size_t start = 0;
  for (const std::size_t cut : cuts) {
    lines.feed(bytes.substr(start, cut - start));
    start = cut;
  }
  lines.feed(bytes.substr(start));
  lines.end();
  checker.finish();
  return sink.texts;
}

// Files whose breaks and lines a block's end can fall in the middle of.
std::vector<std::string> Samples() {
  std::vector<std::string> lines = WithTotals(ValidBody());
  const std::string valid = FileBytes(lines);
  std::string mixed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const char* breaks[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
    mixed += lines[i] + breaks[i % 4];
  }
  std::string accented = valid;
  accented.replace(accented.find("RUA"), 3, "R\xC3\x83\xC3\x87");
  // Findings of fields, of order and of references, line by line and at
  // the end, for batches to cut between.
  std::vector<std::string> body = ValidBody();
  body.push_back(With(body[IndexOf(body, "54")], 3, "123"));
  body.push_back(With(body[IndexOf(body, "50")], 31, "20990101"));
  body.push_back(RecordLine("52"));
  // A code used without its 75, a 75 that nothing uses.
  body.push_back(With(body[IndexOf(body, "54")], layout::k54::productCode.first,
                      "SEM-75"));
  body.push_back(With(body[IndexOf(body, "75")], layout::k75::productCode.first,
                      "SOBRANDO"));
  std::vector<std::string> broken = WithTotals(body);
  broken.insert(broken.begin() + 2, broken[2]);
  return {valid,
          mixed,
          FileBytes(broken),
          valid.substr(0, valid.size() - 2),
          valid.substr(0, valid.size() - 1),
          accented,
          "\r",
          "\n\r\n",
          ""};
}

TEST(StreamedLines, BlocksCutAnywhereGiveTheFindingsOfTheWholeBytes) {
  for (const std::string& bytes : Samples()) {
    const std::vector<std::string> expected = AtOnce(bytes);
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut)
      ASSERT_EQ(InBlocks(bytes, {cut}), expected) << "cut at " << cut;
    std::vector<std::size_t> everyByte;
    for (std::size_t cut = 1; cut < bytes.size(); ++cut)
      everyByte.push_back(cut);
    EXPECT_EQ(InBlocks(bytes, everyByte), expected);
  }
}

// The file read through batches of at most `batchBytes` bytes, prechecked
// by `prechecker`.
std::vector<std::string> ReadAheadInBatches(
    const std::filesystem::path& path, std::size_t batchBytes,
    check::ReadAhead::Prechecker prechecker) {
  FindingTexts sink;
  LineReader reader(FileRole::Merged, path);
  reader.open();
  check::FileChecker checker(sink);
  check::ReadAhead batches(reader, batchBytes, prechecker);
  while (check::LineBatch* batch = batches.next()) {
    batch->handOver(checker);
    batches.recycle(batch);
  }
  checker.finish();
  return sink.texts;
}

// Whichever thread prechecks a batch, the reading one, the caller or the
// first of them free, the findings are those of the whole bytes.
TEST(ReadAhead, BatchesOfAnySizeGiveTheFindingsOfTheWholeBytes) {
  using Prechecker = check::ReadAhead::Prechecker;
  TempDir dir;
  for (const std::string& bytes : Samples()) {
    WriteBytes(dir / "a.txt", bytes);
    const std::vector<std::string> expected = AtOnce(bytes);
    for (const Prechecker prechecker :
         {Prechecker::Either, Prechecker::ReadingThread, Prechecker::Caller}) {
      for (const std::size_t batchBytes :
           {std::size_t{1}, std::size_t{127}, std::size_t{128},
            std::size_t{300}, check::ReadAhead::kBatchBytes}) {
        EXPECT_EQ(ReadAheadInBatches(dir / "a.txt", batchBytes, prechecker),
                  expected)
            << "batches of " << batchBytes << " bytes, prechecker "
            << static_cast<int>(prechecker);
      }
    }
  }
}

// A read that fails half-way, here on a line no record file holds, still
// reports what the lines before it showed.
TEST(ReadAhead, AFailureComesAfterTheFindingsOfTheLinesBeforeIt) {
  TempDir dir;
  std::vector<std::string> lines = WithTotals(ValidBody());
  lines.insert(lines.begin() + 3, RecordLine("52"));
  const std::string start = FileBytes(lines);
  WriteBytes(dir / "a.txt",
             start + std::string(kMaxLineLength + 1, 'x') + "\r\n");
  FindingTexts sink;
  const std::optional<Failure> failure =
      check::CheckFile(dir / "a.txt", sink, FileRole::Merged);
  ASSERT_TRUE(failure.has_value());
  FindingTexts before;
  check::FileChecker checker(before);
  check::StreamedLines(checker).feed(start);
  EXPECT_EQ(sink.texts, before.texts);
  EXPECT_FALSE(sink.texts.empty());
}

// The longest line a file may hold passes whatever its break and wherever
// the batches cut it; a byte more stops the check at that line.
TEST(ReadAhead, TheLongestLineIsReadAndOneLongerStopsTheCheck) {
  using Prechecker = check::ReadAhead::Prechecker;
  TempDir dir;
  const std::string start = FileBytes(WithTotals(ValidBody()));
  const std::uint64_t next = WithTotals(ValidBody()).size() + 1;
  struct Case {
    std::string tail;
    std::uint64_t failedLine;  // 0: no failure
  };
  const std::string longest(kMaxLineLength, 'x');
  for (const Case& each :
       std::vector<Case>{{longest + "\r", 0},
                         {longest + "\r\n" + start, 0},
                         {longest + "\n\r", 0},
                         {longest, 0},
                         {longest + "x\r", next},
                         {longest + "x", next},
                         {"\r\n" + longest + "xx\r\n", next + 1}}) {
    WriteBytes(dir / "a.txt", start + each.tail);
    for (const std::size_t batchBytes :
         {std::size_t{300}, check::ReadAhead::kBatchBytes}) {
      FindingTexts sink;
      LineReader reader(FileRole::Merged, dir / "a.txt");
      reader.open();
      check::FileChecker checker(sink);
      const std::optional<Failure> failure = CaptureFailure(
          [&] {
            check::ReadAhead batches(reader, batchBytes, Prechecker::Either);
            while (check::LineBatch* batch = batches.next()) {
              batch->handOver(checker);
              batches.recycle(batch);
            }
          },
          FileRole::Merged, dir / "a.txt");
      ASSERT_EQ(failure.has_value(), each.failedLine != 0)
          << each.tail.size() << " bytes after the file, batches of "
          << batchBytes;
      if (failure) {
        EXPECT_EQ(failure->kind, FailureKind::LineTooLong);
        EXPECT_EQ(failure->line, each.failedLine);
        EXPECT_EQ(checker.lines(), each.failedLine - 1);
      }
    }
  }
}

// Writes `lines` through an output that the check follows, a block at a
// time as the writer hands them over.
std::optional<check::Verification> WrittenAndFollowed(
    const std::filesystem::path& path, const std::vector<std::string>& lines,
    const RunControl& control = {}) {
  check::WrittenCheck followed;
  OutputFile output(FileRole::Destination, path,
                    OutputFile::Placement::ReplaceExisting);
  output.create(&followed);
  for (const std::string& line : lines) {
    output.writer().writeLine(line);
    output.writer().flush();
  }
  output.commit();
  return followed.verification(control);
}

TEST(WrittenCheck, IsTheCheckOfTheFileWritten) {
  TempDir dir;
  std::vector<std::string> body = ValidBody();
  body.push_back(RecordLine("52"));
  body.push_back(With(body[IndexOf(body, "54")], 3, "123"));
  const std::vector<std::string> lines = WithTotals(body);
  const std::optional<check::Verification> followed =
      WrittenAndFollowed(dir / "a.txt", lines);
  ASSERT_TRUE(followed.has_value());
  const check::Verification read =
      check::VerifyFile(dir / "a.txt", FileRole::Destination);
  EXPECT_EQ(check::VerificationText(*followed), check::VerificationText(read));
  EXPECT_EQ(check::RuleSummaryText(followed->tally),
            check::RuleSummaryText(read.tally));
  EXPECT_GT(read.tally.errors(), 0u);
}

TEST(WrittenCheck, AStopAtTheCheckEndsItAsCancelled) {
  TempDir dir;
  std::atomic<bool> stop{true};
  RunControl control;
  control.cancelRequested = &stop;
  const std::optional<check::Verification> followed =
      WrittenAndFollowed(dir / "a.txt", WithTotals(ValidBody()), control);
  ASSERT_TRUE(followed.has_value());
  EXPECT_TRUE(followed->cancelled);
}

// A file abandoned on a failure is never completed: there is nothing to
// take, and the check's thread ends with its owner.
TEST(WrittenCheck, AnAbandonedFileGivesNoCheck) {
  TempDir dir;
  check::WrittenCheck followed;
  {
    OutputFile output(FileRole::Destination, dir / "a.txt",
                      OutputFile::Placement::ReplaceExisting);
    output.create(&followed);
    output.writer().writeLine(std::string(RecordLine("10")));
    output.writer().flush();
  }
  EXPECT_FALSE(followed.verification({}).has_value());
  EXPECT_FALSE(std::filesystem::exists(dir / "a.txt"));
}

// Without a tap, or with one the writer never heard of, the check reads
// the file from the disk.
TEST(WrittenCheck, AFileNotFollowedIsReadFromTheDisk) {
  TempDir dir;
  WriteBytes(dir / "a.txt", FileBytes({RecordLine("52")}));
  check::WrittenCheck notFollowed;
  RunControl control;
  control.outputTap = &notFollowed;
  const check::Verification verification =
      check::VerifyWrittenFile(dir / "a.txt", FileRole::Destination, control);
  EXPECT_GT(verification.tally.errors(), 0u);
}

}  // namespace
}  // namespace calvetor
