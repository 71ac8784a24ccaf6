// Records 10 and 11: the informant and its address.
#include "check/record_layout.hpp"

namespace calvetor::check {
namespace {

using K = FieldKind;

// Describes records 10 and 11 as constant tables of fields and picks the table by a line's first
// two characters.
constexpr FieldLayout k10[] = {
    {"CNPJ", 3, 14, K::CompanyCnpj},
    {"Inscrição Estadual", 17, 14, K::Ie},
    {"Razão Social", 31, 35, K::Required},
    {"Município", 66, 30, K::Required},
    {"UF", 96, 2, K::Uf},
    {"Fax", 98, 10, K::Digits},
    {"Data Inicial", 108, 8, K::Date},
    {"Data Final", 116, 8, K::Date},
    {"Código da Estrutura", 124, 1, K::Codes, "1|2|3"},
    {"Natureza das Operações", 125, 1, K::Codes, "1|2|3"},
    // 4 and 6 are state-only codes; 3 is reportedly refused in some states.
    {"Finalidade", 126, 1, K::Codes, "1|2|3|5"},
};

// Each entry gives a first column, counted from 1, and a width: 3 and 34 cover columns 3 to 36, so
// the next field starts at 37. A changed width must move every later field.
constexpr FieldLayout k11[] = {
    {"Logradouro", 3, 34, K::Required},
    {"Número", 37, 5, K::Digits},
    {"Complemento", 42, 22, K::Text},
    {"Bairro", 64, 15, K::Text},
    {"CEP", 79, 8, K::Digits},
    {"Nome do Contato", 87, 28, K::Text},
    {"Telefone", 115, 12, K::Digits},
};

constexpr RecordLayout kLayout10{"10", k10};
constexpr RecordLayout kLayout11{"11", k11};

}  // namespace

const RecordLayout* CompanyLayoutOf(std::string_view line) {
  // A line shorter than two characters gives a shorter type, which matches neither record and ends
  // in null. The layouts returned are static, so callers may keep the pointer.
  const std::string_view type = line.substr(0, 2);
  if (type == "10") return &kLayout10;
  if (type == "11") return &kLayout11;
  return nullptr;
}

}  // namespace calvetor::check
