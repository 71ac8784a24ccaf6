/*
 * Maps the columns of document lines as compile-time constants, with one namespace per record
 * type, so that equal field names can differ in column, width and kind. A caller takes a Field and
 * cuts its characters out of a line with Field::of; the key lists pick fields by address and merge
 * neighbouring ones into runs. In each record the fields start at column 3, after kType, follow
 * one another without a gap and end at column 126, which is kRecordWidth. Widening one therefore
 * moves those after it, and can change which key columns stand side by side.
 */
#pragma once

// Records of documents and their items: 50 to 57, 70, 71, 76 and 77.

#include <array>
#include <string_view>

#include "records/layout/field.hpp"

namespace calvetor::layout {

// One string serves the situation field of 50, 51, 53, 70 and 76, so a code added here is allowed
// in all five. Each code is one character, as wide as those fields.
inline constexpr std::string_view kSituationCodes = "N|S|E|X|2|4";
// Shared by 50 and 53, where the issuer is also part of the key: two lines that differ only in P
// and T have different keys.
inline constexpr std::string_view kIssuerCodes = "P|T";

namespace k50 {
using enum FieldKind;
// Starts right after the two columns of kType, so a key that takes both reads one run of 2 + 14 =
// 16 characters. A CPF has 11 digits and so stands behind three zeros.
inline constexpr Field cnpj{"CNPJ", 3, 14, CnpjOrCpf};
inline constexpr Field ie{"Inscrição Estadual", 17, 14, Ie};
// No part of the key of a 50: two lines with equal key fields share a key even when their dates
// differ.
inline constexpr Field issueDate{"Data de Emissão ou Recebimento", 31, 8, Date};
inline constexpr Field uf{"UF", 39, 2, UfOrEx};
// 03 is a legacy model still seen; 02 goes to records 60 and 61.
inline constexpr Field model{"Modelo", 41, 2, Codes, "01|03|04|06|21|22|55"};
// Keys hash these characters as they stand, padding included, so a 1 at the left of the field and
// a 1 at its right are two different series.
inline constexpr Field series{"Série", 43, 3, Text};
inline constexpr Field number{"Número", 46, 6, Digits};
inline constexpr Field cfop{"CFOP", 52, 4, Cfop};
// Last of five neighbouring key fields: model, series, number, CFOP and issuer cover columns 41 to
// 56, one run of 2 + 3 + 6 + 4 + 1 = 16 characters.
inline constexpr Field issuer{"Emitente", 56, 1, Codes, kIssuerCodes};
// Thirteen digits reach 9,999,999,999,999, far past 32 bits, so a number read from here needs a
// 64-bit type.
inline constexpr Field totalValue{"Valor Total", 57, 13, Digits};
inline constexpr Field icmsBase{"Base de Cálculo do ICMS", 70, 13, Digits};
inline constexpr Field icmsValue{"Valor do ICMS", 83, 13, Digits};
inline constexpr Field exemptValue{"Isenta ou Não Tributada", 96, 13, Digits};
inline constexpr Field otherValue{"Outras", 109, 13, Digits};
// Stands apart from the other key fields and makes a third run, for a key of 16 + 16 + 4 = 36
// characters. Lines of one document and CFOP with 0700 and 1800 here keep separate keys.
inline constexpr Field rate{"Alíquota", 122, 4, Digits};
inline constexpr Field situation{"Situação", 126, 1, Codes, kSituationCodes};
// Holds the fields in column order without kType, which a key list adds itself. The count is
// written by hand: one address too many does not compile, but one too few leaves a null pointer at
// the end, which a loop over the list would follow. Change the count together with the fields.
constexpr std::array<const Field*, 16> kFields = {
    &cnpj, &ie, &issueDate, &uf, &model, &series, &number, &cfop, &issuer,
    &totalValue, &icmsBase, &icmsValue, &exemptValue, &otherValue, &rate,
    &situation,
};
}  // namespace k50

namespace k51 {
using enum FieldKind;
inline constexpr Field cnpj{"CNPJ", 3, 14, CnpjOrCpf};
inline constexpr Field ie{"Inscrição Estadual", 17, 14, Ie};
inline constexpr Field issueDate{"Data de Emissão ou Recebimento", 31, 8, Date};
inline constexpr Field uf{"UF", 39, 2, UfOrEx};
// With no model before it, the series starts at column 41 instead of the 43 of a 50, and number
// and CFOP move left by two as well. The key of a 51 therefore cannot tell two models apart.
inline constexpr Field series{"Série", 41, 3, Text};
inline constexpr Field number{"Número", 44, 6, Digits};
inline constexpr Field cfop{"CFOP", 50, 4, Cfop};
inline constexpr Field totalValue{"Valor Total", 54, 13, Digits};
inline constexpr Field ipiValue{"Valor do IPI", 67, 13, Digits};
inline constexpr Field ipiExemptValue{
    "Isenta ou Não Tributada (IPI)", 80, 13, Digits};
inline constexpr Field ipiOtherValue{"Outras (IPI)", 93, 13, Digits};
// Reserved columns are a field too, so that the list covers the stretch from 106 to 125, between
// the last value and the situation.
inline constexpr Field blanks{"Brancos", 106, 20, Blank};
inline constexpr Field situation{"Situação", 126, 1, Codes, kSituationCodes};
constexpr std::array<const Field*, 13> kFields = {
    &cnpj, &ie, &issueDate, &uf, &series, &number, &cfop, &totalValue,
    &ipiValue, &ipiExemptValue, &ipiOtherValue, &blanks, &situation,
};
}  // namespace k51

namespace k53 {
using enum FieldKind;
inline constexpr Field cnpj{"CNPJ", 3, 14, CnpjOrCpf};
inline constexpr Field ie{"Inscrição Estadual", 17, 14, Ie};
inline constexpr Field issueDate{"Data de Emissão ou Recebimento", 31, 8, Date};
// Takes the state codes only, where 50 and 51 also allow EX.
inline constexpr Field uf{"UF", 39, 2, Uf};
// The kind asks only for digits, while 50 lists the models it allows.
inline constexpr Field model{"Modelo", 41, 2, Digits};
inline constexpr Field series{"Série", 43, 3, Text};
inline constexpr Field number{"Número", 46, 6, Digits};
inline constexpr Field cfop{"CFOP", 52, 4, Cfop};
inline constexpr Field issuer{"Emitente", 56, 1, Codes, kIssuerCodes};
inline constexpr Field stBase{"Base de Cálculo do ICMS ST", 57, 13, Digits};
inline constexpr Field stRetained{"ICMS Retido", 70, 13, Digits};
inline constexpr Field expenses{"Despesas Acessórias", 83, 13, Digits};
// Stands at column 96, not at 126 as in 50, 51, 70 and 76, so code that handles several records
// must take each one's own field.
inline constexpr Field situation{"Situação", 96, 1, Codes, kSituationCodes};
inline constexpr Field advanceCode{"Código da Antecipação", 97, 1, Text};
inline constexpr Field blanks{"Brancos", 98, 29, Blank};
constexpr std::array<const Field*, 15> kFields = {
    &cnpj, &ie, &issueDate, &uf, &model, &series, &number, &cfop, &issuer,
    &stBase, &stRetained, &expenses, &situation, &advanceCode, &blanks,
};
}  // namespace k53

namespace k54 {
using enum FieldKind;
// An item line carries no date, state registration or state; party, model, series, number and CFOP
// are what it has in common with a 50.
inline constexpr Field cnpj{"CNPJ", 3, 14, CnpjOrCpf};
inline constexpr Field model{"Modelo", 17, 2, Digits};
inline constexpr Field series{"Série", 19, 3, Text};
inline constexpr Field number{"Número", 22, 6, Digits};
inline constexpr Field cfop{"CFOP", 28, 4, Cfop};
// Not in the key of a 54, though it stands between two key fields. It splits the key into columns
// 1 to 31 and 35 to 37, 34 characters in all, and lines that differ only here share a key.
inline constexpr Field cst{"CST", 32, 3, Text};
inline constexpr Field itemNumber{"Número do Item", 35, 3, Digits};
inline constexpr Field productCode{"Código do Produto", 38, 14, Text};
inline constexpr Field quantity{"Quantidade", 52, 11, Digits};
inline constexpr Field productValue{"Valor do Produto", 63, 12, Digits};
inline constexpr Field discount{
    "Desconto ou Despesa Acessória", 75, 12, Digits};
inline constexpr Field icmsBase{"Base de Cálculo do ICMS", 87, 12, Digits};
inline constexpr Field stBase{"Base de Cálculo do ICMS ST", 99, 12, Digits};
inline constexpr Field ipiValue{"Valor do IPI", 111, 12, Digits};
inline constexpr Field icmsRate{"Alíquota do ICMS", 123, 4, Digits};
constexpr std::array<const Field*, 15> kFields = {
    &cnpj, &model, &series, &number, &cfop, &cst, &itemNumber, &productCode,
    &quantity, &productValue, &discount, &icmsBase, &stBase, &ipiValue,
    &icmsRate,
};
}  // namespace k54

namespace k55 {
using enum FieldKind;
// A CPF is not among the values of this kind, unlike the party field of a 50.
inline constexpr Field cnpj{"CNPJ", 3, 14, Cnpj};
inline constexpr Field ieAtDestination{
    "Inscrição Estadual na UF de Destino", 17, 14, IeOrInexistente};
inline constexpr Field paymentDate{"Data do Pagamento", 31, 8, Date};
inline constexpr Field substituteUf{"UF do Substituto", 39, 2, Uf};
inline constexpr Field favouredUf{"UF Favorecida", 41, 2, Uf};
inline constexpr Field bank{"Banco", 43, 3, Digits};
inline constexpr Field agency{"Agência", 46, 4, Digits};
inline constexpr Field gnreNumber{"Número da GNRE", 50, 20, Text};
inline constexpr Field gnreValue{"Valor da GNRE", 70, 13, Digits};
inline constexpr Field dueDate{"Data de Vencimento", 83, 8, Date};
// The month comes first, so the characters do not sort by time: 012025 comes before 122024. As
// parts, the month is offset 0, width 2 (columns 91 and 92), and the year offset 2, width 4 (93 to
// 96).
inline constexpr Field referenceMonth{
    "Mês e Ano de Referência", 91, 6, MonthYear};
inline constexpr Field agreement{"Convênio ou Protocolo", 97, 30, Text};
constexpr std::array<const Field*, 12> kFields = {
    &cnpj, &ieAtDestination, &paymentDate, &substituteUf, &favouredUf, &bank,
    &agency, &gnreNumber, &gnreValue, &dueDate, &referenceMonth, &agreement,
};
}  // namespace k55

namespace k56 {
using enum FieldKind;
// The first eight fields, up to column 51, stand exactly where 54 has them; the two layouts part
// at column 52. DocumentKeyOf gives no key for a 56.
inline constexpr Field cnpj{"CNPJ", 3, 14, CnpjOrCpf};
inline constexpr Field model{"Modelo", 17, 2, Digits};
inline constexpr Field series{"Série", 19, 3, Text};
inline constexpr Field number{"Número", 22, 6, Digits};
inline constexpr Field cfop{"CFOP", 28, 4, Cfop};
inline constexpr Field cst{"CST", 32, 3, Text};
inline constexpr Field itemNumber{"Número do Item", 35, 3, Digits};
inline constexpr Field productCode{"Código do Produto", 38, 14, Text};
inline constexpr Field operationType{
    "Tipo de Operação", 52, 1, Codes, "0|1|2|3"};
inline constexpr Field dealerCnpj{"CNPJ da Concessionária", 53, 14, Cnpj};
inline constexpr Field ipiRate{"Alíquota do IPI", 67, 4, Digits};
inline constexpr Field chassis{"Chassi", 71, 17, Text};
inline constexpr Field blanks{"Brancos", 88, 39, Blank};
constexpr std::array<const Field*, 13> kFields = {
    &cnpj, &model, &series, &number, &cfop, &cst, &itemNumber, &productCode,
    &operationType, &dealerCnpj, &ipiRate, &chassis, &blanks,
};
}  // namespace k56

namespace k57 {
using enum FieldKind;
inline constexpr Field cnpj{"CNPJ", 3, 14, CnpjOrCpf};
inline constexpr Field ie{"Inscrição Estadual", 17, 14, Ie};
// From here to the product code each field stands 14 columns further right than in 54, the width
// of the state registration before them: model 17 + 14 = 31, product code 38 + 14 = 52.
inline constexpr Field model{"Modelo", 31, 2, Digits};
inline constexpr Field series{"Série", 33, 3, Text};
inline constexpr Field number{"Número", 36, 6, Digits};
inline constexpr Field cfop{"CFOP", 42, 4, Cfop};
inline constexpr Field cst{"CST", 46, 3, Text};
inline constexpr Field itemNumber{"Número do Item", 49, 3, Digits};
inline constexpr Field productCode{"Código do Produto", 52, 14, Text};
inline constexpr Field lotNumber{"Número do Lote", 66, 20, Text};
inline constexpr Field blanks{"Brancos", 86, 41, Blank};
constexpr std::array<const Field*, 11> kFields = {
    &cnpj, &ie, &model, &series, &number, &cfop, &cst, &itemNumber,
    &productCode, &lotNumber, &blanks,
};
}  // namespace k57

namespace k70 {
using enum FieldKind;
inline constexpr Field cnpj{"CNPJ", 3, 14, CnpjOrCpf};
inline constexpr Field ie{"Inscrição Estadual", 17, 14, Ie};
inline constexpr Field issueDate{"Data de Emissão ou Utilização", 31, 8, Date};
inline constexpr Field uf{"UF", 39, 2, UfOrEx};
inline constexpr Field model{"Modelo", 41, 2, Digits};
// Series and subseries, 1 + 2 columns, fill the three that 50 gives its series, so number and CFOP
// keep columns 46 and 52.
inline constexpr Field series{"Série", 43, 1, Text};
inline constexpr Field subseries{"Subsérie", 44, 2, Text};
inline constexpr Field number{"Número", 46, 6, Digits};
inline constexpr Field cfop{"CFOP", 52, 4, Cfop};
inline constexpr Field totalValue{"Valor Total", 56, 13, Digits};
// The values from here on have 14 digits, one more than the total before them, so one width cannot
// be assumed for the whole record.
inline constexpr Field icmsBase{"Base de Cálculo do ICMS", 69, 14, Digits};
inline constexpr Field icmsValue{"Valor do ICMS", 83, 14, Digits};
inline constexpr Field exemptValue{"Isenta ou Não Tributada", 97, 14, Digits};
inline constexpr Field otherValue{"Outras", 111, 14, Digits};
inline constexpr Field freightMode{
    "Modalidade do Frete", 125, 1, Codes, "0|1|2"};
inline constexpr Field situation{"Situação", 126, 1, Codes, kSituationCodes};
constexpr std::array<const Field*, 16> kFields = {
    &cnpj, &ie, &issueDate, &uf, &model, &series, &subseries, &number, &cfop,
    &totalValue, &icmsBase, &icmsValue, &exemptValue, &otherValue, &freightMode,
    &situation,
};
}  // namespace k70

namespace k71 {
using enum FieldKind;
inline constexpr Field cnpj{"CNPJ do Tomador", 3, 14, CnpjOrCpf};
inline constexpr Field ie{"Inscrição Estadual do Tomador", 17, 14, Ie};
inline constexpr Field issueDate{"Data de Emissão", 31, 8, Date};
inline constexpr Field uf{"UF do Tomador", 39, 2, Uf};
inline constexpr Field model{"Modelo", 41, 2, Digits};
inline constexpr Field series{"Série", 43, 1, Text};
inline constexpr Field subseries{"Subsérie", 44, 2, Text};
inline constexpr Field number{"Número", 46, 6, Digits};
// Up to the number the columns match those of 70. No CFOP follows here, so this field takes column
// 52.
inline constexpr Field partyUf{"UF do Remetente ou Destinatário", 52, 2, Uf};
inline constexpr Field partyCnpj{
    "CNPJ do Remetente ou Destinatário", 54, 14, CnpjOrCpf};
inline constexpr Field partyIe{
    "Inscrição Estadual do Remetente ou Destinatário", 68, 14, Ie};
inline constexpr Field invoiceDate{"Data da Nota Fiscal", 82, 8, Date};
inline constexpr Field invoiceModel{"Modelo da Nota Fiscal", 90, 2, Text};
inline constexpr Field invoiceSeries{"Série da Nota Fiscal", 92, 3, Text};
inline constexpr Field invoiceNumber{"Número da Nota Fiscal", 95, 6, Digits};
inline constexpr Field invoiceValue{"Valor da Nota Fiscal", 101, 14, Digits};
inline constexpr Field blanks{"Brancos", 115, 12, Blank};
constexpr std::array<const Field*, 17> kFields = {
    &cnpj, &ie, &issueDate, &uf, &model, &series, &subseries, &number, &partyUf,
    &partyCnpj, &partyIe, &invoiceDate, &invoiceModel, &invoiceSeries,
    &invoiceNumber, &invoiceValue, &blanks,
};
}  // namespace k71

namespace k76 {
using enum FieldKind;
inline constexpr Field cnpj{"CNPJ", 3, 14, CnpjOrCpf};
inline constexpr Field ie{"Inscrição Estadual", 17, 14, Ie};
inline constexpr Field model{"Modelo", 31, 2, Digits};
inline constexpr Field series{"Série", 33, 2, Text};
inline constexpr Field subseries{"Subsérie", 35, 2, Text};
// Ten digits, against six in 50, 54 or 70. They reach 9,999,999,999, more than an unsigned 32-bit
// number holds (4,294,967,295).
inline constexpr Field number{"Número", 37, 10, Digits};
inline constexpr Field cfop{"CFOP", 47, 4, Cfop};
inline constexpr Field revenueType{"Tipo de Receita", 51, 1, Codes, "1|2"};
inline constexpr Field date{"Data", 52, 8, Date};
inline constexpr Field uf{"UF", 60, 2, UfOrEx};
inline constexpr Field totalValue{"Valor Total", 62, 13, Digits};
inline constexpr Field icmsBase{"Base de Cálculo do ICMS", 75, 13, Digits};
inline constexpr Field icmsValue{"Valor do ICMS", 88, 12, Digits};
inline constexpr Field exemptValue{"Isenta ou Não Tributada", 100, 12, Digits};
inline constexpr Field otherValue{"Outras", 112, 12, Digits};
// Two digits, against four in 50 and 54, so rates of these records cannot be compared character by
// character.
inline constexpr Field rate{"Alíquota", 124, 2, Digits};
inline constexpr Field situation{"Situação", 126, 1, Codes, kSituationCodes};
constexpr std::array<const Field*, 17> kFields = {
    &cnpj, &ie, &model, &series, &subseries, &number, &cfop, &revenueType,
    &date, &uf, &totalValue, &icmsBase, &icmsValue, &exemptValue, &otherValue,
    &rate, &situation,
};
}  // namespace k76

namespace k77 {
using enum FieldKind;
inline constexpr Field cnpj{"CNPJ", 3, 14, CnpjOrCpf};
// Model to revenue type repeat those of 76, 14 columns further left because no state registration
// precedes them: the number moves from 37 to 23.
inline constexpr Field model{"Modelo", 17, 2, Digits};
inline constexpr Field series{"Série", 19, 2, Text};
inline constexpr Field subseries{"Subsérie", 21, 2, Text};
inline constexpr Field number{"Número", 23, 10, Digits};
inline constexpr Field cfop{"CFOP", 33, 4, Cfop};
inline constexpr Field revenueType{"Tipo de Receita", 37, 1, Codes, "1|2"};
inline constexpr Field itemNumber{"Número do Item", 38, 3, Digits};
inline constexpr Field serviceCode{"Código do Serviço", 41, 11, Text};
inline constexpr Field quantity{"Quantidade", 52, 13, Digits};
inline constexpr Field serviceValue{"Valor do Serviço", 65, 12, Digits};
inline constexpr Field discount{"Desconto", 77, 12, Digits};
inline constexpr Field icmsBase{"Base de Cálculo do ICMS", 89, 12, Digits};
inline constexpr Field rate{"Alíquota", 101, 2, Digits};
// This kind allows a CNPJ or zeros, but no CPF, unlike the party field at column 3.
inline constexpr Field carrierCnpj{
    "CNPJ da Operadora de Destino", 103, 14, Cnpj};
// Fills the line to its end, 117 + 10 - 1 = 126, so this record has no reserved columns.
inline constexpr Field terminalCode{"Código do Terminal", 117, 10, Digits};
constexpr std::array<const Field*, 16> kFields = {
    &cnpj, &model, &series, &subseries, &number, &cfop, &revenueType,
    &itemNumber, &serviceCode, &quantity, &serviceValue, &discount, &icmsBase,
    &rate, &carrierCnpj, &terminalCode,
};
}  // namespace k77

}  // namespace calvetor::layout
