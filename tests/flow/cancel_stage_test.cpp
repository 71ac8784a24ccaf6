// "Cancelar" at each stage of a run: before the file has its name it
// leaves nothing, as ever; once named, it stops only the check and the
// file stays. The click happens inside the run, at the stage's start.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "check/check_summary.hpp"
#include "flow_harness.hpp"
#include "merge/record51_removal.hpp"

namespace calvetor::testing {
namespace {

struct StageCase {
  const char* name;
  RunKind kind;
  RunStage stage;       // when "Cancelar" is clicked
  const char* message;  // what the window says then
  bool fileStays;
};

const StageCase kStageCases[] = {
    {"MergeWhileSyncing", RunKind::Merge, RunStage::Syncing,
     " Processamento cancelado. Nenhum arquivo foi gravado. ", false},
    {"MergeWhileChecking", RunKind::Merge, RunStage::Verifying,
     "Arquivo agrupado gravado; verificação cancelada", true},
    {"RemovalWhileSyncing", RunKind::Record51Removal, RunStage::Syncing,
     " Processamento cancelado. Nenhum arquivo foi gravado. ", false},
    {"RemovalWhileChecking", RunKind::Record51Removal, RunStage::Verifying,
     "Cópia sem registro 51 gravada; verificação cancelada", true},
};

class CancelAtStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(CancelAtStage, LeavesNothingUntilNamedThenStopsOnlyTheCheck) {
  const StageCase& c = GetParam();
  FlowHarness* window = nullptr;
  std::optional<RunStage> clickAtStage;  // none while preparing
  std::vector<RunStage> stages;
  // The real engine, with the stage's start hooked to click "Cancelar".
  jobs::JobSteps engine = jobs::RealSteps();
  const auto clickAt = [&](const RunControl& control) {
    RunControl hooked = control;
    hooked.onStage = [&, forward = control.onStage](RunStage stage) {
      stages.push_back(stage);
      if (stage == clickAtStage) window->flow.cancelRun();
      forward(stage);
    };
    return hooked;
  };
  engine.merge = [&](const MergeRequest& request) {
    MergeRequest hooked = request;
    hooked.control = clickAt(request.control);
    return RunMerge(hooked);
  };
  engine.removeRecord51 = [&](const std::filesystem::path& merged,
                              const RunControl& control) {
    return Record51Removal(merged, clickAt(control));
  };
  const auto realCheck = engine.verification;
  engine.verification = [&](const std::filesystem::path& file, FileRole role,
                            const RunControl& control,
                            check::FindingSink* also) {
    if (clickAtStage == RunStage::Verifying) window->flow.cancelRun();
    return realCheck(file, role, control, also);
  };
  FlowHarness harness(engine);
  window = &harness;
  const std::filesystem::path merged = harness.dir / "Agrupado.txt";
  std::filesystem::path written = merged;
  if (c.kind == RunKind::Record51Removal) {
    harness.mergeIntoAgrupado();  // to its end: nothing is clicked
    harness.view.messages.clear();
    stages.clear();
    written = Record51CopyPath(merged);
    clickAtStage = c.stage;
    harness.flow.removeRecord51();
  } else {
    clickAtStage = c.stage;
    harness.pickBoth();
    harness.type("Agrupado");
    harness.flow.execute();
  }
  harness.finishRuns();

  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages.front().text, c.message);
  EXPECT_EQ(harness.view.messages.front().style, MessageStyle::Information);
  EXPECT_EQ(std::filesystem::exists(written), c.fileStays);
  EXPECT_EQ(stages.front(), RunStage::Syncing);
  EXPECT_FALSE(harness.flow.runInProgress());
}

INSTANTIATE_TEST_SUITE_P(EachStage, CancelAtStage,
                         ::testing::ValuesIn(kStageCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace calvetor::testing
