// Whether a file is a SINTEGRA text at all, judged by its lines up to the
// first of a record type.
#include "records/record_lines.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/encoded_text.hpp"
#include "support/foreign_files.hpp"
#include "support/record_lines.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// Writes each case's bytes to a file in a temporary folder and compares what RecordLinesOf answers
// with the case's own answer. Cases() joins texts made here with those of ForeignFiles(), and each
// row runs as a test under its name. A plain test then asks for a file that does not exist and
// expects the failure to carry the role passed in.
struct LinesCase {
  const char* name;
  std::string bytes;
  RecordLines answer;

  friend void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }
};

class FileRecordLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(FileRecordLines, TellWhetherTheFileIsSintegra) {
  const LinesCase& c = GetParam();
  TempDir dir;
  WriteBytes(dir / "a.txt", c.bytes);
  EXPECT_EQ(RecordLinesOf(dir / "a.txt", FileRole::Checked), c.answer);
}

const std::string kRecords = Header10() + "\r\n" + Header11() + "\r\n";

std::vector<LinesCase> Cases() {
  // Texts holding a NUL give their length: a string built from the literal alone would stop at the
  // NUL, while 3 keeps all of "54\0".
  std::vector<LinesCase> cases = {
      {"Sintegra", kRecords, RecordLines::Records},
      {"AfterMarksAndText",
       std::string(kUtf8MarkBytes) + std::string(kUtf8MarkBytes) + Header10() +
           "\r\n",
       RecordLines::Records},
      {"RecordAfterBlankLines", "\r\n\r\nnota\r\n" + kRecords,
       RecordLines::Records},
      // A stray NUL once the records have begun is a fault of a line.
      {"NulAfterARecord", kRecords + std::string("54\0", 3) + "\r\n",
       RecordLines::Records},
      {"NulBeforeAnyRecord", std::string("\0\r\n", 3) + kRecords,
       RecordLines::Binary},
      {"Utf16Sintegra", AsUtf16(kRecords, true), RecordLines::Utf16},
      {"Utf16WithoutMark", AsUtf16(kRecords, false, true), RecordLines::Utf16},
      {"Empty", "", RecordLines::NoLines},
      {"BlankLinesOnly", "\r\n\r\n", RecordLines::NoRecords},
  };
  // Paired with ForeignFiles() by position: a file added or moved there needs its answer at the
  // same place here, and four is the most this list serves.
  const RecordLines foreign[] = {RecordLines::Binary, RecordLines::Binary,
                                 RecordLines::Binary, RecordLines::NoRecords};
  std::size_t at = 0;
  for (ForeignFile& file : ForeignFiles()) {
    cases.push_back({file.name, std::move(file.bytes), foreign[at++]});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, FileRecordLines, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           // GoogleTest takes only letters, digits and underscores here, and no
                           // name twice.
                           return std::string(info.param.name);
                         });

TEST(FileRecordLines, AnUnreadableFileFailsNamingItsRole) {
  TempDir dir;
  try {
    RecordLinesOf(dir / "nada.txt", FileRole::Secondary);
    FAIL() << "no failure";
  } catch (const FailureError& error) {
    EXPECT_EQ(error.failure().kind, FailureKind::FileNotFound);
    EXPECT_EQ(error.failure().role, FileRole::Secondary);
  }
}

}  // namespace
}  // namespace calvetor
