#pragma once

// Record 88: the subtypes with a national layout and what the merge reads
// of any subtype.

#include <array>

#include "records/layout/field.hpp"

namespace calvetor::layout {

namespace k88 {
inline constexpr Field subtype{"Subtipo", 3, 3, FieldKind::Text};
inline constexpr Field typeAndSubtype =
    Joined("Tipo e Subtipo", std::array{&kType, &subtype});
// Where a line that stands for a missing one says "Sem"; the merge leaves
// such lines out.
inline constexpr Field semMark{"Sem", 17, 3, FieldKind::Text};
}  // namespace k88

namespace k88NoMovement {
using enum FieldKind;
inline constexpr Field cnpj{"CNPJ", 6, 14, Cnpj};
inline constexpr Field message{"Mensagem", 20, 34, Required};
inline constexpr Field blanks{"Brancos", 54, 73, Blank};
constexpr std::array<const Field*, 3> kFields = {
    &cnpj, &message, &blanks,
};
}  // namespace k88NoMovement

namespace k88Ean {
using enum FieldKind;
inline constexpr Field eanVersion{"Versão do EAN", 6, 2, Codes, "08|12|13|14"};
inline constexpr Field productCode{"Código do Produto", 8, 14, Required};
inline constexpr Field description{"Descrição", 22, 53, Required};
inline constexpr Field unit{"Unidade", 75, 6, Text};
inline constexpr Field barcode{"Código de Barras", 81, 14, Required};
inline constexpr Field blanks{"Brancos", 95, 32, Blank};
constexpr std::array<const Field*, 6> kFields = {
    &eanVersion, &productCode, &description, &unit, &barcode, &blanks,
};
}  // namespace k88Ean

}  // namespace calvetor::layout
