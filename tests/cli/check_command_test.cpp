// The check command, and the checks the merge makes before and after it
// writes, seen from the command line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "check/rules.hpp"
#include "check/valid_records.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// Drives the built command-line program as a user would and judges it by exit code, standard
// output and standard error. A fixture writes one valid file and one with a single wrong CNPJ for
// each test, and the tests derive further inputs from the same valid body: a signed file, a file
// of another company, names that are not UTF-8. Expected texts are mostly compared word for word,
// so a change of wording, spacing or key order in the program has to be made here too. Exit code 0
// stands for files without errors, 1 for errors, unreadable files and refused merges, and 2 for
// wrong usage.
ProgramResult Cli(const std::vector<std::string>& arguments) {
  return RunProgram(CALVETOR_CLI, arguments);
}

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// GoogleTest builds a new fixture for each test, so every test has its own directory and files,
// and may write or merge there without disturbing the others.
class CheckCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(valid, FileBytes(WithTotals(ValidBody())));
    // This is kPartnerCnpj with its last digit raised from 1 to 2, written over columns 3-16 of
    // the 55 line. The check digits no longer match and N01 is the one finding; the JSON tests
    // count on there being exactly one.
    WriteBytes(faulty, Changed("55", 3, "11222333000182"));
  }
  // Must stay declared above the two paths: members are initialised in declaration order, and both
  // paths are built from it.
  TempDir dir;
  std::filesystem::path valid = dir / "válido.txt";
  std::filesystem::path faulty = dir / "errado.txt";
};

TEST_F(CheckCommand, ValidFileExitsZero) {
  const ProgramResult result = Cli({"check", valid.string()});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_TRUE(Holds(result.out, "Resultado: nenhum problema encontrado."))
      << result.out;
}

TEST_F(CheckCommand, ErrorsAndUnreadableFilesExitOne) {
  // One clean, one faulty and one missing file in a single run: findings go to standard output,
  // while the file that could not be read is named on standard error alone.
  const ProgramResult result = Cli(
      {"check", valid.string(), faulty.string(), (dir / "nada.txt").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(Holds(
      result.out,
      "linha 7, registro 55, campo CNPJ (colunas 3-16): erro N01, CNPJ ou CPF "
      "com dígitos verificadores inválidos; encontrado: 11222333000182"))
      << result.out;
  EXPECT_TRUE(Holds(result.out, "N01 (erro): 1")) << result.out;
  EXPECT_EQ(result.err, "Erro no arquivo \"" + (dir / "nada.txt").string() +
                            "\": arquivo não encontrado.\n");
}

TEST_F(CheckCommand, JsonGivesOneObjectPerFinding) {
  const ProgramResult result =
      Cli({"check", "--format", "json", valid.string(), faulty.string()});
  EXPECT_EQ(result.exitCode, 1);
  // Compared as raw text, not parsed, because parsing would lose what is pinned here: the order of
  // the keys and the layout of one object per line. The valid file adds nothing to the array.
  EXPECT_EQ(
      result.out,
      "[\n{\"file\":\"" + faulty.string() +
          "\",\"line\":7,\"type\":\"55\",\"field\":\"CNPJ\",\"columns\":\"3-"
          "16\","
          "\"rule\":\"N01\",\"severity\":\"erro\",\"message\":\"CNPJ ou CPF "
          "com dígitos "
          "verificadores "
          "inválidos\",\"found\":\"11222333000182\",\"expected\":\"dígitos "
          "verificadores válidos\"}\n]\n");
}

// A script that reads only the array sees every file it could not read,
// as an object with the keys of a finding.
TEST_F(CheckCommand, JsonListsAFileItCouldNotRead) {
  struct Case {
    std::string file;
    std::string reason;
  };
  // One line of 70,000 characters with no break passes the limit of 65,536, so the file exists and
  // opens but its reading fails.
  WriteBytes(dir / "longa.txt", std::string(70'000, 'A'));
  const Case cases[] = {
      {(dir / "nada.txt").string(), "arquivo não encontrado"},
      {(dir / "longa.txt").string(),
       "a linha tem mais de 65.536 caracteres, não é um arquivo SINTEGRA"},
  };
  for (const Case& c : cases) {
    // The faulty file comes after the unreadable one, so the second object shows that the check
    // goes on past a failure and keeps the order of the arguments.
    const ProgramResult result =
        Cli({"check", "--format", "json", c.file, faulty.string()});
    EXPECT_EQ(result.exitCode, 1);
    const nlohmann::json findings = nlohmann::json::parse(result.out);
    ASSERT_EQ(findings.size(), 2u) << result.out;
    const nlohmann::json expected = {
        {"file", c.file},     {"line", 0},           {"type", ""},
        {"field", ""},        {"columns", ""},       {"rule", ""},
        {"severity", "erro"}, {"message", c.reason}, {"found", ""},
        {"expected", ""}};
    EXPECT_EQ(findings[0], expected) << result.out;
    EXPECT_EQ(findings[1]["rule"], "N01");
    EXPECT_TRUE(Holds(result.err, c.reason)) << result.err;
  }
}

// A fiscal printer's signature after the 90s is no record: JSON gives it
// no type.
TEST_F(CheckCommand, JsonGivesTheSignatureLineNoType) {
  const std::filesystem::path signed_ = dir / "assinado.txt";
  // Appended after WithTotals has run, so the 90 lines do not count it and it follows the last of
  // them. A single finding is expected: the line must not also be reported for its length or as an
  // unknown type.
  WriteBytes(signed_, FileBytes(WithTotals(ValidBody())) + "EAD" +
                          std::string(256, 'A') + "\r\n");
  const ProgramResult result =
      Cli({"check", "--format", "json", signed_.string()});
  EXPECT_EQ(result.exitCode, 1);
  const nlohmann::json findings = nlohmann::json::parse(result.out);
  ASSERT_EQ(findings.size(), 1u) << result.out;
  EXPECT_EQ(findings[0]["rule"], "L05");
  EXPECT_EQ(findings[0]["type"], "");
  EXPECT_EQ(findings[0]["message"],
            "linha de assinatura EAD após o último registro 90: nada pode "
            "seguir o último registro 90");
}

// Names made on Windows reach Linux shares in Windows-1252; JSON takes
// UTF-8 alone.
TEST_F(CheckCommand, JsonNamesAFileNotInUtf8AsTheUserSeesIt) {
  // The byte E7 is "ç" in Windows-1252, and followed by "o" it is not valid UTF-8. The escape ends
  // there only because "o" is no hexadecimal digit; a letter from a to f would be taken into it.
  const std::filesystem::path march = dir / std::string("Mar\xE7o.txt");
  WriteBytes(march, Changed("55", 3, "11222333000182"));
  const ProgramResult result =
      Cli({"check", "--format", "json", march.string()});
  EXPECT_EQ(result.exitCode, 1);
  const nlohmann::json findings = nlohmann::json::parse(result.out);
  ASSERT_EQ(findings.size(), 1u) << result.out;
  // The name expected is the UTF-8 spelling, which is not the name on the disk: a script cannot
  // open the file by these bytes.
  EXPECT_EQ(findings[0]["file"], (dir / "Março.txt").string());
  EXPECT_EQ(findings[0]["rule"], "N01");
}

// Names made on Windows reach Linux shares in Windows-1252: a folder lists
// them as they are, the text shows their bytes as given and JSON reads
// them as the user sees them.
TEST_F(CheckCommand, FolderListsNamesNotInUtf8) {
  const std::filesystem::path folder = dir / "pasta";
  std::filesystem::create_directory(folder);
  const std::filesystem::path march = folder / std::string("Mar\xE7o.txt");
  WriteBytes(march, Changed("55", 3, "11222333000182"));
  // A second file makes the text report end with its table of files, and being clean it adds
  // nothing to the JSON array.
  WriteBytes(folder / "Abril.txt", FileBytes(WithTotals(ValidBody())));

  const ProgramResult text = Cli({"check", folder.string()});
  EXPECT_EQ(text.exitCode, 1);
  EXPECT_TRUE(Holds(text.out, "Verificação de \"" + march.string() + "\""))
      << text.out;
  // Both names have nine characters, so no padding stands between this one and its counts. That
  // holds only while the lone byte E7 is counted as one character.
  EXPECT_TRUE(Holds(text.out, "\n  " + march.string() +
                                  "      1       0  "
                                  "recusado\n"))
      << text.out;

  const ProgramResult json =
      Cli({"check", "--format", "json", folder.string()});
  const nlohmann::json findings = nlohmann::json::parse(json.out);
  ASSERT_EQ(findings.size(), 1u) << json.out;
  EXPECT_EQ(findings[0]["file"], (folder / "Março.txt").string());
}

TEST_F(CheckCommand, UnknownFormatIsAUsageError) {
  const ProgramResult result =
      Cli({"check", "--format", "xml", valid.string()});
  EXPECT_EQ(result.exitCode, 2);
  // Only the first line of the message is pinned; whatever follows it is free to change.
  EXPECT_EQ(
      result.err.substr(0, result.err.find('\n')),
      "Valor inválido para --format: \"xml\". Valores aceitos: texto, json.");
}

// The list of rules is the check's own: every code, in its order, with
// what to do, as text and as the JSON the user's manual is built from.
TEST_F(CheckCommand, RulesAreListedFromTheChecksOwnList) {
  const ProgramResult text = Cli({"check", "--rules"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  const ProgramResult json = Cli({"check", "--rules", "--format", "json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const nlohmann::json rules = nlohmann::json::parse(json.out);
  ASSERT_EQ(rules.size(), check::kRuleCount);
  // Carries the place of the last code found into the next search, so codes printed out of order
  // fail even when all are there.
  std::size_t at = 0;
  for (std::size_t index = 0; index < check::kRuleCount; ++index) {
    // The cast relies on the values of Rule running from 0 to kRuleCount - 1 without gaps.
    const check::RuleDescription& rule =
        check::RuleInfo(static_cast<check::Rule>(index));
    EXPECT_EQ(rules[index]["code"], std::string(rule.code));
    EXPECT_EQ(rules[index]["severity"],
              std::string(check::SeverityName(rule.severity)));
    EXPECT_EQ(rules[index]["advice"], std::string(rule.advice));
    EXPECT_FALSE(rule.advice.empty()) << rule.code;
    // The two spaces after the code tell its entry in the list from a mention of the code inside
    // another rule's text.
    at = text.out.find(std::string(rule.code) + "  ", at);
    // Stops the test here, since a search that starts from npos would find none of the later codes
    // either.
    ASSERT_NE(at, std::string::npos) << rule.code;
    EXPECT_NE(text.out.find(std::string(rule.advice), at), std::string::npos);
  }
}

TEST_F(CheckCommand, MergeRefusesAnotherCompanyUnlessAllowed) {
  std::vector<std::string> other = ValidBody();
  // Only the CNPJ of the 10 line changes, columns 3-16, and the period stays the same, so the
  // refusal comes from the company alone.
  other[0] = With(other[0], 3, kPartnerCnpj);
  const auto secondary = dir / "outra.txt";
  WriteBytes(secondary, FileBytes(WithTotals(other)));
  const auto destination = dir / "agrupado.txt";

  const ProgramResult refused =
      Cli({"merge", valid.string(), secondary.string(), destination.string()});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err,
            "Erro nos arquivos ORIGEM \"" + valid.string() +
                "\" e SECUNDÁRIO \"" + secondary.string() +
                "\": os registros 10 não são da mesma empresa e período (CNPJ "
                "12345678000195 na ORIGEM e 11222333000181 no SECUNDÁRIO). "
                "Para agrupar mesmo assim, repita o comando com "
                "--allow-different-header.\n");
  // The refusal has to come before the destination is created, so that no file is left behind.
  EXPECT_FALSE(std::filesystem::exists(destination));

  const ProgramResult allowed =
      Cli({"merge", "--allow-different-header", valid.string(),
           secondary.string(), destination.string()});
  EXPECT_EQ(allowed.exitCode, 0) << allowed.err;
  // Only the start of the report is looked for: how many findings such a merge gives is not the
  // matter of this test.
  EXPECT_TRUE(Holds(allowed.out, "Verificação: ")) << allowed.out;
}

TEST_F(CheckCommand, MergeRefusesASecondaryWithoutRecords) {
  const auto secondary = dir / "planilha.txt";
  // A readable text file whose lines match no record type: it is refused for its content, not for
  // a failure to read it.
  WriteBytes(secondary, "nome;valor\r\nabc;1\r\n");
  const ProgramResult refused = Cli(
      {"merge", valid.string(), secondary.string(), (dir / "d.txt").string()});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(
      refused.err,
      "Erro no arquivo SECUNDÁRIO \"" + secondary.string() +
          "\": nenhuma linha é de um tipo de registro SINTEGRA; agrupá-lo "
          "daria uma cópia da origem.\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "d.txt"));
}

TEST_F(CheckCommand, MergeAndRemovalEndWithTheCheckOfTheirFile) {
  const auto destination = dir / "agrupado.txt";
  const auto copy = dir / "cópia.txt";
  // A byte for byte copy, so every line of the secondary has its equal in the origin and the
  // counts below cover only repeated lines.
  std::filesystem::copy_file(valid, copy);
  const ProgramResult merged =
      Cli({"merge", valid.string(), copy.string(), destination.string()});
  // Warnings do not change the exit code: the merge ends with 0 although its check reports three.
  // The assertion stops the test on a failure because the removal below needs the merged file.
  ASSERT_EQ(merged.exitCode, 0) << merged.err;
  // Every line of a document once (the copy's 75 is left out too); the
  // month's totals per product (60R, 61R) and the inventory (74) written
  // twice, each copy's line beside the origin's, and reported.
  EXPECT_TRUE(Holds(merged.out,
                    "Linhas do SECUNDÁRIO iguais a linhas do ORIGEM, gravadas "
                    "uma vez: 18\n"))
      << merged.out;
  // The three warnings are the sum of the lines listed by type, one each of 60, 61 and 74.
  EXPECT_TRUE(Holds(merged.out,
                    "Totais por produto (60R, 61R) e inventário (74) do "
                    "SECUNDÁRIO iguais aos do ORIGEM, gravados os dois (R08): "
                    "3\n  registro 60: 1\n  registro 61: 1\n  registro 74: 1\n"
                    "Verificação: 0 erros e 3 avisos:\n"))
      << merged.out;
  // The codes are looked for in the whole output, so neither the findings shown nor any summary
  // may mention them.
  EXPECT_FALSE(Holds(merged.out, "R07")) << merged.out;
  EXPECT_FALSE(Holds(merged.out, "O01")) << merged.out;

  // The copy without the 51s keeps the three totals twice.
  const ProgramResult removal = Cli({"remove-51", destination.string()});
  ASSERT_EQ(removal.exitCode, 0) << removal.err;
  EXPECT_TRUE(Holds(removal.out, "Verificação: 0 erros e 3 avisos"))
      << removal.out;
}

}  // namespace
}  // namespace calvetor
