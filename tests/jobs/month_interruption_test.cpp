// A month's merge stopped at a chosen pair: the test build's run hook at
// the moment that pair's output exists, unnamed, asks the run to stop. The
// pairs before it stay, merged; that pair and the ones after it leave
// nothing, and the outcome says they were not done.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <string>

#include "check/valid_records.hpp"
#include "jobs/month_merge.hpp"
#include "support/temp_dir.hpp"
#include "support/test_run_hooks.hpp"

namespace calvetor::jobs {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

constexpr std::size_t kPairs = 4;

// The CNPJs of the month's companies, in the report's order.
constexpr std::array<std::string_view, kPairs> kCnpjs = {
    "11222333000181", "11444777000161", "12345678000195", "33000167000101"};

std::string CompanyFile(std::string_view cnpj, std::string_view variant) {
  std::vector<std::string> lines =
      SplitCrLf(Changed("50", 46, std::string(variant)));
  lines.front() = With(lines.front(), 3, cnpj);
  return CrLf(lines);
}

class StoppedMonth : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    fs::create_directory(dir.path() / "O");
    fs::create_directory(dir.path() / "S");
    for (std::size_t i = 0; i < kPairs; ++i) {
      const std::string n = std::to_string(i + 1);
      WriteBytes(dir.path() / "O" / ("loja" + n + ".txt"),
                 CompanyFile(kCnpjs[i], "00010" + n));
      WriteBytes(dir.path() / "S" / ("caixa" + n + ".txt"),
                 CompanyFile(kCnpjs[i], "00020" + n));
    }
  }
  void TearDown() override { hooks::SetActionForTesting(nullptr); }

  const TempDir dir;
};

TEST_P(StoppedMonth, KeepsThePairsBeforeAndNothingElse) {
  const std::size_t stopAt = GetParam();  // 1-based
  std::atomic<bool> stop{false};
  std::size_t created = 0;
  hooks::SetActionForTesting([&](hooks::RunPoint point) {
    if (point == hooks::RunPoint::OutputCreated && ++created == stopAt) {
      stop = true;
    }
  });
  MonthMergeRequest request;
  request.originFolder = dir.path() / "O";
  request.secondaryFolder = dir.path() / "S";
  request.destinationFolder = dir.path() / "D";
  request.pairsAtOnce = 1;  // the chosen pair is then the one under way
  request.cancelRequested = &stop;
  const MonthMergeOutcome outcome = RunMonthMergeJob(request);

  EXPECT_TRUE(outcome.stopped);
  ASSERT_EQ(outcome.rows.size(), kPairs);
  std::set<std::string> expected;
  for (std::size_t i = 0; i < kPairs; ++i) {
    const MonthRow& row = outcome.rows[i];
    EXPECT_EQ(row.key.cnpj, kCnpjs[i]);
    if (i + 1 < stopAt) {
      EXPECT_NE(row.outcome, MonthOutcome::NotDone) << i;
      EXPECT_NE(row.outcome, MonthOutcome::Failed) << row.reason;
      expected.insert(row.origins.front());
    } else {
      EXPECT_EQ(row.outcome, MonthOutcome::NotDone) << i;
      EXPECT_TRUE(row.destination.empty() || !fs::exists(row.destination)) << i;
    }
  }
  EXPECT_FALSE(outcome.allMerged());
  std::set<std::string> onDisk;
  for (const auto& entry : fs::directory_iterator(dir.path() / "D")) {
    onDisk.insert(entry.path().filename().string());
  }
  EXPECT_EQ(onDisk, expected);
}

INSTANTIATE_TEST_SUITE_P(AtPair, StoppedMonth,
                         ::testing::Values(std::size_t{1}, std::size_t{2},
                                           std::size_t{4}));

}  // namespace
}  // namespace calvetor::jobs
