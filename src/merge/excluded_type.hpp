#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/record_types.hpp"

namespace calvetor {

// The record type whose secondary lines a merge leaves out.
struct ExcludedType {
  enum class Kind : std::uint8_t {
    None,       // "NENHUM"
    Section,    // the type of kSectionTypes[section]
    Type88Sme,  // "88SME": the origin's type-88 lines of that text, and
                // no "Sem" test on the origin's first type-88 line
    Type90,     // "90": never merged, so nothing is left out
  };

  Kind kind = Kind::None;
  std::uint8_t section = 0;  // into kSectionTypes, when kind is Section

  static constexpr ExcludedType ofSection(std::size_t section) {
    return {Kind::Section, static_cast<std::uint8_t>(section)};
  }
  // True when the secondary's lines of the section are left out.
  constexpr bool leavesOut(std::size_t sectionIndex) const {
    return kind == Kind::Section && section == sectionIndex;
  }
  bool operator==(const ExcludedType&) const = default;
};

// One value the user may choose, as the command line and the windows
// write it.
struct ExcludedTypeChoice {
  std::string_view text;
  ExcludedType type;
};

// Every choice, in the order the command line's help shows them: each
// section's type, then "88SME", "90" and "NENHUM".
inline constexpr auto kExcludedTypeChoices = [] {
  std::array<ExcludedTypeChoice, kSectionCount + 3> table{};
  for (std::size_t i = 0; i < kSectionCount; ++i) {
    table[i] = {kSectionTypes[i], ExcludedType::ofSection(i)};
  }
  table[kSectionCount] = {"88SME", {ExcludedType::Kind::Type88Sme}};
  table[kSectionCount + 1] = {"90", {ExcludedType::Kind::Type90}};
  table[kSectionCount + 2] = {"NENHUM", {ExcludedType::Kind::None}};
  return table;
}();

// The choice written exactly as `text`: no blanks, other case or leading
// zeros.
constexpr std::optional<ExcludedType> ParseExcludedType(std::string_view text) {
  for (const ExcludedTypeChoice& choice : kExcludedTypeChoices) {
    if (choice.text == text) return choice.type;
  }
  return std::nullopt;
}

// "54", "88SME", "NENHUM", ...
constexpr std::string_view ExcludedTypeText(ExcludedType type) {
  for (const ExcludedTypeChoice& choice : kExcludedTypeChoices) {
    if (choice.type == type) return choice.text;
  }
  return {};
}

}  // namespace calvetor
