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

}  // namespace
}  // namespace calvetor::check
