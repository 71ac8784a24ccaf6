// The repair stopped at the moment its copy exists but has no name yet:
// Ctrl+C or a request to end leaves the folder as it was, an older copy
// included; resumed, it writes the whole copy and nothing else.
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

// Lines ended by LF alone, and out of order: the copy is begun in the
// first reading, then written anew in the second.
std::string Spoilt() {
  std::string bytes = CrLf({Header10(), Header11()}) +
                      NumberedLines("54", 2'000) + NumberedLines("51", 2'000);
  std::string lone;
  for (const char c : bytes) {
    if (c != '\r') lone += c;
  }
  return lone;
}

class StoppedRepair : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    WriteBytes(dir / "Loja.txt", Spoilt());
    WriteBytes(dir / "Loja Corrigido.txt", "cópia anterior");
    limits.hooked = true;
    limits.environment = {"CALVETOR_STOP_AT=output-created"};
    if (GetParam()) limits.environment.push_back("CALVETOR_NO_UNNAMED_FILES=1");
  }
  std::unique_ptr<CliChild> startAndStop() {
    auto child = std::make_unique<CliChild>(
        std::vector<std::string>{"fix", (dir / "Loja.txt").string()}, limits);
    EXPECT_TRUE(child->waitUntilStopped()) << child->wait().err;
    return child;
  }
  const TempDir dir;
  ChildLimits limits;
};

TEST_P(StoppedRepair, InterruptedLeavesTheFolderAsItWas) {
  for (const auto& [signal, status] :
       {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
    const auto before = Snapshot(dir.path());
    const auto child = startAndStop();
    child->sendSignal(signal);
    child->resume();
    const ProgramResult result = child->wait();
    EXPECT_EQ(result.exitCode, status) << result.err;
    EXPECT_EQ(result.out, "") << "nothing may look like a success";
    EXPECT_EQ(Snapshot(dir.path()), before) << "signal " << signal;
  }
}

TEST_P(StoppedRepair, ResumedWritesTheCopyAndNothingElse) {
  const auto child = startAndStop();
  child->resume();
  // The copy begun in the first reading is left for the second's, which
  // stops at its creation too.
  ASSERT_TRUE(child->waitUntilStopped());
  child->resume();
  const ProgramResult result = child->wait();
  // The 51s and 54s of no 50 are errors the repair cannot mend.
  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_EQ(dir.entries(),
            (std::vector<std::string>{"Loja Corrigido.txt", "Loja.txt"}));
  const std::string copy = ReadBytes(dir / "Loja Corrigido.txt");
  EXPECT_EQ(copy.find("\n51"), copy.find("\r\n51") + 1);
  EXPECT_LT(copy.find("\r\n51"), copy.find("\r\n54"));
  EXPECT_EQ(ReadBytes(dir / "Loja.txt"), Spoilt());
}

INSTANTIATE_TEST_SUITE_P(Ways, StoppedRepair, ::testing::Bool(),
                         [](const auto& info) {
                           return info.param ? "HiddenName" : "Unnamed";
                         });

}  // namespace
}  // namespace calvetor
