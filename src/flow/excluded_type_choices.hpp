#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace calvetor {

// The record types the user may leave out of the secondary file, as the
// list beside "Agrupar todos registros, com exceção do Registro :" offers
// them.
inline constexpr std::array<std::string_view, 10> kExcludedTypeChoices = {
    "50", "51", "54", "60", "70", "75", "88", "88SME", "90", "NENHUM"};
inline constexpr std::size_t kChoiceOnOpen = 9;  // "NENHUM"
inline constexpr std::size_t kChoiceAfterReset =
    8;  // "90": leaves nothing out either

}  // namespace calvetor
