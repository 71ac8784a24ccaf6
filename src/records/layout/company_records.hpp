#pragma once

// Records 10 and 11: the informant and its address.

#include <array>

#include "records/layout/field.hpp"

namespace calvetor::layout {

namespace k10 {
using enum FieldKind;
inline constexpr Field cnpj{"CNPJ", 3, 14, CompanyCnpj};
inline constexpr Field ie{"Inscrição Estadual", 17, 14, Ie};
inline constexpr Field companyName{"Razão Social", 31, 35, Required};
inline constexpr Field city{"Município", 66, 30, Required};
inline constexpr Field uf{"UF", 96, 2, Uf};
inline constexpr Field fax{"Fax", 98, 10, Digits};
inline constexpr Field periodStart{"Data Inicial", 108, 8, Date};
inline constexpr Field periodEnd{"Data Final", 116, 8, Date};
inline constexpr Field structureCode{
    "Código da Estrutura", 124, 1, Codes, "1|2|3"};
inline constexpr Field operationsNature{
    "Natureza das Operações", 125, 1, Codes, "1|2|3"};
// 4 and 6 are state-only codes; 3 is reportedly refused in some states.
inline constexpr Field purpose{"Finalidade", 126, 1, Codes, "1|2|3|5"};
constexpr std::array<const Field*, 11> kFields = {
    &cnpj, &ie, &companyName, &city, &uf, &fax, &periodStart, &periodEnd,
    &structureCode, &operationsNature, &purpose,
};
}  // namespace k10

namespace k11 {
using enum FieldKind;
inline constexpr Field street{"Logradouro", 3, 34, Required};
inline constexpr Field number{"Número", 37, 5, Digits};
inline constexpr Field complement{"Complemento", 42, 22, Text};
inline constexpr Field district{"Bairro", 64, 15, Text};
inline constexpr Field cep{"CEP", 79, 8, Digits};
inline constexpr Field contactName{"Nome do Contato", 87, 28, Text};
inline constexpr Field phone{"Telefone", 115, 12, Digits};
constexpr std::array<const Field*, 7> kFields = {
    &street, &number, &complement, &district, &cep, &contactName, &phone,
};
}  // namespace k11

// The company a file is of, as the totals record repeats it: CNPJ and
// state registration.
constexpr std::array<const Field*, 2> kCompanyKey = {&k10::cnpj, &k10::ie};

}  // namespace calvetor::layout
