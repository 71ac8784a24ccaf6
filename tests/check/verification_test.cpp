// The short report a merge or a removal ends with.
#include <gtest/gtest.h>

#include <algorithm>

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
                      "P9"));  // 75 after 88: E03; unused: R06
  WriteBytes(dir / "a.txt", FileBytes(WithTotals(body)));
  const check::Verification verification =
      check::VerifyFile(dir / "a.txt", FileRole::Merged);
  const std::string text = check::VerificationText(verification);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "Verificação: 7 erros e 1 aviso; os primeiros:");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << text;
  EXPECT_NE(
      text.find(
          "  linha 26, registro 52: erro E04, tipo de registro desconhecido"),
      std::string::npos)
      << text;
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
