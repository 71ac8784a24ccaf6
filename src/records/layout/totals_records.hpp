#pragma once

// Record 90: the totals that close a file.

#include <array>
#include <cstddef>

#include "records/layout/field.hpp"

namespace calvetor::layout::k90 {

inline constexpr Field cnpj{"CNPJ", 3, 14, FieldKind::Digits};
inline constexpr Field ie{"Inscrição Estadual", 17, 14, FieldKind::Text};
// The company of record 10, repeated.
inline constexpr Field companyKey =
    Joined("CNPJ e Inscrição Estadual", std::array{&cnpj, &ie});

// The totals stand side by side from column 31, nine at most a line; each
// block is a type code and its count of lines.
inline constexpr std::size_t kTotalsPerLine = 9;
inline constexpr Field firstTotal{"Total do tipo", 31, 10, FieldKind::Digits};
constexpr Field TotalAt(std::size_t index) {
  Field total = firstTotal;
  total.first =
      static_cast<std::uint8_t>(firstTotal.first + index * firstTotal.width);
  return total;
}
// Inside a block: the columns of the type code and of the count.
inline constexpr Field blockType{"Tipo", 1, 2, FieldKind::Digits};
inline constexpr Field blockCount{"Total", 3, 8, FieldKind::Digits};

inline constexpr Field blanks{"Brancos", 121, 5, FieldKind::Blank};
inline constexpr Field lineCount{"Número de Registros 90", 126, 1,
                                 FieldKind::Digits};

static_assert(TotalAt(kTotalsPerLine).first == blanks.first);
static_assert(blockType.width + blockCount.width == firstTotal.width);

}  // namespace calvetor::layout::k90
