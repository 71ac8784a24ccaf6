// The job's own thread: the engine works there, the outcome is taken on
// the window's thread, and a window that goes stops its run.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "flow_harness.hpp"
#include "merge/record51_removal.hpp"
#include "scripted_runs.hpp"

namespace calvetor::testing {
namespace {

// The program's own runner: the engine works on another thread, and the
// outcome is taken on the window's.
TEST(WorkerThread, EngineWorksOffTheWindowsThread) {
  std::atomic<std::thread::id> engineThread;
  jobs::JobSteps engine = EngineWithoutCheck();
  engine.merge = [&](const MergeRequest& request) {
    engineThread = std::this_thread::get_id();
    return RunMerge(request);
  };
  engine.removeRecord51 = [&](const std::filesystem::path& merged,
                              const RunControl& control) {
    engineThread = std::this_thread::get_id();
    return Record51Removal(merged, control);
  };
  FlowHarness harness(engine, std::make_shared<ThreadJobRunner>());
  auto runToItsEnd = [&] {
    while (harness.flow.runInProgress()) {
      ASSERT_TRUE(harness.view.waitForPosted());
      harness.view.runPosted();
    }
  };

  harness.pickBoth();
  harness.type("Agrupado");
  harness.flow.execute();
  runToItsEnd();
  harness.flow.removeRecord51();
  runToItsEnd();

  const std::thread::id window = std::this_thread::get_id();
  EXPECT_NE(engineThread.load(), window);
  const auto posting = harness.view.postingThreads();
  EXPECT_FALSE(posting.empty());
  EXPECT_EQ(posting.count(window), 0u);
  ASSERT_EQ(harness.view.messages.size(), 2u);
  EXPECT_EQ(harness.view.messages[0].text, kMergeSucceededMessage);
  EXPECT_EQ(harness.view.messages[1].text, kRecord51RemovedMessage);
  EXPECT_TRUE(
      std::filesystem::exists(Record51CopyPath(harness.dir / "Agrupado.txt")));
}

// Closing the program mid-run stops the run and waits for it; what the job
// posted afterwards finds no flow and does nothing.
TEST(WorkerThread, FlowThatGoesStopsItsRun) {
  ScriptedRuns runs;
  runs.during = [](const RunControl& control) {
    control.cancelRequested->wait(false);
  };
  runs.ending = Failure{FailureKind::Cancelled, FileRole::Destination, {}};
  FakeWindowView view;
  TempDir dir;
  WriteLines(dir / "Loja1.txt", OriginLines());
  WriteLines(dir / "Loja2.txt", SecondaryLines());
  {
    WindowFlow flow(view, {runs.engine(), std::make_shared<ThreadJobRunner>(),
                           kProgressDelay});
    view.pickAnswers = {dir / "Loja1.txt", dir / "Loja2.txt"};
    flow.pickOrigin();
    flow.pickSecondary();
    view.text[Control::TxtNomeArqDestino] = "Agrupado";
    flow.execute();
    ASSERT_TRUE(flow.runInProgress());
  }
  view.runPosted();
  view.fireTimers();
  EXPECT_TRUE(view.messages.empty());
  EXPECT_EQ(view.progressShowCalls, 0);
}

}  // namespace
}  // namespace calvetor::testing
