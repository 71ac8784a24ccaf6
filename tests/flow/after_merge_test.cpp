// What surrounds a merge: opening, the two file pickers, "&Novo" and
// "Excluir Registro 51".

#include <gtest/gtest.h>

#include "expected_rows.hpp"
#include "flow_harness.hpp"
#include "merge/record51_removal.hpp"

namespace calvetor::testing {
namespace {

// Short name for the destination's text box: a box that "&Novo" must clear, and where the focus
// goes when the name is missing.
constexpr auto kName = Control::TxtNomeArqDestino;

TEST(Open, ShowsTheWindowReady) {
  FlowHarness harness;
  EXPECT_EQ(harness.view.row(), kReady);
  EXPECT_EQ(harness.view.focus, Control::CmdProcurar1);
  EXPECT_EQ(harness.view.text[Control::CboExceto], "NENHUM");
  EXPECT_TRUE(harness.view.messages.empty());
}

// One of the two picker buttons with the box it fills. The other box is listed so the test can
// check that a pick does not spill into it.
struct PickCase {
  std::string name;
  Control button;
  Control box;
  Control otherBox;
  std::string title;
};

class PickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickTest, CancelKeepsTheFilePickedLast) {
  const PickCase& c = GetParam();
  FlowHarness harness;
  // Scripts the dialog's single answer, nullopt standing for a cancel, and clicks the button under
  // test. It returns a copy of the request the dialog received, which stays valid when later
  // clicks add more requests.
  auto click = [&](std::optional<std::filesystem::path> answer) {
    harness.view.pickAnswers = {answer};
    if (c.button == Control::CmdProcurar1)
      harness.flow.pickOrigin();
    else
      harness.flow.pickSecondary();
    return harness.view.pickRequests.back();
  };
  const std::filesystem::path picked = harness.dir / "loja1.txt";

  // Cancelled before any pick: the box stays empty.
  PickRequest request = click(std::nullopt);
  EXPECT_EQ(request.title, c.title);
  EXPECT_TRUE(request.nearby.empty());
  EXPECT_EQ(harness.view.text[c.box], "");

  click(picked);
  EXPECT_EQ(harness.view.text[c.box], PathText(picked));
  EXPECT_EQ(harness.view.text[c.otherBox], "");

  // Cancelled after a pick: the same file again, and the dialog opened on it.
  harness.view.text[c.box].clear();
  // The box was cleared by hand just before, so the path seen afterwards can only come from the
  // remembered pick and not from text left in place.
  request = click(std::nullopt);
  EXPECT_EQ(request.nearby, picked);
  EXPECT_EQ(harness.view.text[c.box], PathText(picked));

  // "&Novo" forgets the pick.
  harness.flow.reset();
  // Cancelling right after the reset shows whether a pick is still remembered: if it were, the
  // dialog would open near it and the box would be filled again.
  request = click(std::nullopt);
  EXPECT_TRUE(request.nearby.empty());
  EXPECT_EQ(harness.view.text[c.box], "");
  EXPECT_TRUE(harness.view.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EachDialog, PickTest,
    ::testing::Values(PickCase{"Origin", Control::CmdProcurar1,
                               Control::TxtCaminho1, Control::TxtCaminho2,
                               "Selecione o Arquivo de Texto Origem"},
                      PickCase{"Secondary", Control::CmdProcurar2,
                               Control::TxtCaminho2, Control::TxtCaminho1,
                               "Selecione o Arquivo de Texto Secundário"}),
    [](const auto& info) { return info.param.name; });

// The parameter tells whether the run before "&Novo" fails.
class NovoTest : public ::testing::TestWithParam<bool> {};

TEST_P(NovoTest, ResetsTheWindow) {
  const bool runFails = GetParam();
  FlowHarness harness;
  // Written before the merge starts, so the run meets an origin without its header and ends in the
  // failed row.
  if (runFails) WriteLines(harness.origin, HeaderlessLines());
  harness.mergeIntoAgrupado();
  // A failed run leaves "&Executar" off until "&Novo", as a merged one does.
  ASSERT_EQ(harness.view.row(), runFails ? kFailed : kMerged);

  harness.flow.reset();

  EXPECT_EQ(harness.view.row(), kReady);
  EXPECT_EQ(harness.view.focus, Control::CmdProcurar1);
  // The expected value is "90", not the "NENHUM" that the window shows when it opens.
  EXPECT_EQ(harness.view.text[Control::CboExceto], "90");
  for (Control box : {Control::TxtCaminho1, Control::TxtCaminho2, kName})
    EXPECT_EQ(harness.view.text[box], "") << ControlName(box);
  EXPECT_TRUE(harness.flow.runState().destinationPath.empty());

  // The window takes a new request at once.
  WriteLines(harness.origin, OriginLines());
  // In the failed case the origin held headerless lines until the line above restored it;
  // otherwise this second run would fail as well.
  harness.pickBoth();
  // A new name, because after a successful first run Agrupado.txt already exists and would be
  // refused as a destination.
  harness.type("Segundo");
  harness.flow.execute();
  harness.finishRuns();
  // The last message is read, since the first run's own message is still in the list.
  EXPECT_EQ(harness.view.messages.back().text, kMergeSucceededMessage);
  EXPECT_TRUE(std::filesystem::is_regular_file(harness.dir / "Segundo.txt"));
}

INSTANTIATE_TEST_SUITE_P(AfterEachEnd, NovoTest, ::testing::Values(false, true),
                         [](const auto& info) {
                           // Turns the bool into a readable test name; true is the failed run.
                           return info.param ? "AfterAFailedRun"
                                             : "AfterAMerge";
                         });

// What happens between the end of the merge and the click on "Excluir Registro 51".
enum class BeforeRemoval {
  Nothing,
  MergedFileDeleted,
  MergedFileMadeAFolder,
  BoxEmptied,
  BoxEdited,
};

// The state before the click and all that must be seen after it. rowWhileShown also tells the test
// whether a job should start: kRemoving means that one ran, kMerged that the click was refused at
// once.
struct RemovalCase {
  std::string name;
  BeforeRemoval before;
  std::string message;  // "%1" stands for the merged file's path
  MessageStyle style;
  std::string rowWhileShown;
  Control focus;
  bool copyWritten;
};

class RemovalTest : public ::testing::TestWithParam<RemovalCase> {};

// The removal must work on the file the run wrote, whatever the box says now. With "Outro" typed
// after the merge, the copy is still made from Agrupado.txt; an empty box, though, is refused
// before any job starts.
TEST_P(RemovalTest, WorksOnTheRunsDestination) {
  const RemovalCase& c = GetParam();
  FlowHarness harness;
  harness.mergeIntoAgrupado();
  const std::filesystem::path merged = harness.dir / "Agrupado.txt";
  const std::filesystem::path copy = Record51CopyPath(merged);
  switch (c.before) {
    case BeforeRemoval::MergedFileDeleted:
      std::filesystem::remove(merged);
      break;
    case BeforeRemoval::MergedFileMadeAFolder:
      // The file goes first because a folder cannot be created under a name that a file still
      // holds.
      std::filesystem::remove(merged);
      std::filesystem::create_directory(merged);
      break;
    case BeforeRemoval::BoxEmptied:
      harness.type("");
      break;
    case BeforeRemoval::BoxEdited:
      harness.type("Outro");
      break;
    case BeforeRemoval::Nothing:
      break;
  }
  // Drops the merge's own message, so that exactly one message is expected from the removal.
  harness.view.messages.clear();

  harness.flow.removeRecord51();
  const bool runs = c.rowWhileShown == kRemoving;
  // The job is queued but has not run yet, which is the moment to see the window in its removing
  // row. finishRuns() then carries it out.
  ASSERT_EQ(harness.runner->jobs.size(), runs ? 1u : 0u);
  if (runs) {
    EXPECT_EQ(harness.view.row(), kRemoving);
  }
  harness.finishRuns();

  ASSERT_EQ(harness.view.messages.size(), 1u);
  std::string message = c.message;
  // Only the case with a folder in the file's place names the path; the other messages hold no
  // "%1" and stay as they are.
  if (const auto at = message.find("%1"); at != std::string::npos)
    message.replace(at, 2, PathText(merged));
  EXPECT_EQ(harness.view.messages.front().text, message);
  EXPECT_EQ(harness.view.messages.front().style, c.style);
  EXPECT_EQ(harness.view.messages.front().rowWhileShown, c.rowWhileShown);
  EXPECT_EQ(harness.view.focus, c.focus);
  // The window returns to the merged row after success, failure and refusal alike, so the button
  // can be used again.
  EXPECT_EQ(harness.view.row(), kMerged);
  EXPECT_EQ(std::filesystem::exists(copy), c.copyWritten);
  if (c.copyWritten) {
    const std::string bytes = ReadBytes(copy);
    // The first two characters of a line are its record type, so this checks that no type 51
    // record is left in the copy.
    for (const std::string& line : SplitCrLf(bytes))
      EXPECT_NE(line.substr(0, 2), "51") << line;
    // A second click writes the same copy again.
    harness.flow.removeRecord51();
    // Unlike a merge, whose existing destination is refused, the removal replaces its earlier
    // copy, and the bytes must come out the same.
    harness.finishRuns();
    EXPECT_EQ(harness.view.messages.back().text, kRecord51RemovedMessage);
    EXPECT_EQ(ReadBytes(copy), bytes);
  }
}

const std::string kRemoved(kRecord51RemovedMessage);
constexpr auto kInfo = MessageStyle::Information;

// DestinationBoxEmptied is the one case without a job: its message appears over the merged row,
// and the focus moves to the name box instead of staying on the button.
INSTANTIATE_TEST_SUITE_P(
    EachOutcome, RemovalTest,
    ::testing::Values(
        RemovalCase{"RightAfterTheRun", BeforeRemoval::Nothing, kRemoved, kInfo,
                    kRemoving, Control::CmdExcluir, true},
        RemovalCase{"MergedFileDeleted", BeforeRemoval::MergedFileDeleted,
                    std::string(kMergedFileMissingMessage), kInfo, kRemoving,
                    Control::CmdExcluir, false},
        // Only a missing file has the short message.
        RemovalCase{"MergedFileReplacedByAFolder",
                    BeforeRemoval::MergedFileMadeAFolder,
                    "Erro no arquivo AGRUPADO \"%1\": o caminho é de uma "
                    "pasta, não de um arquivo.",
                    MessageStyle::Plain, kRemoving, Control::CmdExcluir, false},
        RemovalCase{"DestinationBoxEmptied", BeforeRemoval::BoxEmptied,
                    std::string(kDestinationNameMissingMessage), kInfo, kMerged,
                    kName, false},
        RemovalCase{"DestinationBoxEdited", BeforeRemoval::BoxEdited, kRemoved,
                    kInfo, kRemoving, Control::CmdExcluir, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace calvetor::testing
