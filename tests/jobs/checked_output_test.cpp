// The check that a merge or a removal makes of what it wrote, while
// writing it, is the check of the file on the disk: the same findings in
// the same order, from inputs with errors on both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "check/valid_records.hpp"
#include "jobs/jobs.hpp"
#include "support/temp_dir.hpp"

namespace calvetor::jobs {
namespace {

using namespace calvetor::testing;

// A body with errors of fields, of order, of references and of repeats,
// and lines of a type that the removal leaves out.
std::vector<std::string> BrokenBody(std::string_view date) {
  std::vector<std::string> body = ValidBody();
  body.push_back(With(body[IndexOf(body, "54")], 3, "123"));
  body.push_back(With(body[IndexOf(body, "50")], 31, date));
  body.push_back(body[IndexOf(body, "51")]);
  body.push_back(RecordLine("52"));
  return body;
}

void ExpectTheCheckOfTheFile(const check::Verification& followed,
                             const std::filesystem::path& path) {
  const check::Verification read = check::VerifyFile(path, FileRole::Merged);
  EXPECT_EQ(check::VerificationText(followed), check::VerificationText(read));
  EXPECT_EQ(check::RuleSummaryText(followed.tally),
            check::RuleSummaryText(read.tally));
  EXPECT_GT(read.tally.errors(), 0u);
}

TEST(CheckedOutput, TheMergeAndTheRemovalCheckWhatTheyWrote) {
  TempDir dir;
  WriteBytes(dir / "origem.txt", FileBytes(WithTotals(BrokenBody("20240230"))));
  WriteBytes(dir / "secundario.txt",
             FileBytes(WithTotals(BrokenBody("20991301"))));
  MergeJobRequest request;
  request.merge = {
      dir / "origem.txt", dir / "secundario.txt", dir / "destino.txt", {}};
  const MergeJobOutcome merged = RunMergeJob(request);
  ASSERT_TRUE(merged.succeeded());
  ASSERT_TRUE(merged.verification.has_value());
  ExpectTheCheckOfTheFile(*merged.verification, dir / "destino.txt");

  const RemovalJobOutcome removed = RunRemovalJob(dir / "destino.txt", {});
  ASSERT_TRUE(removed.succeeded());
  ASSERT_TRUE(removed.verification.has_value());
  ExpectTheCheckOfTheFile(*removed.verification, removed.removal.copyPath);
}

// A repair that finds, half-way, that the lines need sorting begins its
// copy anew; the check follows the copy that is kept.
TEST(CheckedOutput, TheRepairChecksTheCopyItKept) {
  TempDir dir;
  std::vector<std::string> body = BrokenBody("20240230");
  std::rotate(body.begin() + 2, body.end() - 2, body.end());
  WriteBytes(dir / "a.txt", FileBytes(WithTotals(body)));
  repair::RepairRequest request;
  request.source = dir / "a.txt";
  const RepairJobOutcome repaired = RunRepairJob(request);
  ASSERT_TRUE(repaired.succeeded());
  ASSERT_TRUE(repaired.verification.has_value());
  ExpectTheCheckOfTheFile(*repaired.verification, repaired.repair.copyPath);
}

}  // namespace
}  // namespace calvetor::jobs
