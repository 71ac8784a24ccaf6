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
    harness.MergeIntoAgrupado();
    harness.view.messages.clear();
    harness.flow.RemoveRecord51();
  } else {
    harness.PickBoth();
    harness.Type("Agrupado");
    harness.flow.Execute();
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
  FlowHarness harness(runs.Engine());
  StartRun(harness, c.kind);
  EXPECT_EQ(harness.view.timerDelays.back(), std::chrono::milliseconds(1000));
  runs.during = [&](const RunControl& control) {
    control.onProgress(21, 100);
    harness.view.RunPosted();
    EXPECT_FALSE(harness.view.progressShown) << "before the second is over";

    harness.view.FireTimers();
    EXPECT_TRUE(harness.view.progressShown);
    EXPECT_EQ(harness.view.progressText, c.doing + "21%");
    EXPECT_EQ(harness.view.progressPercent, 21);
    EXPECT_EQ(harness.view.Row(), c.runningRow);

    // Reports within one percent reach the window once.
    const int calls = harness.view.progressShowCalls;
    control.onProgress(420, 1000);
    control.onProgress(429, 1000);
    control.onProgress(2, 3);
    harness.view.RunPosted();
    EXPECT_EQ(harness.view.progressShowCalls, calls + 2);
    EXPECT_EQ(harness.view.progressText, c.doing + "66%");
    control.onProgress(100, 100);
  };

  harness.FinishRuns();

  EXPECT_FALSE(harness.view.progressShown);
  EXPECT_EQ(harness.view.progressText, c.doing + "100%");
  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages.front().rowWhileShown, c.runningRow);
  EXPECT_EQ(harness.view.Row(), kMerged);
}

TEST_P(LongRunTest, ShortRunShowsNoBox) {
  ScriptedRuns runs;
  FlowHarness harness(runs.Engine());
  StartRun(harness, GetParam().kind);
  harness.FinishRuns();
  // The second is over only after the run ended.
  harness.view.FireTimers();
  EXPECT_EQ(harness.view.progressShowCalls, 0);
  EXPECT_EQ(harness.view.Row(), kMerged);
}

TEST_P(LongRunTest, CancelStopsTheRunAndSaysSo) {
  const KindCase& c = GetParam();
  ScriptedRuns runs;
  FlowHarness harness(runs.Engine());
  StartRun(harness, c.kind);
  if (c.kind == RunKind::Merge) {
    EXPECT_NE(harness.view.text[Control::TxtNomeArqDestino], "Agrupado");
  }
  runs.during = [&](const RunControl& control) {
    harness.view.FireTimers();
    ASSERT_TRUE(harness.view.progressShown);
    EXPECT_FALSE(control.cancelRequested->load());
    harness.flow.CancelRun();  // "Cancelar"
    EXPECT_TRUE(control.cancelRequested->load());
  };
  runs.ending = Failure{FailureKind::Cancelled, FileRole::Destination,
                        harness.dir / "Agrupado.txt"};

  harness.FinishRuns();

  EXPECT_FALSE(harness.view.progressShown);
  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages.front().text,
            " Processamento cancelado. Nenhum arquivo foi gravado. ");
  EXPECT_EQ(harness.view.messages.front().style, MessageStyle::Information);
  EXPECT_EQ(harness.view.messages.front().rowWhileShown, c.runningRow);
  EXPECT_EQ(harness.view.Row(), c.endedRow);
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
    harness.MergeIntoAgrupado();
    harness.flow.RemoveRecord51();
    harness.FinishRuns();
    olderCopy = ReadBytes(Record51CopyPath(harness.dir / "Agrupado.txt"));
    // The copy is still there: only its bytes can tell an untouched one.
    WriteBytes(Record51CopyPath(harness.dir / "Agrupado.txt"), "mais antiga");
    harness.view.messages.clear();
    harness.flow.RemoveRecord51();
  } else {
    harness.PickBoth();
    harness.Type("Agrupado");
    harness.flow.Execute();
  }
  const std::vector<std::string> entries = harness.Entries();

  harness.flow.CancelRun();
  harness.FinishRuns();

  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages.front().text, kRunCancelledMessage);
  EXPECT_EQ(harness.Entries(), entries);
  if (c.kind == RunKind::Record51Removal) {
    EXPECT_EQ(ReadBytes(Record51CopyPath(harness.dir / "Agrupado.txt")),
              "mais antiga");
  }
  EXPECT_EQ(harness.view.Row(), c.endedRow);
}

INSTANTIATE_TEST_SUITE_P(EachRun, LongRunTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return info.param.name; });

// A late timer of an earlier run must not bring up the box in the next.
TEST(LongRun, TimerOfAnEarlierRunIsIgnored) {
  ScriptedRuns runs;
  FlowHarness harness(runs.Engine());
  StartRun(harness, RunKind::Merge);
  harness.FinishRuns();
  harness.flow.RemoveRecord51();  // a new run; both delays are pending

  harness.view.FireTimers();

  EXPECT_EQ(harness.view.progressShowCalls, 1);
  EXPECT_EQ(harness.view.progressText, "Gravando cópia sem registro 51… 0%");
  harness.FinishRuns();
  EXPECT_FALSE(harness.view.progressShown);
}

// While a run works, a click that reaches the flow anyway changes nothing.
TEST(LongRun, WindowTakesNoClicksWhileTheRunWorks) {
  FlowHarness harness;
  StartRun(harness, RunKind::Merge);
  const std::string box = harness.view.text[Control::TxtNomeArqDestino];

  harness.flow.Execute();
  harness.flow.RemoveRecord51();
  harness.flow.Reset();
  harness.flow.PickOrigin();
  harness.flow.PickSecondary();

  EXPECT_EQ(harness.runner->jobs.size(), 1u);
  EXPECT_EQ(harness.view.Row(), kMerging);
  EXPECT_EQ(harness.view.text[Control::TxtNomeArqDestino], box);
  EXPECT_EQ(harness.view.pickRequests.size(), 2u);  // the two picks before
  EXPECT_TRUE(harness.view.messages.empty());
  EXPECT_TRUE(harness.flow.RunInProgress());
  harness.FinishRuns();
  EXPECT_EQ(harness.view.Row(), kMerged);
}

}  // namespace
}  // namespace calvetor::testing
