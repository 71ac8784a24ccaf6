// The check of a file that is no SINTEGRA text: one finding that says so,
// and nothing of its lines; a UTF-16 SINTEGRA file is checked as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/file_checker.hpp"
#include "check/rule_codes.hpp"
#include "check/valid_records.hpp"
#include "support/encoded_text.hpp"
#include "support/foreign_files.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// Writes each case to a temporary file, runs CheckFile on it and compares the codes of the
// findings, then the words and line of the first. Cases joins three rows made from a valid file
// with one row for each of ForeignFiles, and the fixture runs them all.
struct CheckedCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> codes;
  std::string found;  // of the first finding
};

std::vector<CheckedCase> Cases() {
  const std::string valid = FileBytes(WithTotals(ValidBody()));
  const std::string binary = "arquivo binário, com bytes nulos";
  // "54\0\r\n" is five bytes: a NUL in the first line must give E06 for the whole file, though a
  // valid one follows.
  std::vector<CheckedCase> cases = {
      {"Utf16Sintegra", AsUtf16(valid, true), {"L04"}, "texto em UTF-16"},
      {"BinaryFirstLine", std::string("54\0\r\n", 5) + valid, {"E06"}, binary},
      {"Sintegra", valid, {}, ""},
  };
  for (ForeignFile& file : ForeignFiles()) {
    const bool text = std::string(file.name) == "Spreadsheet";
    // The bytes are moved but the name is kept as a pointer, so its text must outlive the list
    // looped over here.
    cases.push_back({file.name,
                     std::move(file.bytes),
                     {"E06"},
                     text ? "nenhuma linha de um tipo de registro" : binary});
  }
  return cases;
}

class CheckedFile : public ::testing::TestWithParam<CheckedCase> {};

TEST_P(CheckedFile, IsCheckedOrSaidToBeNoSintegraFile) {
  const CheckedCase& c = GetParam();
  TempDir dir;
  WriteBytes(dir / "a.txt", c.bytes);
  CollectedFindings sink;
  // Stops here if CheckFile returns something true, before findings are read.
  ASSERT_FALSE(check::CheckFile(dir / "a.txt", sink, FileRole::Checked));
  std::vector<std::string> codes;
  for (const check::Finding& finding : sink.findings) {
    codes.emplace_back(check::RuleInfo(finding.rule).code);
  }
  EXPECT_EQ(codes, c.codes);
  // The valid file has no finding to look at, and a failed comparison above does not stop the
  // test.
  if (!sink.findings.empty()) {
    EXPECT_EQ(sink.findings[0].found, c.found);
    EXPECT_EQ(sink.findings[0].line, 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, CheckedFile, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           // Used as the test's name, so each name must be unique and hold just
                           // letters, digits or underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace calvetor
