// A run interrupted or disturbed at the moment its output exists but has
// no name yet: by Ctrl+C, a request to end, kill -9, or its folder renamed.
// The test build of the program stops itself there, so the test acts at
// that moment every time. Both ways of writing are tried: unnamed files,
// and the hidden temporary name of file systems that have none.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "support/cli_child.hpp"
#include "support/fault_files.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

struct Way {
  const char* name;
  bool hiddenName;  // no unnamed files
};

struct Command {
  const char* name;
  bool removal;  // remove-51 rather than merge
};

const std::string& Origin() {
  static const std::string bytes = CrLf({Header10(), Header11()}) +
                                   NumberedLines("51", 3'000) +
                                   NumberedLines("54", 3'000);
  return bytes;
}
const std::string& Secondary() {
  static const std::string bytes = NumberedLines("54", 2'000);
  return bytes;
}

class StoppedRun : public ::testing::TestWithParam<std::tuple<Way, Command>> {
 protected:
  void SetUp() override {
    folder = dir / "D";
    fs::create_directory(folder);
    WriteBytes(folder / "Origem.txt", Origin());
    WriteBytes(folder / "Secundário.txt", Secondary());
    WriteBytes(folder / "Agrupado.txt", ReferenceMerge(Origin(), Secondary()));
    WriteBytes(folder / "Agrupado Sem Registro 51.txt", "cópia anterior");
    limits.hooked = true;
    limits.environment = {"CALVETOR_STOP_AT=output-created"};
    if (way().hiddenName)
      limits.environment.push_back("CALVETOR_NO_UNNAMED_FILES=1");
  }

  const Way& way() const { return std::get<0>(GetParam()); }
  bool removal() const { return std::get<1>(GetParam()).removal; }

  // Started and stopped with its output created.
  std::unique_ptr<CliChild> startAndStop() {
    std::vector<std::string> arguments =
        removal() ? std::vector<std::string>{"remove-51",
                                             (folder / "Agrupado.txt").string()}
                  : std::vector<std::string>{
                        "merge", (folder / "Origem.txt").string(),
                        (folder / "Secundário.txt").string(),
                        (folder / "Novo.txt").string()};
    auto child = std::make_unique<CliChild>(arguments, limits);
    EXPECT_TRUE(child->waitUntilStopped()) << child->wait().err;
    return child;
  }

  const TempDir dir;
  fs::path folder;
  ChildLimits limits;
};

TEST_P(StoppedRun, InterruptedLeavesTheFolderAsItWas) {
  for (const auto& [signal, status] :
       {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
    const auto before = Snapshot(folder);
    const auto child = startAndStop();
    child->sendSignal(signal);
    child->resume();
    const ProgramResult result = child->wait();
    EXPECT_EQ(result.exitCode, status) << result.err;
    EXPECT_EQ(result.out, "") << "nothing may look like a success";
    // The last words on standard error say what the interrupt did.
    EXPECT_TRUE(result.err.ends_with(
        "Processamento cancelado. Nenhum arquivo foi gravado.\n"))
        << result.err;
    EXPECT_EQ(Snapshot(folder), before) << "signal " << signal;
  }
}

// Killed outright, a program can remove nothing: unnamed, its output
// vanishes with it; under a hidden name, that name alone may stay, never
// the output's own name nor a change to an older file.
TEST_P(StoppedRun, KilledLeavesNoFileUnderTheOutputsName) {
  const auto before = Snapshot(folder);
  const auto child = startAndStop();
  child->sendSignal(SIGKILL);
  EXPECT_EQ(child->wait().exitCode, 128 + SIGKILL);
  auto after = Snapshot(folder);
  if (way().hiddenName) {
    std::erase_if(after, [](const auto& entry) {
      return fs::path(entry.first).filename().string().front() == '.';
    });
  }
  EXPECT_EQ(after, before);
}

TEST_P(StoppedRun, FolderRenamedMeanwhileGetsTheWholeOutput) {
  const auto child = startAndStop();
  fs::rename(folder, dir / "D2");
  child->resume();
  const ProgramResult result = child->wait();
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"D2"});
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir / "D2")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  const std::vector<std::string> expected =
      removal() ? std::vector<std::string>{"Agrupado Sem Registro 51.txt",
                                           "Agrupado.txt", "Origem.txt",
                                           "Secundário.txt"}
                : std::vector<std::string>{"Agrupado Sem Registro 51.txt",
                                           "Agrupado.txt", "Novo.txt",
                                           "Origem.txt", "Secundário.txt"};
  EXPECT_EQ(names, expected) << "a temporary file stayed behind";
  if (removal()) {
    EXPECT_EQ(ReadBytes(dir / "D2" / "Agrupado Sem Registro 51.txt"),
              ReferenceCopyWithout51(ReadBytes(dir / "D2" / "Agrupado.txt")));
  } else {
    EXPECT_EQ(ReadBytes(dir / "D2" / "Novo.txt"),
              ReferenceMerge(Origin(), Secondary()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StoppedRun,
    ::testing::Combine(
        ::testing::Values(Way{"Unnamed", false}, Way{"HiddenName", true}),
        ::testing::Values(Command{"Merge", false}, Command{"Removal", true})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace calvetor
