// Other programs at work while a merge runs: inputs removed, replaced,
// made unreadable or cut short, and a destination that appears. The test
// build of the program stops itself once it has created its output: both
// inputs have been read once and are about to be read again while the
// destination is written. The test acts, then lets it go on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_child.hpp"
#include "support/fault_files.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

enum class Disturbance {
  RemoveInputs,
  ReplaceInputs,
  MakeInputsUnreadable,
  CutOriginShort,
  CutSecondaryShort,
  RewriteSecondaryInPlace,
  CreateDestination,
};

struct ChangeCase {
  const char* name;
  Disturbance disturbance;
  std::string role;  // the file the refusal names
  std::string reason;

  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

// The origin's type-50 lines are copied first, its type-88 lines and the
// secondary's last: well past the 1,000 bytes a cut leaves.
struct Inputs {
  std::string origin;
  std::string secondary;
};

const Inputs& TheInputs() {
  static const Inputs inputs = [] {
    Inputs made;
    made.origin = CrLf({Header10(), Header11()}) + NumberedLines("50", 20'000) +
                  NumberedLines("88", 4'000);
    made.secondary = NumberedLines("88", 4'000);
    return made;
  }();
  return inputs;
}

// The superuser would read any file whatever its permissions: it runs the
// program as an ordinary user, and gives that user the folders and files.
bool AsNobody() { return ::geteuid() == 0; }

void HandToTheUser(const fs::path& path) {
  if (AsNobody()) {
    EXPECT_EQ(::chown(path.c_str(), NobodyUser(), NobodyGroup()), 0);
  }
}

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ConcurrentChange : public ::testing::TestWithParam<ChangeCase> {
 protected:
  void SetUp() override {
    limits.asNobody = AsNobody();
    limits.hooked = true;
    limits.environment = {"CALVETOR_STOP_AT=output-created"};
    if (const auto why = WhyTheCliCannotRun(limits)) GTEST_SKIP() << *why;
  }

  // Does to the files what the case says.
  bool disturb(Disturbance disturbance) {
    switch (disturbance) {
      case Disturbance::RemoveInputs:
        return fs::remove(origin) && fs::remove(secondary);
      case Disturbance::ReplaceInputs:
        WriteBytes(inputs / "outra origem", CrLf({Header10()}));
        WriteBytes(inputs / "outro secundario", "");
        fs::rename(inputs / "outra origem", origin);
        fs::rename(inputs / "outro secundario", secondary);
        return true;
      case Disturbance::MakeInputsUnreadable:
        fs::permissions(origin, fs::perms::none);
        fs::permissions(secondary, fs::perms::none);
        return true;
      case Disturbance::CutOriginShort:
        return ::truncate(origin.c_str(), 1000) == 0;
      case Disturbance::CutSecondaryShort:
        return ::truncate(secondary.c_str(), 1000) == 0;
      case Disturbance::RewriteSecondaryInPlace: {
        // Two bytes, the size kept: a type-88 line becomes a type-99 line.
        const int fd = ::open(secondary.c_str(), O_WRONLY);
        const bool written = fd >= 0 && ::pwrite(fd, "99", 2, 128 * 100) == 2;
        if (fd >= 0) ::close(fd);
        return written;
      }
      case Disturbance::CreateDestination: {
        const int fd =
            ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return false;
        const bool written = ::write(fd, "de outro programa", 17) == 17;
        ::close(fd);
        return written;
      }
    }
    return false;
  }

  fs::path inputs, output, origin, secondary, destination;
  ChildLimits limits;
};

TEST_P(ConcurrentChange, NothingHalfWrittenAndTheUserIsTold) {
  const ChangeCase& c = GetParam();
  const Inputs& bytes = TheInputs();
  const TempDir dir;
  inputs = dir / "entrada";
  output = dir / "saída";
  origin = inputs / "Origem.txt";
  secondary = inputs / "Secundário.txt";
  destination = output / "Agrupado.txt";
  fs::create_directory(inputs);
  fs::create_directory(output);
  WriteBytes(origin, bytes.origin);
  WriteBytes(secondary, bytes.secondary);
  // Dated back, so that a rewrite cannot share the clock tick of the writing.
  for (const fs::path& path : {origin, secondary}) {
    fs::last_write_time(
        path, fs::file_time_type::clock::now() - std::chrono::hours(24));
  }
  for (const fs::path& path : {inputs, output, origin, secondary})
    HandToTheUser(path);

  CliChild child(
      {"merge", origin.string(), secondary.string(), destination.string()},
      limits);
  ASSERT_TRUE(child.waitUntilStopped()) << child.wait().err;
  ASSERT_TRUE(disturb(c.disturbance));
  child.resume();
  const ProgramResult result = child.wait();

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, FailureLine(c.role,
                                    c.role == "DESTINO"  ? destination
                                    : c.role == "ORIGEM" ? origin
                                                         : secondary,
                                    c.reason));
  if (c.disturbance == Disturbance::CreateDestination) {
    EXPECT_EQ(NamesIn(output), std::vector<std::string>{"Agrupado.txt"});
    EXPECT_EQ(ReadBytes(destination), "de outro programa");
  } else {
    EXPECT_EQ(NamesIn(output), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    WhileMerging, ConcurrentChange,
    ::testing::Values(
        // Even a change that leaves the bytes as they were (the names
        // removed or taken by other files, the permissions) stops the run:
        // the file's change time is all that tells it from a rewrite.
        ChangeCase{"InputsRemoved", Disturbance::RemoveInputs, "ORIGEM",
                   "o arquivo foi alterado durante o processamento"},
        ChangeCase{"InputsReplaced", Disturbance::ReplaceInputs, "ORIGEM",
                   "o arquivo foi alterado durante o processamento"},
        ChangeCase{"InputsMadeUnreadable", Disturbance::MakeInputsUnreadable,
                   "ORIGEM", "o arquivo foi alterado durante o processamento"},
        ChangeCase{"OriginCutShort", Disturbance::CutOriginShort, "ORIGEM",
                   "o arquivo foi alterado durante o processamento"},
        ChangeCase{"SecondaryCutShort", Disturbance::CutSecondaryShort,
                   "SECUNDÁRIO",
                   "o arquivo foi alterado durante o processamento"},
        ChangeCase{"SecondaryRewrittenInPlace",
                   Disturbance::RewriteSecondaryInPlace, "SECUNDÁRIO",
                   "o arquivo foi alterado durante o processamento"},
        ChangeCase{"DestinationAppears", Disturbance::CreateDestination,
                   "DESTINO", "o arquivo já existe e não será substituído"}),
    [](const auto& info) { return std::string(info.param.name); });

// The copy without type 51 while its merged file is deleted or cut short:
// refused, and the older copy stays.
TEST(ConcurrentChangeDuringCopy, MergedFileDeletedOrCutShort) {
  const std::string merged = ReferenceMerge(
      CrLf({Header10(), Header11()}) + NumberedLines("50", 20'000) +
          NumberedLines("51", 5'000) + NumberedLines("54", 5'000),
      "");
  ChildLimits limits;
  limits.hooked = true;
  limits.environment = {"CALVETOR_STOP_AT=output-created"};
  for (const bool cutShort : {false, true}) {
    const TempDir dir;
    const fs::path mergedPath = dir / "Agrupado.txt";
    const fs::path copyPath = dir / "Agrupado Sem Registro 51.txt";
    WriteBytes(mergedPath, merged);
    WriteBytes(copyPath, "cópia anterior");
    CliChild child({"remove-51", mergedPath.string()}, limits);
    ASSERT_TRUE(child.waitUntilStopped()) << child.wait().err;
    ASSERT_TRUE(cutShort ? ::truncate(mergedPath.c_str(), 1000) == 0
                         : fs::remove(mergedPath));
    child.resume();
    const ProgramResult result = child.wait();
    EXPECT_EQ(result.exitCode, 1) << cutShort;
    EXPECT_EQ(result.err,
              FailureLine("AGRUPADO", mergedPath,
                          "o arquivo foi alterado durante o processamento"));
    EXPECT_EQ(ReadBytes(copyPath), "cópia anterior");
    std::vector<std::string> left{"Agrupado Sem Registro 51.txt"};
    if (cutShort) left.push_back("Agrupado.txt");
    EXPECT_EQ(NamesIn(dir.path()), left);
  }
}

}  // namespace
}  // namespace calvetor
