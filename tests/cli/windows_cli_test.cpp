// calvetor-cli.exe as office staff run it on Windows: names with accents,
// names Windows keeps for itself, long paths, a file another program holds.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "check/valid_records.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// Runs the command-line program as a child process on real files and checks its exit code, its
// exact messages and what is left in the folder. Paths go to the program as UTF-8 arguments and
// are spelled the same way in the expected messages, so one conversion serves both. The fixture
// puts two sample inputs in a fresh folder, and tests that count entries start from those two.
// Refusals are also checked for what they leave behind: no destination and no extra file.
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Joined as text: the path type would take a name like "a:b.txt" for a
// drive and a relative path.
fs::path Joined(const fs::path& folder, const char* name) {
  const std::string text = Utf8(folder) + "\\" + name;
  return fs::path(std::u8string(text.begin(), text.end()));
}

ProgramResult Cli(const std::vector<std::string>& arguments) {
  return RunProgram(CALVETOR_CLI, arguments);
}

// The console's text mode ends the line in CR LF, as Windows programs do.
std::string FailureLine(const char* role, const fs::path& path,
                        const char* reason) {
  return "Erro no arquivo " + std::string(role) + " \"" + Utf8(path) +
         "\": " + reason + ".\r\n";
}

// Each test gets its own folder holding the two inputs under accented names; the euro sign takes
// three bytes in UTF-8, the other accented letters two.
class WindowsCli : public ::testing::Test {
 protected:
  void SetUp() override {
    origin = dir / "Março Produção.txt";
    secondary = dir / "Secundário ç€.txt";
    fs::copy_file(fs::path(CALVETOR_SAMPLES) / "origem.txt", origin);
    fs::copy_file(fs::path(CALVETOR_SAMPLES) / "secundario.txt", secondary);
  }
  ProgramResult Merge(const fs::path& destination) {
    return Cli({"merge", Utf8(origin), Utf8(secondary), Utf8(destination)});
  }
  TempDir dir;
  fs::path origin, secondary;
};

TEST_F(WindowsCli, AccentedNamesMergeAndTheCopyIsNamedFromThem) {
  const fs::path destination = dir / "Agrupado São João.txt";
  const ProgramResult merge = Merge(destination);
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  EXPECT_NE(merge.out.find("SECUNDÁRIO"), std::string::npos) << merge.out;
  const ProgramResult removal = Cli({"remove-51", Utf8(destination)});
  ASSERT_EQ(removal.exitCode, 0) << removal.err;
  EXPECT_TRUE(fs::exists(dir / "Agrupado São João Sem Registro 51.txt"));
  // The two inputs, the merged file and its copy without type 51; a temporary file left behind
  // would make five.
  EXPECT_EQ(dir.entries().size(), 4u);
}

TEST_F(WindowsCli, APathStartingWithASlashIsAPathNotAnOption) {
  const ProgramResult merge =
      Cli({"merge", "/nao-existe/loja1.txt", "/nao-existe/loja2.txt",
           "/nao-existe/Agrupado.txt"});
  EXPECT_EQ(merge.exitCode, 1) << merge.err;
  // Naming the origin with its path shows that the argument was taken as a file to open.
  EXPECT_NE(merge.err.find("ORIGEM \"/nao-existe/loja1.txt\""),
            std::string::npos)
      << merge.err;
}

TEST_F(WindowsCli, NamesWindowsCannotHoldAreRefusedNamingTheDestination) {
  // Compared after every name, so that a refused destination leaves neither itself nor a temporary
  // file. Windows would otherwise open a device for "CON", drop the final dot or space of
  // "Agrupado.", and take "a:b.txt" as a stream of a file called "a".
  const auto before = dir.entries();
  for (const char* name :
       {"CON", "nul.txt", "Aux", "COM1.txt", "lpt9.dat", "Agrupado.",
        "Agrupado ", "a<b.txt", "a>b.txt", "a:b.txt", "a\"b.txt", "a|b.txt",
        "a?b.txt", "a*b.txt"}) {
    const fs::path destination = Joined(dir.path(), name);
    const ProgramResult merge = Merge(destination);
    EXPECT_EQ(merge.exitCode, 1) << name;
    EXPECT_EQ(merge.err,
              FailureLine("DESTINO", destination, "nome de arquivo inválido"))
        << name;
    EXPECT_EQ(dir.entries(), before) << name;
  }
}

TEST_F(WindowsCli, PathsLongerThan260CharactersWork) {
  // Each level adds a separator and 71 characters, 4 * 72 = 288 in all, and "\Agrupado.txt" adds
  // 13. That makes 301 before the temporary folder's own length is counted.
  fs::path folder = dir.path();
  for (int depth = 0; depth < 4; ++depth)
    folder /= std::string(70, 'p') + std::to_string(depth);
  ASSERT_TRUE(
      fs::create_directories(L"\\\\?\\" + fs::absolute(folder).wstring()));
  const fs::path destination = folder / "Agrupado.txt";
  ASSERT_GT(Utf8(destination).size(), 300u);
  const ProgramResult merge = Merge(destination);
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  const ProgramResult removal = Cli({"remove-51", Utf8(destination)});
  ASSERT_EQ(removal.exitCode, 0) << removal.err;
  EXPECT_TRUE(fs::exists(
      L"\\\\?\\" +
      fs::absolute(folder / "Agrupado Sem Registro 51.txt").wstring()));
}

// A folder past 260 characters, its names outside the code page: listed
// through the wide calls, each file named from the folder as given.
// Accents and case folded, as a file manager lists them: "Março" after
// "b"; "Łódź", whose letter has no plain one, after both.
TEST_F(WindowsCli, CheckListsALongFolderWithAnyNamesInFoldedOrder) {
  fs::path folder = dir.path();
  for (int depth = 0; depth < 4; ++depth)
    folder /= std::string(70, 'p') + std::to_string(depth);
  const std::wstring longForm = L"\\\\?\\" + fs::absolute(folder).wstring();
  ASSERT_TRUE(fs::create_directories(longForm));
  const std::vector<const char*> names = {"b.txt", "Março.TXT", "Łódź.txt"};
  for (const char* name : {"Łódź.txt", "b.txt", "Março.TXT", "Łódź.csv"}) {
    WriteBytes(Joined(fs::path(longForm), name),
               FileBytes(WithTotals(ValidBody())));
  }
  const ProgramResult check = Cli({"check", Utf8(folder)});
  EXPECT_EQ(check.exitCode, 0) << check.err;
  EXPECT_EQ(check.err, "");
  std::size_t heading = 0, line = 0;
  for (const char* name : names) {
    const std::string file = Utf8(Joined(folder, name));
    heading = check.out.find("Verificação de \"" + file + "\":", heading);
    line = check.out.find("\n  " + file + " ", line);
    EXPECT_NE(heading, std::string::npos) << name << "\n" << check.out;
    EXPECT_NE(line, std::string::npos) << name << "\n" << check.out;
  }
  EXPECT_EQ(check.out.find(".csv"), std::string::npos) << check.out;
}

TEST_F(WindowsCli, ExistingDestinationIsNeverReplaced) {
  const fs::path destination = dir / "Agrupado.txt";
  WriteBytes(destination, "de outro programa");
  const ProgramResult merge = Merge(destination);
  EXPECT_EQ(merge.exitCode, 1);
  EXPECT_EQ(merge.err,
            FailureLine("DESTINO", destination,
                        "o arquivo já existe e não será substituído"));
  EXPECT_EQ(ReadBytes(destination), "de outro programa");
  // The two inputs and the file that was already there.
  EXPECT_EQ(dir.entries().size(), 3u);
}

// A spreadsheet that has the file open denies others even reading it.
TEST_F(WindowsCli, InputHeldByAnotherProgramIsRefusedWithItsReason) {
  // A share mode of 0 makes every other attempt to open the file fail until the handle is closed,
  // so the handle must stay open for the whole run of the program.
  const HANDLE held =
      CreateFileW(secondary.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const fs::path destination = dir / "Agrupado.txt";
  const ProgramResult merge = Merge(destination);
  CloseHandle(held);
  EXPECT_EQ(merge.exitCode, 1);
  EXPECT_EQ(merge.err,
            FailureLine("SECUNDÁRIO", secondary,
                        "o arquivo está sendo usado por outro programa"));
  EXPECT_FALSE(fs::exists(destination));
  EXPECT_EQ(dir.entries().size(), 2u);
}

// The same kind of mistake gets a different reason by what is missing: the folder of a
// destination, or the input file itself. The final count shows that the missing folder was not
// created on the way.
TEST_F(WindowsCli, MissingFolderAndMissingFileSayWhich) {
  const ProgramResult merge = Merge(dir / "Falta" / "Agrupado.txt");
  EXPECT_EQ(merge.exitCode, 1);
  EXPECT_EQ(merge.err, FailureLine("DESTINO", dir / "Falta" / "Agrupado.txt",
                                   "pasta não encontrada"));
  const ProgramResult removal = Cli({"remove-51", Utf8(dir / "Sumiu.txt")});
  EXPECT_EQ(removal.exitCode, 1);
  EXPECT_EQ(removal.err, FailureLine("AGRUPADO", dir / "Sumiu.txt",
                                     "arquivo não encontrado"));
  EXPECT_EQ(dir.entries().size(), 2u);
}

// The repaired copy goes beside the file under an accented name, and an
// older copy is replaced even on Windows, where a name is taken until
// its file is gone.
TEST_F(WindowsCli, FixWritesTheCopyBesideAnAccentedName) {
  std::string spoilt = FileBytes(WithTotals(ValidBody()));
  // Takes out the CR of the first line break and leaves its LF, so exactly one line ends
  // differently from the rest. The repair must give back the original bytes, and the spoilt input
  // must stay as it was.
  spoilt.erase(spoilt.find("\r\n"), 1);
  const fs::path file = dir / "Março Loja.txt";
  const fs::path copy = dir / "Março Loja Corrigido.txt";
  WriteBytes(file, spoilt);
  WriteBytes(copy, "cópia antiga");
  const ProgramResult fixed = Cli({"fix", Utf8(file)});
  ASSERT_EQ(fixed.exitCode, 0) << fixed.out << fixed.err;
  EXPECT_EQ(ReadBytes(copy), FileBytes(WithTotals(ValidBody())));
  EXPECT_EQ(ReadBytes(file), spoilt);
}

// A month's folders past 260 characters, with names outside the code
// page: each pair merged under its origin's name, the same bytes as its
// merge alone, and its copy without type 51 beside it.
TEST_F(WindowsCli, MonthFoldersWithLongPathsAndAnyNamesMerge) {
  fs::path month = dir.path();
  for (int depth = 0; depth < 4; ++depth)
    month /= std::string(70, 'm') + std::to_string(depth);
  const fs::path origins = month / "Origens Łódź",
                 secondaries = month / "Caixas ç€",
                 merged = month / "Agrupados São João";
  for (const fs::path& folder : {origins, secondaries}) {
    ASSERT_TRUE(
        fs::create_directories(L"\\\\?\\" + fs::absolute(folder).wstring()));
  }
  const auto inLong = [](const fs::path& folder, const char* name) {
    return Joined(fs::path(L"\\\\?\\" + fs::absolute(folder).wstring()), name);
  };
  fs::copy_file(fs::path(CALVETOR_SAMPLES) / "origem.txt",
                inLong(origins, "Março Łódź.TXT"));
  fs::copy_file(fs::path(CALVETOR_SAMPLES) / "secundario.txt",
                inLong(secondaries, "Caixa € 1.txt"));
  const ProgramResult run = Cli(
      {"merge", Utf8(origins), Utf8(secondaries), Utf8(merged), "--remove-51"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("Março Łódź.TXT"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  agrupado"), std::string::npos) << run.out;
  const ProgramResult alone = Merge(dir / "Sozinho.txt");
  ASSERT_EQ(alone.exitCode, 0) << alone.err;
  EXPECT_EQ(ReadBytes(inLong(merged, "Março Łódź.TXT")),
            ReadBytes(dir / "Sozinho.txt"));
  EXPECT_TRUE(fs::exists(inLong(merged, "Março Łódź Sem Registro 51.txt")));
}

}  // namespace
}  // namespace calvetor
