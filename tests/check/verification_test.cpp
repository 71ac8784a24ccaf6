// The short report a merge or a removal ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "check/check_summary.hpp"
#include "check/valid_records.hpp"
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
