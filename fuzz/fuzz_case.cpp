/*
 * Cuts one raw fuzz input into a merge case by consuming a view from its front. Only the excluded
 * text is copied; both file bodies stay views into the caller's buffer, which must outlive the
 * returned case.
 */
#include "fuzz_case.hpp"

#include <algorithm>
#include <array>

namespace calvetor::fuzz {
namespace {

constexpr std::array<std::string_view, 10> kListedTypes = {
    "50", "51", "54", "60", "70", "75", "88", "88SME", "90", "NENHUM"};

}  // namespace

FuzzCase DecodeFuzzCase(const std::uint8_t* data, std::size_t size) {
  FuzzCase fuzzCase;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  if (rest.empty()) {
    fuzzCase.excludedType = "NENHUM";
    return fuzzCase;
  }
  const char selector = rest.front();
  rest.remove_prefix(1);
  if (selector >= '0' && selector <= '9') {
    fuzzCase.excludedType =
        kListedTypes[static_cast<std::size_t>(selector - '0')];
  } else {
    // The unsigned cast keeps the length in 0..7 for bytes above 0x7F, and the minimum stops at
    // the input's end: 'k' is 107, so "k54 X" takes "54 ".
    const std::size_t length = std::min<std::size_t>(
        static_cast<unsigned char>(selector) % 8, rest.size());
    fuzzCase.excludedType = std::string(rest.substr(0, length));
    rest.remove_prefix(length);
  }
  const std::size_t mark = rest.find(kSecondaryMark);
  fuzzCase.origin = rest.substr(0, mark);
  if (mark != std::string_view::npos) {
    fuzzCase.secondary = rest.substr(mark + kSecondaryMark.size());
  }
  return fuzzCase;
}

}  // namespace calvetor::fuzz
