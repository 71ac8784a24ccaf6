// Records of documents and their items: 50 to 57, 70, 71, 76 and 77.
#include "check/record_layout.hpp"

namespace calvetor::check {
namespace {

using K = FieldKind;

// Shared by the records with a Situação field: 50, 51, 53, 70 and 76. The field is one column
// wide, so each alternative between bars must stay a single character.
constexpr std::string_view kSituation = "N|S|E|X|2|4";
// Only records 50 and 53 have the Emitente column, which pushes the values after it one column to
// the right.
constexpr std::string_view kIssuer = "P|T";

// Each entry gives a field's name, first column counted from 1, width, kind and, for Codes, the
// accepted values between bars. Columns 1 and 2 hold the type, so fields start at 3. A field
// starts where the one before it ends: CNPJ at 3 with 14 columns is followed at 17. The fields
// together reach column 126, the record's last. The same holds for the tables below, so a changed
// width moves every start after it.
constexpr FieldLayout k50[] = {
    {"CNPJ", 3, 14, K::CnpjOrCpf},
    {"Inscrição Estadual", 17, 14, K::Ie},
    {"Data de Emissão ou Recebimento", 31, 8, K::Date},
    {"UF", 39, 2, K::UfOrEx},
    // 03 is a legacy model still seen; 02 goes to records 60 and 61.
    {"Modelo", 41, 2, K::Codes, "01|03|04|06|21|22|55"},
    {"Série", 43, 3, K::Text},
    {"Número", 46, 6, K::Digits},
    {"CFOP", 52, 4, K::Cfop},
    {"Emitente", 56, 1, K::Codes, kIssuer},
    {"Valor Total", 57, 13, K::Digits},
    {"Base de Cálculo do ICMS", 70, 13, K::Digits},
    {"Valor do ICMS", 83, 13, K::Digits},
    {"Isenta ou Não Tributada", 96, 13, K::Digits},
    {"Outras", 109, 13, K::Digits},
    {"Alíquota", 122, 4, K::Digits},
    {"Situação", 126, 1, K::Codes, kSituation},
};

// Without a Modelo, Série moves from column 43 in record 50 to 41, and CFOP from 52 to 50.
// Emitente is absent too, so Valor Total starts at 54, not 57. The blank run from 106 to 125 keeps
// Situação in column 126.
constexpr FieldLayout k51[] = {
    {"CNPJ", 3, 14, K::CnpjOrCpf},
    {"Inscrição Estadual", 17, 14, K::Ie},
    {"Data de Emissão ou Recebimento", 31, 8, K::Date},
    {"UF", 39, 2, K::UfOrEx},
    {"Série", 41, 3, K::Text},
    {"Número", 44, 6, K::Digits},
    {"CFOP", 50, 4, K::Cfop},
    {"Valor Total", 54, 13, K::Digits},
    {"Valor do IPI", 67, 13, K::Digits},
    {"Isenta ou Não Tributada (IPI)", 80, 13, K::Digits},
    {"Outras (IPI)", 93, 13, K::Digits},
    {"Brancos", 106, 20, K::Blank},
    {"Situação", 126, 1, K::Codes, kSituation},
};

// Situação is in column 96 here, not 126, as one more code and 29 blanks follow it: 98 + 29 - 1 =
// 126.
constexpr FieldLayout k53[] = {
    {"CNPJ", 3, 14, K::CnpjOrCpf},
    {"Inscrição Estadual", 17, 14, K::Ie},
    {"Data de Emissão ou Recebimento", 31, 8, K::Date},
    {"UF", 39, 2, K::Uf},
    {"Modelo", 41, 2, K::Digits},
    {"Série", 43, 3, K::Text},
    {"Número", 46, 6, K::Digits},
    {"CFOP", 52, 4, K::Cfop},
    {"Emitente", 56, 1, K::Codes, kIssuer},
    {"Base de Cálculo do ICMS ST", 57, 13, K::Digits},
    {"ICMS Retido", 70, 13, K::Digits},
    {"Despesas Acessórias", 83, 13, K::Digits},
    {"Situação", 96, 1, K::Codes, kSituation},
    {"Código da Antecipação", 97, 1, K::Text},
    {"Brancos", 98, 29, K::Blank},
};

// An item has no Inscrição Estadual, date or UF, so Modelo comes right after the CNPJ. Its money
// fields have 12 columns against 13 in record 50, so widths cannot be copied from one table to the
// other.
constexpr FieldLayout k54[] = {
    {"CNPJ", 3, 14, K::CnpjOrCpf},
    {"Modelo", 17, 2, K::Digits},
    {"Série", 19, 3, K::Text},
    {"Número", 22, 6, K::Digits},
    {"CFOP", 28, 4, K::Cfop},
    {"CST", 32, 3, K::Text},
    {"Número do Item", 35, 3, K::Digits},
    {"Código do Produto", 38, 14, K::Text},
    {"Quantidade", 52, 11, K::Digits},
    {"Valor do Produto", 63, 12, K::Digits},
    {"Desconto ou Despesa Acessória", 75, 12, K::Digits},
    {"Base de Cálculo do ICMS", 87, 12, K::Digits},
    {"Base de Cálculo do ICMS ST", 99, 12, K::Digits},
    {"Valor do IPI", 111, 12, K::Digits},
    {"Alíquota do ICMS", 123, 4, K::Digits},
};

// The only table here that opens with kind Cnpj instead of CnpjOrCpf. The two UF fields have the
// same kind and width, so swapping their names would break no column sum and go unnoticed.
constexpr FieldLayout k55[] = {
    {"CNPJ", 3, 14, K::Cnpj},
    {"Inscrição Estadual na UF de Destino", 17, 14, K::IeOrInexistente},
    {"Data do Pagamento", 31, 8, K::Date},
    {"UF do Substituto", 39, 2, K::Uf},
    {"UF Favorecida", 41, 2, K::Uf},
    {"Banco", 43, 3, K::Digits},
    {"Agência", 46, 4, K::Digits},
    {"Número da GNRE", 50, 20, K::Text},
    {"Valor da GNRE", 70, 13, K::Digits},
    {"Data de Vencimento", 83, 8, K::Date},
    {"Mês e Ano de Referência", 91, 6, K::MonthYear},
    {"Convênio ou Protocolo", 97, 30, K::Text},
};

// Columns 3 to 51 are laid out as in record 54, so a change to the item's key or product code
// there concerns this table too.
constexpr FieldLayout k56[] = {
    {"CNPJ", 3, 14, K::CnpjOrCpf},
    {"Modelo", 17, 2, K::Digits},
    {"Série", 19, 3, K::Text},
    {"Número", 22, 6, K::Digits},
    {"CFOP", 28, 4, K::Cfop},
    {"CST", 32, 3, K::Text},
    {"Número do Item", 35, 3, K::Digits},
    {"Código do Produto", 38, 14, K::Text},
    {"Tipo de Operação", 52, 1, K::Codes, "0|1|2|3"},
    {"CNPJ da Concessionária", 53, 14, K::Cnpj},
    {"Alíquota do IPI", 67, 4, K::Digits},
    {"Chassi", 71, 17, K::Text},
    {"Brancos", 88, 39, K::Blank},
};

// With an Inscrição Estadual but no date or UF, Modelo starts at 31, against 41 in record 50 and
// 17 in record 54.
constexpr FieldLayout k57[] = {
    {"CNPJ", 3, 14, K::CnpjOrCpf},
    {"Inscrição Estadual", 17, 14, K::Ie},
    {"Modelo", 31, 2, K::Digits},
    {"Série", 33, 3, K::Text},
    {"Número", 36, 6, K::Digits},
    {"CFOP", 42, 4, K::Cfop},
    {"CST", 46, 3, K::Text},
    {"Número do Item", 49, 3, K::Digits},
    {"Código do Produto", 52, 14, K::Text},
    {"Número do Lote", 66, 20, K::Text},
    {"Brancos", 86, 41, K::Blank},
};

// Série and Subsérie, 1 + 2 columns, fill the three of record 50's Série, so Número and CFOP stay
// at 46 and 52. Valor Total has 13 columns but the four values after it have 14: 56 + 13 = 69,
// then 69 + 14 = 83.
constexpr FieldLayout k70[] = {
    {"CNPJ", 3, 14, K::CnpjOrCpf},
    {"Inscrição Estadual", 17, 14, K::Ie},
    {"Data de Emissão ou Utilização", 31, 8, K::Date},
    {"UF", 39, 2, K::UfOrEx},
    {"Modelo", 41, 2, K::Digits},
    {"Série", 43, 1, K::Text},
    {"Subsérie", 44, 2, K::Text},
    {"Número", 46, 6, K::Digits},
    {"CFOP", 52, 4, K::Cfop},
    {"Valor Total", 56, 13, K::Digits},
    {"Base de Cálculo do ICMS", 69, 14, K::Digits},
    {"Valor do ICMS", 83, 14, K::Digits},
    {"Isenta ou Não Tributada", 97, 14, K::Digits},
    {"Outras", 111, 14, K::Digits},
    {"Modalidade do Frete", 125, 1, K::Codes, "0|1|2"},
    {"Situação", 126, 1, K::Codes, kSituation},
};

// Columns run as in record 70 up to 51, where the second party's UF takes the place of the CFOP.
constexpr FieldLayout k71[] = {
    {"CNPJ do Tomador", 3, 14, K::CnpjOrCpf},
    {"Inscrição Estadual do Tomador", 17, 14, K::Ie},
    {"Data de Emissão", 31, 8, K::Date},
    {"UF do Tomador", 39, 2, K::Uf},
    {"Modelo", 41, 2, K::Digits},
    {"Série", 43, 1, K::Text},
    {"Subsérie", 44, 2, K::Text},
    {"Número", 46, 6, K::Digits},
    {"UF do Remetente ou Destinatário", 52, 2, K::Uf},
    {"CNPJ do Remetente ou Destinatário", 54, 14, K::CnpjOrCpf},
    {"Inscrição Estadual do Remetente ou Destinatário", 68, 14, K::Ie},
    {"Data da Nota Fiscal", 82, 8, K::Date},
    {"Modelo da Nota Fiscal", 90, 2, K::Text},
    {"Série da Nota Fiscal", 92, 3, K::Text},
    {"Número da Nota Fiscal", 95, 6, K::Digits},
    {"Valor da Nota Fiscal", 101, 14, K::Digits},
    {"Brancos", 115, 12, K::Blank},
};

// Número has 10 digits here and the date comes after the CFOP, at 52 instead of 31. Alíquota has 2
// digits, not 4, which leaves column 126 to Situação: 124 + 2 = 126.
constexpr FieldLayout k76[] = {
    {"CNPJ", 3, 14, K::CnpjOrCpf},
    {"Inscrição Estadual", 17, 14, K::Ie},
    {"Modelo", 31, 2, K::Digits},
    {"Série", 33, 2, K::Text},
    {"Subsérie", 35, 2, K::Text},
    {"Número", 37, 10, K::Digits},
    {"CFOP", 47, 4, K::Cfop},
    {"Tipo de Receita", 51, 1, K::Codes, "1|2"},
    {"Data", 52, 8, K::Date},
    {"UF", 60, 2, K::UfOrEx},
    {"Valor Total", 62, 13, K::Digits},
    {"Base de Cálculo do ICMS", 75, 13, K::Digits},
    {"Valor do ICMS", 88, 12, K::Digits},
    {"Isenta ou Não Tributada", 100, 12, K::Digits},
    {"Outras", 112, 12, K::Digits},
    {"Alíquota", 124, 2, K::Digits},
    {"Situação", 126, 1, K::Codes, kSituation},
};

// No blank filler ends this table: the terminal's 10 digits from column 117 reach 126, so no
// column is spare.
constexpr FieldLayout k77[] = {
    {"CNPJ", 3, 14, K::CnpjOrCpf},
    {"Modelo", 17, 2, K::Digits},
    {"Série", 19, 2, K::Text},
    {"Subsérie", 21, 2, K::Text},
    {"Número", 23, 10, K::Digits},
    {"CFOP", 33, 4, K::Cfop},
    {"Tipo de Receita", 37, 1, K::Codes, "1|2"},
    {"Número do Item", 38, 3, K::Digits},
    {"Código do Serviço", 41, 11, K::Text},
    {"Quantidade", 52, 13, K::Digits},
    {"Valor do Serviço", 65, 12, K::Digits},
    {"Desconto", 77, 12, K::Digits},
    {"Base de Cálculo do ICMS", 89, 12, K::Digits},
    {"Alíquota", 101, 2, K::Digits},
    {"CNPJ da Operadora de Destino", 103, 14, K::Cnpj},
    {"Código do Terminal", 117, 10, K::Digits},
};

// Labels must have two characters, because the lookup compares them with the first two of the
// line. A table above is found only through its entry here.
constexpr RecordLayout kLayouts[] = {
    {"50", k50}, {"51", k51}, {"53", k53}, {"54", k54}, {"55", k55},
    {"56", k56}, {"57", k57}, {"70", k70}, {"71", k71}, {"76", k76},
    {"77", k77},
};

}  // namespace

// The result points into a constant table that lives as long as the program, so a caller may keep
// it.
const RecordLayout* DocumentLayoutOf(std::string_view line) {
  // A line shorter than two characters gives a shorter view, which equals no label, so it ends in
  // null.
  const std::string_view type = line.substr(0, 2);
  for (const RecordLayout& layout : kLayouts) {
    if (layout.label == type) return &layout;
  }
  // Types such as 60 or 88 end here.
  return nullptr;
}

}  // namespace calvetor::check
