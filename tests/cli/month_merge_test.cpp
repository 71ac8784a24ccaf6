// The merge of a month's two folders: each layout of files against the
// outcome of each company and period and the files left on the disk, each
// merged file the same bytes as the merge of its pair alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "check/valid_records.hpp"
#include "support/encoded_text.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// Lays out files in three folders, runs merge on them and checks the JSON report row by row. The
// files are one valid file with the company and a document changed, so two of one company pair up
// and yet differ. Each pair expected to merge is merged again alone, which gives the bytes, line
// count and findings its row must show. The destination must then hold exactly the merged files
// and those there before. A last test reads the table printed for people and the copy --remove-51
// makes.
constexpr std::string_view kOtherCnpj = "11444777000161";
constexpr std::string_view kThirdCnpj = "11222333000181";

// The name is UTF-8. Built from char8_t, the path is read as such on every platform; from plain
// char it would be read in Windows' own code page.
fs::path In(const fs::path& folder, std::string_view name) {
  return folder / fs::path(std::u8string(name.begin(), name.end()));
}

std::string Text(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// A company's file of March 2024; `variant` tells apart the origin's and
// the secondary's documents.
std::string CompanyFile(std::string_view cnpj, std::string_view variant) {
  std::vector<std::string> lines =
      SplitCrLf(Changed("50", 46, std::string(variant)));
  // Only the first line gets the company's number, and that is enough for the report to list the
  // file under it.
  lines.front() = With(lines.front(), 3, cnpj);
  // One byte per accented letter (0xC9 is É, 0xC3 is Ã), as in the Windows code page; the report
  // must turn them into UTF-8, which MonthReport checks.
  lines.front() = With(lines.front(), 31, "COM\xC9RCIO S\xC3O JO\xC3O LTDA  ");
  return CrLf(lines);
}

struct Placed {
  const char* folder;  // "O", "S" or "D"
  const char* name;
  std::string bytes;
};

// One line of the report. Rows are compared by position, and in the table they run by ascending
// CNPJ, not in the order the files are placed: PlainMonth places loja1.txt of kA first and expects
// kB first.
struct ExpectedRow {
  std::string cnpj;  // as the report writes it
  std::vector<std::string> origins;
  std::vector<std::string> secondaries;
  std::string outcome;  // "agrupado" for a pair merged, with or without errors
};

struct LayoutCase {
  const char* name;
  std::vector<Placed> files;
  std::vector<ExpectedRow> rows;
  std::vector<std::string> unread;          // names
  std::map<std::string, std::string> kept;  // destination files not written
  // 0 also when a company has no pair; 1 when a pair is refused or a file cannot be read, even if
  // others merged.
  int exitCode;

  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

const std::string kA = "12.345.678/0001-95";
const std::string kB = "11.444.777/0001-61";
const std::string kC = "11.222.333/0001-81";

std::string A(std::string_view variant) {
  return CompanyFile(kCompanyCnpj, variant);
}
std::string B(std::string_view variant) {
  return CompanyFile(kOtherCnpj, variant);
}

class MonthLayout : public ::testing::TestWithParam<LayoutCase> {
 protected:
  fs::path folder(const char* name) const { return dir.path() / name; }

  const TempDir dir;
};

TEST_P(MonthLayout, GivesEachOutcomeAndTheSingleMergesBytes) {
  const LayoutCase& c = GetParam();
  // D is not made here: it exists beforehand only when a case places a file in it, and otherwise
  // the program has to create it.
  fs::create_directory(folder("O"));
  fs::create_directory(folder("S"));
  for (const Placed& file : c.files) {
    fs::create_directories(folder(file.folder));
    WriteBytes(In(folder(file.folder), file.name), file.bytes);
  }
  const ProgramResult result =
      RunProgram(CALVETOR_CLI, {"merge", Text(folder("O")), Text(folder("S")),
                                Text(folder("D")), "--format", "json"});
  EXPECT_EQ(result.exitCode, c.exitCode) << result.out << result.err;
  const nlohmann::json report = nlohmann::json::parse(result.out);

  // Asserted, since the loop below reads the report's rows by the index of the expected ones.
  ASSERT_EQ(report["rows"].size(), c.rows.size()) << result.out;
  std::set<std::string> written;
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    const nlohmann::json& row = report["rows"][i];
    const ExpectedRow& expected = c.rows[i];
    EXPECT_EQ(row["cnpj"], expected.cnpj);
    EXPECT_EQ(row["origins"], expected.origins);
    EXPECT_EQ(row["secondaries"], expected.secondaries);
    const std::string outcome = row["outcome"];
    // Only the start is compared, so "agrupado" also takes "agrupado, recusado pelo validador",
    // and "recusado: 2 arquivos" may go on with more detail.
    EXPECT_EQ(outcome.substr(0, expected.outcome.size()), expected.outcome);
    if (expected.outcome != "agrupado") continue;
    // The pair merged alone, as the report says its file was.
    const fs::path alone = dir.path() / "alone.txt";
    // alone.txt lies beside O, S and D, so it is neither picked up as input nor counted among the
    // destination's files.
    const ProgramResult single = RunProgram(
        CALVETOR_CLI,
        {"merge", Text(In(folder("O"), expected.origins.front())),
         Text(In(folder("S"), expected.secondaries.front())), Text(alone)});
    ASSERT_EQ(single.exitCode, 0) << single.err;
    const fs::path merged = In(folder("D"), expected.origins.front());
    EXPECT_EQ(ReadBytes(merged), ReadBytes(alone)) << expected.origins.front();
    EXPECT_EQ(row["destination"], Text(merged));
    EXPECT_EQ(row["linesWritten"], SplitCrLf(ReadBytes(alone)).size());
    const ProgramResult checked =
        RunProgram(CALVETOR_CLI, {"check", Text(alone), "--format", "json"});
    // The row's counts must agree with check run on the same bytes; a finding whose severity is
    // not "erro" counts as a warning.
    std::uint64_t errors = 0, warnings = 0;
    for (const nlohmann::json& finding : nlohmann::json::parse(checked.out)) {
      ++(finding["severity"] == "erro" ? errors : warnings);
    }
    EXPECT_EQ(row["errors"], errors);
    EXPECT_EQ(row["warnings"], warnings);
    // merge refuses a destination that exists, so the next row needs this name free again.
    fs::remove(alone);
    written.insert(expected.origins.front());
  }

  // A vector, not a set, so the order is checked too: leia-me.txt before vazio.txt in
  // FileThatIsNotSintegra.
  std::vector<std::string> unread;
  for (const nlohmann::json& file : report["unread"]) {
    unread.push_back(file["file"]);
    EXPECT_FALSE(file["reason"].get<std::string>().empty());
  }
  EXPECT_EQ(unread, c.unread);

  // Nothing but the merged files, and the ones that were there.
  std::set<std::string> onDisk;
  // directory_iterator throws on a missing folder; with the guard, a run that made none fails at
  // the set comparison instead.
  if (fs::exists(folder("D"))) {
    for (const auto& entry : fs::directory_iterator(folder("D"))) {
      const std::string name = Text(entry.path().filename());
      onDisk.insert(name);
      if (c.kept.contains(name)) {
        EXPECT_EQ(ReadBytes(entry.path()), c.kept.at(name));
      }
    }
  }
  std::set<std::string> expected = written;
  for (const auto& [name, bytes] : c.kept) expected.insert(name);
  // Equal sets catch a missing file and a leftover one alike. In DestinationNameTaken, written
  // holds loja2.txt and kept adds loja1.txt, whose old bytes were compared above.
  EXPECT_EQ(onDisk, expected);
}

// In CapitalExtension, loja1.csv holds a file of the same company: were it read, kA would have two
// origins and be refused, as in TwoFilesOfOneCompanyInOneFolder. It must be passed over in
// silence, since unread is empty too. In Utf8Twin the secondary's accented letters take two bytes
// each, and it must still pair with its origin.
INSTANTIATE_TEST_SUITE_P(
    Folders, MonthLayout,
    ::testing::Values(
        LayoutCase{"PlainMonth",
                   {{"O", "loja1.txt", A("000101")},
                    {"O", "loja2.txt", B("000201")},
                    {"S", "caixa2.txt", B("000202")},
                    {"S", "caixa1.txt", A("000102")}},
                   {{kB, {"loja2.txt"}, {"caixa2.txt"}, "agrupado"},
                    {kA, {"loja1.txt"}, {"caixa1.txt"}, "agrupado"}},
                   {},
                   {},
                   0},
        LayoutCase{"CompanyInOneFolderOnly",
                   {{"O", "loja1.txt", A("000101")},
                    {"O", "loja2.txt", B("000201")},
                    {"S", "caixa1.txt", A("000102")},
                    {"S", "caixa3.txt", CompanyFile(kThirdCnpj, "000302")}},
                   {{kC, {}, {"caixa3.txt"}, "sem par"},
                    {kB, {"loja2.txt"}, {}, "sem par"},
                    {kA, {"loja1.txt"}, {"caixa1.txt"}, "agrupado"}},
                   {},
                   {},
                   0},
        LayoutCase{"TwoFilesOfOneCompanyInOneFolder",
                   {{"O", "loja1.txt", A("000101")},
                    {"O", "loja1b.txt", A("000111")},
                    {"S", "caixa1.txt", A("000102")},
                    {"O", "loja2.txt", B("000201")},
                    {"S", "caixa2.txt", B("000202")}},
                   {{kB, {"loja2.txt"}, {"caixa2.txt"}, "agrupado"},
                    {kA,
                     {"loja1.txt", "loja1b.txt"},
                     {"caixa1.txt"},
                     "recusado: 2 arquivos"}},
                   {},
                   {},
                   1},
        LayoutCase{"FileThatIsNotSintegra",
                   {{"O", "loja1.txt", A("000101")},
                    {"O", "leia-me.txt", "Arquivos de março\r\n"},
                    {"S", "vazio.txt", ""},
                    {"S", "caixa1.txt", A("000102")}},
                   {{kA, {"loja1.txt"}, {"caixa1.txt"}, "agrupado"}},
                   {"leia-me.txt", "vazio.txt"},
                   {},
                   1},
        LayoutCase{"Utf8Twin",
                   {{"O", "loja1.txt", A("000101")},
                    {"S", "caixa1.txt", AsUtf8(A("000102"))}},
                   {{kA, {"loja1.txt"}, {"caixa1.txt"}, "agrupado"}},
                   {},
                   {},
                   0},
        LayoutCase{"DestinationNameTaken",
                   {{"O", "loja1.txt", A("000101")},
                    {"O", "loja2.txt", B("000201")},
                    {"S", "caixa1.txt", A("000102")},
                    {"S", "caixa2.txt", B("000202")},
                    {"D", "loja1.txt", "agrupado antes"}},
                   {{kB, {"loja2.txt"}, {"caixa2.txt"}, "agrupado"},
                    {kA,
                     {"loja1.txt"},
                     {"caixa1.txt"},
                     "recusado: DESTINO: o arquivo já existe"}},
                   {},
                   {{"loja1.txt", "agrupado antes"}},
                   1},
        LayoutCase{"NamesWithAccentsAndBlanks",
                   {{"O", "Loja São João 1.txt", A("000101")},
                    {"S", "Caixa Ação nº 1.txt", A("000102")}},
                   {{kA,
                     {"Loja São João 1.txt"},
                     {"Caixa Ação nº 1.txt"},
                     "agrupado"}},
                   {},
                   {},
                   0},
        LayoutCase{"CapitalExtension",
                   {{"O", "LOJA1.TXT", A("000101")},
                    {"O", "loja1.csv", A("000111")},
                    {"S", "Caixa1.Txt", A("000102")}},
                   {{kA, {"LOJA1.TXT"}, {"Caixa1.Txt"}, "agrupado"}},
                   {},
                   {},
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

// The report for people: a line per company and period, then the totals.
TEST(MonthReport, SaysEachCompanyAndTheTotals) {
  const TempDir dir;
  fs::create_directory(dir.path() / "O");
  fs::create_directory(dir.path() / "S");
  WriteBytes(dir.path() / "O" / "loja1.txt", A("000101"));
  WriteBytes(dir.path() / "O" / "loja2.txt", B("000201"));
  WriteBytes(dir.path() / "S" / "caixa1.txt", A("000102"));
  const ProgramResult result = RunProgram(
      CALVETOR_CLI, {"merge", Text(dir.path() / "O"), Text(dir.path() / "S"),
                     Text(dir.path() / "D"), "--remove-51"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Splits at LF and drops a CR before it, so the checks hold for both line endings. Empty lines
  // are kept, as lines[4] needs; text after the last LF would be dropped.
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> split;
    std::size_t start = 0;
    for (std::size_t end;
         (end = result.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
      std::string line = result.out.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      split.push_back(line);
    }
    return split;
  }();
  ASSERT_EQ(lines.size(), 6u) << result.out;
  EXPECT_EQ(lines[0], "Agrupamento do mês:");
  EXPECT_EQ(lines[1].find("  CNPJ  "), 0u) << lines[1];
  EXPECT_EQ(lines[2].find("  11.444.777/0001-61  COMÉRCIO SÃO JOÃO LTDA  "
                          "01/03/2024 a 31/03/2024  loja2.txt"),
            0u)
      << lines[2];
  // The dash fills the secondary's column: loja2.txt has no partner in S.
  EXPECT_TRUE(lines[2].ends_with("-  sem par")) << lines[2];
  EXPECT_EQ(lines[3].find("  12.345.678/0001-95"), 0u) << lines[3];
  // A merged pair may end either way, as the validator can refuse the merged file; the totals
  // below count it as merged in both cases.
  EXPECT_TRUE(lines[3].ends_with("  agrupado") ||
              lines[3].ends_with("  agrupado, recusado pelo validador"))
      << lines[3];
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5].find("Total: 2 empresas e períodos; 1 agrupado"), 0u)
      << lines[5];
  // The copy without type 51, the same bytes as remove-51 writes.
  const fs::path merged = dir.path() / "D" / "loja1.txt";
  const fs::path copy = dir.path() / "D" / "loja1 Sem Registro 51.txt";
  const std::string ours = ReadBytes(copy);
  // remove-51 writes to the same name, so the copy made by merge is read and removed first; the
  // file compared at the end can then only come from the second command.
  fs::remove(copy);
  ASSERT_EQ(RunProgram(CALVETOR_CLI, {"remove-51", Text(merged)}).exitCode, 0);
  EXPECT_EQ(ReadBytes(copy), ours);
}

}  // namespace
}  // namespace calvetor
