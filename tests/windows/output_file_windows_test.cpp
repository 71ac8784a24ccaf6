// The Windows file layer under the engine: the hidden temporary name in
// the destination's folder, a move that never replaces, the copy that
// replaces in one step, and what another program does meanwhile.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "merge/merge_request.hpp"
#include "merge/record51_removal.hpp"
#include "support/test_run_hooks.hpp"
#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Runs an action inside a run, at the moment the engine reports its output created, to play the
// part of another program. The hook is shared by the whole process, so the destructor clears it
// and later tests run without it.
class AtOutputCreated {
 public:
  explicit AtOutputCreated(std::function<void()> action) {
    // Captured by copy, because the constructor's parameter is gone by the time a run calls the
    // hook.
    hooks::SetActionForTesting([action](hooks::RunPoint point) {
      if (point == hooks::RunPoint::OutputCreated) action();
    });
  }
  ~AtOutputCreated() { hooks::SetActionForTesting({}); }
};

const std::string kOrigin =
    CrLf({Header10(), Header11(), Rec("50a"), Rec("51a")});
const std::string kSecondary = CrLf({Rec("51s"), Rec("54s")});

TEST(WindowsOutput, DestinationThatAppearsMeanwhileIsKeptAndNothingElseStays) {
  TempDir dir;
  WriteBytes(dir / "o.txt", kOrigin);
  WriteBytes(dir / "s.txt", kSecondary);
  Names during;
  // Declared after the locals its action refers to, so the hook is cleared before they are
  // destroyed.
  const AtOutputCreated appear([&] {
    // The names are taken before "d.txt" is written, so they show only what the run itself has
    // added.
    during = dir.entries();
    WriteBytes(dir / "d.txt", "de outro programa");
  });
  const MergeOutcome outcome =
      RunMerge({dir / "o.txt", dir / "s.txt", dir / "d.txt", ExcludedType{}});
  ASSERT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.failure->kind, FailureKind::AlreadyExists);
  EXPECT_EQ(outcome.failure->path, dir / "d.txt");
  // Three names are the two inputs and the temporary output. The dot that starts its name sorts
  // before letters, which is why it is looked for in first place.
  ASSERT_EQ(during.size(), 3u)
      << "the output is written under a temporary name";
  EXPECT_EQ(during[0].front(), '.');
  EXPECT_EQ(ReadBytes(dir / "d.txt"), "de outro programa");
  // "d.txt" here is the other program's file, as its bytes show; the temporary one must be gone
  // after the failure.
  EXPECT_EQ(dir.entries(), (Names{"d.txt", "o.txt", "s.txt"}));
}

TEST(WindowsOutput, CopyReplacesTheOlderOneInOneMove) {
  TempDir dir;
  WriteBytes(dir / "a.txt", kOrigin);
  // The copy's name is the input's with " Sem Registro 51" before the extension, so this older
  // file stands exactly where the new copy goes.
  WriteBytes(dir / "a Sem Registro 51.txt", "cópia anterior");
  const RemovalOutcome outcome = Record51Removal(dir / "a.txt");
  ASSERT_TRUE(outcome.succeeded()) << DescribeFailure(*outcome.failure);
  EXPECT_EQ(SplitCrLf(ReadBytes(dir / "a Sem Registro 51.txt")).size(), 4u);
  // Just the input and its copy remain, so replacing left no temporary file behind.
  EXPECT_EQ(dir.entries(), (Names{"a Sem Registro 51.txt", "a.txt"}));
}

// Held open for the run, the folder cannot be renamed from under it.
TEST(WindowsOutput, FolderCannotBeRenamedWhileTheRunWrites) {
  TempDir dir;
  fs::create_directory(dir / "D");
  WriteBytes(dir / "o.txt", kOrigin);
  WriteBytes(dir / "s.txt", kSecondary);
  // Starts as true so that the test fails if the hook is never reached, instead of passing without
  // a rename having been tried.
  bool renamed = true;
  const AtOutputCreated rename([&] {
    renamed = MoveFileW((dir / "D").c_str(), (dir / "D2").c_str()) != 0;
  });
  const MergeOutcome outcome = RunMerge(
      {dir / "o.txt", dir / "s.txt", dir / "D" / "d.txt", ExcludedType{}});
  ASSERT_TRUE(outcome.succeeded()) << DescribeFailure(*outcome.failure);
  EXPECT_FALSE(renamed);
  // Looks at the first entry only; reading it needs a folder that is not empty, which the success
  // asserted above provides.
  EXPECT_EQ(fs::directory_iterator(dir / "D")->path().filename(), "d.txt");
}

TEST(WindowsOutput, InputBeingWrittenByAnotherProgramIsRefused) {
  TempDir dir;
  WriteBytes(dir / "o.txt", kOrigin);
  WriteBytes(dir / "s.txt", kSecondary);
  // The handle lets others read, but it holds write access itself. Windows therefore refuses a
  // reader that does not share writing, and that refusal is what the run should report as InUse.
  const HANDLE writer =
      CreateFileW((dir / "s.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  const MergeOutcome outcome =
      RunMerge({dir / "o.txt", dir / "s.txt", dir / "d.txt", ExcludedType{}});
  // Closed before the assertions, since a failing ASSERT returns at once and would leave the file
  // open while the folder is being removed.
  CloseHandle(writer);
  ASSERT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.failure->kind, FailureKind::InUse);
  EXPECT_EQ(outcome.failure->role, FileRole::Secondary);
  // Neither a destination nor a temporary file may remain after the refusal.
  EXPECT_EQ(dir.entries(), (Names{"o.txt", "s.txt"}));
}

}  // namespace
}  // namespace calvetor
