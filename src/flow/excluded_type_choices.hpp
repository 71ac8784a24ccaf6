#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "merge/excluded_type.hpp"

namespace calvetor {

// The record types the user may leave out of the secondary file, as the
// list beside "Agrupar todos registros, com exceção do Registro :" offers
// them: the merge's choices marked for the windows, in their order.
inline constexpr auto kWindowExcludedTypes = [] {
  std::array<std::string_view,
             std::ranges::count_if(kExcludedTypeChoices,
                                   &ExcludedTypeChoice::inWindowList)>
      entries{};
  std::size_t at = 0;
  for (const ExcludedTypeChoice& choice : kExcludedTypeChoices) {
    if (choice.inWindowList) entries[at++] = choice.text;
  }
  return entries;
}();

constexpr std::size_t WindowChoiceOf(std::string_view text) {
  return static_cast<std::size_t>(
      std::ranges::find(kWindowExcludedTypes, text) -
      kWindowExcludedTypes.begin());
}

inline constexpr std::size_t kChoiceOnOpen = WindowChoiceOf("NENHUM");
// "90": leaves nothing out either.
inline constexpr std::size_t kChoiceAfterReset = WindowChoiceOf("90");

}  // namespace calvetor
