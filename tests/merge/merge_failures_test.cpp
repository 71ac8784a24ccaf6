#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using Lines = std::vector<std::string>;

const std::string kGoodOrigin = CrLf({Header10(), Header11(), Rec("54a")});

struct RefusalCase {
  const char* name;
  std::string origin;     // bytes; "<dir>" makes it a folder, "<none>" absent
  std::string secondary;  // likewise
  FailureKind kind;
  FileRole role;
  std::uint64_t line;

  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

void Place(const TempDir& dir, const char* name, const std::string& bytes) {
  if (bytes == "<dir>") {
    std::filesystem::create_directory(dir / name);
  } else if (bytes != "<none>") {
    WriteBytes(dir / name, bytes);
  }
}

TEST_P(Refusals, NameTheFileAndLeaveNothingBehind) {
  const RefusalCase& c = GetParam();
  TempDir dir;
  Place(dir, "origem.txt", c.origin);
  Place(dir, "secundario.txt", c.secondary);
  const auto before = dir.entries();
  const MergeOutcome outcome =
      RunMerge({dir / "origem.txt", dir / "secundario.txt", dir / "destino.txt",
                ExcludedType{}});
  ASSERT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.failure->kind, c.kind) << DescribeFailure(*outcome.failure);
  EXPECT_EQ(outcome.failure->role, c.role);
  EXPECT_EQ(outcome.failure->line, c.line);
  EXPECT_EQ(dir.entries(), before) << "a file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusals,
    ::testing::Values(
        RefusalCase{"originMissing", "<none>", "", FailureKind::FileNotFound,
                    FileRole::Origin, 0},
        RefusalCase{"secondaryMissing", kGoodOrigin, "<none>",
                    FailureKind::FileNotFound, FileRole::Secondary, 0},
        RefusalCase{"originIsAFolder", "<dir>", "", FailureKind::IsDirectory,
                    FileRole::Origin, 0},
        RefusalCase{"secondaryIsAFolder", kGoodOrigin, "<dir>",
                    FailureKind::IsDirectory, FileRole::Secondary, 0},
        RefusalCase{"emptyOrigin", "", "", FailureKind::EmptyFile,
                    FileRole::Origin, 0},
        RefusalCase{"noHeader", CrLf({Rec("54a"), Rec("54b"), Header10()}), "",
                    FailureKind::MissingHeader, FileRole::Origin, 0},
        RefusalCase{"oneLineNotAHeader", "54a", "", FailureKind::MissingHeader,
                    FileRole::Origin, 0},
        RefusalCase{"lineTooLongInSecondary", kGoodOrigin,
                    CrLf({Rec("54a"), std::string(70'000, '5')}),
                    FailureKind::LineTooLong, FileRole::Secondary, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MergeDestination, ExistingEntryIsRefusedAndLeftUntouched) {
  struct Case {
    const char* name;
    bool folder;
    FailureKind kind;
  };
  for (const Case c : {Case{"destino.txt", false, FailureKind::AlreadyExists},
                       Case{".oculto.txt", false, FailureKind::AlreadyExists},
                       Case{"pasta.txt", true, FailureKind::IsDirectory}}) {
    TempDir dir;
    WriteBytes(dir / "o.txt", kGoodOrigin);
    WriteBytes(dir / "s.txt", "");
    if (c.folder) {
      std::filesystem::create_directory(dir / c.name);
    } else {
      WriteBytes(dir / c.name, "keep me");
    }
    const MergeOutcome outcome =
        RunMerge({dir / "o.txt", dir / "s.txt", dir / c.name, ExcludedType{}});
    ASSERT_FALSE(outcome.succeeded()) << c.name;
    EXPECT_EQ(outcome.failure->kind, c.kind) << c.name;
    EXPECT_EQ(outcome.failure->role, FileRole::Destination);
    if (!c.folder) {
      EXPECT_EQ(ReadBytes(dir / c.name), "keep me");
    }
    EXPECT_EQ(dir.entries().size(), 3u) << c.name;
  }
}

TEST(MergeDestination, DestinationNamedLikeAnInputIsRefused) {
  TempDir dir;
  WriteBytes(dir / "o.txt", kGoodOrigin);
  const MergeOutcome outcome =
      RunMerge({dir / "o.txt", dir / "o.txt", dir / "o.txt", ExcludedType{}});
  ASSERT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.failure->kind, FailureKind::AlreadyExists);
  EXPECT_EQ(ReadBytes(dir / "o.txt"), kGoodOrigin);
}

TEST(MergeDestination, FolderThatCannotHoldTheFileIsReported) {
  TempDir dir;
  WriteBytes(dir / "o.txt", kGoodOrigin);
  WriteBytes(dir / "s.txt", "");
  WriteBytes(dir / "arquivo", "x");
  for (const auto& destination :
       {dir / "falta" / "d.txt", dir / "arquivo" / "d.txt"}) {
    const MergeOutcome outcome =
        RunMerge({dir / "o.txt", dir / "s.txt", destination, ExcludedType{}});
    ASSERT_FALSE(outcome.succeeded()) << destination;
    EXPECT_EQ(outcome.failure->kind, FailureKind::PathNotFound) << destination;
    EXPECT_EQ(outcome.failure->path, destination);
  }
}

TEST(MergeDestination, ReadOnlyFolderIsPermissionDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes anywhere";
  TempDir dir;
  WriteBytes(dir / "o.txt", kGoodOrigin);
  WriteBytes(dir / "s.txt", "");
  std::filesystem::create_directory(dir / "ro");
  std::filesystem::permissions(
      dir / "ro",
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const MergeOutcome outcome = RunMerge(
      {dir / "o.txt", dir / "s.txt", dir / "ro" / "d.txt", ExcludedType{}});
  ASSERT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.failure->kind, FailureKind::PermissionDenied);
}

TEST(MergeDestination, SuccessLeavesOnlyTheDestinationAndInputsUnchanged) {
  TempDir dir;
  const std::string secondary = CrLf({Rec("54s"), Rec("75x")});
  const MergeResult result = MergeBytes(dir, kGoodOrigin, secondary);
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{
                               "destino.txt", "origem.txt", "secundario.txt"}));
  EXPECT_EQ(ReadBytes(dir / "origem.txt"), kGoodOrigin);
  EXPECT_EQ(ReadBytes(dir / "secundario.txt"), secondary);
}

}  // namespace
}  // namespace calvetor
