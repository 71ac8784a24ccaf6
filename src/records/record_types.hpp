#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calvetor {

// The records around the sections: the company (10) and its complement
// (11) first, the totals (90) last.
inline constexpr std::string_view kCompanyType = "10";
inline constexpr std::string_view kComplementType = "11";
inline constexpr std::string_view kTotalsType = "90";

// The record types that the merge writes, in the order of the output file.
inline constexpr std::array<std::string_view, 18> kSectionTypes = {
    "50", "51", "53", "54", "55", "56", "57", "60", "61",
    "70", "71", "74", "75", "76", "77", "85", "86", "88"};
inline constexpr std::size_t kSectionCount = kSectionTypes.size();

// How a line is routed, decided by its first two characters alone.
enum class LineClass : std::uint8_t {
  Section,   // one of kSectionTypes
  Header10,  // company record
  Header11,  // complementary company record
  Totals90,  // totals record
  Empty,     // a line without any character
  Unknown,   // anything else: not a record type of the layout
};

// Two bytes, so the table of every two-byte prefix stays small.
struct LineRoute {
  LineClass lineClass;
  std::uint8_t section;  // index into kSectionTypes when lineClass is Section
};

namespace routes_detail {
// The route of every two-byte prefix, made when the program is compiled.
extern const std::array<std::array<LineRoute, 256>, 256> kRoutes;
}  // namespace routes_detail

// Inline, one lookup without a call: every line of every file is routed,
// by the merge and by two of the check's rules.
inline LineRoute RouteOf(std::string_view line) {
  if (line.size() < 2) {
    return {line.empty() ? LineClass::Empty : LineClass::Unknown,
            static_cast<std::uint8_t>(kSectionCount)};
  }
  return routes_detail::kRoutes[static_cast<unsigned char>(line[0])]
                               [static_cast<unsigned char>(line[1])];
}

// A PAF-ECF program's digital signature, which such programs write after
// the last type-90 line: of no record type, named for what it is.
inline bool IsSignatureLine(std::string_view line) {
  return line.starts_with("EAD");
}

// Index into kSectionTypes, or kSectionCount when the code is no section's.
std::size_t SectionIndexOf(std::string_view typeCode);

inline constexpr std::size_t kSection51 = 1;
inline constexpr std::size_t kSection75 = 12;
inline constexpr std::size_t kSection88 = 17;
static_assert(kSectionTypes[kSection51] == "51");
static_assert(kSectionTypes[kSection75] == "75");
static_assert(kSectionTypes[kSection88] == "88");

}  // namespace calvetor
