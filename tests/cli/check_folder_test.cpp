// The check command given folders: each stands for the .txt files directly
// in it, and a check of several files ends with a line per file. Built for
// Linux and for Windows, where a folder's path and a name are joined with
// a backslash.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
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

// Windows' console ends lines with CR LF; the texts compared here end
// with LF alone.
std::string Lf(std::string text) {
  std::erase(text, '\r');
  return text;
}

ProgramResult Cli(const std::vector<std::string>& arguments) {
  ProgramResult result = RunProgram(CALVETOR_CLI, arguments);
  result.out = Lf(result.out);
  result.err = Lf(result.err);
  return result;
}

std::string Text(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Joined as UTF-8: a name given as plain text would be read on Windows in
// the code page.
fs::path In(const fs::path& folder, std::string_view name) {
  return folder / fs::path(std::u8string(name.begin(), name.end()));
}

enum class Content { kClean, kError, kWarning, kUnreadable };

std::string BytesOf(Content content) {
  switch (content) {
    case Content::kClean:
      return FileBytes(WithTotals(ValidBody()));
    case Content::kError:  // N01, a CNPJ's check digits
      return Changed("55", 3, "11222333000182");
    case Content::kWarning:  // C08, reserved columns not blank
      return Changed("51", 106, "X");
    case Content::kUnreadable:  // a line no record file has
      return "10" + std::string(70'000, 'x') + "\r\n";
  }
  return "";
}

std::size_t Characters(const std::string& text) {
  std::size_t characters = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  return characters;
}

// The lines of a file's table: the names padded to the longest, then the
// rest of each line as written out, counts aligned.
struct Line {
  std::string name;
  std::string rest;
};
std::string Table(const std::vector<Line>& lines) {
  std::size_t width = 0;
  for (const Line& line : lines) width = std::max(width, Characters(line.name));
  std::string table = "\nResumo por arquivo:\n";
  for (const Line& line : lines) {
    table += "  " + line.name +
             std::string(width - Characters(line.name), ' ') + line.rest + "\n";
  }
  return table;
}

class CheckFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written in no name order, with what a folder holds besides: other
    // files, a subfolder with a .txt inside and one named like a file.
    fs::create_directories(In(folder, "sub"));
    fs::create_directories(In(folder, "pasta.txt"));
    for (const auto& [name, content] : {std::pair{"c.Txt", Content::kWarning},
                                        {"Ç.txt", Content::kClean},
                                        {"a.TXT", Content::kError},
                                        {"B.txt", Content::kClean},
                                        {"notas.csv", Content::kClean},
                                        {"B.txt.bak", Content::kClean},
                                        {"sub/dentro.txt", Content::kError}}) {
      WriteBytes(In(folder, name), BytesOf(content));
    }
    fs::create_directories(In(empty, "sub"));
    WriteBytes(In(empty, "notas.csv"), BytesOf(Content::kClean));
    WriteBytes(In(empty, "sub/dentro.txt"), BytesOf(Content::kClean));
    fs::create_directories(alone);
    WriteBytes(In(alone, "único.txt"), BytesOf(Content::kClean));
    WriteBytes(clean, BytesOf(Content::kClean));
  }
  // The folder's .txt files as a file manager lists them: accents and
  // case folded, then "c" before "Ç" by their bytes.
  std::vector<fs::path> inFolder() const {
    return {In(folder, "a.TXT"), In(folder, "B.txt"), In(folder, "c.Txt"),
            In(folder, "Ç.txt")};
  }
  std::string emptyRefusal() const {
    return "Erro na pasta \"" + Text(empty) +
           "\": nenhum arquivo .txt encontrado.\n";
  }
  TempDir dir;
  fs::path folder = dir / "Março";
  fs::path empty = dir / "vazia";
  fs::path alone = dir / "só um";
  fs::path clean = dir / "limpo.txt";
};

// What a check of several files prints: each file's own report, as it
// gives it alone, in the order of the arguments, then the table.
TEST_F(CheckFolder, FilesAreReportedAsAloneThenOneLineEach) {
  const fs::path missing = dir / "nada.txt";
  const std::vector<fs::path> files = inFolder();
  struct Case {
    std::vector<std::string> arguments;
    std::vector<fs::path> checked;
    std::vector<Line> table;
    int exitCode;
  };
  const std::vector<Case> cases = {
      {{Text(folder)},
       files,
       {{"Arquivo", "  Erros  Avisos  Resultado"},
        {Text(files[0]), "      1       0  recusado"},
        {Text(files[1]), "      0       0  aceito"},
        {Text(files[2]), "      0       1  aceito"},
        {Text(files[3]), "      0       0  aceito"}},
       1},
      {{Text(clean), Text(In(folder, "c.Txt"))},
       {clean, In(folder, "c.Txt")},
       {{"Arquivo", "  Erros  Avisos  Resultado"},
        {Text(clean), "      0       0  aceito"},
        {Text(In(folder, "c.Txt")), "      0       1  aceito"}},
       0},
      // "não lido" widens the column of the errors.
      {{Text(missing), Text(folder), Text(clean)},
       {missing, files[0], files[1], files[2], files[3], clean},
       {{"Arquivo", "     Erros  Avisos  Resultado"},
        {Text(missing), "  não lido          recusado"},
        {Text(files[0]), "         1       0  recusado"},
        {Text(files[1]), "         0       0  aceito"},
        {Text(files[2]), "         0       1  aceito"},
        {Text(files[3]), "         0       0  aceito"},
        {Text(clean), "         0       0  aceito"}},
       1},
  };
  for (const Case& c : cases) {
    std::string out, err;
    for (const fs::path& file : c.checked) {
      const ProgramResult alone = Cli({"check", Text(file)});
      out += alone.out;
      err += alone.err;
    }
    std::vector<std::string> arguments = {"check"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProgramResult result = Cli(arguments);
    EXPECT_EQ(result.out, out + Table(c.table)) << c.arguments[0];
    EXPECT_EQ(result.err, err) << c.arguments[0];
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments[0];
  }
}

// A folder without a .txt file is refused in its turn; the others are
// checked, and one file left is reported as alone, without the table.
TEST_F(CheckFolder, FolderWithoutTxtFilesIsRefusedAndTheOthersChecked) {
  const std::string cleanAlone =
      "Verificação de \"" + Text(clean) +
      "\":\nResultado: nenhum problema encontrado.\n";
  const std::string onlyFile = "Verificação de \"" +
                               Text(In(alone, "único.txt")) +
                               "\":\nResultado: nenhum problema encontrado.\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
    int exitCode;
  };
  const std::vector<Case> cases = {
      {{"check", Text(empty)}, "", emptyRefusal(), 1},
      {{"check", Text(empty), Text(clean)}, cleanAlone, emptyRefusal(), 1},
      {{"check", Text(clean), Text(empty)}, cleanAlone, emptyRefusal(), 1},
      {{"check", Text(alone)}, onlyFile, "", 0},
      {{"check", "--format", "json", Text(empty)}, "[\n]\n", emptyRefusal(), 1},
  };
  for (const Case& c : cases) {
    const ProgramResult result = Cli(c.arguments);
    EXPECT_EQ(result.out, c.out) << c.arguments[1];
    EXPECT_EQ(result.err, c.err) << c.arguments[1];
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments[1];
  }
}

TEST_F(CheckFolder, SingleFileReportIsUnchanged) {
  const fs::path faulty = In(folder, "a.TXT");
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"check", Text(clean)},
       "Verificação de \"" + Text(clean) +
           "\":\nResultado: nenhum problema encontrado.\n"},
      {{"check", Text(faulty)},
       "Verificação de \"" + Text(faulty) +
           "\":\n  linha 7, registro 55, campo CNPJ (colunas 3-16): erro N01, "
           "CNPJ ou CPF com dígitos verificadores inválidos; encontrado: "
           "11222333000182; esperado: dígitos verificadores válidos\n"
           "Resultado: 1 erro e 0 avisos.\nResumo por regra:\n"
           "  N01 (erro): 1 — CNPJ ou CPF com dígitos verificadores "
           "inválidos\n"},
      {{"check", "--format", "json", Text(clean)}, "[\n]\n"},
  };
  for (const Case& c : cases) {
    const ProgramResult result = Cli(c.arguments);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
  }
}

// The findings stay one array, the same objects as the files give alone,
// in the order of the files.
TEST_F(CheckFolder, JsonOfSeveralFilesIsTheArrayOfTheirFindings) {
  const fs::path missing = dir / "nada.txt";
  WriteBytes(In(folder, "d.txt"), BytesOf(Content::kUnreadable));
  const ProgramResult result =
      Cli({"check", "--format", "json", Text(folder), Text(missing)});
  EXPECT_EQ(result.exitCode, 1);
  nlohmann::ordered_json findings = nlohmann::ordered_json::array();
  for (const fs::path& file :
       {In(folder, "a.TXT"), In(folder, "B.txt"), In(folder, "c.Txt"),
        In(folder, "Ç.txt"), In(folder, "d.txt"), missing}) {
    const ProgramResult alone = Cli({"check", "--format", "json", Text(file)});
    for (const auto& finding : nlohmann::ordered_json::parse(alone.out))
      findings.push_back(finding);
  }
  // The two findings, then d.txt and the missing file, neither read.
  ASSERT_EQ(findings.size(), 4u) << findings;
  EXPECT_EQ(nlohmann::ordered_json::parse(result.out), findings) << result.out;
}

}  // namespace
}  // namespace calvetor
