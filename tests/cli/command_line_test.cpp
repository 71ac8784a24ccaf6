// What the command line says and accepts before any file is read: the
// values of --exclude, usage errors, help and version, all in Portuguese.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

ProgramResult Cli(const std::vector<std::string>& arguments) {
  return RunProgram(CALVETOR_CLI, arguments);
}

// Quotes each word so that blanks and empty arguments show in a test's description: {"merge", "a
// b"} gives "merge" "a b", each after a blank. An empty list gets a text of its own instead of
// nothing.
std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += " \"" + word + "\"";
  return text.empty() ? " (nenhum argumento)" : text;
}

// Text without a line break comes back whole, since find then returns npos and substr stops at the
// end.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// Words CLI11 writes on its own; none belongs in a Portuguese text. A
// word is a run of ASCII letters, digits and underscores, as a regex's \b
// bounds it, so "não" holds the words "n" and "o".
::testing::AssertionResult HasNoEnglish(const std::string& text) {
  // The comparison minds case, which is why some words are listed in several forms. std::less<>
  // lets contains take a string_view without building a string for each word looked up.
  static const std::set<std::string, std::less<>> english = {
      "Usage",       "Option",     "Options",     "OPTIONS",    "Positionals",
      "POSITIONALS", "SUBCOMMAND", "SUBCOMMANDS", "Subcommand", "Subcommands",
      "REQUIRED",    "TEXT",       "required",    "expected",   "Expected",
      "missing",     "Print",      "Display",     "message",    "following",
      "argument",    "arguments",  "is",          "was",        "not",
      "and",         "exit",       "the",         "At",         "Most"};
  // Spelled out as ranges instead of isalnum, which depends on the locale and is undefined for
  // negative char values. The bytes of accented letters in UTF-8 fall outside all the ranges and
  // so end a word.
  const auto inWord = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '_';
  };
  // The index has no step in the loop header: it moves by one over a separator and jumps to the
  // end of a word. For "ab cd" it takes the values 0, 2, 3 and 5.
  for (std::size_t at = 0; at < text.size();) {
    if (!inWord(text[at])) {
      ++at;
      continue;
    }
    // Finding the full run first means that only whole words are compared: "this" isn't taken for
    // "is".
    std::size_t end = at;
    while (end < text.size() && inWord(text[end])) ++end;
    const std::string_view word(text.data() + at, end - at);
    if (english.contains(word)) {
      return ::testing::AssertionFailure()
             << "English word \"" << word << "\" in:\n"
             << text;
    }
    at = end;
  }
  return ::testing::AssertionSuccess();
}

// Every value a merge can leave out, spelled out here rather than taken
// from the program, so that a change to its table shows.
const std::vector<std::string> kAcceptedExclusions = {
    "50", "51", "53", "54", "55", "56", "57", "60",    "61", "70",    "71",
    "74", "75", "76", "77", "85", "86", "88", "88SME", "90", "NENHUM"};
// The same 21 values as above, in the order the program prints them. A new value must go into
// both, or the loop over accepted values and the texts of the errors and help no longer agree.
const std::string kAcceptedList =
    "50, 51, 53, 54, 55, 56, 57, 60, 61, 70, 71, 74, 75, 76, 77, 85, 86, "
    "88, 88SME, 90, NENHUM";

// The destination is only a path here and no file is made for it, as a merge refuses one that
// exists.
class CliOnSamplePair : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path samples(CALVETOR_SAMPLES);
    std::filesystem::copy_file(samples / "origem.txt", origin);
    std::filesystem::copy_file(samples / "secundario.txt", secondary);
  }
  // The value travels as an argument of its own, not as --exclude=value, so an empty string or
  // "-50" reaches the program as a separate word.
  ProgramResult mergeExcluding(const std::string& excluded) {
    return Cli({"merge", origin.string(), secondary.string(),
                destination.string(), "--exclude", excluded});
  }
  // Must stay above the three paths: members are initialised in the order of their declaration,
  // and the paths are built from it.
  TempDir dir;
  std::filesystem::path origin = dir / "origem.txt";
  std::filesystem::path secondary = dir / "secundario.txt";
  std::filesystem::path destination = dir / "agrupado.txt";
};

TEST_F(CliOnSamplePair, EveryExcludableTypeIsAccepted) {
  for (const std::string& excluded : kAcceptedExclusions) {
    // Names the value in any failure below; without it a failed check wouldn't tell which turn of
    // the loop it came from.
    SCOPED_TRACE(excluded);
    const ProgramResult merge = mergeExcluding(excluded);
    EXPECT_EQ(merge.exitCode, 0) << merge.err;
    EXPECT_TRUE(std::filesystem::exists(destination));
    // The next merge writes to the same path and would exit with 1 if the file were still there.
    std::filesystem::remove(destination);
  }
}

TEST_F(CliOnSamplePair, AnyOtherExclusionIsAUsageErrorListingTheValues) {
  // Near misses of accepted values: case, blanks, leading zeros, record
  // types that are no section of the merge, nothing at all.
  for (const std::string excluded :
       {"abc", "88sme", "nenhum", "Nenhum", " 50", "50 ", "051", "5", "",
        "88 SME", "88SM", "10", "11", "52", "99", "500", "-50"}) {
    // The quotes make " 50", "50 " and the empty value distinguishable in a failure's text.
    SCOPED_TRACE("\"" + excluded + "\"");
    const ProgramResult merge = mergeExcluding(excluded);
    EXPECT_EQ(merge.exitCode, 2);
    EXPECT_TRUE(merge.out.empty()) << merge.out;
    // The value must come back exactly as given, blanks included, so that the user can see what
    // was wrong with it.
    EXPECT_EQ(FirstLine(merge.err),
              "Valor inválido para --exclude: \"" + excluded +
                  "\". Valores aceitos: " + kAcceptedList + ".");
    EXPECT_NE(merge.err.find("Uso: calvetor-cli merge"), std::string::npos)
        << merge.err;
    // This also keeps the loop going without a removal: since nothing is written, each value meets
    // the same empty place.
    EXPECT_FALSE(std::filesystem::exists(destination));
  }
}

struct UsageCase {
  std::vector<std::string> arguments;
  std::string sentence;  // the first line written on stderr
  std::string usage;     // the usage line that follows
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the command that was run instead of a dump of the struct's bytes.
void PrintTo(const UsageCase& wrong, std::ostream* out) {
  *out << "calvetor-cli" << Joined(wrong.arguments);
}

class CliUsageError : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageError, ExitsTwoWithAPortugueseSentenceAndUsage) {
  const UsageCase& wrong = GetParam();
  const ProgramResult result = Cli(wrong.arguments);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_TRUE(result.out.empty()) << result.out;
  EXPECT_EQ(FirstLine(result.err), wrong.sentence) << result.err;
  // The line breaks on both sides demand a whole line that isn't the first one. Extra text after
  // the usage would fail, while further lines below it are allowed.
  EXPECT_NE(result.err.find("\n" + wrong.usage + "\n"), std::string::npos)
      << result.err;
  EXPECT_TRUE(HasNoEnglish(result.err));
}

// These are compared in full, so an argument that is added, renamed or moved in a command needs
// the same change here.
const char kProgramUsage[] = "Uso: calvetor-cli [OPÇÕES] COMANDO";
const char kMergeUsage[] =
    "Uso: calvetor-cli merge [OPÇÕES] ORIGEM SECUNDÁRIO DESTINO";
const char kRemovalUsage[] = "Uso: calvetor-cli remove-51 [OPÇÕES] AGRUPADO";

// The usage line is the command's own once a known command was given, else the program's. The
// sentence follows the number of arguments at fault: "merge a" lacks two and gets "Faltam os
// argumentos", "merge a b" lacks one and gets "Falta o argumento". Cases such as "merge a b c
// --exclude x" name no real files, yet expect status 2, because the arguments are judged before a
// file is opened.
INSTANTIATE_TEST_SUITE_P(
    WrongArguments, CliUsageError,
    ::testing::Values(
        UsageCase{{},
                  "É preciso um comando: merge, remove-51, check ou fix.",
                  kProgramUsage},
        UsageCase{{"juntar", "a"},
                  "Comando desconhecido: juntar. "
                  "É preciso um comando: merge, remove-51, check ou fix.",
                  kProgramUsage},
        UsageCase{{"--exclude", "50"},
                  "É preciso um comando: merge, remove-51, check ou fix.",
                  kProgramUsage},
        UsageCase{
            {"merge", "a", "b"}, "Falta o argumento DESTINO.", kMergeUsage},
        UsageCase{{"merge", "a"},
                  "Faltam os argumentos SECUNDÁRIO e DESTINO.",
                  kMergeUsage},
        UsageCase{{"merge"},
                  "Faltam os argumentos ORIGEM, SECUNDÁRIO e DESTINO.",
                  kMergeUsage},
        UsageCase{{"remove-51"}, "Falta o argumento AGRUPADO.", kRemovalUsage},
        UsageCase{{"check"},
                  "Falta o argumento ARQUIVO.",
                  "Uso: calvetor-cli check [OPÇÕES] ARQUIVO..."},
        UsageCase{
            {"merge", "a", "b", "c", "d"}, "Argumento a mais: d.", kMergeUsage},
        UsageCase{{"merge", "a", "b", "c", "d", "e"},
                  "Argumentos a mais: d e.",
                  kMergeUsage},
        UsageCase{{"remove-51", "x", "--forca"},
                  "Argumento a mais: --forca.",
                  kRemovalUsage},
        UsageCase{{"merge", "a", "b", "c", "--exclude"},
                  "Falta o valor de --exclude.",
                  kMergeUsage},
        UsageCase{
            {"merge", "a", "b", "c", "--exclude", "50", "--exclude", "51"},
            "--exclude aceita um só valor.",
            kMergeUsage},
        UsageCase{{"merge", "a", "b", "c", "--exclude", "x"},
                  "Valor inválido para --exclude: \"x\". Valores aceitos: " +
                      kAcceptedList + ".",
                  kMergeUsage}));

struct HelpCase {
  std::vector<std::string> arguments;
  // Each is looked for on its own; their order and what stands between them are not checked.
  std::vector<std::string> shown;  // texts the help must hold
};

void PrintTo(const HelpCase& help, std::ostream* out) {
  *out << "calvetor-cli" << Joined(help.arguments);
}

class CliHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(CliHelp, PrintsPortugueseHelpOnStdoutAndExitsZero) {
  const HelpCase& help = GetParam();
  const ProgramResult result = Cli(help.arguments);
  EXPECT_EQ(result.exitCode, 0);
  // Help that was asked for is a success and goes to standard output only, whereas the usage text
  // after an error goes to standard error.
  EXPECT_TRUE(result.err.empty()) << result.err;
  for (const std::string& text : help.shown) {
    EXPECT_NE(result.out.find(text), std::string::npos)
        << "\"" << text << "\" missing from:\n"
        << result.out;
  }
  // Covers the whole text, so an untranslated heading is caught even where the case lists nothing
  // near it.
  EXPECT_TRUE(HasNoEnglish(result.out));
}

// The merge help is checked against the same list of values as the error for a wrong --exclude, so
// the two can't drift apart unnoticed. The cases for -h alone need only one or two texts, to show
// that the short form reaches the same command's help.
INSTANTIATE_TEST_SUITE_P(
    Commands, CliHelp,
    ::testing::Values(HelpCase{{"--help"},
                               {kProgramUsage, "Opções:", "Comandos:", "merge",
                                "remove-51", "Mostra esta ajuda e sai",
                                "--version", "Mostra a versão e sai"}},
                      HelpCase{{"-h"}, {kProgramUsage}},
                      HelpCase{{"merge", "--help"},
                               {kMergeUsage, "Argumentos:", "Opções:",
                                "--exclude TIPO=NENHUM", kAcceptedList,
                                "Mostra esta ajuda e sai", "--quiet",
                                "Não mostra o progresso"}},
                      HelpCase{{"check", "--help"},
                               {"Uso: calvetor-cli check [OPÇÕES] ARQUIVO...",
                                "Argumentos:", "--format FORMATO=texto",
                                "Mostra esta ajuda e sai"}},
                      HelpCase{{"merge", "-h"}, {"--allow-different-header"}},
                      HelpCase{{"remove-51", "-h"},
                               {kRemovalUsage, "Argumentos:", "AGRUPADO",
                                "Mostra esta ajuda e sai", "--quiet",
                                "Não mostra o progresso"}}));

TEST(CliVersion, PrintsTheProjectVersion) {
  const ProgramResult result = Cli({"--version"});
  EXPECT_EQ(result.exitCode, 0);
  // Starting from a std::string makes the + signs join text, as two character pointers can't be
  // added. The equality allows one line and nothing more.
  EXPECT_EQ(result.out, std::string("calvetor-cli ") + CALVETOR_VERSION + "\n");
  EXPECT_TRUE(result.err.empty()) << result.err;
}

}  // namespace
}  // namespace calvetor
