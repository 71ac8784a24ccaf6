// The tests of single values read eight bytes at a time: every length and
// every place of a wrong byte gives the answer of a byte-by-byte reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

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

// The check digits summed eight characters at a time agree with the sums
// written out, for digits, letters and every byte a field may hold.
bool CnpjCheckDigitsOneByOne(std::string_view text) {
  const auto digit = [&](std::size_t count, int firstWeight) {
    int sum = 0;
    int weight = firstWeight;
    for (std::size_t i = 0; i < count; ++i) {
      sum += (text[i] - '0') * weight;
      weight = weight == 2 ? 9 : weight - 1;
    }
    const int remainder = sum % 11;
    return remainder < 2 ? 0 : 11 - remainder;
  };
  return digit(12, 5) == text[12] - '0' && digit(13, 6) == text[13] - '0';
}

TEST(CnpjCheckDigits, AgreeWithTheSumsWrittenOut) {
  for (const std::string_view valid :
       {"11222333000181", "12345678000195", "12ABC34501DE35"}) {
    EXPECT_TRUE(check::HasCnpjCheckDigits(valid)) << valid;
  }
  std::mt19937 random(2026);
  const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ /.-\xE9";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 20000; ++round) {
    std::string text(14, '0');
    for (char& c : text) c = alphabet[pick(random)];
    // Half of them with check digits that hold when summed one by one.
    if (round % 2 == 0) {
      for (char last = '0'; last <= '9'; ++last) {
        text[13] = last;
        for (char before = '0'; before <= '9'; ++before) {
          text[12] = before;
          if (CnpjCheckDigitsOneByOne(text)) break;
        }
        if (CnpjCheckDigitsOneByOne(text)) break;
      }
    }
    ASSERT_EQ(check::HasCnpjCheckDigits(text), CnpjCheckDigitsOneByOne(text))
        << text;
  }
}

// Every pair of bytes, and other lengths: only the 27 states pass.
TEST(CfopGroups, AreOneTwoThreeFiveSixSeven) {
  for (int byte = 0; byte < 256; ++byte) {
    const char first = static_cast<char>(byte);
    EXPECT_EQ(check::IsCfopGroup(first),
              std::string_view("123567").find(first) != std::string_view::npos)
        << byte;
  }
}

TEST(StateCodes, AreTheTwentySevenStates) {
  const std::vector<std::string> states = {
      "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
      "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
      "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string code{static_cast<char>(first),
                             static_cast<char>(second)};
      EXPECT_EQ(check::IsStateCode(code),
                std::find(states.begin(), states.end(), code) != states.end())
          << first << " " << second;
    }
  }
  for (const std::string_view other : {"", "S", "SPX", "sp", " SP"}) {
    EXPECT_FALSE(check::IsStateCode(other)) << other;
  }
}

}  // namespace
}  // namespace calvetor
