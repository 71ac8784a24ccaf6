// The forms of merge that mix folders and files, or give a folder's
// options to files: each a usage error that writes nothing.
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

// Runs one bad merge command for each row of a table and checks that it exits with 2, prints the
// expected sentence first on stderr and leaves the disk as it was. The rows are built before a
// test's folder exists, so they write "{}" for it and the test puts the real path in. That path is
// passed as UTF-8 text, whatever the platform's own encoding.
std::string Text(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

struct FormCase {
  const char* name;
  std::vector<std::string> arguments;  // "{}" stands for the test's folder
  std::string sentence;                // the first line on stderr

  friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }
};

const std::string kFoldersOnly =
    "Quando ORIGEM ou SECUNDÁRIO é uma pasta, ORIGEM, SECUNDÁRIO e DESTINO "
    "devem ser pastas (DESTINO é criada se não existir).";

class MergeForm : public ::testing::TestWithParam<FormCase> {};

// A folder beside a file is a usage error, and nothing is written.
TEST_P(MergeForm, IsAUsageError) {
  const TempDir dir;
  fs::create_directory(dir.path() / "Pasta");
  fs::create_directory(dir.path() / "Outra");
  WriteBytes(dir.path() / "Origem.txt", FileBytes(WithTotals(ValidBody())));
  WriteBytes(dir.path() / "Secundário.txt", FileBytes(WithTotals(ValidBody())));
  std::vector<std::string> arguments;
  // Taken by value because the parameter is const and the text is edited: "{}/Pasta" becomes the
  // folder's path plus "/Pasta", while "merge" and the options have no mark and pass unchanged.
  for (std::string argument : GetParam().arguments) {
    if (const std::size_t at = argument.find("{}"); at != std::string::npos) {
      argument.replace(at, 2, Text(dir.path()));
    }
    arguments.push_back(argument);
  }
  const ProgramResult result = RunProgram(CALVETOR_CLI, arguments);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  // Only the first line is compared. Cutting at CR or LF serves both line endings, and with
  // neither the whole text is taken, since find_first_of gives npos.
  EXPECT_EQ(result.err.substr(0, result.err.find_first_of("\r\n")),
            GetParam().sentence);
  std::size_t entries = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    (void)entry;
    ++entries;
  }
  // Two folders and two files were made above. The walk is recursive, so a file written inside
  // Pasta or Outra would be counted as well.
  EXPECT_EQ(entries, 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, MergeForm,
    ::testing::Values(
        FormCase{"OriginIsAFolder",
                 {"merge", "{}/Pasta", "{}/Secundário.txt", "{}/Novo.txt"},
                 kFoldersOnly},
        FormCase{"SecondaryIsAFolder",
                 {"merge", "{}/Origem.txt", "{}/Pasta", "{}/Novo.txt"},
                 kFoldersOnly},
        FormCase{"DestinationIsAFile",
                 {"merge", "{}/Pasta", "{}/Outra", "{}/Origem.txt"},
                 kFoldersOnly},
        FormCase{"DifferentHeadersAllowed",
                 {"merge", "{}/Pasta", "{}/Outra", "{}/Novo",
                  "--allow-different-header"},
                 "--allow-different-header não vale para pastas: os arquivos "
                 "são agrupados por empresa e período."},
        FormCase{"FolderOptionsForFiles",
                 {"merge", "{}/Origem.txt", "{}/Secundário.txt", "{}/Novo.txt",
                  "--remove-51"},
                 "--remove-51 e --format valem só para o agrupamento de "
                 "pastas (ORIGENS, SECUNDÁRIOS e DESTINO pastas)."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calvetor
