/*
 * Checks the conversion of UTF-8 text to Windows-1252 and its list of characters that had to be
 * replaced.
 */
#include "repair/windows1252_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calvetor {
namespace {

using repair::CharacterSwap;
using repair::Utf8ToWindows1252;

TEST(Utf8ToWindows1252, ConvertsLettersWindows1252HasByteForByte) {
  std::string out;
  std::vector<CharacterSwap> swaps;
  // The euro sign goes from three bytes to the single byte 0x80.
  ASSERT_TRUE(Utf8ToWindows1252("S\xC3\xA3o \xE2\x82\xAC", out, swaps));
  EXPECT_EQ(out, "S\xE3o \x80");
  EXPECT_TRUE(swaps.empty());
}

TEST(Utf8ToWindows1252, WritesOtherLettersWithoutTheirAccentElseAQuestionMark) {
  std::string out;
  std::vector<CharacterSwap> swaps;
  // ő, ş, ạ, then a Cyrillic letter.
  ASSERT_TRUE(
      Utf8ToWindows1252("\xC5\x91\xC5\x9F\xE1\xBA\xA1\xD0\xB6", out, swaps));
  EXPECT_EQ(out, "osa?");
  ASSERT_EQ(swaps.size(), 4u);
  // Columns count from 1.
  EXPECT_EQ(swaps[0].column, 1u);
  EXPECT_EQ(swaps[3].character, 0x436u);
  EXPECT_EQ(swaps[3].written, '?');
}

TEST(Utf8ToWindows1252, LeavesTextThatIsNotUtf8Alone) {
  std::string out = "antes";
  std::vector<CharacterSwap> swaps;
  // 0xE3 opens a three-byte sequence, but "o" cannot continue it. Plain ASCII also returns false,
  // having nothing to convert.
  EXPECT_FALSE(Utf8ToWindows1252("S\xE3o", out, swaps));
  EXPECT_FALSE(Utf8ToWindows1252("ascii", out, swaps));
  EXPECT_EQ(out, "antes");
}

}  // namespace
}  // namespace calvetor
