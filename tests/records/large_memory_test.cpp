// Memory for the tables that grow with a file: zero-filled whatever its
// size, whole to its last byte, and given back as it was taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "records/large_memory.hpp"

namespace calvetor {
namespace {

constexpr std::size_t kLargeFrom = ZeroedMemory::kLargeFrom;
constexpr std::size_t kLargePage = ZeroedMemory::kLargePage;

// Sizes on both sides of the heap's and the large pages' limits.
class ZeroedSizes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ZeroedSizes, AreZeroAndWholeAndServeAgain) {
  const std::size_t count = GetParam() / sizeof(std::uint64_t);
  for (int round = 0; round < 2; ++round) {
    ZeroedArray<std::uint64_t> values(count);
    ASSERT_EQ(values.size(), count);
    EXPECT_TRUE(std::all_of(values.begin(), values.end(),
                            [](std::uint64_t value) { return value == 0; }));
    // Written to its end: memory taken again from what this round gives
    // back must still come zeroed.
    for (std::size_t i = 0; i < count; ++i) values[i] = ~std::uint64_t{0} - i;
    EXPECT_EQ(values[count - 1], ~std::uint64_t{0} - (count - 1));
  }
}

INSTANTIATE_TEST_SUITE_P(Bytes, ZeroedSizes,
                         ::testing::Values(std::size_t{64}, kLargeFrom - 8,
                                           kLargeFrom, kLargePage,
                                           kLargePage + 8,
                                           3 * kLargePage + 4096));

TEST(ZeroedArray, MovedFromIsEmpty) {
  ZeroedArray<std::uint32_t> first(kLargePage / 4);
  first[7] = 7;
  ZeroedArray<std::uint32_t> second(std::move(first));
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(first.begin(), first.end());
  EXPECT_EQ(second[7], 7u);
  first = std::move(second);
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(first.size(), kLargePage / 4);
  EXPECT_EQ(first[7], 7u);
}

// A count whose bytes overflow a size is refused, not taken modulo.
TEST(ZeroedArray, TooManyValuesAreRefused) {
  EXPECT_THROW(ZeroedArray<std::uint64_t>(~std::size_t{0} / 4), std::bad_alloc);
}

// A list grown from the heap into large blocks, across several of them,
// keeps every value it was given.
TEST(LargeVector, KeepsItsValuesAsItGrowsIntoLargeBlocks) {
  LargeVector<std::uint64_t> values;
  const std::size_t count = 3 * kLargePage / sizeof(std::uint64_t) + 5;
  for (std::size_t i = 0; i < count; ++i) values.push_back(i * 31);
  for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(values[i], i * 31) << i;
  values.resize(10);
  values.shrink_to_fit();
  EXPECT_EQ(values.back(), 9u * 31);
}

}  // namespace
}  // namespace calvetor
