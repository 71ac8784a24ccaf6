// Runs that outlast a glance: the progress box and "Cancelar".

#include <gtest/gtest.h>

#include "expected_rows.hpp"
#include "flow_harness.hpp"
#include "merge/record51_removal.hpp"
#include "scripted_runs.hpp"

namespace calvetor::testing {
namespace {

// Starts the run of the kind, the merge from a ready window, the removal
// from a merged one; the job waits in the harness's runner.
void StartRun(FlowHarness& harness, RunKind kind) {
  if (kind == RunKind::Record51Removal) {
    harness.mergeIntoAgrupado();
    harness.view.messages.clear();
    harness.flow.removeRecord51();
  } else {
    harness.pickBoth();
    harness.type("Agrupado");
    harness.flow.execute();
  }
}

struct KindCase {
  std::string name;
  RunKind kind;
  std::string doing;  // the progress box's words before the percent
  std::string runningRow;
  std::string endedRow;  // after a cancel
};

const KindCase kKinds[] = {
    {"Merge", RunKind::Merge, "Agrupando… ", kMerging, kReady},
    {"Removal", RunKind::Record51Removal, "Gravando cópia sem registro 51… ",
     kRemoving, kMerged},
};

class LongRunTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(LongRunTest, ProgressBoxOnlyOnceTheRunLastsASecond) {
  const KindCase& c = GetParam();
  ScriptedRuns runs;
  FlowHarness harness(runs.engine());
  StartRun(harness, c.kind);
  EXPECT_EQ(harness.view.timerDelays.back(), std::chrono::milliseconds(1000));
  runs.during = [&](const RunControl& control) {
    control.onProgress(21, 100);
    harness.view.runPosted();
    EXPECT_FALSE(harness.view.progressShown) << "before the second is over";

    harness.view.fireTimers();
    EXPECT_TRUE(harness.view.progressShown);
    EXPECT_EQ(harness.view.progressText, c.doing + "21%");
    EXPECT_EQ(harness.view.progressPercent, 21);
    EXPECT_EQ(harness.view.row(), c.runningRow);

    // Reports within one percent reach the window once.
    const int calls = harness.view.progressShowCalls;
    control.onProgress(420, 1000);
    control.onProgress(429, 1000);
    control.onProgress(2, 3);
    harness.view.runPosted();
    EXPECT_EQ(harness.view.progressShowCalls, calls + 2);
    EXPECT_EQ(harness.view.progressText, c.doing + "66%");
    control.onProgress(100, 100);
    harness.view.runPosted();
    EXPECT_EQ(harness.view.progressText, c.doing + "100%");

    // Forced to disk: the bar stays full, no percentage is told.
    control.enter(RunStage::Syncing);
    harness.view.runPosted();
    EXPECT_EQ(harness.view.progressText, "Gravando no disco…");
    EXPECT_EQ(harness.view.progressPercent, 100);
  };

  harness.finishRuns();

  // The job went on to check the file written, counted from zero.
  EXPECT_FALSE(harness.view.progressShown);
  EXPECT_EQ(harness.view.progressText, "Verificando… 0%");
  EXPECT_EQ(harness.view.progressPercent, 0);
  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages.front().rowWhileShown, c.runningRow);
  EXPECT_EQ(harness.view.row(), kMerged);
}

TEST_P(LongRunTest, ShortRunShowsNoBox) {
  ScriptedRuns runs;
  FlowHarness harness(runs.engine());
  StartRun(harness, GetParam().kind);
  harness.finishRuns();
  // The second is over only after the run ended.
  harness.view.fireTimers();
  EXPECT_EQ(harness.view.progressShowCalls, 0);
  EXPECT_EQ(harness.view.row(), kMerged);
}

TEST_P(LongRunTest, CancelStopsTheRunAndSaysSo) {
  const KindCase& c = GetParam();
  ScriptedRuns runs;
  FlowHarness harness(runs.engine());
  StartRun(harness, c.kind);
  if (c.kind == RunKind::Merge) {
    EXPECT_NE(harness.view.text[Control::TxtNomeArqDestino], "Agrupado");
  }
  runs.during = [&](const RunControl& control) {
    harness.view.fireTimers();
    ASSERT_TRUE(harness.view.progressShown);
    EXPECT_FALSE(control.cancelRequested->load());
    harness.flow.cancelRun();  // "Cancelar"
    EXPECT_TRUE(control.cancelRequested->load());
  };
  runs.ending = Failure{FailureKind::Cancelled, FileRole::Destination,
                        harness.dir / "Agrupado.txt"};

  harness.finishRuns();

  EXPECT_FALSE(harness.view.progressShown);
  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages.front().text,
            " Processamento cancelado. Nenhum arquivo foi gravado. ");
  EXPECT_EQ(harness.view.messages.front().style, MessageStyle::Information);
  EXPECT_EQ(harness.view.messages.front().rowWhileShown, c.runningRow);
  EXPECT_EQ(harness.view.row(), c.endedRow);
  // A cancelled merge may be asked again as it was typed.
  EXPECT_EQ(harness.view.text[Control::TxtNomeArqDestino],
            c.kind == RunKind::Merge ? "Agrupado"
                                     : PathText(harness.dir / "Agrupado.txt"));
}

// The engine itself stops and leaves the folder as it was: no destination,
// and an older copy without type 51 untouched.
TEST_P(LongRunTest, CancelWithTheRealEngineLeavesNothing) {
  const KindCase& c = GetParam();
  FlowHarness harness;
  std::string olderCopy;
  if (c.kind == RunKind::Record51Removal) {
    harness.mergeIntoAgrupado();
    harness.flow.removeRecord51();
    harness.finishRuns();
    olderCopy = ReadBytes(Record51CopyPath(harness.dir / "Agrupado.txt"));
    // The copy is still there: only its bytes can tell an untouched one.
    WriteBytes(Record51CopyPath(harness.dir / "Agrupado.txt"), "mais antiga");
    harness.view.messages.clear();
    harness.flow.removeRecord51();
  } else {
    harness.pickBoth();
    harness.type("Agrupado");
    harness.flow.execute();
  }
  const std::vector<std::string> entries = harness.entries();

  harness.flow.cancelRun();
  harness.finishRuns();

  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages.front().text, kRunCancelledMessage);
  EXPECT_EQ(harness.entries(), entries);
  if (c.kind == RunKind::Record51Removal) {
    EXPECT_EQ(ReadBytes(Record51CopyPath(harness.dir / "Agrupado.txt")),
              "mais antiga");
  }
  EXPECT_EQ(harness.view.row(), c.endedRow);
}

INSTANTIATE_TEST_SUITE_P(EachRun, LongRunTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return info.param.name; });

// A late timer of an earlier run must not bring up the box in the next.
TEST(LongRun, TimerOfAnEarlierRunIsIgnored) {
  ScriptedRuns runs;
  FlowHarness harness(runs.engine());
  StartRun(harness, RunKind::Merge);
  harness.finishRuns();
  harness.flow.removeRecord51();  // a new run; both delays are pending

  harness.view.fireTimers();

  EXPECT_EQ(harness.view.progressShowCalls, 1);
  EXPECT_EQ(harness.view.progressText, "Gravando cópia sem registro 51… 0%");
  harness.finishRuns();
  EXPECT_FALSE(harness.view.progressShown);
}

// While a run works, a click that reaches the flow anyway changes nothing.
TEST(LongRun, WindowTakesNoClicksWhileTheRunWorks) {
  FlowHarness harness;
  StartRun(harness, RunKind::Merge);
  const std::string box = harness.view.text[Control::TxtNomeArqDestino];

  harness.flow.execute();
  harness.flow.removeRecord51();
  harness.flow.reset();
  harness.flow.pickOrigin();
  harness.flow.pickSecondary();

  EXPECT_EQ(harness.runner->jobs.size(), 1u);
  EXPECT_EQ(harness.view.row(), kMerging);
  EXPECT_EQ(harness.view.text[Control::TxtNomeArqDestino], box);
  EXPECT_EQ(harness.view.pickRequests.size(), 2u);  // the two picks before
  EXPECT_TRUE(harness.view.messages.empty());
  EXPECT_TRUE(harness.flow.runInProgress());
  harness.finishRuns();
  EXPECT_EQ(harness.view.row(), kMerged);
}

}  // namespace
}  // namespace calvetor::testing
