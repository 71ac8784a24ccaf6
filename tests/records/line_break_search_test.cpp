// The search for a line's break looks at many bytes a step: wherever the
// first CR or LF stands, and whatever stands after it, it is found.
#include "records/line_break_search.hpp"

#include <gtest/gtest.h>

#include <string>

namespace calvetor {
namespace {

std::size_t ByteByByte(const std::string& text) {
  const std::size_t at = text.find_first_of("\r\n");
  return at == std::string::npos ? text.size() : at;
}

TEST(LineBreakSearch, FindsTheFirstBreakWhereverItStands) {
  for (std::size_t size = 0; size <= 100; ++size) {
    const std::string plain(size, 'x');
    ASSERT_EQ(FindLineBreak(plain.data(), plain.data() + size) - plain.data(),
              static_cast<std::ptrdiff_t>(size));
    for (std::size_t at = 0; at < size; ++at) {
      for (const std::string after : {"", "\n", "\r"}) {
        for (const char byte : {'\r', '\n'}) {
          std::string text = plain;
          text[at] = byte;
          // A second break further on must not be taken for the first.
          if (!after.empty() && at + 17 < size) text[at + 17] = after[0];
          EXPECT_EQ(
              FindLineBreak(text.data(), text.data() + size) - text.data(),
              static_cast<std::ptrdiff_t>(ByteByByte(text)))
              << size << " " << at;
        }
      }
    }
  }
}

}  // namespace
}  // namespace calvetor
