// Files and folders the user may not use. A superuser running the tests
// runs the program as the user nobody; a read-only file system stops even
// the superuser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_child.hpp"
#include "support/fault_files.hpp"
#include "support/small_disk.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// The type 51 record gives remove-51 a line to leave out of the merged file. These texts fill both
// the fixture's folders and the read-only disk below.
const std::string kOrigin =
    CrLf({Header10(), Header11(), Rec("50o"), Rec("51o")});
const std::string kSecondary = CrLf({Rec("54s")});

struct DeniedCase {
  const char* name;
  std::vector<std::string> arguments;  // "{x}" stands for the folder x
  std::string role;
  std::string shownPath;  // the path the message names, same notation
  std::string reason;

  // GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure;
  // without it, the report would show the raw bytes of the struct.
  friend void PrintTo(const DeniedCase& c, std::ostream* os) { *os << c.name; }
};

// aberta: a folder anyone may write in; fechada: a folder no one but the
// superuser may enter; leitura: a folder one may read but not write in.
class Denied : public ::testing::TestWithParam<DeniedCase> {
 protected:
  void SetUp() override {
    // Must come before the question below, which has an answer only for runs as nobody. An
    // ordinary user running the tests keeps false and meets the permissions directly.
    limits.asNobody = ::geteuid() == 0;
    if (const auto why = WhyTheCliCannotRun(limits)) GTEST_SKIP() << *why;
    // Each folder gets the same three files, so a case differs from the next only in the folder it
    // names. The files come before the permissions: an ordinary user could no longer write into
    // fechada once it is closed.
    for (const char* name : {"aberta", "fechada", "leitura"}) {
      fs::create_directory(dir / name);
      WriteBytes(dir / name / "Origem.txt", kOrigin);
      WriteBytes(dir / name / "Secundário.txt", kSecondary);
      WriteBytes(dir / name / "Agrupado.txt",
                 ReferenceMerge(kOrigin, kSecondary));
    }
    WriteBytes(dir / "aberta" / "Sem permissão.txt", kOrigin);
    fs::permissions(dir / "aberta" / "Sem permissão.txt", fs::perms::none);
    // When a superuser made the folder, nobody must still be able to create Novo.txt here.
    // Otherwise the destination could be refused too, and the case would not show which file was
    // denied.
    fs::permissions(dir / "aberta", fs::perms::all);
    fs::permissions(dir / "fechada", fs::perms::none);
    // Reading and entering stay allowed to everyone, so remove-51 can read Agrupado.txt here and
    // fails only when it creates the copy beside it.
    fs::permissions(dir / "leitura",
                    fs::perms::owner_read | fs::perms::owner_exec |
                        fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec);
  }

  void TearDown() override {
    // The folders are missing when the test was skipped.
    std::error_code missing;
    // An ordinary user cannot empty a folder without write and execute rights on it, so these come
    // back before the TempDir member is destroyed. The aberta folder never lost them.
    for (const char* name : {"fechada", "leitura"}) {
      fs::permissions(dir / name, fs::perms::owner_all, fs::perm_options::add,
                      missing);
    }
  }

  // Replaces the one folder in braces: in "{aberta}/Novo.txt" the braces stand at 0 and 7, so the
  // six characters between them name the folder and "/Novo.txt" is appended. Text without a brace,
  // such as "merge", comes back as it is.
  std::string resolve(std::string text) const {
    const std::size_t open = text.find('{');
    if (open == std::string::npos) return text;
    const std::size_t close = text.find('}', open);
    return (dir / text.substr(open + 1, close - open - 1)).string() +
           text.substr(close + 1);
  }

  TempDir dir;
  // The superuser passes every permission check: it runs the program as
  // an ordinary user instead.
  ChildLimits limits;
};

TEST_P(Denied, SaysPermissionDeniedAndChangesNothing) {
  const DeniedCase& c = GetParam();
  std::vector<std::string> arguments;
  for (const std::string& argument : c.arguments)
    arguments.push_back(resolve(argument));
  // Taken with the rights of the test, not of nobody. If those rights do not open fechada, it is
  // listed without its contents, both before and after.
  const auto before = Snapshot(dir.path());
  const ProgramResult result = RunCli(arguments, limits);
  EXPECT_EQ(result.exitCode, 1) << result.out;
  // The whole of stderr is compared, so a second message or a warning fails the test as well.
  EXPECT_EQ(result.err, FailureLine(c.role, resolve(c.shownPath), c.reason));
  EXPECT_EQ(Snapshot(dir.path()), before);
}

// The merge cases deny each of its three paths in turn, and the role tells which one was refused.
// CopyInReadOnlyFolder expects a path that is not on the command line: the program derives it from
// Agrupado.txt. The last argument makes the case name part of the test name.
INSTANTIATE_TEST_SUITE_P(
    AsAnotherUser, Denied,
    ::testing::Values(
        DeniedCase{"UnreadableOrigin",
                   {"merge", "{aberta}/Sem permissão.txt",
                    "{aberta}/Secundário.txt", "{aberta}/Novo.txt"},
                   "ORIGEM",
                   "{aberta}/Sem permissão.txt",
                   "permissão negada"},
        DeniedCase{"UnreadableSecondary",
                   {"merge", "{aberta}/Origem.txt",
                    "{aberta}/Sem permissão.txt", "{aberta}/Novo.txt"},
                   "SECUNDÁRIO",
                   "{aberta}/Sem permissão.txt",
                   "permissão negada"},
        DeniedCase{"OriginInClosedFolder",
                   {"merge", "{fechada}/Origem.txt", "{aberta}/Secundário.txt",
                    "{aberta}/Novo.txt"},
                   "ORIGEM",
                   "{fechada}/Origem.txt",
                   "permissão negada"},
        DeniedCase{"DestinationInReadOnlyFolder",
                   {"merge", "{aberta}/Origem.txt", "{aberta}/Secundário.txt",
                    "{leitura}/Novo.txt"},
                   "DESTINO",
                   "{leitura}/Novo.txt",
                   "permissão negada"},
        DeniedCase{"DestinationInClosedFolder",
                   {"merge", "{aberta}/Origem.txt", "{aberta}/Secundário.txt",
                    "{fechada}/Novo.txt"},
                   "DESTINO",
                   "{fechada}/Novo.txt",
                   "permissão negada"},
        DeniedCase{"UnreadableMergedFile",
                   {"remove-51", "{aberta}/Sem permissão.txt"},
                   "AGRUPADO",
                   "{aberta}/Sem permissão.txt",
                   "permissão negada"},
        DeniedCase{"MergedFileInClosedFolder",
                   {"remove-51", "{fechada}/Agrupado.txt"},
                   "AGRUPADO",
                   "{fechada}/Agrupado.txt",
                   "permissão negada"},
        DeniedCase{"CopyInReadOnlyFolder",
                   {"remove-51", "{leitura}/Agrupado.txt"},
                   "SEM REGISTRO 51",
                   "{leitura}/Agrupado Sem Registro 51.txt",
                   "permissão negada"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadOnlyFileSystem, RefusesEvenTheSuperuserAndChangesNothing) {
  // 1 << 20 bytes, or 1 MiB, is ample for these few lines, so lack of space cannot be the cause of
  // a failure.
  const auto disk = SmallDisk::mount(1 << 20);
  if (!disk) GTEST_SKIP() << SmallDisk::whyUnavailable();
  WriteBytes(*disk / "Origem.txt", kOrigin);
  WriteBytes(*disk / "Secundário.txt", kSecondary);
  WriteBytes(*disk / "Agrupado.txt", ReferenceMerge(kOrigin, kSecondary));
  // Comes after the three files are written, since nothing can be added afterwards. Were the disk
  // still writable, both runs below would succeed and prove nothing.
  ASSERT_TRUE(disk->remountReadOnly());
  const auto before = Snapshot(disk->path());

  const ProgramResult merge = RunCli({"merge", (*disk / "Origem.txt").string(),
                                      (*disk / "Secundário.txt").string(),
                                      (*disk / "Novo.txt").string()});
  EXPECT_EQ(merge.exitCode, 1);
  EXPECT_EQ(merge.err,
            FailureLine("DESTINO", *disk / "Novo.txt", "permissão negada"));

  // Reading Agrupado.txt still works on this disk; the failure comes from the copy, hence the
  // other role and path.
  const ProgramResult removal =
      RunCli({"remove-51", (*disk / "Agrupado.txt").string()});
  EXPECT_EQ(removal.exitCode, 1);
  EXPECT_EQ(removal.err, FailureLine("SEM REGISTRO 51",
                                     *disk / "Agrupado Sem Registro 51.txt",
                                     "permissão negada"));
  // One comparison covers both runs, as neither may leave anything.
  EXPECT_EQ(Snapshot(disk->path()), before);
}

}  // namespace
}  // namespace calvetor
