// A file read to its end must not come up short of the size it had when
// opened: another program cut it meanwhile, and what was read is not the
// file the user chose. A file that grew is read on, as it now stands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "records/line_reader.hpp"
#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

std::vector<std::string> ReadAll(LineReader& reader) {
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) lines.emplace_back(line);
  return lines;
}

TEST(InputCutShort, WholeFileReadFailsWhenTheFileShrank) {
  TempDir dir;
  const auto path = dir / "Agrupado.txt";
  // More than one buffer, so the cut lands in what is still to be read.
  std::string bytes;
  for (int i = 0; i < 20'000; ++i)
    bytes += Rec("50" + std::to_string(i)) + "\r\n";
  WriteBytes(path, bytes);
  for (const std::size_t cut :
       {std::size_t{0}, std::size_t{1000}, bytes.size() - 1}) {
    LineReader reader(FileRole::Merged, path);
    reader.open();
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(cut)), 0);
    try {
      ReadAll(reader);
      ADD_FAILURE() << "read to the end of a file cut to " << cut << " bytes";
    } catch (const FailureError& error) {
      EXPECT_EQ(error.failure().kind, FailureKind::InputChanged) << cut;
      EXPECT_EQ(error.failure().role, FileRole::Merged);
    }
    WriteBytes(path, bytes);
  }
}

TEST(InputCutShort, WholeFileReadGoesOnWhenTheFileGrew) {
  TempDir dir;
  const auto path = dir / "Agrupado.txt";
  WriteBytes(path, CrLf({Rec("50a")}));
  LineReader reader(FileRole::Merged, path);
  reader.open();
  WriteBytes(path, CrLf({Rec("50a"), Rec("54b")}));
  EXPECT_EQ(ReadAll(reader),
            (std::vector<std::string>{Rec("50a"), Rec("54b")}));
}

}  // namespace
}  // namespace calvetor
