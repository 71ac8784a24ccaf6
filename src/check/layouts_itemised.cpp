// Records with a subtype or of products: 60, 61, 74, 75, 85, 86 and the
// national subtypes of 88.
#include "check/record_layout.hpp"

namespace calvetor::check {
namespace {

using K = FieldKind;

// Column 3 holds the subtype letter, so the fields of type 60 start at 4. As in the other tables
// of this group, they run without a gap to column 126: here the blanks end at 90 + 37 - 1.
constexpr FieldLayout k60M[] = {
    {"Data de Emissão", 4, 8, K::Date},
    {"Número de Série do Equipamento", 12, 20, K::Required},
    {"Número de Ordem do Equipamento", 32, 3, K::Digits},
    {"Modelo do Documento", 35, 2, K::Codes, "2D|2C|2B"},
    {"COO Inicial", 37, 6, K::Digits},
    {"COO Final", 43, 6, K::Digits},
    {"Contador de Redução Z", 49, 6, K::Digits},
    {"Contador de Reinício de Operação", 55, 3, K::Digits},
    {"Venda Bruta", 58, 16, K::Digits},
    {"Totalizador Geral", 74, 16, K::Digits},
    {"Brancos", 90, 37, K::Blank},
};

// The field at 32 can hold a tax situation instead of a rate, so its kind is Required; Digits
// would turn away a situation written in letters.
constexpr FieldLayout k60A[] = {
    {"Data de Emissão", 4, 8, K::Date},
    {"Número de Série do Equipamento", 12, 20, K::Required},
    {"Situação Tributária ou Alíquota", 32, 4, K::Required},
    {"Valor Acumulado", 36, 12, K::Digits},
    {"Brancos", 48, 79, K::Blank},
};

// Column 32 starts the product code here, the tax situation in 60A and the document model in 60I.
// A line read under the wrong subtype would have its values checked as other fields.
constexpr FieldLayout k60D[] = {
    {"Data de Emissão", 4, 8, K::Date},
    {"Número de Série do Equipamento", 12, 20, K::Required},
    {"Código do Produto", 32, 14, K::Required},
    {"Quantidade", 46, 13, K::Digits},
    {"Valor Líquido", 59, 16, K::Digits},
    {"Base de Cálculo do ICMS", 75, 16, K::Digits},
    {"Situação Tributária ou Alíquota", 91, 4, K::Required},
    {"Valor do ICMS", 95, 13, K::Digits},
    {"Brancos", 108, 19, K::Blank},
};

// Modelo do Documento is free text here, while 60M limits it to three codes. The values are
// narrower than in 60D: 13 columns against 16 for Valor Líquido, and 12 against 16 for the ICMS
// base.
constexpr FieldLayout k60I[] = {
    {"Data de Emissão", 4, 8, K::Date},
    {"Número de Série do Equipamento", 12, 20, K::Required},
    {"Modelo do Documento", 32, 2, K::Text},
    {"COO", 34, 6, K::Digits},
    {"Número do Item", 40, 3, K::Digits},
    {"Código do Produto", 43, 14, K::Required},
    {"Quantidade", 57, 13, K::Digits},
    {"Valor Líquido", 70, 13, K::Digits},
    {"Base de Cálculo do ICMS", 83, 12, K::Digits},
    {"Situação Tributária ou Alíquota", 95, 4, K::Required},
    {"Valor do ICMS", 99, 12, K::Digits},
    {"Brancos", 111, 16, K::Blank},
};

// A month and year of 6 columns replaces the 8-column date, and there is no equipment number, so
// the product code already starts at 10.
constexpr FieldLayout k60R[] = {
    {"Mês e Ano", 4, 6, K::MonthYear},
    {"Código do Produto", 10, 14, K::Required},
    {"Quantidade", 24, 13, K::Digits},
    {"Valor Líquido", 37, 16, K::Digits},
    {"Base de Cálculo do ICMS", 53, 16, K::Digits},
    {"Situação Tributária ou Alíquota", 69, 4, K::Required},
    {"Brancos", 73, 54, K::Blank},
};

// The opening blanks include column 3, where 61R has its letter. A line with some other character
// there is given this layout, and the character is held against the blank field.
constexpr FieldLayout k61[] = {
    {"Brancos", 3, 28, K::Blank},
    {"Data de Emissão", 31, 8, K::Date},
    {"Modelo", 39, 2, K::Digits},
    {"Série", 41, 3, K::Text},
    {"Subsérie", 44, 2, K::Text},
    {"Número Inicial", 46, 6, K::Digits},
    {"Número Final", 52, 6, K::Digits},
    {"Valor Total", 58, 13, K::Digits},
    {"Base de Cálculo do ICMS", 71, 13, K::Digits},
    {"Valor do ICMS", 84, 12, K::Digits},
    {"Isenta ou Não Tributada", 96, 13, K::Digits},
    {"Outras", 109, 13, K::Digits},
    {"Alíquota", 122, 4, K::Digits},
    {"Branco", 126, 1, K::Blank},
};

// Has the same columns as 60R, but the field at 69 is a rate alone, so its kind is Digits where
// 60R needs Required.
constexpr FieldLayout k61R[] = {
    {"Mês e Ano", 4, 6, K::MonthYear},
    {"Código do Produto", 10, 14, K::Required},
    {"Quantidade", 24, 13, K::Digits},
    {"Valor Bruto", 37, 16, K::Digits},
    {"Base de Cálculo do ICMS", 53, 16, K::Digits},
    {"Alíquota", 69, 4, K::Digits},
    {"Brancos", 73, 54, K::Blank},
};

// The holder's Inscrição Estadual and UF have kinds that also admit blanks, unlike the same fields
// in record 86.
constexpr FieldLayout k74[] = {
    {"Data do Inventário", 3, 8, K::Date},
    {"Código do Produto", 11, 14, K::Required},
    {"Quantidade", 25, 13, K::Digits},
    {"Valor do Produto", 38, 13, K::Digits},
    {"Código de Posse", 51, 1, K::Codes, "1|2|3"},
    {"CNPJ do Possuidor ou Proprietário", 52, 14, K::CnpjOrCpf},
    {"Inscrição Estadual do Possuidor ou Proprietário", 66, 14, K::IeOrBlank},
    {"UF do Possuidor ou Proprietário", 80, 2, K::UfOrExOrBlank},
    {"Brancos", 82, 45, K::Blank},
};

// Alíquota do IPI has 5 columns and Alíquota do ICMS 4, so the two are not read alike. There is no
// blank filler: the last field ends at 114 + 13 - 1 = 126.
constexpr FieldLayout k75[] = {
    {"Data Inicial da Validade", 3, 8, K::Date},
    {"Data Final da Validade", 11, 8, K::Date},
    {"Código do Produto", 19, 14, K::Required},
    {"Código NCM", 33, 8, K::Text},
    {"Descrição", 41, 53, K::Required},
    {"Unidade", 94, 6, K::Text},
    {"Alíquota do IPI", 100, 5, K::Digits},
    {"Alíquota do ICMS", 105, 4, K::Digits},
    {"Redução da Base de Cálculo", 109, 5, K::Digits},
    {"Base de Cálculo do ICMS ST", 114, 13, K::Digits},
};

// Conhecimento de Embarque is Required and not Digits, since the word PROPRIO may stand in it.
// Série is Digits here but Text in record 86.
constexpr FieldLayout k85[] = {
    {"Declaração de Exportação", 3, 11, K::Digits},
    {"Data da Declaração", 14, 8, K::Date},
    {"Natureza da Exportação", 22, 1, K::Codes, "1|2|3|4"},
    {"Registro de Exportação", 23, 12, K::Digits},
    {"Data do Registro", 35, 8, K::Date},
    {"Conhecimento de Embarque", 43, 16, K::Required},
    // Zeros with PROPRIO when there is no bill of lading.
    {"Data do Conhecimento", 59, 8, K::DateOrZero},
    {"Tipo do Conhecimento", 67, 2, K::Digits},
    {"País", 69, 4, K::Digits},
    {"Reservado", 73, 8, K::Digits},
    {"Data da Averbação", 81, 8, K::Date},
    {"Número da Nota Fiscal", 89, 6, K::Digits},
    {"Data da Nota Fiscal", 95, 8, K::Date},
    {"Modelo", 103, 2, K::Digits},
    {"Série", 105, 3, K::Digits},
    {"Brancos", 108, 19, K::Blank},
};

// Registro de Exportação has the 12 digits it has in record 85, but starts at column 3 instead of
// 23.
constexpr FieldLayout k86[] = {
    {"Registro de Exportação", 3, 12, K::Digits},
    {"Data do Registro", 15, 8, K::Date},
    {"CNPJ do Remetente", 23, 14, K::CnpjOrCpf},
    {"Inscrição Estadual do Remetente", 37, 14, K::Ie},
    {"UF", 51, 2, K::Uf},
    {"Número da Nota Fiscal", 53, 6, K::Digits},
    {"Data da Nota Fiscal", 59, 8, K::Date},
    {"Modelo", 67, 2, K::Digits},
    {"Série", 69, 3, K::Text},
    {"Código do Produto", 72, 14, K::Required},
    {"Quantidade", 86, 11, K::Digits},
    {"Valor Unitário", 97, 12, K::Digits},
    {"Valor Total", 109, 12, K::Digits},
    {"Relacionamento", 121, 1, K::Codes, "0|1|2|3"},
    {"Brancos", 122, 5, K::Blank},
};

// The type and a three-letter subtype fill columns 1 to 5, so the fields of type 88 start at 6.
// SME and SMS share this table, and a change to it reaches both.
constexpr FieldLayout k88NoMovement[] = {
    {"CNPJ", 6, 14, K::Cnpj},
    {"Mensagem", 20, 34, K::Required},
    {"Brancos", 54, 73, K::Blank},
};

// The barcode has 14 columns whatever version the line gives, and its kind does not ask for
// digits.
constexpr FieldLayout k88Ean[] = {
    {"Versão do EAN", 6, 2, K::Codes, "08|12|13|14"},
    {"Código do Produto", 8, 14, K::Required},
    {"Descrição", 22, 53, K::Required},
    {"Unidade", 75, 6, K::Text},
    {"Código de Barras", 81, 14, K::Required},
    {"Brancos", 95, 32, K::Blank},
};

// SME and SMS have the same fields but an object each, so the label still tells them apart.
constexpr RecordLayout kLayout60M{"60M", k60M}, kLayout60A{"60A", k60A},
    kLayout60D{"60D", k60D}, kLayout60I{"60I", k60I}, kLayout60R{"60R", k60R},
    kLayout61{"61", k61}, kLayout61R{"61R", k61R}, kLayout74{"74", k74},
    kLayout75{"75", k75}, kLayout85{"85", k85}, kLayout86{"86", k86},
    kLayout88Sme{"88SME", k88NoMovement}, kLayout88Sms{"88SMS", k88NoMovement},
    kLayout88Ean{"88EAN", k88Ean};

}  // namespace

// Gives a pointer to one of the constants above, valid as long as the program runs, or null for an
// unknown type or subtype. "60X" gives null, but "61X" gives the plain 61 layout.
const RecordLayout* ItemisedLayoutOf(std::string_view line) {
  const std::string_view type = line.substr(0, 2);
  // Read without a bounds check and before the type is known, so the caller must pass at least
  // three characters even for types that have no subtype.
  const char subtype = line[2];
  if (type == "60") {
    switch (subtype) {
      case 'M': return &kLayout60M;
      case 'A': return &kLayout60A;
      case 'D': return &kLayout60D;
      case 'I': return &kLayout60I;
      case 'R': return &kLayout60R;
      default: return nullptr;
    }
  }
  // Only R selects the other layout; a plain 61 has a blank in this column.
  if (type == "61") return subtype == 'R' ? &kLayout61R : &kLayout61;
  if (type == "74") return &kLayout74;
  if (type == "75") return &kLayout75;
  if (type == "85") return &kLayout85;
  if (type == "86") return &kLayout86;
  if (type == "88") {
    // The view is cut short when the line ends early, so "88S" yields "S", matches nothing and
    // falls through to null.
    const std::string_view sub = line.substr(2, 3);
    if (sub == "SME") return &kLayout88Sme;
    if (sub == "SMS") return &kLayout88Sms;
    if (sub == "EAN") return &kLayout88Ean;
  }
  return nullptr;
}

}  // namespace calvetor::check
