// Ctrl+C after the output was forced to disk but before it has its name
// still leaves nothing; once it is named, Ctrl+C stops only its check:
// the file stays whole, the summary is printed, the check says it was
// stopped, and the program ends as interrupted.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/cli_child.hpp"
#include "support/fault_files.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

struct StageCase {
  const char* name;
  bool removal;      // remove-51 rather than merge
  const char* stop;  // the run point the program stops at
  bool named;        // whether the output has its name there
};

const StageCase kCases[] = {
    {"MergeSynced", false, "output-synced", false},
    {"MergeChecking", false, "check-started", true},
    {"RemovalSynced", true, "output-synced", false},
    {"RemovalChecking", true, "check-started", true},
};

class InterruptedStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(InterruptedStage, LeavesNothingUntilNamedThenKeepsTheFile) {
  const StageCase& c = GetParam();
  const TempDir dir;
  const std::string origin = CrLf({Header10(), Header11()}) +
                             NumberedLines("51", 300) +
                             NumberedLines("54", 300);
  const std::string secondary = NumberedLines("54", 200);
  WriteBytes(dir / "Origem.txt", origin);
  WriteBytes(dir / "Secundário.txt", secondary);
  const fs::path merged = dir / "Agrupado.txt";
  if (c.removal) WriteBytes(merged, ReferenceMerge(origin, secondary));
  const fs::path output =
      c.removal ? dir / "Agrupado Sem Registro 51.txt" : dir / "Novo.txt";
  const auto before = Snapshot(dir.path());

  ChildLimits limits;
  limits.hooked = true;
  limits.environment = {std::string("CALVETOR_STOP_AT=") + c.stop};
  const std::vector<std::string> arguments =
      c.removal ? std::vector<std::string>{"remove-51", merged.string()}
                : std::vector<std::string>{
                      "merge", (dir / "Origem.txt").string(),
                      (dir / "Secundário.txt").string(), output.string()};
  CliChild child(arguments, limits);
  ASSERT_TRUE(child.waitUntilStopped()) << child.wait().err;
  child.sendSignal(SIGINT);
  child.resume();
  const ProgramResult result = child.wait();

  EXPECT_EQ(result.exitCode, 130) << result.err;
  if (!c.named) {
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Snapshot(dir.path()), before);
    return;
  }
  EXPECT_EQ(ReadBytes(output), c.removal
                                   ? ReferenceCopyWithout51(ReadBytes(merged))
                                   : ReferenceMerge(origin, secondary));
  EXPECT_NE(result.out.find("Verificação cancelada: o arquivo foi gravado"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("Linhas gravadas por tipo"), std::string::npos)
      << "the summary comes first: " << result.out;
}

INSTANTIATE_TEST_SUITE_P(EachStage, InterruptedStage,
                         ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace calvetor
