// Ctrl+C during a month's merge, in the program itself: the test build
// stops itself as the third output is created, with other pairs perhaps
// under way beside it. Every pair the report calls merged holds the
// bytes of its merge alone; every other left nothing, under any name.
#include <gtest/gtest.h>
#include <signal.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>

#include "support/cli_child.hpp"
#include "support/fault_files.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// More pairs than the three outputs the stop point below counts to, so there is still work left to
// interrupt.
constexpr std::size_t kPairs = 8;

std::string CompanyFile(std::size_t company, const char* type,
                        std::size_t lines) {
  std::string line10 = Header10();
  // Overwrites columns 3 to 10 of the header. Adding to 10000000 keeps the number eight digits
  // wide, so the line keeps its length: company 3 gives 10000003. The O and S files of one pair
  // get the same number.
  line10.replace(2, 8, std::to_string(10000000 + company));
  return CrLf({line10, Header11()}) + NumberedLines(type, lines);
}

class StoppedMonthRun : public ::testing::TestWithParam<bool> {};

TEST_P(StoppedMonthRun, LeavesThePairsDoneAndNothingElse) {
  const TempDir dir;
  fs::create_directory(dir / "O");
  fs::create_directory(dir / "S");
  for (std::size_t i = 0; i < kPairs; ++i) {
    const std::string n = std::to_string(i);
    WriteBytes(dir / "O" / ("loja" + n + ".txt"), CompanyFile(i, "51", 3'000));
    WriteBytes(dir / "S" / ("caixa" + n + ".txt"), CompanyFile(i, "54", 2'000));
  }
  ChildLimits limits;
  limits.hooked = true;
  limits.environment = {"CALVETOR_STOP_AT=output-created:3"};
  if (GetParam()) limits.environment.push_back("CALVETOR_NO_UNNAMED_FILES=1");
  CliChild child({"merge", (dir / "O").string(), (dir / "S").string(),
                  (dir / "D").string(), "--format", "json"},
                 limits);
  // The message is evaluated only when the wait says false; wait() on a child that is still
  // stopped would block.
  ASSERT_TRUE(child.waitUntilStopped()) << child.wait().err;
  // Sent while the program is stopped, so the signal is already pending when it goes on. Resumed
  // first, it could finish all pairs before the interrupt came.
  child.sendSignal(SIGINT);
  child.resume();
  const ProgramResult result = child.wait();
  // wait() also gives 130 for a program killed outright by SIGINT (128 + 2); the complete JSON
  // report read next shows that it ended by itself.
  EXPECT_EQ(result.exitCode, 130) << result.err;
  const nlohmann::json report = nlohmann::json::parse(result.out);
  EXPECT_TRUE(report["stopped"].get<bool>());
  ASSERT_EQ(report["rows"].size(), kPairs);
  std::set<std::string> merged;
  std::size_t notDone = 0;
  for (const nlohmann::json& row : report["rows"]) {
    const std::string origin = row["origins"][0];
    const std::string outcome = row["outcome"];
    if (outcome.starts_with("agrupado")) {
      // The report says which secondary was paired with this origin, so the expected bytes follow
      // the program's own pairing.
      const std::string secondary = row["secondaries"][0];
      EXPECT_EQ(ReadBytes(dir / "D" / origin),
                ReferenceMerge(ReadBytes(dir / "O" / origin),
                               ReadBytes(dir / "S" / secondary)));
      merged.insert(origin);
    } else {
      EXPECT_EQ(outcome, "não feito: interrompido");
      ++notDone;
    }
  }
  EXPECT_GE(notDone, 1u) << "the pair being written is not done";
  std::set<std::string> onDisk;
  for (const auto& entry : fs::directory_iterator(dir / "D")) {
    onDisk.insert(entry.path().filename().string());
  }
  // Equality works both ways: it also fails when a pair reported as merged has no file.
  EXPECT_EQ(onDisk, merged) << "a temporary name stayed behind";
}

INSTANTIATE_TEST_SUITE_P(Ways, StoppedMonthRun, ::testing::Bool(),
                         [](const auto& info) {
                           return info.param ? "HiddenName" : "UnnamedFile";
                         });

}  // namespace
}  // namespace calvetor
