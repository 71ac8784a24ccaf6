// Where the open-file dialogs start, whichever window shows them.
#include "flow/dialog_start.hpp"

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// A picked file wins while its folder exists, even if the file itself does not; next comes the
// initial folder, if it exists.
TEST(DialogStart, ThePickedFileThenTheInitialFolderThenHome) {
  TempDir dir;
  // This is the only folder created: "removida" and "casa" stay absent, so the last two cases also
  // show that home is returned without having to exist.
  fs::create_directory(dir / "compartilhado");
  const fs::path share = dir / "compartilhado";
  const fs::path picked = share / "Origem.txt";  // need not exist any more
  const fs::path gone = dir / "removida";
  const fs::path home = dir / "casa";
  const struct {
    const char* why;
    fs::path pickedBefore;
    fs::path initialFolder;
    fs::path expected;
  } cases[] = {
      {"nothing picked yet", {}, share, share},
      {"a file picked before", picked, share, picked},
      {"the picked file's folder is gone", gone / "Origem.txt", share, share},
      {"the initial folder is gone", {}, gone, home},
      {"no initial folder set", {}, {}, home},
  };
  // The reason is printed on failure, as the cases share one assertion.
  for (const auto& [why, pickedBefore, initialFolder, expected] : cases)
    EXPECT_EQ(DialogStartAt(pickedBefore, initialFolder, home), expected)
        << why;
}

}  // namespace
}  // namespace calvetor
