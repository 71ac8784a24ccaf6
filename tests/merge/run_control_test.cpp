// Following and stopping a run through its RunControl: progress that only
// moves forward and ends at its total, and a stop that leaves the folder
// as it was, for the merge and for the copy without type 51.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "merge/record51_removal.hpp"
#include "support/test_run_hooks.hpp"
#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// Lines enough for a few megabytes, so that a run goes through many of
// the blocks between which it reports.
constexpr int kLines = 40'000;

// `count` numbered lines of `type`, each ending in `lineBreak`; with
// `other`, every second line is of that type instead.
std::string Body(const std::string& type, int count,
                 const std::string& lineBreak, const std::string& other = "") {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    const std::string& code = (!other.empty() && i % 2 == 1) ? other : type;
    bytes += Rec(code + std::to_string(1'000'000 + i)) + lineBreak;
  }
  return bytes;
}

std::string Company(const std::string& lineBreak) {
  return Header10() + lineBreak + Header11() + lineBreak;
}

struct Report {
  std::uint64_t done;
  std::uint64_t total;
};

// Checks what the contract promises of a successful run's reports.
void ExpectForwardToTotal(const std::vector<Report>& reports,
                          std::uint64_t total) {
  ASSERT_GT(reports.size(), 2u) << "a multi-megabyte run reports as it goes";
  std::uint64_t previous = 0;
  bool secondHalf = false;
  for (const Report& report : reports) {
    EXPECT_EQ(report.total, total);
    EXPECT_GE(report.done, previous) << "progress went backwards";
    EXPECT_LE(report.done, total);
    secondHalf = secondHalf || (report.done > total / 2 && report.done < total);
    previous = report.done;
  }
  EXPECT_TRUE(secondHalf) << "nothing reported between half and the end";
  EXPECT_EQ(reports.back().done, total);
}

RunControl Recording(std::vector<Report>& reports) {
  RunControl control;
  control.onProgress = [&reports](std::uint64_t done, std::uint64_t total) {
    reports.push_back({done, total});
  };
  return control;
}

struct ProgressCase {
  const char* name;
  std::string origin;
  std::string secondary;
  std::string excluded;

  friend void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.name;
  }
};

class MergeProgress : public ::testing::TestWithParam<ProgressCase> {};

// Total: both inputs, once for the index pass and once for the sections.
TEST_P(MergeProgress, MovesForwardAndEndsAtTwiceTheInputs) {
  const ProgressCase& c = GetParam();
  TempDir dir;
  WriteBytes(dir / "o.txt", c.origin);
  WriteBytes(dir / "s.txt", c.secondary);
  std::vector<Report> reports;
  MergeRequest request{dir / "o.txt", dir / "s.txt", dir / "d.txt",
                       ParseExcludedType(c.excluded).value()};
  request.control = Recording(reports);
  const MergeOutcome outcome = RunMerge(request);
  ASSERT_TRUE(outcome.succeeded()) << DescribeFailure(*outcome.failure);
  ExpectForwardToTotal(reports, 2 * (c.origin.size() + c.secondary.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MergeProgress,
    ::testing::Values(
        // Spans copied by the system, in chunks.
        ProgressCase{"sortedCrLf", Company("\r\n") + Body("54", kLines, "\r\n"),
                     Body("54", kLines, "\r\n"), "NENHUM"},
        // Spans read line by line.
        ProgressCase{"lineFeeds", Company("\n") + Body("54", kLines, "\n"),
                     Body("54", kLines, "\n"), "NENHUM"},
        // Spans of two types that cover each other: more bytes go through
        // the section pass than the files hold.
        ProgressCase{"typesInterleaved",
                     Company("\r\n") + Body("50", kLines, "\r\n", "54"),
                     Body("54", kLines, "\r\n", "50"), "NENHUM"},
        // The secondary's lines are never read a second time.
        ProgressCase{"secondaryExcluded",
                     Company("\r\n") + Body("54", kLines, "\r\n"),
                     Body("54", kLines, "\r\n"), "54"}),
    [](const auto& info) { return std::string(info.param.name); });

const std::string kMerged = Company("\r\n") + Body("51", kLines / 4, "\r\n") +
                            Body("54", kLines, "\r\n") + Rec("90old totals") +
                            "\r\n";

TEST(RemovalProgress, MovesForwardAndEndsAtTheMergedFilesSize) {
  TempDir dir;
  WriteBytes(dir / "agrupado.txt", kMerged);
  std::vector<Report> reports;
  const RemovalOutcome outcome =
      Record51Removal(dir / "agrupado.txt", Recording(reports));
  ASSERT_TRUE(outcome.succeeded()) << DescribeFailure(*outcome.failure);
  ExpectForwardToTotal(reports, kMerged.size());
}

// When the caller asks the run to stop, from its progress callback as a
// window's button would between two reports.
enum class StopMoment { BeforeStart, FirstReport, Halfway, LastReport };

struct Stopper {
  explicit Stopper(StopMoment moment) : moment(moment) {
    requested = moment == StopMoment::BeforeStart;
  }
  RunControl control() {
    RunControl control;
    control.cancelRequested = &requested;
    control.onProgress = [this](std::uint64_t done, std::uint64_t total) {
      if (requested) ++reportsAfterStop;
      const bool now = moment == StopMoment::FirstReport ||
                       (moment == StopMoment::Halfway && done > total / 2) ||
                       (moment == StopMoment::LastReport && done == total);
      if (now) requested = true;
    };
    return control;
  }
  StopMoment moment;
  std::atomic<bool> requested{false};
  int reportsAfterStop = 0;
};

// Outputs written without a name, or under a hidden temporary name where
// the file system cannot do that: neither may outlive a stopped run.
class HiddenTemporaryName {
 public:
  explicit HiddenTemporaryName(bool use) {
    hooks::RefuseUnnamedFilesForTesting(use);
  }
  ~HiddenTemporaryName() { hooks::RefuseUnnamedFilesForTesting(false); }
};

struct StopCase {
  StopMoment moment;
  bool hiddenTemporaryName;
};

std::string NameOf(const StopCase& c) {
  const char* moments[] = {"BeforeStart", "FirstReport", "Halfway",
                           "LastReport"};
  return std::string(moments[static_cast<int>(c.moment)]) +
         (c.hiddenTemporaryName ? "_HiddenName" : "_Unnamed");
}

void PrintTo(const StopCase& c, std::ostream* os) { *os << NameOf(c); }

class StoppedRun : public ::testing::TestWithParam<StopCase> {};

TEST_P(StoppedRun, MergeFailsAsCancelledAndLeavesTheFolderAsItWas) {
  const HiddenTemporaryName way(GetParam().hiddenTemporaryName);
  TempDir dir;
  const std::string origin = Company("\r\n") + Body("54", kLines, "\r\n");
  const std::string secondary = Body("54", kLines, "\r\n");
  WriteBytes(dir / "o.txt", origin);
  WriteBytes(dir / "s.txt", secondary);
  const auto before = dir.entries();
  Stopper stopper(GetParam().moment);
  MergeRequest request{dir / "o.txt", dir / "s.txt", dir / "d.txt",
                       ExcludedType{}};
  request.control = stopper.control();
  const MergeOutcome outcome = RunMerge(request);
  ASSERT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.failure->kind, FailureKind::Cancelled);
  EXPECT_EQ(outcome.failure->role, FileRole::Destination);
  EXPECT_EQ(outcome.failure->path, dir / "d.txt");
  EXPECT_EQ(stopper.reportsAfterStop, 0);
  EXPECT_EQ(dir.entries(), before) << "a file was left behind";
  EXPECT_EQ(ReadBytes(dir / "o.txt"), origin);
  EXPECT_EQ(ReadBytes(dir / "s.txt"), secondary);
}

TEST_P(StoppedRun, RemovalFailsAsCancelledAndKeepsTheOlderCopy) {
  const HiddenTemporaryName way(GetParam().hiddenTemporaryName);
  TempDir dir;
  WriteBytes(dir / "agrupado.txt", kMerged);
  const fs::path copy = dir / "agrupado Sem Registro 51.txt";
  WriteBytes(copy, "cópia anterior");
  const auto before = dir.entries();
  Stopper stopper(GetParam().moment);
  const RemovalOutcome outcome =
      Record51Removal(dir / "agrupado.txt", stopper.control());
  ASSERT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.failure->kind, FailureKind::Cancelled);
  EXPECT_EQ(outcome.failure->role, FileRole::Record51Copy);
  EXPECT_EQ(outcome.failure->path, copy);
  EXPECT_EQ(stopper.reportsAfterStop, 0);
  EXPECT_EQ(dir.entries(), before) << "a file was left behind";
  EXPECT_EQ(ReadBytes(copy), "cópia anterior");
  EXPECT_EQ(ReadBytes(dir / "agrupado.txt"), kMerged);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, StoppedRun,
    ::testing::Values(StopCase{StopMoment::BeforeStart, false},
                      StopCase{StopMoment::FirstReport, false},
                      StopCase{StopMoment::Halfway, false},
                      StopCase{StopMoment::Halfway, true},
                      StopCase{StopMoment::LastReport, false},
                      StopCase{StopMoment::LastReport, true}),
    [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace calvetor
