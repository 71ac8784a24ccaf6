// The copy's guarantees: an older copy replaced in one step, nothing left
// behind on a failure, the source never written, a sort that spills.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "check/valid_records.hpp"
#include "records/run_hooks.hpp"
#include "repair/file_repair.hpp"
#include "repair/repair_file_support.hpp"
#include "support/test_run_hooks.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

TEST(RepairedCopyPath, IsBesideTheFileWithTheEndingReplaced) {
  EXPECT_EQ(repair::RepairedCopyPath("/dados/Loja.TXT"),
            std::filesystem::path("/dados/Loja Corrigido.txt"));
  EXPECT_EQ(repair::RepairedCopyPath("/dados/loja.dat"),
            std::filesystem::path("/dados/loja.dat Corrigido.txt"));
}

TEST(RepairRun, ReplacesAnOlderCopyAndLeavesTheSourceAsItWas) {
  TempDir dir;
  const std::string spoilt = FileBytes(ValidRepairLines()) + "\r\n";
  const auto source = dir / "Loja.txt";
  WriteBytes(source, spoilt);
  WriteBytes(dir / "Loja Corrigido.txt", "cópia antiga");
  const repair::RepairOutcome outcome = repair::RepairFile({source});
  ASSERT_TRUE(outcome.succeeded());
  EXPECT_EQ(ReadBytes(source), spoilt);
  EXPECT_EQ(ReadBytes(dir / "Loja Corrigido.txt"),
            FileBytes(ValidRepairLines()));
  EXPECT_EQ(dir.entries(),
            (std::vector<std::string>{"Loja Corrigido.txt", "Loja.txt"}));
}

TEST(RepairRun, RefusesToWriteOverTheSource) {
  TempDir dir;
  const auto source = dir / "Loja.txt";
  const std::string spoilt = FileBytes(ValidRepairLines()) + "\r\n";
  WriteBytes(source, spoilt);
  repair::RepairRequest request{source};
  request.destination = source;
  const repair::RepairOutcome outcome = repair::RepairFile(request);
  ASSERT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.failure->kind, FailureKind::SameFile);
  EXPECT_EQ(ReadBytes(source), spoilt);
}

TEST(RepairRun, DryRunWritesNothingAndChecksTheLines) {
  TempDir dir;
  const auto source = dir / "Loja.txt";
  WriteBytes(source, FileBytes(ValidRepairLines()) + "\r\n");
  repair::RepairRequest request{source};
  request.dryRun = true;
  const repair::RepairOutcome outcome = repair::RepairFile(request);
  ASSERT_TRUE(outcome.succeeded());
  EXPECT_EQ(outcome.report.count(repair::RepairKind::AfterTotals), 1u);
  ASSERT_TRUE(outcome.dryRunCheck.has_value());
  EXPECT_EQ(outcome.dryRunCheck->tally.errors(), 0u);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"Loja.txt"});
}

// Another program writes to the source once the copy exists: the run
// fails and leaves no copy. Windows lets no program write to a file being
// read, so there it cannot happen.
#ifndef _WIN32
TEST(RepairRun, SourceChangedDuringTheRunIsRefused) {
  TempDir dir;
  const auto source = dir / "Loja.txt";
  WriteBytes(source, FileBytes(ValidRepairLines()) + "\r\n");
  hooks::SetActionForTesting([&](hooks::RunPoint point) {
    if (point == hooks::RunPoint::OutputCreated) {
      WriteBytes(source, FileBytes(ValidRepairLines()));
    }
  });
  const repair::RepairOutcome outcome = repair::RepairFile({source});
  hooks::SetActionForTesting({});
  ASSERT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.failure->kind, FailureKind::InputChanged);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"Loja.txt"});
}
#endif

// Lines in reverse order, sorted in a memory that holds only a few of
// them: the runs spilled beside the copy give the order a sort in memory
// gives, and are gone afterwards, under hidden names too.
TEST(RepairRun, SortSpilledToDiskGivesTheSameCopyAndLeavesNoRun) {
  TempDir dir;
  std::vector<std::string> body;
  for (const std::string& line : ValidRepairLines()) {
    if (!line.starts_with("90")) body.push_back(line);
  }
  std::vector<std::string> spoilt = {body[0], body[1]};
  spoilt.insert(spoilt.end(), body.rbegin(), body.rend() - 2);
  const auto source = dir / "Loja.txt";
  WriteBytes(source, FileBytes(WithTotals(spoilt)));
  hooks::RefuseUnnamedFilesForTesting(true);
  repair::RepairRequest request{source};
  request.sortBudget = 1024;
  const repair::RepairOutcome outcome = repair::RepairFile(request);
  hooks::RefuseUnnamedFilesForTesting(false);
  ASSERT_TRUE(outcome.succeeded()) << DescribeFailure(*outcome.failure);
  EXPECT_EQ(ReadBytes(outcome.copyPath), FileBytes(ValidRepairLines()));
  EXPECT_EQ(dir.entries(),
            (std::vector<std::string>{"Loja Corrigido.txt", "Loja.txt"}));
}

}  // namespace
}  // namespace calvetor
