// Where an output is written while a run works: in the folder opened at
// the start, whatever happens to that folder's name, and under no name
// at all until it is complete.
#include "records/output_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_run_hooks.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Both ways of writing: unnamed where the file system allows it, a hidden
// temporary name where it does not.
class OutputFileWays : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { hooks::RefuseUnnamedFilesForTesting(GetParam()); }
  void TearDown() override { hooks::RefuseUnnamedFilesForTesting(false); }
  bool named() const { return GetParam(); }
};

TEST_P(OutputFileWays, NothingVisibleUntilCommittedAndNothingLeftOnFailure) {
  for (const auto placement : {OutputFile::Placement::NeverReplace,
                               OutputFile::Placement::ReplaceExisting}) {
    TempDir dir;
    {
      OutputFile output(FileRole::Destination, dir / "Agrupado.txt", placement);
      output.create();
      output.writer().writeLine("10 linha");
      output.writer().flush();
      const Names during = dir.entries();
      if (named()) {
        ASSERT_EQ(during.size(), 1u);
        EXPECT_EQ(fs::path(during[0]), output.temporaryName());
        EXPECT_EQ(during[0].front(), '.');
      } else {
        EXPECT_EQ(during, Names{});
      }
    }
    EXPECT_EQ(dir.entries(), Names{}) << "a failed run left a file behind";
  }
}

TEST_P(OutputFileWays, FolderRenamedDuringTheRunGetsTheWholeFile) {
  for (const auto placement : {OutputFile::Placement::NeverReplace,
                               OutputFile::Placement::ReplaceExisting}) {
    TempDir dir;
    fs::create_directory(dir / "D");
    OutputFile output(FileRole::Destination, dir / "D" / "out.txt", placement);
    output.create();
    output.writer().writeLine("10 linha");
    fs::rename(dir / "D", dir / "D2");
    output.commit();
    EXPECT_EQ(dir.entries(), Names{"D2"});
    EXPECT_EQ(ReadBytes(dir / "D2" / "out.txt"), "10 linha\r\n");
    EXPECT_EQ(fs::directory_iterator(dir / "D2")->path().filename(), "out.txt");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "D2"),
                            fs::directory_iterator{}),
              1);
  }
}

TEST_P(OutputFileWays, ReplacementTakesTheOldFilesPlaceInOneStep) {
  TempDir dir;
  WriteBytes(dir / "copia.txt", "antiga");
  OutputFile output(FileRole::Record51Copy, dir / "copia.txt",
                    OutputFile::Placement::ReplaceExisting);
  output.create();
  output.writer().writeLine("nova");
  EXPECT_EQ(ReadBytes(dir / "copia.txt"), "antiga");
  output.commit();
  EXPECT_EQ(dir.entries(), Names{"copia.txt"});
  EXPECT_EQ(ReadBytes(dir / "copia.txt"), "nova\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, OutputFileWays, ::testing::Values(false, true),
                         [](const auto& info) {
                           return std::string(info.param ? "HiddenName"
                                                         : "Unnamed");
                         });

// An unnamed file holds no name in its folder: the folder can even be
// removed meanwhile, and the run then says so and leaves nothing.
TEST(OutputFile, FolderRemovedDuringTheRunIsReported) {
  TempDir dir;
  fs::create_directory(dir / "D");
  OutputFile output(FileRole::Destination, dir / "D" / "out.txt",
                    OutputFile::Placement::NeverReplace);
  output.create();
  output.writer().writeLine("10 linha");
  fs::remove(dir / "D");
  try {
    output.commit();
    ADD_FAILURE() << "the commit went through";
  } catch (const FailureError& error) {
    EXPECT_EQ(error.failure().kind, FailureKind::PathNotFound);
    EXPECT_EQ(error.failure().path, dir / "D" / "out.txt");
  }
  EXPECT_EQ(dir.entries(), Names{});
}

}  // namespace
}  // namespace calvetor
