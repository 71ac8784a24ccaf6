// A stop ends a check within a bounded amount of work after it is
// requested, wherever the check stands: before the first line, among the
// lines, or in the rules settled at the end of the file. The sink itself
// requests the stop at a chosen finding, on the check's own thread, so the
// moment is known and the work after it is counted, not timed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "check/check_stop.hpp"
#include "check/check_summary.hpp"
#include "check/read_ahead.hpp"
#include "check/valid_records.hpp"
#include "check/written_check.hpp"
#include "records/layout/product_records.hpp"
#include "records/output_file.hpp"
#include "records/layout/record_layout.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// Enough lines for many batches and many looks in the end-of-file rules.
constexpr std::uint64_t kProducts = 24'000;
// The most lines one batch holds, the line begun before it included.
constexpr std::uint64_t kLinesInABatch =
    check::ReadAhead::kBatchBytes / (layout::kRecordWidth + 2) + 1;

// Records 10 and 11 and then 75s of distinct codes that nothing uses, each
// a finding at the end of the file; with `badRate`, each also a finding
// of its own as it is read.
std::vector<std::string> UnusedProducts(bool badRate) {
  const std::vector<std::string> body = ValidBody();
  const std::string product = body[IndexOf(body, "75")];
  std::vector<std::string> lines = {body[0], body[1]};
  for (std::uint64_t i = 0; i < kProducts; ++i) {
    char code[16];
    std::snprintf(code, sizeof code, "P%013llu",
                  static_cast<unsigned long long>(i));
    std::string line = With(product, layout::k75::productCode.first, code);
    if (badRate) line = With(line, layout::k75::ipiRate.first, "ABCDE");
    lines.push_back(std::move(line));
  }
  return WithTotals(lines);
}

// Requests the stop at the first finding `trips` says of, and counts what
// comes after it.
struct StoppingSink : check::FindingSink {
  explicit StoppingSink(std::function<bool(const check::Finding&)> trips)
      : trips(std::move(trips)) {}
  void add(check::Finding finding) override {
    if (stop) {
      ++after;
      if (finding.line > lastLineAfter) lastLineAfter = finding.line;
    } else if (trips(finding)) {
      stopLine = finding.line;
      stop = true;
    }
    ++findings;
  }
  std::function<bool(const check::Finding&)> trips;
  std::atomic<bool> stop{false};
  std::uint64_t stopLine = 0;
  std::uint64_t after = 0;
  std::uint64_t lastLineAfter = 0;
  std::uint64_t findings = 0;
};

using Check = check::Verification (*)(const std::filesystem::path& path,
                                      const std::vector<std::string>& lines,
                                      StoppingSink& sink);

check::Verification FromTheDisk(const std::filesystem::path& path,
                                const std::vector<std::string>& lines,
                                StoppingSink& sink) {
  WriteBytes(path, FileBytes(lines));
  RunControl control;
  control.cancelRequested = &sink.stop;
  return check::VerifyFile(path, FileRole::Destination, control, &sink);
}

// The check that follows the writing, told of the stop as the jobs tell
// it; the writing itself goes on to the end.
check::Verification AsWritten(const std::filesystem::path& path,
                              const std::vector<std::string>& lines,
                              StoppingSink& sink) {
  check::WrittenCheck followed(&sink, &sink.stop);
  OutputFile output(FileRole::Destination, path,
                    OutputFile::Placement::ReplaceExisting);
  output.create(&followed);
  for (const std::string& line : lines) output.writer().writeLine(line);
  output.commit();
  RunControl control;
  control.cancelRequested = &sink.stop;
  std::optional<check::Verification> verification =
      followed.verification(control);
  if (!verification) {
    ADD_FAILURE() << "the check did not follow the file";
    return {};
  }
  return std::move(*verification);
}

class CheckStopTest : public ::testing::TestWithParam<Check> {
 protected:
  TempDir dir;
};

TEST_P(CheckStopTest, AStopBeforeTheFirstLineChecksNone) {
  StoppingSink sink([](const check::Finding&) { return false; });
  sink.stop = true;
  const check::Verification verification =
      GetParam()(dir / "a.txt", UnusedProducts(true), sink);
  EXPECT_TRUE(verification.cancelled);
  EXPECT_EQ(sink.findings, 0u);
}

TEST_P(CheckStopTest, AStopAmongTheLinesEndsWithinABatch) {
  const std::vector<std::string> lines = UnusedProducts(true);
  StoppingSink whole([](const check::Finding&) { return false; });
  EXPECT_FALSE(GetParam()(dir / "whole.txt", lines, whole).cancelled);
  ASSERT_GE(whole.findings, 2 * kProducts);

  StoppingSink sink([](const check::Finding& finding) {
    return finding.line >= kProducts / 2;
  });
  const check::Verification verification =
      GetParam()(dir / "a.txt", lines, sink);
  EXPECT_TRUE(verification.cancelled);
  ASSERT_EQ(sink.stopLine, kProducts / 2);
  EXPECT_LE(sink.lastLineAfter, sink.stopLine + kLinesInABatch)
      << "lines checked after the stop";
  EXPECT_LE(sink.after, kLinesInABatch) << "findings after the stop";
}

TEST_P(CheckStopTest, AStopInTheRulesAtTheEndEndsThemSoon) {
  const auto unused = [](const check::Finding& finding) {
    return finding.rule == check::Rule::Unused75;
  };
  const std::vector<std::string> lines = UnusedProducts(false);
  StoppingSink whole([](const check::Finding&) { return false; });
  EXPECT_FALSE(GetParam()(dir / "whole.txt", lines, whole).cancelled);
  ASSERT_GE(whole.findings, kProducts);
  ASSERT_GT(kProducts, 4 * check::CheckStop::kItemsBetweenLooks);

  StoppingSink sink(unused);
  const check::Verification verification =
      GetParam()(dir / "a.txt", lines, sink);
  EXPECT_TRUE(verification.cancelled);
  ASSERT_NE(sink.stopLine, 0u) << "the stop came in the rules at the end";
  EXPECT_LT(sink.after, check::CheckStop::kItemsBetweenLooks)
      << "findings after the stop";
}

INSTANTIATE_TEST_SUITE_P(Ways, CheckStopTest,
                         ::testing::Values(&FromTheDisk, &AsWritten),
                         [](const ::testing::TestParamInfo<Check>& info) {
                           return info.param == &FromTheDisk
                                      ? std::string("FromTheDisk")
                                      : std::string("AsWritten");
                         });

}  // namespace
}  // namespace calvetor
