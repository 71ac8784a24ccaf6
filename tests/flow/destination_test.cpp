// The destination's name on "&Executar": a name in the origin's folder, or
// a full path that is the destination as typed, each refused for the same
// reasons.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "flow/destination_path.hpp"
#include "flow_harness.hpp"

namespace calvetor::testing {
namespace {

enum class Place { OriginFolder, Elsewhere };

// A typed name with its outcome. An empty `written` marks a refusal, and only then is `mentions`
// looked at.
struct DestinationCase {
  std::string name;
  Place place;           // the folder the typed name starts from
  std::string typed;     // below that folder
  bool takenBefore;      // a file of the destination's name is there
  std::string written;   // below that folder; empty: refused
  std::string mentions;  // the refusal's message holds this
};

const DestinationCase kCases[] = {
    {"Relative", Place::OriginFolder, "Agrupado", false, "Agrupado.txt", ""},
    {"FullPath", Place::Elsewhere, "Entregas/Agrupado", false,
     "Entregas/Agrupado.txt", ""},
    {"FullPathWithItsEnding", Place::Elsewhere, "Entregas/Agrupado.txt", false,
     "Entregas/Agrupado.txt", ""},
    {"FullPathTaken", Place::Elsewhere, "Entregas/Agrupado", true, "",
     std::string(kDestinationExistsMessage)},
    {"FullPathInAMissingFolder", Place::Elsewhere, "Falta/Agrupado", false, "",
     "pasta não encontrada"},
};

class DestinationTest : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(DestinationTest, IsTheOriginsFolderOrTheFullPathTyped) {
  const DestinationCase& c = GetParam();
  FlowHarness harness;
  // A second folder apart from the origin's, so that a file written to the wrong one of the two is
  // noticed.
  TempDir elsewhere;
  std::filesystem::create_directory(elsewhere / "Entregas");
  const std::filesystem::path& folder =
      c.place == Place::Elsewhere ? elsewhere.path() : harness.dir.path();
  // The full path can only be put together here, because the temporary folder has a new name in
  // each run.
  const std::string typed =
      c.place == Place::Elsewhere ? PathText(folder) + "/" + c.typed : c.typed;
  // A refused case has no written file, so Entregas/Agrupado.txt is watched instead: it must still
  // be there if it was taken before, and must not appear otherwise.
  const std::filesystem::path destination =
      folder / (c.written.empty() ? "Entregas/Agrupado.txt" : c.written);
  if (c.takenBefore) WriteLines(destination, OriginLines());
  harness.pickBoth();
  harness.type(typed);

  harness.flow.execute();
  harness.finishRuns();

  ASSERT_EQ(harness.view.messages.size(), 1u);
  const std::string& shown = harness.view.messages.front().text;
  if (c.written.empty()) {
    EXPECT_NE(shown.find(c.mentions), std::string::npos) << shown;
    // After a refusal the box keeps what was typed, so the user can correct it.
    EXPECT_EQ(harness.view.text[Control::TxtNomeArqDestino], typed);
    EXPECT_EQ(std::filesystem::exists(destination), c.takenBefore);
  } else {
    EXPECT_EQ(shown, kMergeSucceededMessage);
    // After a merge the box shows the full path with its ending: "Agrupado" becomes the origin's
    // folder followed by "/Agrupado.txt".
    EXPECT_EQ(harness.view.text[Control::TxtNomeArqDestino],
              PathText(destination));
    EXPECT_EQ(harness.flow.runState().destinationPath, destination);
    EXPECT_TRUE(std::filesystem::exists(destination));
  }
  // Nothing lands in the origin's folder but what was meant to.
  const std::size_t besideTheOrigin =
      c.place == Place::OriginFolder && !c.written.empty() ? 3u : 2u;
  // The two inputs are always there. The merged file makes three only when the name was relative
  // and accepted; a full path or a refusal leaves two.
  EXPECT_EQ(harness.entries().size(), besideTheOrigin);
}

INSTANTIATE_TEST_SUITE_P(EachPlace, DestinationTest,
                         ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The separator chooses the platform whose rules apply, so both sets can be tested on one machine.
struct ColonCase {
  const char* typed;
  char separator;
  bool fullPath;
  bool strayColon;
};

// With '\\', a drive's colon is not stray when a separator follows it: "D:\Entregas\Agrupado" is a
// full path, "D:Agrupado" is not and its colon counts as stray. A single leading backslash names
// no drive, so that is not a full path either. With '/', drives mean nothing: the colon in
// "C:\Agrupado" is stray. The two answers are independent: "/srv/a:b" is a full path and still
// holds a stray colon.
TEST(DestinationName, AFullPathAndAColonAreToldOnEachPlatform) {
  const ColonCase cases[] = {
      {"/srv/entregas/Agrupado", '/', true, false},
      {"Sub/Agrupado", '/', false, false},
      {"/srv/a:b", '/', true, true},
      {R"(C:\Agrupado)", '/', false, true},
      {R"(D:\Entregas\Agrupado)", '\\', true, false},
      {"d:/Entregas/Agrupado", '\\', true, false},
      {R"(\\servidor\fiscal\Agrupado)", '\\', true, false},
      {"//servidor/fiscal/Agrupado", '\\', true, false},
      {"D:Agrupado", '\\', false, true},
      {R"(D:\Entregas\a:b)", '\\', true, true},
      {R"(Sub\Agrupado)", '\\', false, false},
      {R"(\Agrupado)", '\\', false, false},
      {"Agrupado:2", '\\', false, true},
  };
  for (const ColonCase& c : cases) {
    EXPECT_EQ(IsFullPathName(c.typed, c.separator), c.fullPath) << c.typed;
    EXPECT_EQ(HoldsStrayColon(c.typed, c.separator), c.strayColon) << c.typed;
  }
}

}  // namespace
}  // namespace calvetor::testing
