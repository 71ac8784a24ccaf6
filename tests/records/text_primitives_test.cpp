/*
 * Pins down the small text helpers that the record code builds on, and the routing of a line by
 * its type code. The cases sit at the edges: lines shorter than the columns looked at, exact
 * lengths, and bytes outside ASCII.
 */
#include <gtest/gtest.h>

#include "records/record_types.hpp"
#include "records/text_primitives.hpp"

namespace calvetor {
namespace {

// The result is two characters long even for an empty line, so callers can compare it with a type
// code without checking the length.
TEST(TypeCodeOf, FillsShortLinesWithBlanks) {
  EXPECT_EQ(TypeCodeOf("5"), "5 ");
  EXPECT_EQ(TypeCodeOf(""), "  ");
  EXPECT_EQ(TypeCodeOf("54123"), "54");
}

TEST(AssignFixed, PadsOrCuts) {
  EXPECT_EQ(AssignFixed("ab", 4), "ab  ");
  EXPECT_EQ(AssignFixed("abcdef", 4), "abcd");
}

TEST(CountText, EightDigitsWithLeadingZeros) {
  EXPECT_EQ(CountText(0), "00000000");
  EXPECT_EQ(CountText(32767), "00032767");
  EXPECT_EQ(CountText(99'999'999), "99999999");
}

// The sample's first 32 characters are the type, two eight-digit groups and fourteen more digits;
// "NCM" falls outside the key. A shorter line is returned as it is, without padding.
TEST(ProductKey, FirstThirtyTwoCharactersOrWholeLine) {
  const std::string line = "75202611012026113012345678901234NCM";
  EXPECT_EQ(ProductKey(line), line.substr(0, 32));
  EXPECT_EQ(ProductKey("75short"), "75short");
}

// Sixteen characters stand before the mark, so a line needs at least 19. One digit fewer moves
// "Sem" to column 16 and it no longer counts, and the case of the letters matters.
TEST(HasSemMark, LooksAtColumnsSeventeenToNineteen) {
  EXPECT_TRUE(HasSemMark("88SMS01234567890Sem movimento"));
  EXPECT_TRUE(HasSemMark("88SMS01234567890Sem"));
  EXPECT_FALSE(HasSemMark("88SMS01234567890Se"));
  EXPECT_FALSE(HasSemMark("88SMS0123456789Sem movimento"));
  EXPECT_FALSE(HasSemMark("88SMS01234567890SEM movimento"));
}

struct RouteCase {
  const char* line;
  LineClass lineClass;
  const char* sectionType;  // nullptr when not a section
};

class RouteOfTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteOfTest, RoutesByTheFirstTwoCharacters) {
  const RouteCase& c = GetParam();
  const LineRoute route = RouteOf(c.line);
  EXPECT_EQ(route.lineClass, c.lineClass) << '"' << c.line << '"';
  // The section is looked at just for section lines. The bound is asserted first because the value
  // then indexes kSectionTypes.
  if (c.sectionType != nullptr) {
    ASSERT_LT(route.section, kSectionCount);
    EXPECT_EQ(kSectionTypes[route.section], c.sectionType);
  }
}

// An empty line and one of two blanks have the same padded type code but different classes, so the
// route cannot rest on that code alone. The last case has bytes that are negative where char is
// signed, which matters if they are used to compute an index.
INSTANTIATE_TEST_SUITE_P(
    Lines, RouteOfTest,
    ::testing::Values(RouteCase{"", LineClass::Empty, nullptr},
                      RouteCase{"5", LineClass::Unknown, nullptr},
                      RouteCase{"  ", LineClass::Unknown, nullptr},
                      RouteCase{"50", LineClass::Section, "50"},
                      RouteCase{"53xyz", LineClass::Section, "53"},
                      RouteCase{"55", LineClass::Section, "55"},
                      RouteCase{"77", LineClass::Section, "77"},
                      RouteCase{"88SME", LineClass::Section, "88"},
                      RouteCase{"10abc", LineClass::Header10, nullptr},
                      RouteCase{"11", LineClass::Header11, nullptr},
                      RouteCase{"90", LineClass::Totals90, nullptr},
                      RouteCase{"52", LineClass::Unknown, nullptr},
                      RouteCase{"99", LineClass::Unknown, nullptr},
                      RouteCase{"\xE7\xE3", LineClass::Unknown, nullptr}));

}  // namespace
}  // namespace calvetor
