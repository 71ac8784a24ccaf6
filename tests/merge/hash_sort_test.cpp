#include "merge/hash_sort.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace calvetor {
namespace {

struct Keys {
  std::string name;
  std::function<std::vector<std::uint64_t>()> make;
};

std::vector<std::uint64_t> Random(std::size_t count, std::uint64_t mask) {
  std::mt19937_64 random(count);
  std::vector<std::uint64_t> keys(count);
  for (std::uint64_t& key : keys) key = random() & mask;
  return keys;
}

class HashSortTest : public testing::TestWithParam<Keys> {};

TEST_P(HashSortTest, SortsAsAComparisonSortDoes) {
  std::vector<std::uint64_t> keys = GetParam().make();
  std::vector<std::uint64_t> expected = keys;
  std::sort(expected.begin(), expected.end());
  SortHashes(keys);
  EXPECT_EQ(keys, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, HashSortTest,
    testing::Values(
        Keys{"Empty", [] { return std::vector<std::uint64_t>{}; }},
        Keys{"OneKey", [] { return std::vector<std::uint64_t>{42}; }},
        Keys{"FewerThanAPass", [] { return Random(20, ~0ULL); }},
        Keys{"ThreeSmallPasses", [] { return Random(1000, ~0ULL); }},
        Keys{"SpreadHashes", [] { return Random(300'000, ~0ULL); }},
        // Every key in the same top bytes: each byte takes its own pass.
        Keys{"SmallNumbers", [] { return Random(50'000, 0xfff); }},
        Keys{"TopAndBottomBytesOnly",
             [] { return Random(50'000, 0xff000000000000ffULL); }},
        Keys{"AllEqual",
             [] { return std::vector<std::uint64_t>(20'000, ~0ULL); }},
        Keys{"Descending",
             [] {
               std::vector<std::uint64_t> keys = Random(40'000, ~0ULL);
               std::sort(keys.rbegin(), keys.rend());
               return keys;
             }}),
    [](const testing::TestParamInfo<Keys>& info) { return info.param.name; });

}  // namespace
}  // namespace calvetor
