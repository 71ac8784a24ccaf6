/*
 * Runs the command-line program on files in a temporary directory and checks its exit status, the
 * text on both output streams and what is left on disk. Tests that need a real merge start from
 * fresh copies of the two sample files, often changed first, and hand their paths to one helper
 * that returns the finished run. Where a removal follows a merge, it reads the file that merge
 * wrote, so the order of calls matters. Exit status 0 stands for success, 1 for a file that can't
 * be used and 2 for wrong arguments. The expected counts come from the contents of the samples and
 * change with them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

ProgramResult Cli(const std::vector<std::string>& arguments) {
  return RunProgram(CALVETOR_CLI, arguments);
}

// googletest builds a new fixture for each test, so a test may append to or overwrite these copies
// without changing the samples or what another test reads.
class CliOnSamples : public ::testing::Test {
 protected:
  void SetUp() override {
    // Accents and blanks in the names, as users' folders have them.
    origin = dir / "Origem São João.txt";
    secondary = dir / "secundário.txt";
    // Without options, copy_file throws if the source is missing or the target exists, so a test
    // whose inputs can't be prepared fails here and not later with a puzzling count.
    std::filesystem::copy_file(
        std::filesystem::path(CALVETOR_SAMPLES) / "origem.txt", origin);
    std::filesystem::copy_file(
        std::filesystem::path(CALVETOR_SAMPLES) / "secundario.txt", secondary);
  }
  TempDir dir;
  std::filesystem::path origin, secondary;
};

TEST_F(CliOnSamples, MergeThenRemovalSucceedAndReport) {
  const auto destination = dir / "Agrupado Novembro.txt";
  const ProgramResult merge =
      Cli({"merge", origin.string(), secondary.string(), destination.string()});
  // An ASSERT, because the checks below and the removal all need the merged file.
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  // Four of these lines come from the origin and one from the secondary; the test of --exclude
  // below sees 4 once the secondary's is left out.
  EXPECT_NE(merge.out.find("registro 54: 5"), std::string::npos) << merge.out;
  EXPECT_NE(merge.out.find("SECUNDÁRIO, registro 75 já presente na origem: 1"),
            std::string::npos)
      << merge.out;
  EXPECT_EQ(merge.out.find("já presentes no ORIGEM"), std::string::npos)
      << merge.out;
  EXPECT_TRUE(merge.err.empty());
  ASSERT_TRUE(std::filesystem::exists(destination));

  const ProgramResult removal = Cli({"remove-51", destination.string()});
  ASSERT_EQ(removal.exitCode, 0) << removal.err;
  const auto copy = dir / "Agrupado Novembro Sem Registro 51.txt";
  // The first line of the output is the bare path of the copy, so a script can take it without
  // parsing the summary after it.
  EXPECT_EQ(removal.out.substr(0, removal.out.find('\n')), copy.string());
  const std::string copied = ReadBytes(copy);
  // The line break in front ties the 51 to the start of a line; the same digits inside a field of
  // another record don't count.
  EXPECT_EQ(copied.find("\r\n51"), std::string::npos);
  // The same two lines go by the same name in both summaries.
  for (const std::string* out : {&merge.out, &removal.out}) {
    EXPECT_NE(out->find("  registros 10 e 11: 2\n"), std::string::npos) << *out;
    EXPECT_EQ(out->find("outras linhas"), std::string::npos) << *out;
  }
}

// Each reason a line is left out has a row of its own, per file.
TEST_F(CliOnSamples, LinesLeftOutAreCountedPerReason) {
  std::string withMore = ReadBytes(secondary);
  // The sample already ends in a line break, so the leading one here makes an empty line. With the
  // EAD line and the XX line, that adds one line for each of three reasons.
  withMore += "\r\nEAD0123456789ABCDEF\r\nXX linha solta\r\n";
  WriteBytes(secondary, withMore);
  const ProgramResult merge = Cli(
      {"merge", origin.string(), secondary.string(), (dir / "d.txt").string()});
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  // Each row is matched with its two leading blanks and its line break, so a count of 1 can't pass
  // for 10 or more. Both files lose their 90, as the merged file gets a new one, but only the
  // secondary loses its 10 and 11.
  for (const char* row :
       {"  ORIGEM, registro 90 (refeito com os totais do agrupado): 1\n",
        "  SECUNDÁRIO, registro 10 ou 11 (o agrupado leva os do início do "
        "ORIGEM): 2\n",
        "  SECUNDÁRIO, registro 90 (refeito com os totais do agrupado): 1\n",
        "  SECUNDÁRIO, linha vazia: 1\n",
        "  SECUNDÁRIO, linha de assinatura EAD: 1\n",
        "  SECUNDÁRIO, tipo de registro desconhecido: 1\n"}) {
    EXPECT_NE(merge.out.find(row), std::string::npos) << row << merge.out;
  }
}

TEST_F(CliOnSamples, RemovalCountsLinesOfNoRecordTypeApart) {
  std::string merged = ReadBytes(origin);
  // The + 2 steps over the first line break, so the text lands between the first and second lines.
  // It adds two lines, one of unknown type and one empty, which the summary counts together as
  // "outras linhas: 2".
  merged.insert(merged.find("\r\n") + 2, "XX linha solta\r\n\r\n");
  const auto file = dir / "Agrupado.txt";
  WriteBytes(file, merged);
  const ProgramResult removal = Cli({"remove-51", file.string()});
  ASSERT_EQ(removal.exitCode, 0) << removal.err;
  EXPECT_NE(removal.out.find("  registros 10 e 11: 2\n  outras linhas: 2\n"),
            std::string::npos)
      << removal.out;
}

// The sample origin has 15 lines of documents: 3 of type 50, 2 of 51, 4
// of 54, 2 of 60M, 3 of 60A and 1 of 70. Merged with a copy, each is
// written once, and the file passes.
TEST_F(CliOnSamples, MergeWithACopyWritesEachDocumentOnce) {
  const auto copy = dir / "cópia.txt";
  std::filesystem::copy_file(origin, copy);
  const ProgramResult merge =
      Cli({"merge", origin.string(), copy.string(), (dir / "d.txt").string()});
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  // The rows add up to the total: 3 + 2 + 4 + 5 + 1 = 15. The summary has one row for type 60, so
  // the 2 lines of 60M and 3 of 60A show as 5.
  EXPECT_NE(merge.out.find("\nLinhas do SECUNDÁRIO iguais a linhas do ORIGEM, "
                           "gravadas uma vez: 15\n  registro 50: 3\n"
                           "  registro 51: 2\n  registro 54: 4\n"
                           "  registro 60: 5\n  registro 70: 1\n"),
            std::string::npos)
      << merge.out;
  EXPECT_NE(merge.out.find("Verificação: nenhum erro"), std::string::npos)
      << merge.out;
  // 23 lines of 128 bytes, line break included, make 2944 bytes. A document written twice would
  // add 128.
  EXPECT_EQ(ReadBytes(dir / "d.txt").size(), 23u * 128);
}

TEST_F(CliOnSamples, ExcludeOptionLeavesOutTheSecondarysType) {
  const auto destination = dir / "d.txt";
  const ProgramResult merge = Cli({"merge", origin.string(), secondary.string(),
                                   destination.string(), "--exclude", "54"});
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  EXPECT_NE(merge.out.find("registro 54: 4"), std::string::npos) << merge.out;
}

TEST_F(CliOnSamples, ExistingDestinationIsRefusedAndKept) {
  const auto destination = dir / "d.txt";
  WriteBytes(destination, "antigo");
  const ProgramResult merge =
      Cli({"merge", origin.string(), secondary.string(), destination.string()});
  EXPECT_EQ(merge.exitCode, 1);
  EXPECT_TRUE(merge.out.empty());
  // The whole of standard error is compared, so one more line or a changed word fails the test.
  EXPECT_EQ(merge.err, "Erro no arquivo DESTINO \"" + destination.string() +
                           "\": o arquivo já existe e não será substituído.\n");
  // The exit status alone wouldn't show that the old bytes survived the refusal.
  EXPECT_EQ(ReadBytes(destination), "antigo");
}

TEST_F(CliOnSamples, MissingInputNamesItsRoleAndReason) {
  const ProgramResult merge =
      Cli({"merge", (dir / "nada.txt").string(), secondary.string(),
           (dir / "d.txt").string()});
  EXPECT_EQ(merge.exitCode, 1);
  EXPECT_NE(merge.err.find("ORIGEM"), std::string::npos) << merge.err;
  EXPECT_NE(merge.err.find("arquivo não encontrado"), std::string::npos);
  // A merge that fails on its input must not leave an empty or partial destination, which would
  // also block the next attempt.
  EXPECT_FALSE(std::filesystem::exists(dir / "d.txt"));
}

// Standard error is a pipe here, not a terminal: no progress line, with
// --quiet (before or after the arguments) or without; only a failure's
// sentence. The cases run in order, on the files the ones before left.
TEST_F(CliOnSamples, StandardErrorHoldsOnlyFailuresWhenNotATerminal) {
  const std::string destination = (dir / "d.txt").string();
  const std::string missing = (dir / "nada.txt").string();
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string err;
  };
  // The first case creates d.txt, which makes the second fail. The third writes the copy without
  // type 51, and the fourth must still succeed with that copy in place, unlike a merge onto an
  // existing file.
  const std::vector<Case> cases = {
      {{"merge", origin.string(), secondary.string(), destination, "--quiet"},
       0,
       ""},
      {{"merge", "--quiet", origin.string(), secondary.string(), destination},
       1,
       "Erro no arquivo DESTINO \"" + destination +
           "\": o arquivo já existe e não será substituído.\n"},
      {{"remove-51", destination}, 0, ""},
      {{"remove-51", "--quiet", destination}, 0, ""},
      {{"remove-51", missing, "--quiet"},
       1,
       "Erro no arquivo AGRUPADO \"" + missing +
           "\": arquivo não encontrado.\n"},
  };
  for (const Case& c : cases) {
    const ProgramResult result = Cli(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode)
        << c.arguments[0] << " " << c.arguments[1];
    EXPECT_EQ(result.err, c.err);
    // Holds in both directions: a success writes a summary to standard output, with --quiet too,
    // and a failure writes nothing there.
    EXPECT_EQ(result.out.empty(), c.exitCode != 0) << result.out;
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "d Sem Registro 51.txt"));
}

TEST(Cli, MissingMergedFileIsNamedWithTheReason) {
  TempDir dir;
  const ProgramResult removal = Cli({"remove-51", (dir / "x.txt").string()});
  EXPECT_EQ(removal.exitCode, 1);
  EXPECT_EQ(removal.err, "Erro no arquivo AGRUPADO \"" +
                             (dir / "x.txt").string() +
                             "\": arquivo não encontrado.\n");
  EXPECT_EQ(removal.out, "");
}

TEST(Cli, WrongArgumentsExitTwoWithUsage) {
  // The first element spells out its type because a range-for can't deduce one from nested braces
  // alone; the others then convert to it.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{},
        {"merge", "a", "b"},
        {"juntar", "a"},
        {"remove-51"},
        {"merge", "a", "b", "c", "--exclude"}}) {
    const ProgramResult result = Cli(arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments.size();
    EXPECT_NE(result.err.find("Uso:"), std::string::npos) << result.err;
  }
}

TEST(Cli, HelpExitsZero) {
  const ProgramResult result = Cli({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.out.find("remove-51"), std::string::npos);
}

}  // namespace
}  // namespace calvetor
