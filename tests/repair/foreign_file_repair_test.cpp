// What the repair takes: a SINTEGRA text in any encoding, never a file of
// data or of text of another kind, of which nothing is written.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "check/valid_records.hpp"
#include "repair/file_repair.hpp"
#include "repair/repair_file_support.hpp"
#include "support/encoded_text.hpp"
#include "support/foreign_files.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// Runs RepairFile on each source twice, first dry and then for real, each time in a new temporary
// folder. A case without a refusal must succeed, and the real run's copy must hold the bytes of
// ValidRepairLines() whatever encoding the source came in. A case with one must fail with that
// kind both times and leave the source alone in its folder, unchanged. A plain test holds the
// wording of two refusals.
struct SourceCase {
  const char* name;
  std::string bytes;
  std::optional<FailureKind> refusal;  // none: repaired
};

std::vector<SourceCase> Sources() {
  const std::string valid = FileBytes(ValidRepairLines());
  std::vector<SourceCase> cases = {
      {"Utf16Marked", AsUtf16(valid, true), std::nullopt},
      {"Utf16BigEndianWithoutMark", AsUtf16(valid, false, true), std::nullopt},
      {"Utf16TextWithoutRecords", AsUtf16("Nome;Valor\r\nCaixa;10\r\n", true),
       FailureKind::NothingToRepair},
      {"BinaryFirstLine", std::string("54\0\r\n", 5) + valid,
       FailureKind::BinaryData},
  };
  for (ForeignFile& file : ForeignFiles()) {
    // Compared as a string, since two char pointers would compare addresses. The name alone picks
    // the expected refusal, so renaming that file would make its row expect BinaryData.
    const bool text = std::string(file.name) == "Spreadsheet";
    cases.push_back(
        {file.name, std::move(file.bytes),
         text ? FailureKind::NothingToRepair : FailureKind::BinaryData});
  }
  return cases;
}

class RepairSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(RepairSource, IsRepairedOrRefusedWritingNothing) {
  const SourceCase& c = GetParam();
  for (const bool dryRun : {true, false}) {
    TempDir dir;
    const auto source = dir / "Arquivo.txt";
    WriteBytes(source, c.bytes);
    repair::RepairRequest request{source};
    request.dryRun = dryRun;
    const repair::RepairOutcome outcome = repair::RepairFile(request);
    if (!c.refusal) {
      // The message, and with it the dereference of failure, is evaluated only when the assertion
      // fails.
      ASSERT_TRUE(outcome.succeeded()) << DescribeFailure(*outcome.failure);
      if (!dryRun) {
        EXPECT_EQ(ReadBytes(outcome.copyPath), FileBytes(ValidRepairLines()));
      }
      continue;
    }
    // Stops here on success, since the next lines dereference failure.
    ASSERT_FALSE(outcome.succeeded()) << "dry run: " << dryRun;
    EXPECT_EQ(outcome.failure->kind, *c.refusal);
    EXPECT_EQ(outcome.failure->role, FileRole::Checked);
    // The whole listing is compared, so a leftover temporary file fails too.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Arquivo.txt"});
    EXPECT_EQ(ReadBytes(source), c.bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, RepairSource, ::testing::ValuesIn(Sources()),
                         [](const auto& info) {
                           return std::string(info.param.name);
                         });

// Shares the suite's name without its fixture: the rows above are registered as
// Files/RepairSource.
TEST(RepairSource, ARefusalSaysWhyInTheMergesWords) {
  const Failure text{FailureKind::NothingToRepair, FileRole::Checked,
                     "/d/planilha.txt"};
  EXPECT_EQ(DescribeFailure(text),
            "Erro no arquivo \"/d/planilha.txt\": nenhuma linha é de um tipo "
            "de registro SINTEGRA; não há o que corrigir.");
  const Failure data{FailureKind::BinaryData, FileRole::Checked, "/d/a.pdf"};
  EXPECT_EQ(DescribeFailure(data),
            "Erro no arquivo \"/d/a.pdf\": o arquivo é binário (tem bytes "
            "nulos), não um arquivo texto SINTEGRA.");
}

}  // namespace
}  // namespace calvetor
