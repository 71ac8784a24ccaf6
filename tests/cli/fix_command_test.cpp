// `calvetor-cli fix` as users run it: the copy beside the file, the report,
// the exit codes, and the hint a merge gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "check/valid_records.hpp"
#include "support/foreign_files.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// Tests here take a valid file, spoil it, run calvetor-cli on it and compare the exit code, the
// printed text and the bytes on disk. The unspoilt bytes serve as the answer: damage that fix can
// mend must give a copy equal to them. Damage it cannot mend stays in the copy, is named in the
// report and gives status 1. The fixture writes no file, so a test writes its input before the
// run. Messages are matched word for word, so a new wording in the program needs the same change
// here.
ProgramResult Cli(const std::vector<std::string>& arguments) {
  return RunProgram(CALVETOR_CLI, arguments);
}

// GoogleTest builds a new fixture for each test, so the folder starts with nothing in it; the
// checks of dir.entries() rest on that.
class FixCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    valid = FileBytes(WithTotals(ValidBody()));
    file = dir / "Loja São João.txt";
    // The name fix gives the copy when no destination is passed: " Corrigido" goes between the
    // stem and the extension.
    copy = dir / "Loja São João Corrigido.txt";
  }
  TempDir dir;
  std::string valid;
  std::filesystem::path file, copy;
};

TEST_F(FixCommand, WritesTheCopyBesideTheFileAndSaysWhatItChanged) {
  std::string spoilt = valid;
  spoilt.erase(spoilt.find("\r\n"), 1);  // a lone LF after line 1
  // An empty line and a lone 0x1A byte after the last 90 count as two lines, hence the "retirada:
  // 2" expected below.
  spoilt += "\r\n\x1A";
  WriteBytes(file, spoilt);
  const ProgramResult fixed = Cli({"fix", file.string()});
  ASSERT_EQ(fixed.exitCode, 0) << fixed.out << fixed.err;
  EXPECT_EQ(ReadBytes(copy), valid);
  EXPECT_EQ(ReadBytes(file), spoilt);
  EXPECT_NE(fixed.out.find("Cópia corrigida: \"" + copy.string() + "\"\n"),
            std::string::npos)
      << fixed.out;
  EXPECT_NE(fixed.out.find("  linha 1, registro 10: quebra de linha trocada "
                           "por CR LF; era: LF ou CR sozinho; ficou: CR LF\n"),
            std::string::npos)
      << fixed.out;
  EXPECT_NE(
      fixed.out.find("  linha depois do último registro 90 retirada: 2\n"),
      std::string::npos)
      << fixed.out;
  EXPECT_NE(fixed.out.find("Verificação: nenhum erro\n"), std::string::npos);
}

TEST_F(FixCommand, ReplacesAnOlderCopyAndTakesADestination) {
  // The extra CR LF makes an empty line after the last 90, so a plain byte copy of the input would
  // not pass.
  WriteBytes(file, valid + "\r\n");
  WriteBytes(copy, "cópia antiga");
  ASSERT_EQ(Cli({"fix", file.string()}).exitCode, 0);
  EXPECT_EQ(ReadBytes(copy), valid);
  const auto other = dir / "outra.txt";
  ASSERT_EQ(Cli({"fix", file.string(), other.string(), "--quiet"}).exitCode, 0);
  EXPECT_EQ(ReadBytes(other), valid);
}

TEST_F(FixCommand, CopyOfAValidFileIsTheSameBytes) {
  WriteBytes(file, valid);
  const ProgramResult fixed = Cli({"fix", file.string()});
  ASSERT_EQ(fixed.exitCode, 0) << fixed.out;
  EXPECT_EQ(ReadBytes(copy), valid);
  EXPECT_NE(fixed.out.find("Nenhuma correção"), std::string::npos);
}

TEST_F(FixCommand, DryRunPrintsTheSameAndWritesNothing) {
  WriteBytes(file, valid + "\r\n");
  const ProgramResult dry = Cli({"fix", file.string(), "--dry-run"});
  ASSERT_EQ(dry.exitCode, 0) << dry.out << dry.err;
  EXPECT_NE(dry.out.find("Simulação: nada foi gravado"), std::string::npos);
  EXPECT_NE(dry.out.find("linha depois do último registro 90 retirada"),
            std::string::npos);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"Loja São João.txt"});
}

TEST_F(FixCommand, ErrorsLeftGiveStatusOneAndNameTheCopysLines) {
  std::vector<std::string> body = ValidBody();
  body[2] = With(body[2], 31, "20241399");  // a date of no calendar
  WriteBytes(file, FileBytes(WithTotals(body)));
  const ProgramResult fixed = Cli({"fix", file.string()});
  EXPECT_EQ(fixed.exitCode, 1) << fixed.out;
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_NE(fixed.out.find("linha 3, registro "), std::string::npos)
      << fixed.out;
}

// An equipment model's name inserted after the serial number shifts the
// fields: the blanks it pushed past column 126 are not cut.
TEST_F(FixCommand, LineOfShiftedFieldsStaysAndIsNamed) {
  std::vector<std::string> body = ValidBody();
  const std::size_t at = IndexOf(body, "60M");
  // insert counts from 0, so the text starts at column 32. It is 11 characters long, which takes
  // the 126-column line to 137 and puts "MOD" in columns 32-34, the numbers and the value the
  // report must give.
  body[at].insert(31, "MODELO X   ");
  const std::string spoilt = FileBytes(WithTotals(body));
  WriteBytes(file, spoilt);
  const ProgramResult fixed = Cli({"fix", file.string()});
  EXPECT_EQ(fixed.exitCode, 1) << fixed.out;
  EXPECT_EQ(ReadBytes(copy), spoilt);
  EXPECT_NE(
      fixed.out.find(
          "Não corrigido (números de linha do arquivo original):\n  linha " +
          std::to_string(at + 1) +
          ", registro 60M, campo Número de Ordem do "
          "Equipamento (colunas 32-34): campos deslocados: a "
          "linha tem 137 colunas; o campo tem \"MOD\"\n"),
      std::string::npos)
      << fixed.out;
}

// A 90 of another registration and a document written twice: the report
// names the field the 90 changed and where it comes from, and says whose
// line numbers each part gives.
TEST_F(FixCommand, SaysWhatTheTotalsFollowAndWhoseLinesItNames) {
  std::vector<std::string> body = ValidBody();
  const std::size_t at = IndexOf(body, "50");
  // The line at index at is line at + 1 of the file, so its twin becomes line at + 2, the one the
  // report says was taken out.
  body.insert(body.begin() + static_cast<std::ptrdiff_t>(at) + 1, body[at]);
  // The totals are counted with the twin in place, which gives 2 for type 50; fix must count again
  // after removing it and write 1.
  std::vector<std::string> lines = WithTotals(body);
  for (std::string& line : lines) {
    // Thirteen digits and a blank fill the 14 columns from 17 to 30, so the line keeps its length
    // and the fields after the registration stay in place.
    if (line.starts_with("90")) line = With(line, 17, "0010815140010 ");
  }
  WriteBytes(file, FileBytes(lines));
  const ProgramResult fixed = Cli({"fix", file.string()});
  ASSERT_EQ(fixed.exitCode, 0) << fixed.out << fixed.err;
  EXPECT_EQ(ReadBytes(copy), valid);
  // The literals are wrapped in std::string because a braced list in a range-for needs a single
  // element type. Each text is searched from the start of the output, so their order is not
  // checked.
  for (const std::string& said :
       {std::string("Correções (números de linha do arquivo original):\n"),
        "  linha " + std::to_string(at + 2) +
            ", registro 50: linha idêntica à linha " + std::to_string(at + 1) +
            " retirada; fica a primeira\n",
        std::string("registro 90 refeito\n    inscrição estadual do registro "
                    "90 era 0010815140010; agora 110042490114, a do "
                    "registro 10\n"),
        std::string("    total do tipo 50 era 00000002; agora 00000001, as "
                    "linhas 50 gravadas\n"),
        std::string("Verificação da cópia (números de linha da cópia):\n")}) {
    EXPECT_NE(fixed.out.find(said), std::string::npos) << said << fixed.out;
  }
}

TEST_F(FixCommand, UsageAndFailures) {
  EXPECT_EQ(Cli({"fix"}).exitCode, 2);
  // The file is not yet written here, and the status is still 2: the unknown option is settled
  // before the input is missed. A missing input alone gives 1.
  EXPECT_EQ(Cli({"fix", file.string(), "--sem-opcao"}).exitCode, 2);
  const ProgramResult missing = Cli({"fix", (dir / "nada.txt").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_FALSE(missing.err.empty());
  WriteBytes(file, valid);
  // Naming the input as the destination must fail before a byte of it changes.
  EXPECT_EQ(Cli({"fix", file.string(), file.string()}).exitCode, 1);
  EXPECT_EQ(ReadBytes(file), valid);
}

// A PDF renamed .txt, its data after a first line of text: refused in the
// words of the failure, with no copy.
TEST_F(FixCommand, FileThatIsNotSintegraIsRefused) {
  WriteBytes(file, PdfLike());
  const ProgramResult fixed = Cli({"fix", file.string()});
  EXPECT_EQ(fixed.exitCode, 1);
  EXPECT_EQ(fixed.err, "Erro no arquivo \"" + file.string() +
                           "\": o arquivo é binário (tem bytes nulos), não "
                           "um arquivo texto SINTEGRA.\n");
  EXPECT_EQ(fixed.out, "");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{file.filename().string()});
}

// A secondary with a product nothing uses: the merged file keeps it, and
// the summary says that fix mends it.
TEST_F(FixCommand, MergeSummaryTellsOfTheErrorsFixMends) {
  std::vector<std::string> body = ValidBody();
  const std::size_t at = IndexOf(body, "75");
  body.insert(body.begin() + static_cast<std::ptrdiff_t>(at) + 1,
              With(body[at], 19, "ZZ-SEM-USO    "));
  const auto origin = dir / "origem.txt";
  const auto secondary = dir / "secundario.txt";
  const auto merged = dir / "Agrupado.txt";
  WriteBytes(origin, valid);
  WriteBytes(secondary, FileBytes(WithTotals(body)));
  const ProgramResult merge =
      Cli({"merge", origin.string(), secondary.string(), merged.string()});
  // The merge itself succeeds: an error in the merged file is told on stdout and does not change
  // the status.
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  EXPECT_NE(merge.out.find("O comando fix corrige esse erro: "
                           "calvetor-cli fix \"" +
                           merged.string() + "\"\n"),
            std::string::npos)
      << merge.out;
  const ProgramResult clean =
      Cli({"merge", origin.string(), origin.string() + ".x", merged.string()});
  EXPECT_EQ(clean.out.find("O comando fix"), std::string::npos);
}

}  // namespace
}  // namespace calvetor
