/*
 * Fixes, as compile-time constants, the column, width and permitted content of the fields in lines
 * of types 60 and 61. Each kind of line has a namespace whose kFields runs from left to right
 * without gap or overlap and ends at column 126. The lists leave out the type, and the subtype
 * letter where there is one. Sort keys take the addresses of some of these fields and turn them
 * into column runs during compilation, so moving a field here also moves the keys built from it.
 */
#pragma once

// Records of the fiscal printer and of documents not issued by one: 60
// with its subtypes, 61 and 61R.

#include <array>

#include "records/layout/field.hpp"

namespace calvetor::layout {

// The tax situation or rate of a partial totalizer (60A), a day's product
// (60D), a coupon's item (60I) and a month's product (60R): where each
// stands is the record's, what it holds is one thing. The codes: F
// (tax substitution), I (exempt), N (not levied), CANC (cancellations),
// DESC (discounts), ISS (service tax).
consteval Field TaxSituationAt(int first) {
  // The cast to eight bits would wrap silently: 300 would become column 44. The four columns must
  // end where the next field begins: from 32 they reach 35, and the accumulated value of 60A
  // starts at 36.
  return {"Situação Tributária ou Alíquota", static_cast<std::uint8_t>(first),
          4, FieldKind::RateOrSituation, "F|I|N|CANC|DESC|ISS"};
}

// The columns 60M, 60A, 60D and 60I share: the day and the printer.
namespace k60 {
inline constexpr Field issueDate{"Data de Emissão", 4, 8, FieldKind::Date};
// Starts right after the date (4 + 8 = 12), so the order key copies both as one run of 28 bytes,
// columns 4 to 31. With a mark before and the subtype's rank after, that key takes 30 bytes.
inline constexpr Field equipmentSerial{"Número de Série do Equipamento", 12, 20,
                                       FieldKind::Required};
}  // namespace k60

namespace k60M {
using enum FieldKind;
inline constexpr Field equipmentOrder{"Número de Ordem do Equipamento", 32, 3,
                                      Digits};
inline constexpr Field documentModel{"Modelo do Documento", 35, 2, Codes,
                                     "2D|2C|2B"};
inline constexpr Field firstCoo{"COO Inicial", 37, 6, Digits};
inline constexpr Field lastCoo{"COO Final", 43, 6, Digits};
inline constexpr Field reductionZ{"Contador de Redução Z", 49, 6, Digits};
inline constexpr Field restartCount{"Contador de Reinício de Operação", 55, 3,
                                    Digits};
inline constexpr Field grossSales{"Venda Bruta", 58, 16, Digits};
inline constexpr Field grandTotal{"Totalizador Geral", 74, 16, Digits};
inline constexpr Field blanks{"Brancos", 90, 37, Blank};
// The count is written by hand: one too small does not compile, but one too large does and leaves
// null pointers at the end. A field added from the blanks must shrink them too: ten columns taken
// from their front leave them at 100 with width 27, still ending at 126.
constexpr std::array<const Field*, 11> kFields = {
    &k60::issueDate, &k60::equipmentSerial,
    &equipmentOrder, &documentModel,
    &firstCoo,       &lastCoo,
    &reductionZ,     &restartCount,
    &grossSales,     &grandTotal,
    &blanks,
};
}  // namespace k60M

namespace k60A {
using enum FieldKind;
inline constexpr Field taxCode = TaxSituationAt(32);
inline constexpr Field accumulated{"Valor Acumulado", 36, 12, Digits};
inline constexpr Field blanks{"Brancos", 48, 79, Blank};
constexpr std::array<const Field*, 5> kFields = {
    &k60::issueDate, &k60::equipmentSerial, &taxCode, &accumulated, &blanks,
};
}  // namespace k60A

namespace k60D {
using enum FieldKind;
// The code takes 14 columns in 60D, 60I, 60R and 61R but starts at 32, 43, 10 and 10, so it must
// be read through the field of the line's own subtype.
inline constexpr Field productCode{"Código do Produto", 32, 14, Required};
inline constexpr Field quantity{"Quantidade", 46, 13, Digits};
inline constexpr Field netValue{"Valor Líquido", 59, 16, Digits};
inline constexpr Field icmsBase{"Base de Cálculo do ICMS", 75, 16, Digits};
inline constexpr Field taxCode = TaxSituationAt(91);
inline constexpr Field icmsValue{"Valor do ICMS", 95, 13, Digits};
inline constexpr Field blanks{"Brancos", 108, 19, Blank};
constexpr std::array<const Field*, 9> kFields = {
    &k60::issueDate, &k60::equipmentSerial,
    &productCode,    &quantity,
    &netValue,       &icmsBase,
    &taxCode,        &icmsValue,
    &blanks,
};
}  // namespace k60D

namespace k60I {
using enum FieldKind;
// Accepts any text, unlike the 60M field of the same name, which is held to three codes.
inline constexpr Field documentModel{"Modelo do Documento", 32, 2, Text};
inline constexpr Field coo{"COO", 34, 6, Digits};
inline constexpr Field itemNumber{"Número do Item", 40, 3, Digits};
inline constexpr Field productCode{"Código do Produto", 43, 14, Required};
inline constexpr Field quantity{"Quantidade", 57, 13, Digits};
// Narrower than in 60D: 13 columns against 16 here, and 12 against 16 for the tax base, so the two
// subtypes cannot share these fields.
inline constexpr Field netValue{"Valor Líquido", 70, 13, Digits};
inline constexpr Field icmsBase{"Base de Cálculo do ICMS", 83, 12, Digits};
inline constexpr Field taxCode = TaxSituationAt(95);
inline constexpr Field icmsValue{"Valor do ICMS", 99, 12, Digits};
inline constexpr Field blanks{"Brancos", 111, 16, Blank};
constexpr std::array<const Field*, 12> kFields = {
    &k60::issueDate, &k60::equipmentSerial,
    &documentModel,  &coo,
    &itemNumber,     &productCode,
    &quantity,       &netValue,
    &icmsBase,       &taxCode,
    &icmsValue,      &blanks,
};
}  // namespace k60I

namespace k60R {
using enum FieldKind;
inline constexpr Field monthYear{"Mês e Ano", 4, 6, MonthYear};
// Keeps the kind of the whole field, MonthYear, though it is two digits wide; kFields therefore
// lists only the whole.
inline constexpr Field month = PartOf(monthYear, "Mês", 0, 2);
// Columns 6 to 9. The order key puts the year before the month, because MMAAAA does not sort by
// time: 122023 would come after 012024, while 202312 comes before 202401.
inline constexpr Field year = PartOf(monthYear, "Ano", 2, 4);
inline constexpr Field productCode{"Código do Produto", 10, 14, Required};
inline constexpr Field quantity{"Quantidade", 24, 13, Digits};
inline constexpr Field netValue{"Valor Líquido", 37, 16, Digits};
inline constexpr Field icmsBase{"Base de Cálculo do ICMS", 53, 16, Digits};
inline constexpr Field taxCode = TaxSituationAt(69);
inline constexpr Field blanks{"Brancos", 73, 54, Blank};
constexpr std::array<const Field*, 7> kFields = {
    &monthYear, &productCode, &quantity, &netValue,
    &icmsBase,  &taxCode,     &blanks,
};
}  // namespace k60R

namespace k61 {
using enum FieldKind;
// Covers column 3, where 61R has its letter; the order key treats a 61 line with anything but R
// there as a plain 61.
inline constexpr Field blanks{"Brancos", 3, 28, Blank};
inline constexpr Field issueDate{"Data de Emissão", 31, 8, Date};
inline constexpr Field model{"Modelo", 39, 2, Digits};
inline constexpr Field series{"Série", 41, 3, Text};
inline constexpr Field subseries{"Subsérie", 44, 2, Text};
inline constexpr Field firstNumber{"Número Inicial", 46, 6, Digits};
inline constexpr Field lastNumber{"Número Final", 52, 6, Digits};
inline constexpr Field totalValue{"Valor Total", 58, 13, Digits};
inline constexpr Field icmsBase{"Base de Cálculo do ICMS", 71, 13, Digits};
inline constexpr Field icmsValue{"Valor do ICMS", 84, 12, Digits};
inline constexpr Field exemptValue{"Isenta ou Não Tributada", 96, 13, Digits};
inline constexpr Field otherValue{"Outras", 109, 13, Digits};
inline constexpr Field rate{"Alíquota", 122, 4, Digits};
// The last column of the line: one whose trailing blank was trimmed has 125 columns and no longer
// holds this field.
inline constexpr Field blank{"Branco", 126, 1, Blank};
constexpr std::array<const Field*, 14> kFields = {
    &blanks,      &issueDate,  &model,      &series,   &subseries,
    &firstNumber, &lastNumber, &totalValue, &icmsBase, &icmsValue,
    &exemptValue, &otherValue, &rate,       &blank,
};
}  // namespace k61

namespace k61R {
using enum FieldKind;
inline constexpr Field monthYear{"Mês e Ano", 4, 6, MonthYear};
// The order key of 61R uses this field alone, so lines of different months with one code tie.
inline constexpr Field productCode{"Código do Produto", 10, 14, Required};
inline constexpr Field quantity{"Quantidade", 24, 13, Digits};
inline constexpr Field grossValue{"Valor Bruto", 37, 16, Digits};
inline constexpr Field icmsBase{"Base de Cálculo do ICMS", 53, 16, Digits};
// Digits only, unlike columns 69 to 72 of 60R, which may also hold a situation code.
inline constexpr Field rate{"Alíquota", 69, 4, Digits};
inline constexpr Field blanks{"Brancos", 73, 54, Blank};
constexpr std::array<const Field*, 7> kFields = {
    &monthYear, &productCode, &quantity, &grossValue, &icmsBase, &rate, &blanks,
};
}  // namespace k61R

}  // namespace calvetor::layout
