#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "jobs/jobs.hpp"

namespace calvetor {

// The record types the user may leave out of the secondary file, as the
// list beside "Agrupar todos registros, com exceção do Registro :" offers
// them: the types a merge is usually asked to leave out, in the order of
// the merge's choices. The command line takes every choice.
inline constexpr std::array<std::string_view, 10> kWindowExcludedTypes = {
    "50", "51", "54", "60", "70", "75", "88", "88SME", "90", "NENHUM"};
static_assert(std::ranges::all_of(kWindowExcludedTypes, [](auto text) {
  return ParseExcludedType(text).has_value();
}));

constexpr std::size_t WindowChoiceOf(std::string_view text) {
  return static_cast<std::size_t>(
      std::ranges::find(kWindowExcludedTypes, text) -
      kWindowExcludedTypes.begin());
}

inline constexpr std::size_t kChoiceOnOpen = WindowChoiceOf("NENHUM");
// "90": leaves nothing out either.
inline constexpr std::size_t kChoiceAfterReset = WindowChoiceOf("90");

}  // namespace calvetor
