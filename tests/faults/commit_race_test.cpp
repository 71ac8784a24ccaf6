// The last step of writing an output, on the engine: a file, folder or
// link that appears at the final path after the temporary file was begun.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "records/output_file.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// Places something at the final path between create() and commit() of an OutputFile and checks
// that the commit fails with the expected kind. Each case pairs a placement rule with a function
// that makes a file, folder or link. What appeared must survive, and the temporary file must be
// gone once the OutputFile is destroyed.
struct Arrival {
  const char* name;
  OutputFile::Placement placement;
  std::function<void(const fs::path&)> appear;
  FailureKind kind;

  friend void PrintTo(const Arrival& c, std::ostream* os) { *os << c.name; }
};

class CommitRace : public ::testing::TestWithParam<Arrival> {};

TEST_P(CommitRace, WhatAppearedStaysAndTheTemporaryFileGoes) {
  const Arrival& arrival = GetParam();
  TempDir dir;
  const auto finalPath = dir / "Agrupado.txt";
  std::vector<std::string> present;
  {
    OutputFile output(FileRole::Destination, finalPath, arrival.placement);
    output.create();
    output.writer().writeLine("10 linha");
    arrival.appear(finalPath);
    // Taken while the temporary file still exists, so its name is filtered out below to leave what
    // should remain.
    present = dir.entries();
    try {
      output.commit();
      ADD_FAILURE() << "the commit went through";
    } catch (const FailureError& error) {
      EXPECT_EQ(error.failure().kind, arrival.kind);
      EXPECT_EQ(error.failure().path, finalPath)
          << "must name the file the user knows";
    }
  }
  present.erase(std::remove_if(present.begin(), present.end(),
                               [](const std::string& name) {
                                 return name != "Agrupado.txt";
                               }),
                present.end());
  EXPECT_EQ(dir.entries(), present) << "the temporary file stayed";
  // symlink_status looks at the link itself, so folders and links skip the comparison of contents.
  if (fs::is_regular_file(fs::symlink_status(finalPath))) {
    EXPECT_EQ(ReadBytes(finalPath), "de outro programa");
  }
}

void AppearFile(const fs::path& path) { WriteBytes(path, "de outro programa"); }
void AppearFolder(const fs::path& path) { fs::create_directory(path); }
void AppearLink(const fs::path& path) {
  // The target is never created, so a check that follows the link would find nothing at the path
  // although the name is taken.
  fs::create_symlink("ausente.txt", path);
}

// The same folder gives two kinds of failure: AlreadyExists when nothing may be replaced,
// IsDirectory when a replacement was allowed but a folder cannot be one.
INSTANTIATE_TEST_SUITE_P(
    Arrivals, CommitRace,
    ::testing::Values(Arrival{"FileBeforeNewFile",
                              OutputFile::Placement::NeverReplace, AppearFile,
                              FailureKind::AlreadyExists},
                      Arrival{"FolderBeforeNewFile",
                              OutputFile::Placement::NeverReplace, AppearFolder,
                              FailureKind::AlreadyExists},
                      Arrival{"DanglingLinkBeforeNewFile",
                              OutputFile::Placement::NeverReplace, AppearLink,
                              FailureKind::AlreadyExists},
                      Arrival{"FolderBeforeReplacement",
                              OutputFile::Placement::ReplaceExisting,
                              AppearFolder, FailureKind::IsDirectory}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calvetor
