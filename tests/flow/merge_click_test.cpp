// A click on "&Executar", step by step: the input checks, the destination's
// name and its refusals, the run, and the window after each outcome.

#include <gtest/gtest.h>

#include <optional>

#include "expected_rows.hpp"
#include "flow/excluded_type_choices.hpp"
#include "flow_harness.hpp"

namespace calvetor::testing {
namespace {

// The one change a case needs in the harness's folder before the click. The names that Arrange
// writes have to match the names typed in the cases, or the collision they set up does not happen.
enum class Setup {
  Nothing,
  DestinationFile,
  HiddenDestinationFile,
  DestinationFolder,
  Subfolder,
  HeaderlessOrigin,
  UnknownLineInSecondary,
};

// Must run before the test lists the folder, so that what is put here counts as already present
// and not as written by the click. The two cases that change an input overwrite the harness's own
// file.
void Arrange(const FlowHarness& harness, Setup setup) {
  switch (setup) {
    case Setup::DestinationFile:
      WriteLines(harness.dir / "Agrupado.txt", OriginLines());
      break;
    case Setup::HiddenDestinationFile:
      // The name typed is ".oculto". The ending is added to it, so the file in the way has to be
      // ".oculto.txt".
      WriteLines(harness.dir / ".oculto.txt", OriginLines());
      break;
    case Setup::DestinationFolder:
      // The folder carries the ending too, because "Pasta" becomes "Pasta.txt" before it is looked
      // for.
      std::filesystem::create_directory(harness.dir / "Pasta.txt");
      break;
    case Setup::Subfolder:
      std::filesystem::create_directory(harness.dir / "Sub");
      break;
    case Setup::HeaderlessOrigin:
      WriteLines(harness.origin, HeaderlessLines());
      break;
    // The braces close the scope of the local vector; without them the labels that follow would
    // jump over its initialisation, which does not compile.
    case Setup::UnknownLineInSecondary: {
      auto lines = SecondaryLines();
      lines.push_back(UnknownTypeLine());
      WriteLines(harness.secondary, lines);
      break;
    }
    case Setup::Nothing:
      break;
  }
}

// One row of the state table: what the user did, then what must be seen. The destination field
// divides the cases: empty means the click is refused while it is checked and no job is queued;
// otherwise a job runs, and the message comes while the row is that of the merge.
struct ClickCase {
  std::string name;
  bool pickOrigin;
  bool pickSecondary;
  std::string typedName;
  Setup setup;
  std::string message;   // exact; empty: the engine's sentence, naming...
  std::string mentions;  // ...this
  MessageStyle style;
  std::string rowWhileShown;
  // Without a value the focus is not checked at all.
  std::optional<Control> focus;
  std::string rowAfter;
  std::string destination;  // accepted: the box's path, below the folder;
                            // empty: refused before any run
  std::string written;      // what appears in the folder
};

// Held as a std::string so that the case with unknown lines can append its extra sentence to it.
const std::string kSucceeded(kMergeSucceededMessage);
constexpr auto kInfo = MessageStyle::Information;
constexpr auto kName = Control::TxtNomeArqDestino;

// The first cases also fix the order of the checks: with everything missing, only the origin's
// message comes. Later ones fix how a name is completed: "Agrupado.txt" stays as it is, while
// "Nome.TXT" becomes "Nome.TXT.txt", since only the lower-case ending counts. With
// "Sub/../Agrupado" the box keeps the path as typed but the file appears as "Agrupado.txt", which
// is why destination and written are separate fields.
std::vector<ClickCase> ClickCases() {
  const auto none = std::nullopt;
  const auto nothing = Setup::Nothing;
  return {
      {"AllInputsMissing", false, false, "", nothing,
       std::string(kOriginMissingMessage), "", kInfo, kChecking,
       Control::TxtCaminho1, kReady, "", ""},
      {"OriginMissing", false, true, "Agrupado", nothing,
       std::string(kOriginMissingMessage), "", kInfo, kChecking,
       Control::TxtCaminho1, kReady, "", ""},
      {"SecondaryMissing", true, false, "Agrupado", nothing,
       std::string(kSecondaryMissingMessage), "", kInfo, kChecking,
       Control::TxtCaminho2, kReady, "", ""},
      {"NameMissing", true, true, "", nothing,
       std::string(kDestinationNameMissingMessage), "", kInfo, kChecking, kName,
       kReady, "", ""},
      {"DestinationExists", true, true, "Agrupado", Setup::DestinationFile,
       std::string(kDestinationExistsMessage), "", kInfo, kChecking, kName,
       kRefused, "", ""},
      {"NameOfTheOriginItself", true, true, "Loja1.txt", nothing,
       std::string(kDestinationExistsMessage), "", kInfo, kChecking, kName,
       kRefused, "", ""},
      {"HiddenFileOfThatName", true, true, ".oculto",
       Setup::HiddenDestinationFile, std::string(kDestinationExistsMessage), "",
       kInfo, kChecking, kName, kRefused, "", ""},
      {"NameOfAFolder", true, true, "Pasta", Setup::DestinationFolder, "",
       "Pasta.txt", kInfo, kChecking, kName, kRefused, "", ""},
      {"NameTooLongForTheFileSystem", true, true, std::string(300, 'a'),
       nothing, "", "aaaa", kInfo, kChecking, kName, kRefused, "", ""},
      // A drive is a full path only on Windows; no platform takes a colon.
      {"NameWithADrive", true, true, "C:\\Agrupado4", nothing, "",
       "nome de arquivo inválido", kInfo, kChecking, kName, kRefused, "", ""},
      {"NameWithAColon", true, true, "Agrupado:2", nothing, "",
       "nome de arquivo inválido", kInfo, kChecking, kName, kRefused, "", ""},
      // Refused by the run itself, which writes nothing.
      {"SubfolderThatDoesNotExist", true, true, "Falta/Agrupado", nothing, "",
       "Falta", kInfo, kMerging, kName, kRefused, "Falta/Agrupado.txt", ""},
      {"Merged", true, true, "Agrupado", nothing, kSucceeded, "", kInfo,
       kMerging, none, kMerged, "Agrupado.txt", "Agrupado.txt"},
      {"EndingTyped", true, true, "Agrupado.txt", nothing, kSucceeded, "",
       kInfo, kMerging, none, kMerged, "Agrupado.txt", "Agrupado.txt"},
      {"EndingInCapitalsIsNotTheEnding", true, true, "Nome.TXT", nothing,
       kSucceeded, "", kInfo, kMerging, none, kMerged, "Nome.TXT.txt",
       "Nome.TXT.txt"},
      {"BlanksAreAName", true, true, "   ", nothing, kSucceeded, "", kInfo,
       kMerging, none, kMerged, "   .txt", "   .txt"},
      {"IntoASubfolder", true, true, "Sub/Agrupado", Setup::Subfolder,
       kSucceeded, "", kInfo, kMerging, none, kMerged, "Sub/Agrupado.txt",
       "Sub/Agrupado.txt"},
      {"UpAFolderFromASubfolder", true, true, "Sub/../Agrupado",
       Setup::Subfolder, kSucceeded, "", kInfo, kMerging, none, kMerged,
       "Sub/../Agrupado.txt", "Agrupado.txt"},
      {"UnknownLinesTold", true, true, "Agrupado",
       Setup::UnknownLineInSecondary,
       kSucceeded + "\n\n1 linha de tipo de registro desconhecido do arquivo "
                    "SECUNDÁRIO foi deixada de fora.",
       "", kInfo, kMerging, none, kMerged, "Agrupado.txt", "Agrupado.txt"},
      {"RunFailed", true, true, "Agrupado", Setup::HeaderlessOrigin, "",
       "Loja1.txt", MessageStyle::Plain, kMerging, none, kFailed,
       "Agrupado.txt", ""},
  };
}

class MergeClickTest : public ::testing::TestWithParam<ClickCase> {};

// Plays one row of the table: arrange, pick, type, click, then check the window twice, once with
// the job still waiting and once after it has run.
TEST_P(MergeClickTest, FollowsTheStateTable) {
  const ClickCase& c = GetParam();
  FlowHarness harness;
  Arrange(harness, c.setup);
  if (c.pickOrigin) harness.pickOrigin(harness.origin);
  if (c.pickSecondary) harness.pickSecondary(harness.secondary);
  harness.type(c.typedName);
  // Taken after the set-up and before the click, so the comparison at the end shows exactly what
  // the click and its run changed in the folder.
  std::vector<std::string> entries = harness.entries();

  harness.flow.execute();

  // Accepted: the run works on the job's thread, the window shows where.
  const bool accepted = !c.destination.empty();
  // A refused click has already shown its message by now and must leave the runner empty. An
  // accepted one has queued its job and shown nothing yet.
  ASSERT_EQ(harness.runner->jobs.size(), accepted ? 1u : 0u);
  if (accepted) {
    EXPECT_TRUE(harness.view.messages.empty());
    EXPECT_EQ(harness.view.row(), kMerging);
    EXPECT_TRUE(harness.flow.runInProgress());
    // While the run lasts, the box holds the full path with its ending in place of the name typed.
    EXPECT_EQ(harness.view.text[kName], harness.folderText() + c.destination);
  }
  harness.finishRuns();

  ASSERT_EQ(harness.view.messages.size(), 1u);
  const ShownMessage& shown = harness.view.messages.front();
  // For the engine's own sentences only a telling part is compared. The second check makes sure
  // that a folder of that name, for one, is not reported with the plain message for an existing
  // file.
  if (c.message.empty()) {
    EXPECT_NE(shown.text.find(c.mentions), std::string::npos) << shown.text;
    EXPECT_NE(shown.text, kDestinationExistsMessage);
  } else {
    EXPECT_EQ(shown.text, c.message);
  }
  EXPECT_EQ(shown.style, c.style);
  EXPECT_EQ(shown.rowWhileShown, c.rowWhileShown);
  if (c.focus) {
    EXPECT_EQ(harness.view.focus, c.focus);
  }
  EXPECT_EQ(harness.view.row(), c.rowAfter);
  EXPECT_FALSE(harness.flow.runInProgress());
  EXPECT_FALSE(harness.view.progressShown);

  // A failed merge keeps the full path in the box just as a successful one does. In the other
  // cases the typed name stands there, even after a run: "Falta/Agrupado" is accepted, shown as a
  // path, refused by the run and then put back as typed.
  const bool merged = c.rowAfter == kMerged || c.rowAfter == kFailed;
  EXPECT_EQ(harness.view.text[kName],
            merged ? harness.folderText() + c.destination : c.typedName);
  // With the whole name selected, the next key typed replaces it.
  if (c.rowAfter == kRefused) {
    EXPECT_EQ(harness.view.selectedAll, kName);
  }

  // The lists are compared whole, so a file left behind by a failed or refused run fails the test
  // as well. The new name goes in at the end and has to be sorted into place, as the folder's list
  // is in order.
  if (!c.written.empty()) entries.push_back(c.written);
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(harness.entries(), entries);
}

// The name field becomes part of the test's name, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EachOutcome, MergeClickTest,
                         ::testing::ValuesIn(ClickCases()),
                         [](const auto& info) { return info.param.name; });

// After a refusal the inputs stay picked: only a new name is typed before the second click, and
// that is enough for the merge to run.
TEST(MergeClick, RefusedNameCanBeCorrected) {
  FlowHarness harness;
  WriteLines(harness.dir / "Agrupado.txt", OriginLines());
  harness.pickBoth();
  harness.type("Agrupado");
  harness.flow.execute();
  ASSERT_EQ(harness.view.row(), kRefused);

  harness.type("Outubro");
  harness.flow.execute();
  harness.finishRuns();

  // One message from the refusal and one from the merge.
  ASSERT_EQ(harness.view.messages.size(), 2u);
  EXPECT_EQ(harness.view.messages.back().text, kMergeSucceededMessage);
  EXPECT_EQ(harness.view.row(), kMerged);
  EXPECT_EQ(harness.flow.runState().destinationPath,
            harness.dir / "Outubro.txt");
  EXPECT_TRUE(std::filesystem::is_regular_file(harness.dir / "Outubro.txt"));
}

// The chosen entry reaches the engine as it reads, with the run's paths.
TEST(MergeClick, RequestCarriesTheChosenTypeAndPaths) {
  // Declared before the harness, since the engine's function keeps a reference to it and the
  // harness is destroyed first.
  std::vector<MergeRequest> requests;
  jobs::JobSteps engine = EngineWithoutCheck();
  // This merge only notes its request and writes no file. That is why every round below can use
  // the name "Agrupado" without being refused because the file exists.
  engine.merge = [&](const MergeRequest& request) {
    requests.push_back(request);
    return MergeOutcome{};
  };
  FlowHarness harness(engine);
  const std::vector<std::string> entries = {
      "50", "51", "54", "60", "70", "75", "88", "88SME", "90", "NENHUM"};
  ASSERT_EQ(harness.view.listEntries, entries);
  EXPECT_EQ(harness.view.text[Control::CboExceto], "NENHUM");

  for (const std::string& entry : entries) {
    // A finished merge leaves the window in its merged state, so each round starts over and picks
    // and types everything again.
    harness.flow.reset();
    harness.pickBoth();
    harness.type("Agrupado");
    harness.view.text[Control::CboExceto] = entry;
    harness.flow.execute();
    harness.finishRuns();
  }

  // A round whose click was refused would leave fewer requests, and the indexes below would no
  // longer match the entries.
  ASSERT_EQ(requests.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The type is turned back into text, so "88" and "88SME" must arrive as two different choices.
    EXPECT_EQ(ExcludedTypeText(requests[i].excludedType), entries[i]);
    EXPECT_EQ(requests[i].originPath, harness.origin);
    EXPECT_EQ(requests[i].secondaryPath, harness.secondary);
    EXPECT_EQ(requests[i].destinationPath, harness.dir / "Agrupado.txt");
    // The flow has to hand every run a cancel flag and a progress function, although this engine
    // uses neither.
    EXPECT_NE(requests[i].control.cancelRequested, nullptr);
    EXPECT_TRUE(requests[i].control.onProgress);
  }
}

}  // namespace
}  // namespace calvetor::testing
