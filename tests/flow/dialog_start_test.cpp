// Where the open-file dialogs start, whichever window shows them.
#include "flow/dialog_start.hpp"

#include <gtest/gtest.h>

#include "flow_harness.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// Each row hands DialogStartAt a nearby path and a starting folder, with `home` as the last
// resort. Only `dir` and `compartilhado` exist on disk, so a row shows whether a path is taken or
// passed over for being gone: "removida/Origem.txt" has no folder left, and the answer falls to
// `share`.
TEST(DialogStart, NearThenTheStartingFolderThenHome) {
  TempDir dir;
  fs::create_directory(dir / "compartilhado");
  const fs::path share = dir / "compartilhado";
  const fs::path picked = share / "Origem.txt";  // need not exist any more
  const fs::path gone = dir / "removida";
  // This folder is never created, yet two rows expect it back, so the last resort is returned
  // without having to exist.
  const fs::path home = dir / "casa";
  const struct {
    const char* why;
    fs::path nearby;
    fs::path startingFolder;
    fs::path expected;
  } cases[] = {
      {"nothing near", {}, share, share},
      {"a file picked before", picked, share, picked},
      {"a folder near", dir.path(), share, dir.path()},
      {"the picked file's folder is gone", gone / "Origem.txt", share, share},
      {"the starting folder is gone", {}, gone, home},
      {"no starting folder", {}, {}, home},
  };
  for (const auto& [why, nearby, startingFolder, expected] : cases)
    EXPECT_EQ(DialogStartAt(nearby, startingFolder, home), expected) << why;
}

// The test creates none of these folders. The choice is expected to rest on which arguments are
// empty, in the order given, and not on what is on disk.
TEST(DialogStart, TheConfiguredFolderThenTheLastThenDocuments) {
  const fs::path share = "/srv/sintegra";
  const fs::path last = "/home/ana/2020-10";
  const fs::path documents = "/home/ana/Documentos";
  EXPECT_EQ(DialogStartingFolder(share, last, documents), share);
  EXPECT_EQ(DialogStartingFolder(share, {}, documents), share);
  EXPECT_EQ(DialogStartingFolder({}, last, documents), last);
  EXPECT_EQ(DialogStartingFolder({}, {}, documents), documents);
}

// Neither file is written, so a picked secondary comes back as it stands. Without one, the origin
// counts only through its folder: `dir` exists and is returned, while "removida" does not and
// gives an empty path.
TEST(DialogStart, NearIsThePickedFileElseTheFolderOfTheOneBeside) {
  TempDir dir;
  const fs::path origin = dir / "Loja1.txt";
  const fs::path secondary = dir / "Loja2.txt";
  EXPECT_EQ(DialogStartNear(secondary, origin), secondary);
  EXPECT_EQ(DialogStartNear({}, origin), dir.path());
  EXPECT_EQ(DialogStartNear({}, dir / "removida" / "Loja1.txt"), fs::path());
  EXPECT_EQ(DialogStartNear({}, {}), fs::path());
}

TEST(DialogStart, TheSecondaryStartsInTheOriginsFolderUntilPicked) {
  FlowHarness harness;
  const fs::path other = harness.dir / "outra";
  fs::create_directory(other);
  // Goes to the flow directly, leaving the view's answer queue empty, which the fake takes as a
  // cancelled dialog. The request is recorded before the answer, so its `nearby` can still be
  // read, and the cancelled dialog must leave the earlier pick in place for the next step.
  auto secondaryNear = [&] {
    harness.flow.pickSecondary();  // cancelled
    return harness.view.pickRequests.back().nearby;
  };

  EXPECT_EQ(secondaryNear(), fs::path());
  harness.pickOrigin(other / "Loja1.txt");
  EXPECT_EQ(secondaryNear(), other);
  harness.pickSecondary(harness.secondary);
  EXPECT_EQ(secondaryNear(), harness.secondary);
  // The origin's dialog goes back to its own file only.
  harness.flow.reset();
  // Only the secondary is picked after the reset, so an empty `nearby` proves that the origin's
  // dialog does not borrow the secondary's folder.
  harness.pickSecondary(harness.secondary);
  harness.flow.pickOrigin();
  EXPECT_EQ(harness.view.pickRequests.back().nearby, fs::path());
}

TEST(DialogStart, EachFilePickedInADialogLeavesItsFolderRemembered) {
  FlowHarness harness;
  const fs::path other = harness.dir / "outra";
  fs::create_directory(other);
  harness.flow.pickOrigin();  // cancelled: nothing to remember
  EXPECT_TRUE(harness.view.rememberedFolders.empty());

  harness.pickOrigin(harness.origin);
  harness.pickSecondary(other / "Loja2.txt");
  // The answer has to be queued before checkFile() opens its dialog, or the fake would cancel it.
  harness.view.pickAnswers = {harness.origin};
  harness.flow.checkFile();
  harness.finishRuns();
  // A file dropped on the window was not looked for.
  harness.flow.checkDroppedFile(other / "Loja2.txt");
  harness.finishRuns();
  // Three picks give three entries, with the first folder repeated, so a folder is reported again
  // even when it was reported before. The dropped file would have added a fourth.
  EXPECT_EQ(
      harness.view.rememberedFolders,
      (std::vector<fs::path>{harness.dir.path(), other, harness.dir.path()}));
}

}  // namespace
}  // namespace calvetor
