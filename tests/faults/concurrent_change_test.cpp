// Other programs at work while a merge runs: inputs removed, replaced,
// made unreadable or cut short, and a destination that appears. The test
// acts when the merge creates its temporary file: both inputs have been
// read once and are being read again while the destination is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_child.hpp"
#include "support/fault_files.hpp"
#include "support/folder_watch.hpp"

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
  CreateDestination,
};

struct ChangeCase {
  const char* name;
  Disturbance disturbance;
  // Empty when the merge must finish from the files it opened.
  std::string role;
  std::string reason;

  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

// The origin's type-50 lines are copied first, its type-88 lines and the
// secondary's last: large enough that the run is still reading when the
// test acts, whatever the disk.
struct Inputs {
  std::string origin;
  std::string secondary;
  std::string merged;
};

const Inputs& TheInputs() {
  static const Inputs inputs = [] {
    Inputs made;
    made.origin = CrLf({Header10(), Header11()}) + NumberedLines("50", 250'000) +
                  NumberedLines("88", 40'000);
    made.secondary = NumberedLines("88", 40'000);
    made.merged = ReferenceMerge(made.origin, made.secondary);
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
  // Does to the files what the case says; false when it came too late.
  bool Disturb(Disturbance disturbance) {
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
      case Disturbance::CreateDestination: {
        // Exclusive creation: it fails when the merge has already finished.
        const int fd = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return false;
        const bool written = ::write(fd, "de outro programa", 17) == 17;
        ::close(fd);
        return written;
      }
    }
    return false;
  }

  fs::path inputs, output, origin, secondary, destination;
};

TEST_P(ConcurrentChange, NothingHalfWrittenAndTheUserIsTold) {
  const ChangeCase& c = GetParam();
  const Inputs& bytes = TheInputs();
  bool exercised = false;
  // The merge might outrun the test once; it cannot every time.
  for (int attempt = 0; attempt < 3 && !exercised; ++attempt) {
    const TempDir attemptDir;
    inputs = attemptDir / "entrada";
    output = attemptDir / "saída";
    origin = inputs / "Origem.txt";
    secondary = inputs / "Secundário.txt";
    destination = output / "Agrupado.txt";
    fs::create_directory(inputs);
    fs::create_directory(output);
    WriteBytes(origin, bytes.origin);
    WriteBytes(secondary, bytes.secondary);
    for (const fs::path& path : {inputs, output, origin, secondary}) HandToTheUser(path);

    FolderWatch watch(output);
    ChildLimits limits;
    limits.asNobody = AsNobody();
    CliChild child({"merge", origin.string(), secondary.string(), destination.string()},
                   limits);
    ASSERT_TRUE(watch.waitForCreation(child)) << child.wait().err;
    const bool disturbedInTime = Disturb(c.disturbance) && !child.hasEnded();
    const ProgramResult result = child.wait();

    if (c.role.empty() || result.exitCode == 0) {
      // Finishing from the opened files is right, and the only right
      // outcome when nothing was refused.
      ASSERT_EQ(result.exitCode, 0) << result.err;
      EXPECT_EQ(ReadBytes(destination), bytes.merged);
      EXPECT_EQ(NamesIn(output), std::vector<std::string>{"Agrupado.txt"});
      exercised = disturbedInTime && c.role.empty();
      continue;
    }
    exercised = true;
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, FailureLine(c.role, c.role == "DESTINO"     ? destination
                                              : c.role == "ORIGEM"    ? origin
                                                                      : secondary,
                                      c.reason));
    if (c.disturbance == Disturbance::CreateDestination) {
      EXPECT_EQ(NamesIn(output), std::vector<std::string>{"Agrupado.txt"});
      EXPECT_EQ(ReadBytes(destination), "de outro programa");
    } else {
      EXPECT_EQ(NamesIn(output), std::vector<std::string>{});
    }
  }
  EXPECT_TRUE(exercised) << "the merge finished before the files were touched, "
                            "three times";
}

INSTANTIATE_TEST_SUITE_P(
    WhileMerging, ConcurrentChange,
    ::testing::Values(
        ChangeCase{"InputsRemoved", Disturbance::RemoveInputs, "", ""},
        ChangeCase{"InputsReplaced", Disturbance::ReplaceInputs, "", ""},
        ChangeCase{"InputsMadeUnreadable", Disturbance::MakeInputsUnreadable, "", ""},
        ChangeCase{"OriginCutShort", Disturbance::CutOriginShort, "ORIGEM",
                   "o arquivo foi alterado durante o processamento"},
        ChangeCase{"SecondaryCutShort", Disturbance::CutSecondaryShort,
                   "SECUNDÁRIO", "o arquivo foi alterado durante o processamento"},
        ChangeCase{"DestinationAppears", Disturbance::CreateDestination, "DESTINO",
                   "o arquivo já existe e não será substituído"}),
    [](const auto& info) { return std::string(info.param.name); });

// The copy without type 51 while its merged file is deleted (the copy is
// made from the opened file) or cut short (refused; the older copy stays).
TEST(ConcurrentChangeDuringCopy, MergedFileDeletedOrCutShort) {
  const std::string merged = ReferenceMerge(
      CrLf({Header10(), Header11()}) + NumberedLines("50", 200'000) +
          NumberedLines("51", 50'000) + NumberedLines("54", 50'000),
      "");
  const std::string copy = ReferenceCopyWithout51(merged);
  for (const bool cutShort : {false, true}) {
    bool exercised = false;
    for (int attempt = 0; attempt < 3 && !exercised; ++attempt) {
      const TempDir dir;
      const fs::path mergedPath = dir / "Agrupado.txt";
      const fs::path copyPath = dir / "Agrupado Sem Registro 51.txt";
      WriteBytes(mergedPath, merged);
      WriteBytes(copyPath, "cópia anterior");
      FolderWatch watch(dir.path());
      CliChild child({"remove-51", mergedPath.string()});
      ASSERT_TRUE(watch.waitForCreation(child)) << child.wait().err;
      const bool acted = cutShort ? ::truncate(mergedPath.c_str(), 1000) == 0
                                  : fs::remove(mergedPath);
      const bool inTime = acted && !child.hasEnded();
      const ProgramResult result = child.wait();
      if (!cutShort || result.exitCode == 0) {
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(ReadBytes(copyPath), copy);
        exercised = inTime && !cutShort;
        continue;
      }
      exercised = true;
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_EQ(result.err, FailureLine("AGRUPADO", mergedPath,
                                        "o arquivo foi alterado durante o processamento"));
      EXPECT_EQ(ReadBytes(copyPath), "cópia anterior");
      EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{
                                         "Agrupado Sem Registro 51.txt", "Agrupado.txt"}));
    }
    EXPECT_TRUE(exercised) << (cutShort ? "cut short" : "deleted")
                           << ": the copy was done before the file was touched";
  }
}

}  // namespace
}  // namespace calvetor
