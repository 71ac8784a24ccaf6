// The merge command on inputs saved in another encoding, or empty: what it
// refuses, in which words and with which exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "records/failure.hpp"
#include "support/encoded_text.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

std::string Sample(const char* name) {
  return ReadBytes(std::filesystem::path(CALVETOR_SAMPLES) / name);
}

// Overwrites the 14 digits after the two of the record type in the first line. The new number is
// just as long, so later bytes keep their places. Call it before a mark is put in front, which
// would shift those places by three bytes.
std::string OfAnotherCompany(std::string file) {
  return file.replace(2, 14, "11222333000181");
}

const std::string kMark(kUtf8MarkBytes);
// Serves twice: it builds the expected reasons and, further down, tells which refusals must end
// with the hint.
const std::string kCnpjs =
    "os registros 10 não são da mesma empresa e período (CNPJ "
    "12345678000195 na ORIGEM e 11222333000181 no SECUNDÁRIO)";

struct InputCase {
  const char* name;
  std::string origin;
  std::string secondary;
  bool allowDifferentHeader;
  // Empty for a merge that succeeds; else the reason after the names.
  std::string reason;
  bool namesBoth;  // the sentence names both files, not one
  // Ignored when the merge succeeds or when the sentence names both files; those cases fill it in
  // only because the struct needs a value.
  FileRole role;   // the file named when only one is
};

class EncodedInputs : public ::testing::TestWithParam<InputCase> {};

TEST_P(EncodedInputs, AreMergedOrRefusedWithTheirOwnSentence) {
  const InputCase& c = GetParam();
  TempDir dir;
  const auto origin = dir / "origem.txt";
  const auto secondary = dir / "secundário.txt";
  const auto destination = dir / "Agrupado.txt";
  WriteBytes(origin, c.origin);
  WriteBytes(secondary, c.secondary);
  std::vector<std::string> arguments = {
      "merge", origin.string(), secondary.string(), destination.string()};
  if (c.allowDifferentHeader) arguments.push_back("--allow-different-header");
  const ProgramResult result = RunProgram(CALVETOR_CLI, arguments);

  // An empty reason means success, and the return below keeps such a case from the checks for a
  // refusal.
  if (c.reason.empty()) {
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Two digits of record type and 14 of CNPJ. For the origin with a mark, this also shows that
    // the mark isn't carried into the merged file.
    EXPECT_EQ(ReadBytes(destination).substr(0, 16), "1012345678000195");
    return;
  }
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(result.out.empty()) << result.out;
  const std::string named =
      c.namesBoth ? "Erro nos arquivos ORIGEM \"" + origin.string() +
                        "\" e SECUNDÁRIO \"" + secondary.string() + "\""
      : c.role == FileRole::Origin
          ? "Erro no arquivo ORIGEM \"" + origin.string() + "\""
          : "Erro no arquivo SECUNDÁRIO \"" + secondary.string() + "\"";
  // The option is suggested only where it would help, when the two companies differ. An empty file
  // or one in UTF-16 is refused with or without it.
  const std::string hint =
      c.reason.find(kCnpjs) != std::string::npos
          ? " Para agrupar mesmo assim, repita o comando com "
            "--allow-different-header."
          : "";
  // An exact match of all of standard error, so the hint must be missing where it isn't expected.
  EXPECT_EQ(result.err, named + ": " + c.reason + "." + hint + "\n");
  EXPECT_FALSE(std::filesystem::exists(destination));
}

// The empty secondary appears without and with the option, to show that the option doesn't lift
// that refusal. A mark alone is no ground for one either: the marked origin of the same company is
// merged. The function at the end turns each name into part of the test's name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, EncodedInputs,
    ::testing::Values(
        InputCase{"MarkedSecondaryOfAnotherCompany", Sample("origem.txt"),
                  kMark + OfAnotherCompany(Sample("secundario.txt")), false,
                  "o arquivo SECUNDÁRIO está em UTF-8, com a marca BOM no "
                  "início; " +
                      kCnpjs,
                  true, FileRole::Secondary},
        InputCase{"Utf8SecondaryOfAnotherCompany", Sample("origem.txt"),
                  AsUtf8(OfAnotherCompany(Sample("secundario.txt"))), false,
                  "o arquivo SECUNDÁRIO está em UTF-8; " + kCnpjs, true,
                  FileRole::Secondary},
        InputCase{"MarkedOriginOfTheSameCompany", kMark + Sample("origem.txt"),
                  Sample("secundario.txt"), false, "", false, FileRole::Origin},
        InputCase{"EmptySecondary", Sample("origem.txt"), "", false,
                  "o arquivo está vazio", false, FileRole::Secondary},
        InputCase{"EmptySecondaryAllowed", Sample("origem.txt"), "", true,
                  "o arquivo está vazio", false, FileRole::Secondary},
        InputCase{"Utf16Origin", AsUtf16(Sample("origem.txt"), true),
                  Sample("secundario.txt"), true,
                  "o arquivo está em UTF-16 (Unicode) e não pode ser lido "
                  "como arquivo SINTEGRA; \"Corrigir\" (calvetor-cli fix) "
                  "grava uma cópia dele em Windows-1252",
                  false, FileRole::Origin}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calvetor
