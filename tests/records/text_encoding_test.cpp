// How the first line of a file tells the encoding it was saved in.
#include "records/text_encoding.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace calvetor
