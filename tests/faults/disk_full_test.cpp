// Running out of space while the destination or the copy without type 51
// is written: at the file's creation, at its first bytes, in the middle and
// on the closing type-90 line. Space runs out for real on a small tmpfs
// (when this process may mount one) and through a file-size limit
// (anywhere).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/cli_child.hpp"
#include "support/fault_files.hpp"
#include "support/small_disk.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

enum class Limit { SmallDisk, FileSize };
enum class Point { FileCreation, FirstWrite, Middle, Totals };
enum class Operation { Merge, Removal };

struct DiskFullCase {
  const char* name;
  Limit limit;
  Operation operation;
  Point point;

  friend void PrintTo(const DiskFullCase& c, std::ostream* os) {
    *os << c.name;
  }
};

// Every line takes 128 bytes with its break, 32 lines a 4 KiB page. The
// counts make the merged file and its copy one line longer than whole
// pages, so that on the small disk the last page holds only the type-90
// line, and both outputs pass the writer's 1 MiB buffer.
struct Inputs {
  std::string origin;
  std::string secondary;
  std::string merged;
  std::string copy;
};

const Inputs& TheInputs() {
  static const Inputs inputs = [] {
    Inputs made;
    made.origin = CrLf({Header10(), Header11()}) + NumberedLines("50", 12'000) +
                  NumberedLines("51", 640);
    made.secondary = NumberedLines("54", 12'766);
    made.merged = ReferenceMerge(made.origin, made.secondary);
    made.copy = ReferenceCopyWithout51(made.merged);
    return made;
  }();
  return inputs;
}

// The room left for the output: the run must fail at the given point.
std::uint64_t Room(Point point, std::uint64_t outputSize) {
  switch (point) {
    case Point::FileCreation:
    case Point::FirstWrite:
      return 0;
    case Point::Middle:
      return outputSize / 2;
    case Point::Totals:
      return outputSize - 64;  // inside the last line, the type-90 line
  }
  return 0;
}

class DiskFull : public ::testing::TestWithParam<DiskFullCase> {
 protected:
  void SetUp() override {
    const Inputs& inputs = TheInputs();
    ASSERT_EQ(inputs.merged.size() % SmallDisk::kPage, 128u);
    ASSERT_EQ(inputs.copy.size() % SmallDisk::kPage, 128u);
    origin = inputsDir / "Origem.txt";
    secondary = inputsDir / "Secundário.txt";
    WriteBytes(origin, inputs.origin);
    WriteBytes(secondary, inputs.secondary);
  }

  // The folder the output goes to: on a small disk, or an ordinary one.
  std::filesystem::path outputFolder(const DiskFullCase& c) {
    if (c.limit == Limit::FileSize) return outputDir.path();
    // Only the root folder's inode, and the merged file's and old copy's.
    const std::uint64_t inodes = c.point != Point::FileCreation    ? 0
                                 : c.operation == Operation::Merge ? 1
                                                                   : 3;
    disk = SmallDisk::mount(8 << 20, inodes);
    return disk ? disk->path() : std::filesystem::path();
  }

  std::vector<std::string> entries() const {
    return disk ? disk->entries() : outputDir.entries();
  }

  ProgramResult Run(const DiskFullCase& c, std::vector<std::string> arguments,
                    std::uint64_t room) {
    ChildLimits limits;
    if (c.limit == Limit::FileSize) {
      limits.fileSizeBytes = room;
    } else if (c.point != Point::FileCreation) {
      disk->leaveFree(room);
    }
    return RunCli(arguments, limits);
  }

  TempDir inputsDir;
  TempDir outputDir;
  std::unique_ptr<SmallDisk> disk;
  std::filesystem::path origin;
  std::filesystem::path secondary;
};

TEST_P(DiskFull, FailsCleanlyAndSaysTheDiskIsFull) {
  const DiskFullCase& c = GetParam();
  const Inputs& inputs = TheInputs();
  const std::filesystem::path folder = outputFolder(c);
  if (folder.empty()) {
    GTEST_SKIP() << SmallDisk::whyUnavailable()
                 << "; the file-size limit cases still run out of space";
  }
  if (c.limit == Limit::FileSize && c.point == Point::FirstWrite &&
      !ZeroFileSizeLimitUsable()) {
    GTEST_SKIP() << "a file-size limit of 0 bytes ends this build's runtime "
                    "before the program starts";
  }

  if (c.operation == Operation::Merge) {
    const auto destination = folder / "Agrupado Março.txt";
    const ProgramResult result = Run(
        c, {"merge", origin.string(), secondary.string(), destination.string()},
        Room(c.point, inputs.merged.size()));
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, FailureLine("DESTINO", destination, "disco cheio"));
    EXPECT_EQ(entries(), std::vector<std::string>{}) << "output left behind";
  } else {
    const auto merged = folder / "Agrupado.txt";
    const auto oldCopy = folder / "Agrupado Sem Registro 51.txt";
    WriteBytes(merged, inputs.merged);
    WriteBytes(oldCopy, "cópia anterior\r\n");
    const ProgramResult result = Run(c, {"remove-51", merged.string()},
                                     Room(c.point, inputs.copy.size()));
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.err,
              FailureLine("SEM REGISTRO 51", oldCopy, "disco cheio"));
    EXPECT_EQ(entries(), (std::vector<std::string>{
                             "Agrupado Sem Registro 51.txt", "Agrupado.txt"}));
    EXPECT_EQ(ReadBytes(merged), inputs.merged);
    EXPECT_EQ(ReadBytes(oldCopy), "cópia anterior\r\n")
        << "older copy replaced";
  }
  EXPECT_EQ(ReadBytes(origin), inputs.origin);
  EXPECT_EQ(ReadBytes(secondary), inputs.secondary);
}

INSTANTIATE_TEST_SUITE_P(
    Points, DiskFull,
    ::testing::Values(
        DiskFullCase{"SmallDiskMergeFileCreation", Limit::SmallDisk,
                     Operation::Merge, Point::FileCreation},
        DiskFullCase{"SmallDiskMergeFirstWrite", Limit::SmallDisk,
                     Operation::Merge, Point::FirstWrite},
        DiskFullCase{"SmallDiskMergeMiddle", Limit::SmallDisk, Operation::Merge,
                     Point::Middle},
        DiskFullCase{"SmallDiskMergeTotals", Limit::SmallDisk, Operation::Merge,
                     Point::Totals},
        DiskFullCase{"SmallDiskRemovalFileCreation", Limit::SmallDisk,
                     Operation::Removal, Point::FileCreation},
        DiskFullCase{"SmallDiskRemovalFirstWrite", Limit::SmallDisk,
                     Operation::Removal, Point::FirstWrite},
        DiskFullCase{"SmallDiskRemovalMiddle", Limit::SmallDisk,
                     Operation::Removal, Point::Middle},
        DiskFullCase{"SmallDiskRemovalTotals", Limit::SmallDisk,
                     Operation::Removal, Point::Totals},
        DiskFullCase{"FileSizeMergeFirstWrite", Limit::FileSize,
                     Operation::Merge, Point::FirstWrite},
        DiskFullCase{"FileSizeMergeMiddle", Limit::FileSize, Operation::Merge,
                     Point::Middle},
        DiskFullCase{"FileSizeMergeTotals", Limit::FileSize, Operation::Merge,
                     Point::Totals},
        DiskFullCase{"FileSizeRemovalFirstWrite", Limit::FileSize,
                     Operation::Removal, Point::FirstWrite},
        DiskFullCase{"FileSizeRemovalMiddle", Limit::FileSize,
                     Operation::Removal, Point::Middle},
        DiskFullCase{"FileSizeRemovalTotals", Limit::FileSize,
                     Operation::Removal, Point::Totals}),
    [](const auto& info) { return std::string(info.param.name); });

// The same limits with just enough room succeed: the failures above come
// from the space, not from the way the limit is set.
TEST(DiskFullControl, JustEnoughRoomSucceeds) {
  const Inputs& inputs = TheInputs();
  TempDir inputsDir;
  WriteBytes(inputsDir / "o.txt", inputs.origin);
  WriteBytes(inputsDir / "s.txt", inputs.secondary);
  const std::vector<std::string> inputArguments{(inputsDir / "o.txt").string(),
                                                (inputsDir / "s.txt").string()};

  TempDir outputDir;
  const auto limited = outputDir / "d.txt";
  ChildLimits limits;
  limits.fileSizeBytes = inputs.merged.size();
  const ProgramResult sized =
      RunCli({"merge", inputArguments[0], inputArguments[1], limited.string()},
             limits);
  EXPECT_EQ(sized.exitCode, 0) << sized.err;
  EXPECT_EQ(ReadBytes(limited), inputs.merged);

  const auto disk = SmallDisk::mount(8 << 20);
  if (!disk) GTEST_SKIP() << SmallDisk::whyUnavailable();
  disk->leaveFree(inputs.merged.size() + SmallDisk::kPage - 128);
  const auto onDisk = *disk / "d.txt";
  const ProgramResult small =
      RunCli({"merge", inputArguments[0], inputArguments[1], onDisk.string()});
  EXPECT_EQ(small.exitCode, 0) << small.err;
  EXPECT_EQ(ReadBytes(onDisk), inputs.merged);
}

}  // namespace
}  // namespace calvetor
