// The tests of single values read eight bytes at a time: every length and
// every place of a wrong byte gives the answer of a byte-by-byte reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "check/field_values.hpp"

namespace calvetor {
namespace {

struct ValueTest {
  const char* name;
  bool (*test)(std::string_view);
  char good;  // a byte the test accepts
};

bool ByteByByte(const ValueTest& row, std::string_view text) {
  return std::all_of(text.begin(), text.end(), [&](char c) {
    return row.good == '5' ? c >= '0' && c <= '9' : c == row.good;
  });
}

std::ostream& operator<<(std::ostream& out, const ValueTest& row) {
  return out << row.name;
}

class ValuesByWord : public ::testing::TestWithParam<ValueTest> {};

TEST_P(ValuesByWord, AnswerAsByteByByte) {
  const ValueTest& row = GetParam();
  // Bytes just outside the digits, the blank and the zero, and high ones.
  const std::string wrong = std::string("/:?@ 0\x10\xB0\xB5\xF0", 10) + '\0';
  for (std::size_t size = 0; size <= 20; ++size) {
    const std::string good(size, row.good);
    EXPECT_TRUE(row.test(good)) << size;
    for (std::size_t at = 0; at < size; ++at) {
      for (const char c : wrong) {
        std::string text = good;
        text[at] = c;
        EXPECT_EQ(row.test(text), ByteByByte(row, text))
            << "size " << size << ", byte " << int(c) << " at " << at;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValuesByWord,
    ::testing::Values(ValueTest{"AllDigits", check::AllDigits, '5'},
                      ValueTest{"AllBlank", check::AllBlank, ' '},
                      ValueTest{"AllZeros", check::AllZeros, '0'}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calvetor
