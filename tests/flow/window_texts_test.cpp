// The texts the flow composes, and the destination's path.

#include "flow/window_texts.hpp"

#include <gtest/gtest.h>

#include "flow/destination_path.hpp"

namespace calvetor::testing {
namespace {

// One row of the success text: counts go in, and `extra` is what must follow the fixed message.
// The name becomes part of the test's name, so it has to be unique and hold only letters, digits
// or underscores.
struct SuccessCase {
  std::string name;
  std::uint64_t originUnknown;
  std::uint64_t secondaryUnknown;
  // Put in to prove silence: the row with 7 here expects an empty `extra`.
  std::uint64_t secondaryExcluded;
  std::uint64_t writtenOnce;  // of type 50, and 2 more of 54 when above 1
  std::uint64_t otherValues;  // of type 50
  std::string extra;          // after the fixed message
};

class SuccessTextTest : public ::testing::TestWithParam<SuccessCase> {};

TEST_P(SuccessTextTest, TellsOfUnknownLinesLeftOut) {
  const SuccessCase& c = GetParam();
  MergeOutcome outcome;
  outcome.originLeftOut.unknownType = c.originUnknown;
  outcome.secondaryLeftOut.unknownType = c.secondaryUnknown;
  outcome.secondaryLeftOut.excludedType = c.secondaryExcluded;
  SharedDocuments& shared = outcome.secondaryShared;
  shared.sameLineLeftOut[0] = c.writtenOnce;
  // Index 3 is type 54, as index 0 is type 50. A 13 thus becomes 13 + 2 = 15 lines over two types,
  // and 1000 becomes 1.002. A 1 stays alone, or the singular sentence could not be reached.
  if (c.writtenOnce > 1) shared.sameLineLeftOut[3] = 2;
  shared.otherValues[0] = c.otherValues;
  // The whole text is compared, so the order of the sentences and the breaks count too: a blank
  // line after the fixed message, then one line break between sentences.
  EXPECT_EQ(MergeSucceededText(outcome),
            "Arquivo texto agrupado com sucesso !! " + c.extra);
}

// A count of zero adds no sentence. The others come in a fixed order: unknown lines of the origin,
// unknown lines of the secondary, lines written once, documents with other values. The rows with 1
// hold verb and noun to the singular, and the row with 6901689 wants dots between the thousands,
// also inside the list of types.
INSTANTIATE_TEST_SUITE_P(
    EachTally, SuccessTextTest,
    ::testing::Values(
        SuccessCase{"NothingUnknown", 0, 0, 0, 0, 0, ""},
        SuccessCase{"OtherReasonsAreNotTold", 0, 0, 7, 0, 0, ""},
        SuccessCase{"OneOriginLine", 1, 0, 0, 0, 0,
                    "\n\n1 linha de tipo de registro desconhecido do arquivo "
                    "ORIGEM foi deixada de fora."},
        SuccessCase{"LinesOfBothFiles", 3, 2, 0, 0, 0,
                    "\n\n3 linhas de tipo de registro desconhecido do arquivo "
                    "ORIGEM foram deixadas de fora.\n2 linhas de tipo de "
                    "registro desconhecido do arquivo SECUNDÁRIO foram "
                    "deixadas de fora."},
        SuccessCase{"ThousandsAsBraziliansReadThem", 6901689, 0, 0, 1000, 0,
                    "\n\n6.901.689 linhas de tipo de registro desconhecido do "
                    "arquivo ORIGEM foram deixadas de fora.\n1.002 linhas do "
                    "arquivo SECUNDÁRIO eram iguais a linhas do ORIGEM e foram "
                    "gravadas uma vez (registro 50: 1.000, registro 54: 2)."},
        SuccessCase{"OneLineWrittenOnce", 0, 0, 0, 1, 0,
                    "\n\n1 linha do arquivo SECUNDÁRIO era igual a uma linha "
                    "do ORIGEM e foi gravada uma vez (registro 50: 1)."},
        SuccessCase{"LinesWrittenOnceAndOtherValuesAfterUnknownLines", 0, 2, 0,
                    13, 1,
                    "\n\n2 linhas de tipo de registro desconhecido do arquivo "
                    "SECUNDÁRIO foram deixadas de fora.\n15 linhas do arquivo "
                    "SECUNDÁRIO eram iguais a linhas do ORIGEM e foram "
                    "gravadas uma vez (registro 50: 13, registro 54: 2).\n1 "
                    "linha do arquivo SECUNDÁRIO tem o mesmo documento de uma "
                    "linha do ORIGEM com outros valores; as duas foram "
                    "gravadas (registro 50: 1)."}),
    [](const auto& info) { return info.param.name; });

TEST(ProgressText, SaysWhatAndHowFarAtEachStage) {
  constexpr auto kMerge = RunKind::Merge;
  constexpr auto kRemoval = RunKind::Record51Removal;
  EXPECT_EQ(ProgressText(kMerge, RunStage::Writing, 0), "Agrupando… 0%");
  EXPECT_EQ(ProgressText(kMerge, RunStage::Writing, 42), "Agrupando… 42%");
  EXPECT_EQ(ProgressText(kRemoval, RunStage::Writing, 100),
            "Gravando cópia sem registro 51… 100%");
  // Past the writing stage the text no longer depends on the kind of run, so both kinds must give
  // the same words.
  for (const RunKind kind : {kMerge, kRemoval}) {
    // The 100 passed here must not show: syncing has no percentage in its text, while verifying
    // has one.
    EXPECT_EQ(ProgressText(kind, RunStage::Syncing, 100), "Gravando no disco…");
    EXPECT_EQ(ProgressText(kind, RunStage::Verifying, 42), "Verificando… 42%");
  }
}

// One error and one warning, found in that order of lines: the warning
// first.
check::Verification ErrorAndWarning() {
  // No severity is set on either finding; it follows from the rule. LongType88 counts as the
  // warning and LineLength as the error, which gives the "1 erro e 1 aviso" expected below.
  check::Verification verification;
  check::Finding warning;
  warning.line = 1;
  warning.rule = check::Rule::LongType88;
  check::Finding error;
  error.line = 2;
  error.rule = check::Rule::LineLength;
  verification.tally.count(warning);
  verification.tally.count(error);
  verification.first = {error, warning};
  return verification;
}

TEST(WrittenMessage, SaysWhetherTheValidatorWillTakeTheFile) {
  // Untouched, it stands for a check that ran to its end and found nothing: an empty tally, not
  // cancelled.
  check::Verification clean;
  const WrittenMessage merged = MergeWrittenMessage(MergeOutcome{}, clean);
  EXPECT_EQ(merged.text, std::string(kMergeSucceededMessage) +
                             "\n\nVerificação: nenhum erro\n");
  EXPECT_EQ(merged.style, MessageStyle::Information);

  // The merge itself succeeded here as well. The error in the check alone swaps the opening
  // message for the rejected one and turns the style into a warning.
  const WrittenMessage refused =
      MergeWrittenMessage(MergeOutcome{}, ErrorAndWarning());
  EXPECT_EQ(refused.style, MessageStyle::Warning);
  // `rfind` from position 0 can match only at the start, so a result of 0 means "begins with". The
  // text goes on after the colon with the findings, which this test leaves open; the streamed text
  // shows them when it fails.
  EXPECT_EQ(refused.text.rfind(std::string(kMergeRejectedMessage) +
                                   "\n\nVerificação: 1 erro e 1 aviso:",
                               0),
            0u)
      << refused.text;
  const WrittenMessage copy = RemovalWrittenMessage(ErrorAndWarning());
  EXPECT_EQ(copy.style, MessageStyle::Warning);
  EXPECT_EQ(copy.text.rfind(kRemovalRejectedMessage, 0), 0u) << copy.text;

  // A cancelled check has an empty tally, just like one without findings. The flag must win over
  // the tally, or the message would claim "nenhum erro" for a file not read to its end.
  check::Verification stopped;
  stopped.cancelled = true;
  EXPECT_EQ(MergeWrittenMessage(MergeOutcome{}, stopped).text,
            "Arquivo agrupado gravado; verificação cancelada");
  EXPECT_EQ(RemovalWrittenMessage(stopped).text,
            "Cópia sem registro 51 gravada; verificação cancelada");
  // Stopping the check is no finding against the file, so the style stays at information.
  EXPECT_EQ(RemovalWrittenMessage(stopped).style, MessageStyle::Information);
}

// One row of the destination's path. The separator is part of the row and not taken from the
// system, so the rules for Windows names and for the others are both tested wherever the tests
// run.
struct PathCase {
  std::string name;
  std::string origin;
  std::string typedName;
  char separator;
  std::string destination;
};

class DestinationPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DestinationPathTest, FromOriginFolderAndTypedName) {
  const PathCase& c = GetParam();
  // Goes through `u8string` because a path made from a plain `std::string` is read in the system's
  // own encoding on Windows, which would spoil names such as "Produção" and "Março".
  const auto path = [](const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
  };
  const std::filesystem::path derived =
      DeriveDestinationPath(path(c.origin), c.typedName, c.separator);
  // Compared as text first, so that the separators must also be the expected ones:
  // "D:/Entregas/Agrupado.TXT" keeps its slashes though the row's separator is a backslash.
  EXPECT_EQ(PathText(derived), c.destination);
  // Its parts agree with its text: the engine writes into parent_path().
  EXPECT_EQ(derived.parent_path(), path(c.destination).parent_path());
  // The system running the test splits both sides in the same way. Where a backslash is no
  // separator, a Windows row has its whole text as the file name on both sides, and the comparison
  // still holds.
  EXPECT_EQ(derived.filename(), path(c.destination).filename());
}

// The typed name replaces the origin's file name and gains ".txt" unless it ends so already: "ab",
// shorter than the ending, becomes "ab.txt", while ".txt" alone stays as it is. Nothing is tidied:
// blanks remain, and "..\Agrupado" keeps its two dots in the result. With '/' as separator a
// backslash is an ordinary character, so the folder "a\b" is kept whole.
INSTANTIATE_TEST_SUITE_P(
    EachName, DestinationPathTest,
    ::testing::Values(
        PathCase{"AddsTxt", R"(C:\Dados\Loja1.txt)", "Agrupado", '\\',
                 R"(C:\Dados\Agrupado.txt)"},
        PathCase{"KeepsTxt", R"(C:\Dados\Loja1.txt)", "Agrupado.txt", '\\',
                 R"(C:\Dados\Agrupado.txt)"},
        // Windows tells no case apart in names; other systems do.
        PathCase{"CapitalsAreTheEndingOnWindows", R"(C:\Dados\Loja1.txt)",
                 "Agrupado.TXT", '\\', R"(C:\Dados\Agrupado.TXT)"},
        PathCase{"MixedCaseIsTheEndingOnWindows", R"(C:\Dados\Loja1.txt)",
                 "Agrupado.Txt", '\\', R"(C:\Dados\Agrupado.Txt)"},
        PathCase{"CapitalsAreNotTheEndingElsewhere", "/dados/Loja1.txt",
                 "Agrupado.TXT", '/', "/dados/Agrupado.TXT.txt"},
        PathCase{"ShorterThanTheEnding", R"(C:\Dados\Loja1.txt)", "ab", '\\',
                 R"(C:\Dados\ab.txt)"},
        PathCase{"OnlyTheEnding", R"(C:\Dados\Loja1.txt)", ".txt", '\\',
                 R"(C:\Dados\.txt)"},
        PathCase{"BlanksKept", R"(C:\Dados\Loja1.txt)", "   ", '\\',
                 R"(C:\Dados\   .txt)"},
        PathCase{"IntoASubfolder", R"(C:\Dados\Loja1.txt)", R"(Sub\Agrupado)",
                 '\\', R"(C:\Dados\Sub\Agrupado.txt)"},
        PathCase{"UpAFolder", R"(C:\Dados\Loja1.txt)", R"(..\Agrupado)", '\\',
                 R"(C:\Dados\..\Agrupado.txt)"},
        PathCase{"NetworkShare", R"(\\servidor\fiscal\out\Loja1.txt)",
                 "Agrupado", '\\', R"(\\servidor\fiscal\out\Agrupado.txt)"},
        PathCase{"DeepestFolder", "/home/ana/2020/10/loja1.txt", "Agrupado",
                 '/', "/home/ana/2020/10/Agrupado.txt"},
        PathCase{"RootFolder", "/loja1.txt", "Agrupado", '/', "/Agrupado.txt"},
        PathCase{"BareFileName", "loja1.txt", "Agrupado", '/', "Agrupado.txt"},
        PathCase{"SlashSubfolder", "/dados/loja1.txt", "Sub/Agrupado", '/',
                 "/dados/Sub/Agrupado.txt"},
        PathCase{"OtherSeparatorIsACharacter", "/dados/a\\b/loja1.txt",
                 "Agrupado", '/', "/dados/a\\b/Agrupado.txt"},
        // A full path typed is the destination, wherever the origin is.
        PathCase{"FullPathElsewhere", "/dados/origem/loja1.txt",
                 "/srv/entregas/Agrupado", '/', "/srv/entregas/Agrupado.txt"},
        PathCase{"DriveLetter", R"(C:\Dados\origem\Loja1.txt)",
                 R"(D:\Entregas\Agrupado)", '\\',
                 R"(D:\Entregas\Agrupado.txt)"},
        PathCase{"DriveLetterWithSlashes", R"(C:\Dados\Loja1.txt)",
                 "D:/Entregas/Agrupado.TXT", '\\', "D:/Entregas/Agrupado.TXT"},
        PathCase{"UncForm", R"(C:\Dados\Loja1.txt)",
                 R"(\\servidor\fiscal\Agrupado)", '\\',
                 R"(\\servidor\fiscal\Agrupado.txt)"},
        PathCase{"AccentedNames", "/dados/Produção/loja1.txt", "Março", '/',
                 "/dados/Produção/Março.txt"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace calvetor::testing
