/*
 * Maps the columns of inventory, product and export lines to named values, each with a first
 * column counted from one, a width and a kind. Every list runs from column 3 to column 126 without
 * gap or overlap, and the record layouts take it whole. The product codes of 74, 75 and 86 also
 * serve the product code places. The first three fields of a 75, joined with the type, make the
 * key that tells one product entry from another.
 */
#pragma once

// Records of products and exports: 74, 75, 85 and 86.

#include <array>

#include "records/layout/field.hpp"

namespace calvetor::layout {

namespace k74 {
using enum FieldKind;
// Column 3 follows the type directly: the records here have no subtype, and the type alone chooses
// their layout.
inline constexpr Field inventoryDate{"Data do Inventário", 3, 8, Date};
// ProductCodePlaceOf reaches this field through the label 74, so the label and the field must go
// on describing the same record.
inline constexpr Field productCode{"Código do Produto", 11, 14, Required};
inline constexpr Field quantity{"Quantidade", 25, 13, Digits};
inline constexpr Field productValue{"Valor do Produto", 38, 13, Digits};
inline constexpr Field possessionCode{"Código de Posse", 51, 1, Codes, "1|2|3"};
inline constexpr Field holderCnpj{
    "CNPJ do Possuidor ou Proprietário", 52, 14, CnpjOrCpf};
inline constexpr Field holderIe{
    "Inscrição Estadual do Possuidor ou Proprietário", 66, 14, IeOrBlank};
inline constexpr Field holderUf{
    "UF do Possuidor ou Proprietário", 80, 2, UfOrExOrBlank};
inline constexpr Field blanks{"Brancos", 82, 45, Blank};
constexpr std::array<const Field*, 9> kFields = {
    &inventoryDate, &productCode, &quantity, &productValue, &possessionCode,
    &holderCnpj, &holderIe, &holderUf, &blanks,
};
}  // namespace k74

namespace k75 {
using enum FieldKind;
// Opens the run that kProductKey joins: moving or widening this field, the end date or the code
// changes that key too.
inline constexpr Field validityStart{"Data Inicial da Validade", 3, 8, Date};
inline constexpr Field validityEnd{"Data Final da Validade", 11, 8, Date};
// Also the whole sort key of 75 lines, so entries of one code with different validity tie in that
// order.
inline constexpr Field productCode{"Código do Produto", 19, 14, Required};
inline constexpr Field ncm{"Código NCM", 33, 8, Text};
inline constexpr Field description{"Descrição", 41, 53, Required};
inline constexpr Field unit{"Unidade", 94, 6, Text};
inline constexpr Field ipiRate{"Alíquota do IPI", 100, 5, Digits};
inline constexpr Field icmsRate{"Alíquota do ICMS", 105, 4, Digits};
inline constexpr Field baseReduction{
    "Redução da Base de Cálculo", 109, 5, Digits};
// A 75 has no filler: 114 + 13 = 127, one past the last column. Widening a field here means taking
// columns from another.
inline constexpr Field stBase{"Base de Cálculo do ICMS ST", 114, 13, Digits};
constexpr std::array<const Field*, 10> kFields = {
    &validityStart, &validityEnd, &productCode, &ncm, &description, &unit,
    &ipiRate, &icmsRate, &baseReduction, &stBase,
};
}  // namespace k75

namespace k85 {
using enum FieldKind;
inline constexpr Field declaration{"Declaração de Exportação", 3, 11, Digits};
inline constexpr Field declarationDate{"Data da Declaração", 14, 8, Date};
inline constexpr Field exportNature{
    "Natureza da Exportação", 22, 1, Codes, "1|2|3|4"};
inline constexpr Field exportRegistry{"Registro de Exportação", 23, 12, Digits};
inline constexpr Field registryDate{"Data do Registro", 35, 8, Date};
inline constexpr Field billOfLading{
    "Conhecimento de Embarque", 43, 16, Required};
// Zeros with PROPRIO when there is no bill of lading.
inline constexpr Field billDate{"Data do Conhecimento", 59, 8, DateOrZero};
inline constexpr Field billType{"Tipo do Conhecimento", 67, 2, Digits};
inline constexpr Field country{"País", 69, 4, Digits};
inline constexpr Field reserved{"Reservado", 73, 8, Digits};
inline constexpr Field endorsementDate{"Data da Averbação", 81, 8, Date};
inline constexpr Field invoiceNumber{"Número da Nota Fiscal", 89, 6, Digits};
inline constexpr Field invoiceDate{"Data da Nota Fiscal", 95, 8, Date};
inline constexpr Field model{"Modelo", 103, 2, Digits};
// Digits here, while the series of an 86, just as wide, is Text.
inline constexpr Field series{"Série", 105, 3, Digits};
inline constexpr Field blanks{"Brancos", 108, 19, Blank};
// No field here holds a product code, so kProductCodePlaces has no entry for 85 and
// ProductCodePlaceOf returns the table's size for it.
constexpr std::array<const Field*, 16> kFields = {
    &declaration, &declarationDate, &exportNature, &exportRegistry,
    &registryDate, &billOfLading, &billDate, &billType, &country, &reserved,
    &endorsementDate, &invoiceNumber, &invoiceDate, &model, &series, &blanks,
};
}  // namespace k85

namespace k86 {
using enum FieldKind;
// Twelve digits as in an 85, where the registry starts in column 23 instead.
inline constexpr Field exportRegistry{"Registro de Exportação", 3, 12, Digits};
inline constexpr Field registryDate{"Data do Registro", 15, 8, Date};
inline constexpr Field senderCnpj{"CNPJ do Remetente", 23, 14, CnpjOrCpf};
inline constexpr Field senderIe{"Inscrição Estadual do Remetente", 37, 14, Ie};
inline constexpr Field uf{"UF", 51, 2, Uf};
inline constexpr Field invoiceNumber{"Número da Nota Fiscal", 53, 6, Digits};
inline constexpr Field invoiceDate{"Data da Nota Fiscal", 59, 8, Date};
inline constexpr Field model{"Modelo", 67, 2, Digits};
inline constexpr Field series{"Série", 69, 3, Text};
inline constexpr Field productCode{"Código do Produto", 72, 14, Required};
// Eleven columns, where a 74 gives its quantity 13.
inline constexpr Field quantity{"Quantidade", 86, 11, Digits};
inline constexpr Field unitValue{"Valor Unitário", 97, 12, Digits};
inline constexpr Field totalValue{"Valor Total", 109, 12, Digits};
inline constexpr Field relationship{"Relacionamento", 121, 1, Codes, "0|1|2|3"};
inline constexpr Field blanks{"Brancos", 122, 5, Blank};
constexpr std::array<const Field*, 15> kFields = {
    &exportRegistry, &registryDate, &senderCnpj, &senderIe, &uf, &invoiceNumber,
    &invoiceDate, &model, &series, &productCode, &quantity, &unitValue,
    &totalValue, &relationship, &blanks,
};
}  // namespace k86

// A product the merge takes once: the type, the validity and the code,
// read as the one run of columns they stand in.
constexpr std::array kProductKeyFields = {
    &kType, &k75::validityStart, &k75::validityEnd, &k75::productCode};
// One field over columns 1 to 32: 2 for the type, 8 for each date and 14 for the code. It can be
// read as one run because each listed field starts where the one before ends, so the list's order
// matters. Two 75 lines that differ only in later columns, such as description or rates, have the
// same key.
inline constexpr Field kProductKey =
    Joined("Produto e Validade", kProductKeyFields);

}  // namespace calvetor::layout
