// A report's "Corrigir" while it works: the report it came from is held,
// the progress box stands over that report and says what the repair does,
// and "Cancelar" leaves no copy.

#include <gtest/gtest.h>

#include <filesystem>

#include "check/valid_records.hpp"
#include "flow_harness.hpp"
#include "scripted_runs.hpp"
#include "support/record_lines.hpp"

namespace calvetor::testing {
namespace {

// Each test starts with one report already open, because SetUp writes a file with a fault and
// checks it through the same flow the window uses. The tests then hook into the run with
// runs.during, start the repair from that report's own action, and let finishRuns work it off.
class RepairRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> lines = ValidBody();
    // Offset 30 for 8 characters takes the date, and 20240345 would be the 45th of March, so the
    // check has an error to report.
    lines[IndexOf(lines, "50")].replace(30, 8, "20240345");
    WriteLines(file, lines);
    harness.flow.checkDroppedFile(file);
    harness.finishRuns();
    // A fatal failure here keeps the test body from running, so clickCorrigir can count on a first
    // report.
    ASSERT_EQ(harness.view.reports.size(), 1u);
    harness.view.messages.clear();
  }
  void clickCorrigir() { harness.view.reports.at(0).actions.repair(file); }

  // runs stands before harness because members are built in the order declared and harness takes
  // its engine from it; file and copy need harness.dir in turn.
  ScriptedRuns runs;
  FlowHarness harness{runs.engine()};
  std::filesystem::path file = harness.dir / "Loja3.txt";
  std::filesystem::path copy = harness.dir / "Loja3 Corrigido.txt";
};

TEST_F(RepairRun, ShowsItsProgressOverTheReportItCameFrom) {
  runs.during = [&](const RunControl& control) {
    EXPECT_TRUE(harness.view.heldReports.contains(file));
    EXPECT_TRUE(harness.view.busyPointer);
    // A second click while it works starts nothing.
    clickCorrigir();
    // The job at work has already left the queue, so anything found here would come from the
    // second click.
    EXPECT_TRUE(harness.runner->jobs.empty());

    control.onProgress(30, 100);
    // Progress is posted to the window, not applied at once: without runPosted the view would
    // still show the old state.
    harness.view.runPosted();
    EXPECT_FALSE(harness.view.progressShown) << "before the second is over";
    harness.view.fireTimers();
    EXPECT_TRUE(harness.view.progressShown);
    EXPECT_EQ(harness.view.progressOver, file);
    EXPECT_EQ(harness.view.progressText, "Corrigindo… 30%");
    control.onProgress(64, 100);
    harness.view.runPosted();
    EXPECT_EQ(harness.view.progressText, "Corrigindo… 64%");

    // The copy's check counts anew.
    control.enter(RunStage::Verifying);
    harness.view.runPosted();
    EXPECT_EQ(harness.view.progressText, "Verificando… 0%");
    // 5 of 10 gives 50%, by the new stage's own total and not the 100 of the writing.
    control.onProgress(5, 10);
    harness.view.runPosted();
    EXPECT_EQ(harness.view.progressText, "Verificando… 50%");
  };
  clickCorrigir();
  ASSERT_EQ(harness.runner->jobs.size(), 1u);
  harness.finishRuns();

  EXPECT_FALSE(harness.view.progressShown);
  EXPECT_TRUE(harness.view.heldReports.empty());
  EXPECT_FALSE(harness.view.busyPointer);
  EXPECT_FALSE(harness.flow.runInProgress());
  // The date stays wrong in the copy, so a second report opens for it and the first remains.
  ASSERT_EQ(harness.view.reports.size(), 2u);
  EXPECT_EQ(harness.view.reports[1].report->path, copy);
}

TEST_F(RepairRun, CancelledLeavesNoCopyAndGivesTheReportBack) {
  // An ASSERT only leaves this lambda, not the test; the checks after finishRuns still run.
  runs.during = [&](const RunControl&) {
    harness.view.fireTimers();
    ASSERT_TRUE(harness.view.progressShown);
    harness.flow.cancelRun();
  };
  clickCorrigir();
  harness.finishRuns();

  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages[0].text, kRunCancelledMessage);
  EXPECT_FALSE(std::filesystem::exists(copy));
  // A fourth entry would be something the cancelled repair left behind, even under a name other
  // than the copy's.
  EXPECT_EQ(harness.entries().size(), 3u) << "the pair and the file checked";
  EXPECT_EQ(harness.view.reports.size(), 1u);
  EXPECT_FALSE(harness.view.progressShown);
  EXPECT_TRUE(harness.view.heldReports.empty());
  EXPECT_FALSE(harness.view.busyPointer);
}

TEST_F(RepairRun, AMergeHoldsNoReport) {
  runs.during = [&](const RunControl&) {
    harness.view.fireTimers();
    EXPECT_TRUE(harness.view.progressShown);
    // An empty path means that the progress box belongs to no report.
    EXPECT_EQ(harness.view.progressOver, std::filesystem::path());
  };
  harness.pickBoth();
  harness.type("Agrupado");
  harness.flow.execute();
  harness.finishRuns();
  EXPECT_TRUE(harness.view.heldReports.empty());
}

}  // namespace
}  // namespace calvetor::testing
