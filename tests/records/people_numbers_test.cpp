// Counts as a Brazilian reads them.

#include "records/people_numbers.hpp"

#include <gtest/gtest.h>

#include "records/counted_text.hpp"

namespace calvetor::testing {
namespace {

// Checks that counts are written with a dot between groups of three digits, from 0 up to the
// largest 64-bit value, and that Counted puts such a number before the singular noun for 1 and the
// plural for 6161567.
TEST(PeopleNumbers, ThousandsArePartedByDots) {
  const std::pair<std::uint64_t, std::string_view> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1.000"},
      {65536, "65.536"},
      {200000, "200.000"},
      {6901689, "6.901.689"},
      {18446744073709551615u, "18.446.744.073.709.551.615"},
  };
  for (const auto& [count, text] : cases) {
    EXPECT_EQ(CountForPeople(count), text) << count;
  }
  EXPECT_EQ(Counted(6161567, "mudança", "mudanças"), "6.161.567 mudanças");
  EXPECT_EQ(Counted(1, "mudança", "mudanças"), "1 mudança");
}

}  // namespace
}  // namespace calvetor::testing
