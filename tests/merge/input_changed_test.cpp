// An input rewritten in place while a run reads it, even at the same size:
// the run is refused rather than writing a file whose totals disagree with
// its lines. The rewrite happens at a known moment through the run hooks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "merge/record51_removal.hpp"
#include "support/test_run_hooks.hpp"
#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Files written a moment before the run would share its clock tick with
// the rewrite; dated back, any rewrite moves their time.
void WriteAged(const fs::path& path, const std::string& bytes) {
  WriteBytes(path, bytes);
  fs::last_write_time(
      path, fs::file_time_type::clock::now() - std::chrono::hours(24));
}

// Turns the first type-51 line of `path` into a type-99 line, in place.
void RewriteFirst51(const fs::path& path) {
  const std::string bytes = ReadBytes(path);
  const std::size_t at = bytes.find("\r\n51") + 2;
  const int fd = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, "99", 2, static_cast<off_t>(at)), 2);
  ::close(fd);
}

class RewriteAt {
 public:
  RewriteAt(hooks::RunPoint point, fs::path path) {
    hooks::SetActionForTesting([point, path](hooks::RunPoint reached) {
      if (reached == point) RewriteFirst51(path);
    });
  }
  ~RewriteAt() { hooks::SetActionForTesting({}); }
};

TEST(InputRewrittenInPlace, MergeIsRefusedAndWritesNothing) {
  for (const FileRole role : {FileRole::Origin, FileRole::Secondary}) {
    TempDir dir;
    WriteAged(dir / "o.txt", CrLf({Header10(), Header11(), Rec("50a"),
                                   Rec("51a"), Rec("51b"), Rec("54a")}));
    WriteAged(dir / "s.txt",
              CrLf({Rec("50s"), Rec("51s"), Rec("51t"), Rec("54s")}));
    const fs::path changed =
        dir / (role == FileRole::Origin ? "o.txt" : "s.txt");
    const RewriteAt rewrite(hooks::RunPoint::InputsIndexed, changed);
    const MergeOutcome outcome =
        RunMerge({dir / "o.txt", dir / "s.txt", dir / "d.txt", ExcludedType{}});
    ASSERT_FALSE(outcome.succeeded()) << RoleName(role);
    EXPECT_EQ(outcome.failure->kind, FailureKind::InputChanged);
    EXPECT_EQ(outcome.failure->role, role);
    EXPECT_EQ(outcome.failure->path, changed);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"o.txt", "s.txt"}));
  }
}

TEST(InputRewrittenInPlace, CopyWithout51IsRefusedAndTheOldCopyKept) {
  TempDir dir;
  WriteAged(dir / "a.txt",
            CrLf({Header10(), Rec("50a"), Rec("51a"), Rec("54a")}));
  WriteBytes(dir / "a Sem Registro 51.txt", "cópia anterior");
  const RewriteAt rewrite(hooks::RunPoint::OutputCreated, dir / "a.txt");
  const RemovalOutcome outcome = Record51Removal(dir / "a.txt");
  ASSERT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.failure->kind, FailureKind::InputChanged);
  EXPECT_EQ(outcome.failure->role, FileRole::Merged);
  EXPECT_EQ(ReadBytes(dir / "a Sem Registro 51.txt"), "cópia anterior");
  EXPECT_EQ(dir.entries(),
            (std::vector<std::string>{"a Sem Registro 51.txt", "a.txt"}));
}

TEST(InputRewrittenInPlace, UntouchedInputsStillMerge) {
  TempDir dir;
  WriteAged(dir / "o.txt", CrLf({Header10(), Rec("51a")}));
  WriteAged(dir / "s.txt", CrLf({Rec("51s")}));
  // Reading the files again, as another program might, changes nothing.
  hooks::SetActionForTesting(
      [&](hooks::RunPoint) { (void)ReadBytes(dir / "s.txt"); });
  const MergeOutcome outcome =
      RunMerge({dir / "o.txt", dir / "s.txt", dir / "d.txt", ExcludedType{}});
  hooks::SetActionForTesting({});
  EXPECT_TRUE(outcome.succeeded()) << DescribeFailure(*outcome.failure);
}

}  // namespace
}  // namespace calvetor
