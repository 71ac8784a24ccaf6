#include "check/last_key.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace calvetor::check {
namespace {

TEST(LastKey, KeepsKeysShortAndLongUntilTheNext) {
  LastKey key;
  EXPECT_EQ(key.view(), "");
  const std::string longKey(100, 'x');
  for (const std::string& text :
       {std::string("0203102024"), longKey, std::string(64, 'y'),
        std::string(65, 'z'), std::string("a\0b", 3), std::string()}) {
    key.assign(text);
    EXPECT_EQ(key.view(), text) << text.size();
  }
  key.assign("54");
  key.clear();
  EXPECT_EQ(key.view(), "");
  key.assign(std::string_view());
  EXPECT_EQ(key.view(), "");
}

// Keys of every length the holder keeps, each after a longer one of other
// bytes: every byte is the key's own.
TEST(LastKey, KeysOfEveryLengthAreCopiedWhole) {
  LastKey key;
  for (std::size_t size = 0; size <= 64; ++size) {
    key.assign(std::string(64, '#'));
    std::string text;
    for (std::size_t at = 0; at < size; ++at) {
      text.push_back(static_cast<char>('A' + at % 26));
    }
    key.assign(text);
    EXPECT_EQ(key.view(), text) << size;
  }
}

TEST(TypeCode, TellsEveryTypeFromEveryOther) {
  const std::vector<std::string> types = {
      "",   "5",  "6",  std::string(1, '\0'), std::string(2, '\0'),
      "50", "54", "05", "\xff\xff",           std::string("5\0", 2)};
  for (const std::string& a : types) {
    for (const std::string& b : types) {
      EXPECT_EQ(TypeCode(a) == TypeCode(b), a == b)
          << testing::PrintToString(a) << " " << testing::PrintToString(b);
    }
  }
}

// Keys of every length up to three words, equal or differing at each
// place by bytes below and above 0x80, and one the prefix of the other:
// the sign is that of the comparison of strings.
TEST(CompareKeys, OrdersAsStringsDo) {
  const auto sign = [](int value) { return (value > 0) - (value < 0); };
  for (std::size_t size = 0; size <= 24; ++size) {
    const std::string base(size, 'M');
    std::vector<std::string> others = {base, base + "A", base + "\x01",
                                       base.substr(0, size / 2)};
    for (std::size_t at = 0; at < size; ++at) {
      for (const char byte : {'\0', 'A', 'Z', '\x7f', '\x80', '\xff'}) {
        std::string other = base;
        other[at] = byte;
        others.push_back(other);
      }
    }
    for (const std::string& other : others) {
      EXPECT_EQ(sign(CompareKeys(base, other)),
                sign(std::string_view(base).compare(other)))
          << testing::PrintToString(base) << " "
          << testing::PrintToString(other);
      EXPECT_EQ(sign(CompareKeys(other, base)),
                sign(std::string_view(other).compare(base)));
    }
  }
}

}  // namespace
}  // namespace calvetor::check
