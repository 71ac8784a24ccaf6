// How the first line of a file tells the encoding it was saved in, and
// which lines hold a byte that may be UTF-8.
#include "records/text_encoding.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/encoded_text.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

struct FirstLineCase {
  const char* name;
  std::string line;
  TextEncoding encoding;
  std::string text;  // the line as Windows-1252

  friend void PrintTo(const FirstLineCase& c, std::ostream* os) {
    *os << c.name;
  }
};

class FirstLines : public ::testing::TestWithParam<FirstLineCase> {};

TEST_P(FirstLines, ShowTheirEncoding) {
  const FirstLineCase& c = GetParam();
  const DecodedLine decoded = DecodeFirstLine(c.line);
  EXPECT_EQ(decoded.encoding, c.encoding);
  EXPECT_EQ(decoded.text, c.text);
}

const std::string kMark(kUtf8MarkBytes);

INSTANTIATE_TEST_SUITE_P(
    Lines, FirstLines,
    ::testing::Values(
        FirstLineCase{"Ascii", "10ABC", TextEncoding::Windows1252, "10ABC"},
        FirstLineCase{"Windows1252", "10S\xC3O", TextEncoding::Windows1252,
                      "10S\xC3O"},
        // The euro sign has a byte of its own; omega has none.
        FirstLineCase{"Utf8", AsUtf8("10S\xC3O ") + "\xE2\x82\xAC\xCE\xA9",
                      TextEncoding::Utf8, "10S\xC3O \x80?"},
        FirstLineCase{"MarkAlone", kMark + "10ABC", TextEncoding::Utf8WithMark,
                      "10ABC"},
        FirstLineCase{"MarkAndUtf8", kMark + AsUtf8("10S\xC3O"),
                      TextEncoding::Utf8WithMark, "10S\xC3O"},
        FirstLineCase{"Utf16Marked", AsUtf16("10", true), TextEncoding::Utf16,
                      AsUtf16("10", true)},
        FirstLineCase{"Utf16LittleEndian", AsUtf16("10AB", false),
                      TextEncoding::Utf16, AsUtf16("10AB", false)},
        FirstLineCase{"Utf16BigEndian", AsUtf16("10AB", false, true),
                      TextEncoding::Utf16, AsUtf16("10AB", false, true)},
        // A stray NUL, or nothing but NULs, is no sign of UTF-16.
        FirstLineCase{"StrayNul", std::string("54\0abc", 6),
                      TextEncoding::Windows1252, std::string("54\0abc", 6)},
        FirstLineCase{"OnlyNuls", std::string(8, '\0'),
                      TextEncoding::Windows1252, std::string(8, '\0')}),
    [](const auto& info) { return std::string(info.param.name); });

// Every length around the sixteen-byte loads and the layout's width, a
// byte of 0x80 or more at each place in turn: found wherever it stands,
// and never in a line without one.
TEST(HighBytes, AreFoundAtEveryPlaceOfEveryLength) {
  for (std::size_t size = 0; size <= 140; ++size) {
    std::string line(size, '7');
    ASSERT_FALSE(HasHighBytes(line)) << size;
    for (std::size_t at = 0; at < size; ++at) {
      line[at] = static_cast<char>(at % 2 == 0 ? 0x80 : 0xFF);
      ASSERT_TRUE(HasHighBytes(line)) << size << " at " << at;
      line[at] = '\x7F';
      ASSERT_FALSE(HasHighBytes(line)) << size << " at " << at;
      line[at] = '7';
    }
  }
}

}  // namespace
}  // namespace calvetor
