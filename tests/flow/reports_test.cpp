// The window's ways to a report: the offer in a written file's message,
// Ctrl+K and a dropped file, a report's "Corrigir", and cancel.

#include <gtest/gtest.h>

#include "check/valid_records.hpp"
#include "expected_rows.hpp"
#include "flow/report_texts.hpp"
#include "flow_harness.hpp"
#include "repair/file_repair.hpp"
#include "support/record_lines.hpp"

namespace calvetor::testing {
namespace {

// A check of the written file with `errors` errors, or cancelled.
jobs::JobSteps EngineCheckingWith(std::uint64_t errors,
                                  bool cancelled = false) {
  // Only the verification is replaced, so the merge and the removal still write real files whose
  // paths the tests can compare.
  jobs::JobSteps engine = jobs::RealSteps();
  // Captured by value because the function returns the engine and its arguments are gone when the
  // check is called.
  engine.verification = [=](const std::filesystem::path&, FileRole,
                            const RunControl&, check::FindingSink*) {
    check::Verification verification;
    verification.cancelled = cancelled;
    check::Finding finding;
    finding.rule = check::Rule::BadDate;
    // The errors exist only in the tally; nothing is handed to the sink.
    for (std::uint64_t i = 0; i < errors; ++i) {
      verification.tally.count(finding);
    }
    return std::optional(verification);
  };
  return engine;
}

// offered is the expected result. The cancelled case carries 2 errors as well, to show that a
// check cut short brings no offer even when it had found something.
struct OfferCase {
  std::string name;
  std::uint64_t errors;
  bool cancelled;
  bool offered;
};

class ReportOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(ReportOffer, ComesWithTheMergeMessageOnlyWhenTheCheckFoundProblems) {
  const OfferCase& c = GetParam();
  FlowHarness harness(EngineCheckingWith(c.errors, c.cancelled));
  // The answer is yes in each case, so a report that fails to open means that no offer was made,
  // not that it was declined.
  harness.view.answerOpenReport = true;
  harness.mergeIntoAgrupado();

  ASSERT_EQ(harness.view.messages.size(), 1u);
  // count(0) asks whether the first message, the merge's own, carried the offer.
  EXPECT_EQ(harness.view.offeredReport.count(0), c.offered ? 1u : 0u);
  ASSERT_EQ(harness.view.reports.size(), c.offered ? 1u : 0u);
  if (c.offered) {
    EXPECT_EQ(harness.view.reports[0].report->path,
              harness.dir / "Agrupado.txt");
    // The window is as the merge left it: the next step is its own.
    EXPECT_FALSE(harness.view.busyPointer);
    EXPECT_FALSE(harness.flow.runInProgress());
  }
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportOffer,
                         ::testing::Values(OfferCase{"clean", 0, false, false},
                                           OfferCase{"errors", 2, false, true},
                                           OfferCase{"checkCancelled", 2, true,
                                                     false}),
                         [](const auto& info) { return info.param.name; });

TEST(Reports, OkInTheOfferOpensNothing) {
  FlowHarness harness(EngineCheckingWith(1));
  harness.mergeIntoAgrupado();
  // A report wrongly started by OK would still be a waiting job; running what is queued brings it
  // to light before the checks.
  harness.finishRuns();
  EXPECT_EQ(harness.view.offeredReport.size(), 1u);
  EXPECT_TRUE(harness.view.reports.empty());
  EXPECT_TRUE(harness.runner->jobs.empty());
}

TEST(Reports, RemovalMessageOffersTheCopysReport) {
  FlowHarness harness(EngineCheckingWith(1));
  harness.mergeIntoAgrupado();
  // Set only after the merge, so the merge's own offer is declined and the single report below can
  // only be the copy's.
  harness.view.answerOpenReport = true;
  harness.flow.removeRecord51();
  harness.finishRuns();
  ASSERT_EQ(harness.view.reports.size(), 1u);
  EXPECT_EQ(harness.view.reports[0].report->path,
            harness.dir / "Agrupado Sem Registro 51.txt");
}

TEST(Reports, CtrlKChecksTheFilePickedInItsDialog) {
  FlowHarness harness;
  // No pick answer is set yet, which the fake takes as a cancelled dialog. The request is still
  // recorded, so its title can be checked.
  harness.flow.checkFile();  // cancelled
  EXPECT_TRUE(harness.runner->jobs.empty());
  ASSERT_EQ(harness.view.pickRequests.size(), 1u);
  EXPECT_EQ(harness.view.pickRequests[0].title, "Verificar arquivo");

  harness.view.pickAnswers = {harness.origin};
  harness.flow.checkFile();
  // The job is only queued at this point; the busy pointer has to show from the start of the run,
  // not from its first progress.
  EXPECT_TRUE(harness.view.busyPointer);
  harness.finishRuns();
  ASSERT_EQ(harness.view.reports.size(), 1u);
  EXPECT_EQ(harness.view.reports[0].report->path, harness.origin);
  // The check must leave the main window's buttons as they were.
  EXPECT_EQ(harness.view.row(), kReady);
  // The dialog opens again on the file checked last.
  harness.flow.checkFile();
  EXPECT_EQ(harness.view.pickRequests.back().nearby, harness.origin);
}

TEST(Reports, DroppedFileOpensItsReportUnlessARunIsWorking) {
  FlowHarness harness;
  harness.pickBoth();
  harness.type("Agrupado");
  // execute only queues the merge, and it counts as working until finishRuns. That gives the
  // dropped file a run to collide with.
  harness.flow.execute();
  harness.flow.checkDroppedFile(harness.secondary);  // the merge works
  // Still one job: the drop is ignored, not queued for later, and so only the second drop yields a
  // report.
  EXPECT_EQ(harness.runner->jobs.size(), 1u);
  harness.finishRuns();

  harness.flow.checkDroppedFile(harness.secondary);
  harness.finishRuns();
  ASSERT_EQ(harness.view.reports.size(), 1u);
  EXPECT_EQ(harness.view.reports[0].report->path, harness.secondary);
  EXPECT_EQ(harness.view.row(), kMerged);
}

TEST(Reports, UnreadableFileIsSaidAndOpensNoReport) {
  FlowHarness harness;
  // This file was never written, so the failure appears when the job tries to read it.
  harness.flow.checkDroppedFile(harness.dir / "nada.txt");
  harness.finishRuns();
  EXPECT_TRUE(harness.view.reports.empty());
  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_NE(harness.view.messages[0].text.find("nada.txt"), std::string::npos);
}

TEST(Reports, CancelledCheckIsSaid) {
  FlowHarness harness;
  harness.flow.checkDroppedFile(harness.origin);
  // Cancelled while the job is still waiting; the run must notice this when it starts and end with
  // the message instead of a report.
  harness.flow.cancelRun();
  harness.finishRuns();
  EXPECT_TRUE(harness.view.reports.empty());
  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages[0].text, kCheckCancelledMessage);
}

TEST(Reports, ProgressSaysWhatTheRunDoes) {
  // During Writing the word comes from the kind of run, but Verifying overrides it: a repair says
  // "Corrigindo" and then "Verificando" while its copy is checked.
  EXPECT_EQ(ProgressText(RunKind::Check, RunStage::Writing, 7),
            "Verificando… 7%");
  EXPECT_EQ(ProgressText(RunKind::Repair, RunStage::Writing, 7),
            "Corrigindo… 7%");
  EXPECT_EQ(ProgressText(RunKind::Repair, RunStage::Verifying, 7),
            "Verificando… 7%");
}

// "Corrigir" in a report: the copy is written beside the file and checked
// as it is written, and its own report opens when problems remain; a copy
// without any says so in a box.
TEST(Reports, CorrigirWritesTheCopyAndReportsWhatRemains) {
  FlowHarness harness(jobs::RealSteps());
  // This body also lacks its type-90 lines, which the repair can supply. So there is something to
  // mend besides the date that stays wrong, and repairs is above 0.
  std::vector<std::string> lines = ValidBody();
  lines[IndexOf(lines, "50")].replace(30, 8, "20240345");  // stays
  const std::filesystem::path file = harness.dir / "Loja3.txt";
  WriteLines(file, lines);
  harness.flow.checkDroppedFile(file);
  harness.finishRuns();
  ASSERT_EQ(harness.view.reports.size(), 1u);

  harness.view.reports[0].actions.repair(file);
  harness.finishRuns();
  const std::filesystem::path copy = harness.dir / "Loja3 Corrigido.txt";
  EXPECT_TRUE(std::filesystem::exists(copy));
  ASSERT_EQ(harness.view.reports.size(), 2u);
  const FileReport& repaired = *harness.view.reports[1].report;
  EXPECT_EQ(repaired.path, copy);
  EXPECT_EQ(repaired.repairedFrom, file);
  EXPECT_GT(repaired.repairs, 0u);
  // The date, and the documents that no longer match their 50.
  EXPECT_EQ(repaired.tally.errors(), 3u);
  EXPECT_EQ(repaired.findings.at(0).rule, check::Rule::BadDate);
  // What the repair can mend is already mended, so the copy's report must not promise more from a
  // second run.
  EXPECT_EQ(repaired.mendableErrors, 0u);
  EXPECT_EQ(ReportSummary(repaired).rfind(
                "Cópia corrigida gravada em " + PathText(copy) + ", com ", 0),
            0u);
}

TEST(Reports, CorrigirOfAFileLeftCleanSaysSoInABox) {
  FlowHarness harness(jobs::RealSteps());
  const std::filesystem::path file = harness.dir / "Loja3.txt";
  WriteLines(file, ValidBody());
  // Started directly, without a report open, so the empty list of reports below shows that the run
  // opened none. The body is not clean beforehand: its missing type-90 lines are what gets mended.
  harness.flow.repairFile(file, 0);
  harness.finishRuns();
  EXPECT_TRUE(harness.view.reports.empty());
  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages[0].text.rfind(
                "Cópia corrigida gravada em " +
                    PathText(harness.dir / "Loja3 Corrigido.txt"),
                0),
            0u);
  EXPECT_NE(harness.view.messages[0].text.find("nenhum erro"),
            std::string::npos);
}

}  // namespace
}  // namespace calvetor::testing
