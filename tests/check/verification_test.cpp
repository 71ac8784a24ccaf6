// The short report a merge or a removal ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "check/check_summary.hpp"
#include "check/rule_codes.hpp"
#include "check/valid_records.hpp"
#include "records/layout/product_records.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

TEST(Verification, ValidFileSaysNoError) {
  TempDir dir;
  WriteBytes(dir / "a.txt", FileBytes(WithTotals(ValidBody())));
  EXPECT_EQ(check::VerificationText(
                check::VerifyFile(dir / "a.txt", FileRole::Merged)),
            "Verificação: nenhum erro\n");
}

TEST(Verification, CountsEveryFindingAndShowsTheFirstFive) {
  TempDir dir;
  std::vector<std::string> body = ValidBody();
  for (int i = 0; i < 6; ++i)
    body.push_back(RecordLine("52"));  // unknown type, E04
  body.push_back(With(body[IndexOf(body, "75")], 19,
                      "P9"));  // 75 after 88: E03; unused: R06, an error
  WriteBytes(dir / "a.txt", FileBytes(WithTotals(body)));
  const check::Verification verification =
      check::VerifyFile(dir / "a.txt", FileRole::Merged);
  const std::string text = check::VerificationText(verification);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "Verificação: 8 erros e 0 avisos; os primeiros:");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << text;
  EXPECT_NE(
      text.find(
          "  linha 26, registro 52: erro E04, tipo de registro desconhecido"),
      std::string::npos)
      << text;
}

// Rules that may find fault with most lines of a file build the texts of
// the findings only while the report keeps them: the counts and the
// findings shown are those of every finding built.
TEST(Verification, FindingsOnlyCountedAreCountedAlike) {
  TempDir dir;
  std::vector<std::string> body = ValidBody();
  const std::string product = body[IndexOf(body, "75")];
  const std::size_t first50 = IndexOf(body, "50");
  for (int i = 0; i < 9; ++i) {
    // Codes nothing uses (R06, errors); documents dated a day before the
    // one above them (O01, warnings).
    body.push_back(With(product, layout::k75::productCode.first,
                        "SOBRA" + std::to_string(i)));
    body.insert(body.begin() + static_cast<std::ptrdiff_t>(first50) + 1,
                With(With(body[first50], 31, "2024030" + std::to_string(i)), 46,
                     "00012" + std::to_string(i)));
  }
  const std::string bytes = FileBytes(WithTotals(body));
  WriteBytes(dir / "a.txt", bytes);
  const check::Verification verification =
      check::VerifyFile(dir / "a.txt", FileRole::Merged);

  CollectedFindings all;
  check::CheckBytes(bytes, all);
  check::FindingTally tally;
  std::vector<check::Finding> errors;
  std::vector<check::Finding> warnings;
  for (const check::Finding& finding : all.findings) {
    tally.count(finding);
    (finding.severity() == check::Severity::Error ? errors : warnings)
        .push_back(finding);
  }
  ASSERT_GT(tally.of(check::Rule::Unused75), 5u);
  ASSERT_GT(tally.of(check::Rule::OrderInsideType), 5u);
  EXPECT_EQ(check::RuleSummaryText(verification.tally),
            check::RuleSummaryText(tally));
  errors.insert(errors.end(), warnings.begin(), warnings.end());
  errors.resize(verification.first.size());
  std::vector<std::string> shown;
  std::vector<std::string> expected;
  for (const check::Finding& finding : verification.first)
    shown.push_back(check::FindingText(finding));
  for (const check::Finding& finding : errors)
    expected.push_back(check::FindingText(finding));
  EXPECT_EQ(shown, expected);
}

// A warning on an early line and an error on a later one: the error is
// shown first, as it is what makes the validator refuse the file.
TEST(Verification, ShowsErrorsBeforeWarnings) {
  TempDir dir;
  std::vector<std::string> body = ValidBody();
  // A second 50 dated a day before the first, another document: O01.
  const std::size_t first50 = IndexOf(body, "50");
  body.insert(body.begin() + first50 + 1,
              With(With(body[first50], 31, "20240301"), 46, "000124"));
  body.push_back(RecordLine("52"));  // unknown type at the end: E04
  WriteBytes(dir / "a.txt", FileBytes(WithTotals(body)));
  const check::Verification verification =
      check::VerifyFile(dir / "a.txt", FileRole::Merged);
  ASSERT_GE(verification.first.size(), 2u);
  EXPECT_EQ(verification.first.front().severity(), check::Severity::Error);
  EXPECT_EQ(verification.first.back().rule, check::Rule::OrderInsideType);
  EXPECT_LT(verification.first.back().line, verification.first.front().line);
}

// A stop requested through the control ends the check as cancelled, with
// no failure: the file is there, only not checked.
TEST(Verification, StopRequestedEndsTheCheckAsCancelled) {
  TempDir dir;
  WriteBytes(dir / "a.txt", FileBytes(WithTotals(ValidBody())));
  std::atomic<bool> stop{true};
  RunControl control;
  control.cancelRequested = &stop;
  const check::Verification verification =
      check::VerifyFile(dir / "a.txt", FileRole::Merged, control);
  EXPECT_TRUE(verification.cancelled);
  EXPECT_FALSE(verification.failure);
  EXPECT_EQ(check::VerificationText(verification),
            "Verificação cancelada: o arquivo foi gravado, mas não foi "
            "verificado.\n");

  stop = false;
  std::uint64_t lastDone = 0, total = 0;
  control.onProgress = [&](std::uint64_t done, std::uint64_t of) {
    lastDone = done;
    total = of;
  };
  EXPECT_FALSE(
      check::VerifyFile(dir / "a.txt", FileRole::Merged, control).cancelled);
  EXPECT_EQ(total, std::filesystem::file_size(dir / "a.txt"));
  EXPECT_EQ(lastDone, total);
}

TEST(Verification, UnreadableFileSaysWhy) {
  TempDir dir;
  const std::string text = check::VerificationText(
      check::VerifyFile(dir / "nada.txt", FileRole::Merged));
  EXPECT_EQ(text,
            "Verificação: não foi possível ler o arquivo. Erro no arquivo "
            "AGRUPADO \"" +
                (dir / "nada.txt").string() + "\": arquivo não encontrado.\n");
}

}  // namespace
}  // namespace calvetor
